// The page printed on a sheet of its own, with the formulas at its right when asked: the page's
// SVG set into the document, so the print (and the PDF the print dialog writes) keeps vectors,
// while the page itself is left out.
import { printSheet } from "./print_sheet.js";

export async function printPage(svg: string, title: string): Promise<void> {
  const sheet = document.createElement("div");
  sheet.className = "page-print";
  sheet.dataset["name"] = "pagePrint";
  const picture = new DOMParser().parseFromString(svg, "image/svg+xml").documentElement;
  const width = picture.getAttribute("width");
  const height = picture.getAttribute("height");
  if (width && height) picture.setAttribute("viewBox", picture.getAttribute("viewBox") ?? `0 0 ${width} ${height}`);
  sheet.append(document.importNode(picture, true));
  printSheet(sheet, "printing-page", title);
}
