// One chart printed alone, on a sheet of its own: drawn as a picture on white at three times its
// size, which the print stylesheet fits onto A4 landscape while the page itself is left out. The
// browser's print dialog also writes it as a PDF under the document's title.
import type { ChartView } from "../chart_view.js";
import { chartCanvas } from "./chart_export.js";
import { printSheet } from "./print_sheet.js";

const kPrintScale = 3;

export async function printChart(view: ChartView, title: string): Promise<void> {
  const picture = document.createElement("img");
  picture.src = chartCanvas(view, kPrintScale).toDataURL("image/png");
  picture.alt = title;
  await picture.decode();
  const sheet = document.createElement("div");
  sheet.className = "chart-print";
  sheet.dataset["name"] = "chartPrint";
  sheet.append(picture);
  printSheet(sheet, "printing-chart", title);
}
