// One chart printed alone, on a sheet of its own: drawn as a picture on white at three times its
// size, which the print stylesheet fits onto A4 landscape while the page itself is left out. The
// browser's print dialog also writes it as a PDF under the document's title.
import type { ChartView } from "../chart_view.js";
import { chartCanvas } from "./chart_export.js";

const kPrintScale = 3;
let takeAway: (() => void) | null = null;

export async function printChart(view: ChartView, title: string): Promise<void> {
  takeAway?.();
  const picture = document.createElement("img");
  picture.src = chartCanvas(view, kPrintScale).toDataURL("image/png");
  picture.alt = title;
  await picture.decode();
  const sheet = document.createElement("div");
  sheet.className = "chart-print";
  sheet.dataset["name"] = "chartPrint";
  sheet.append(picture);
  document.body.append(sheet);
  document.body.classList.add("printing-chart");
  const pageTitle = document.title;
  document.title = title;
  // Some browsers print after print() has returned; the sheet stays until the printing is over.
  takeAway = () => {
    takeAway = null;
    window.removeEventListener("afterprint", done);
    document.title = pageTitle;
    document.body.classList.remove("printing-chart");
    sheet.remove();
  };
  const done = (): void => takeAway?.();
  window.addEventListener("afterprint", done);
  window.print();
}
