// A sheet printed alone: set into the document with a class on the body that the print
// stylesheet shows it by, while the page itself is left out, under a title the print dialog
// writes its PDF by.
let takeAway: (() => void) | null = null;

export function printSheet(sheet: HTMLElement, bodyClass: string, title: string): void {
  takeAway?.();
  document.body.append(sheet);
  document.body.classList.add(bodyClass);
  const pageTitle = document.title;
  document.title = title;
  // Some browsers print after print() has returned; the sheet stays until the printing is over.
  takeAway = () => {
    takeAway = null;
    window.removeEventListener("afterprint", done);
    document.title = pageTitle;
    document.body.classList.remove(bodyClass);
    sheet.remove();
  };
  const done = (): void => takeAway?.();
  window.addEventListener("afterprint", done);
  window.print();
}
