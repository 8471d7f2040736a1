// The page printed on a sheet of its own, with the formulas at its right when asked: the page's
// SVG set into the document, so the print (and the PDF the print dialog writes) keeps vectors,
// while the page itself is left out.
let takeAway: (() => void) | null = null;

export async function printPage(svg: string, title: string): Promise<void> {
  takeAway?.();
  const sheet = document.createElement("div");
  sheet.className = "page-print";
  sheet.dataset["name"] = "pagePrint";
  const picture = new DOMParser().parseFromString(svg, "image/svg+xml").documentElement;
  const width = picture.getAttribute("width");
  const height = picture.getAttribute("height");
  if (width && height) picture.setAttribute("viewBox", picture.getAttribute("viewBox") ?? `0 0 ${width} ${height}`);
  sheet.append(document.importNode(picture, true));
  document.body.append(sheet);
  document.body.classList.add("printing-page");
  const pageTitle = document.title;
  document.title = title;
  // Some browsers print after print() has returned; the sheet stays until the printing is over.
  takeAway = () => {
    takeAway = null;
    window.removeEventListener("afterprint", done);
    document.title = pageTitle;
    document.body.classList.remove("printing-page");
    sheet.remove();
  };
  const done = (): void => takeAway?.();
  window.addEventListener("afterprint", done);
  window.print();
}
