// The measurements window: the table of a chart's curves from the lab (the first row its heading),
// the axes named above it, a button that copies it for a spreadsheet and one that closes it, all
// in the lab's words for the chart. It stays open beside the page and follows new curves.
import { seriesColor } from "../chart_look.js";
import type { ChartView } from "../chart_view.js";
import type { Lab } from "../lab.js";
import { copyText } from "./download.js";

export class MeasurementsDialog {
  readonly element: HTMLDialogElement;
  private readonly caption: HTMLElement;
  private readonly table: HTMLTableElement;
  private rows: string[][] = [];
  private readonly copy: HTMLButtonElement;
  // Where the keyboard was when the dialog was opened, to which closing it gives it back.
  private returnFocus: HTMLElement | null = null;

  constructor(private readonly view: ChartView, private readonly lab: Lab,
    private readonly decimalPoint: string) {
    const dialog = document.createElement("dialog");
    this.element = dialog;
    dialog.className = "measurements";
    dialog.dataset["name"] = "measurements";
    dialog.setAttribute("role", "dialog");
    const words = view.description.measurements;
    dialog.setAttribute("aria-label", words.title);
    const title = document.createElement("div");
    title.className = "dialog-title";
    title.textContent = words.title;
    this.caption = document.createElement("p");
    this.caption.className = "measurements-caption";
    this.table = document.createElement("table");
    this.table.dataset["name"] = "measurementTable";
    // A table wider than a phone's screen scrolls within its own box; the window stays put.
    const scroller = document.createElement("div");
    scroller.className = "measurements-table";
    scroller.tabIndex = 0;
    scroller.setAttribute("role", "region");
    scroller.setAttribute("aria-label", words.title);
    scroller.append(this.table);
    const buttons = document.createElement("div");
    buttons.className = "dialog-buttons";
    const copy = document.createElement("button");
    this.copy = copy;
    copy.type = "button";
    copy.dataset["name"] = "copyMeasurements";
    copy.textContent = words.copy;
    copy.addEventListener("click", () =>
      void copyText(this.lab.chartMeasurementsCopy(this.view.key, this.decimalPoint)));
    const close = document.createElement("button");
    close.type = "button";
    close.dataset["name"] = "close";
    close.textContent = words.close;
    close.addEventListener("click", () => dialog.close());
    buttons.append(copy, close);
    dialog.append(title, this.caption, scroller, buttons);
    // Not modal, so Escape is not the browser's to close it with.
    dialog.addEventListener("keydown", (event) => {
      if (event.key !== "Escape") return;
      event.preventDefault();
      event.stopPropagation();
      dialog.close();
    });
    dialog.addEventListener("close", () => {
      const back = this.returnFocus;
      this.returnFocus = null;
      if (back?.isConnected && dialog.contains(document.activeElement)) back.focus();
    });
    document.body.append(dialog);
    view.drawnListeners.push(() => {
      if (dialog.open) this.refresh();
    });
  }

  // The dialog takes the keyboard, also when it was already open, so that Escape closes it.
  open(): void {
    this.refresh();
    const focused = document.activeElement;
    if (!this.element.contains(focused) && focused instanceof HTMLElement) this.returnFocus = focused;
    if (!this.element.open) this.element.show();
    this.copy.focus();
  }

  refresh(): void {
    const description = this.view.description;
    this.caption.textContent = description.measurements.axes;
    const rows = this.lab.chartMeasurements(this.view.key);
    if (JSON.stringify(rows) === JSON.stringify(this.rows) && this.table.rows.length) return;
    this.rows = rows;
    this.table.replaceChildren();
    const [heading, ...body] = rows;
    const head = this.table.createTHead().insertRow();
    for (const cell of heading ?? []) {
      const th = document.createElement("th");
      th.textContent = cell;
      head.append(th);
    }
    const tbody = this.table.createTBody();
    for (const row of body) {
      const tr = tbody.insertRow();
      row.forEach((cell, column) => {
        const td = tr.insertCell();
        if (column === 0) {
          const series = description.series.find((entry) => entry.curveName === cell);
          const swatch = document.createElement("span");
          swatch.className = "swatch";
          swatch.style.background = series ? seriesColor(series.look.color) : "#000";
          td.append(swatch, cell);
        } else {
          td.textContent = cell || description.measurements.emptyCell;
          td.className = "number";
        }
      });
    }
  }
}
