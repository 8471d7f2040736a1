// One page's controls built from its description: labels and pictures, then the fields, spinners,
// buttons and charts in the page's tab order, so that Tab visits them in that order.
import { ChartColumn, ChartView } from "./chart_view.js";
import { FieldView, type ApplyReport } from "./field_view.js";
import type { Lab } from "./lab.js";
import type { ButtonDescription, ImageDescription, LabelDescription, PageDescription } from "./lab_types.js";
import { pictureUrl } from "./pictures.js";
import { SpinnerView } from "./spinner_view.js";

export interface PageViews {
  fields: FieldView[];
  spinners: SpinnerView[];
  charts: ChartView[];
}

function labelElement(label: LabelDescription): HTMLElement {
  const element = document.createElement("span");
  element.className = "label";
  element.dataset["name"] = label.name;
  element.textContent = label.caption;
  element.style.left = `${label.left}px`;
  element.style.top = `${label.top}px`;
  return element;
}

// The picture at its natural size from its top-left corner, clipped to the control.
function pictureElement(image: ImageDescription): HTMLElement {
  const frame = document.createElement("div");
  frame.className = "picture";
  frame.dataset["name"] = image.name;
  Object.assign(frame.style, {
    left: `${image.left}px`, top: `${image.top}px`,
    width: `${image.width}px`, height: `${image.height}px`,
  });
  const picture = document.createElement("img");
  // Decoding a schematic costs the opening several milliseconds: it waits until its page shows.
  picture.dataset["src"] = pictureUrl(image.resource, image.name) ?? "";
  picture.alt = "";
  frame.append(picture);
  return frame;
}

// The schematics of a page about to be shown.
export function showPictures(sheet: HTMLElement): void {
  for (const picture of sheet.querySelectorAll<HTMLImageElement>("img[data-src]")) {
    picture.src = picture.dataset["src"] ?? "";
    delete picture.dataset["src"];
  }
}

export function buttonElement(button: ButtonDescription, press: () => void): HTMLButtonElement {
  const element = document.createElement("button");
  element.type = "button";
  element.className = "bit-button";
  element.dataset["name"] = button.name;
  element.textContent = button.caption;
  Object.assign(element.style, {
    left: `${button.left}px`, top: `${button.top}px`,
    width: `${button.width}px`, height: `${button.height}px`,
  });
  if (button.fontPixels) element.style.fontSize = `${button.fontPixels}px`;
  element.addEventListener("click", press);
  return element;
}

// Stacked charts that the lab puts in one column line up their plotting areas.
function formColumns(charts: readonly ChartView[], lab: Lab): void {
  const columns = new Map<number, ChartView[]>();
  for (const chart of charts) {
    const column = chart.description.column;
    if (column === undefined) continue;
    columns.set(column, [...(columns.get(column) ?? []), chart]);
  }
  for (const members of columns.values()) new ChartColumn(members, lab);
}

export function buildPage(sheet: HTMLElement, page: PageDescription, lab: Lab,
  apply: ApplyReport, zoom: () => number): PageViews {
  const views: PageViews = { fields: [], spinners: [], charts: [] };
  const focusable = new Map<string, HTMLElement>();

  for (const field of page.fields) {
    const view = new FieldView(field, lab, apply);
    views.fields.push(view);
    focusable.set(field.name, view.element);
  }
  for (const spinner of page.spinners) {
    const view = new SpinnerView(spinner, lab, apply);
    views.spinners.push(view);
    focusable.set(spinner.name, view.element);
  }
  for (const button of page.buttons) {
    focusable.set(button.name, buttonElement(button, () => apply(lab.pressButton(button.name))));
  }
  for (const chart of page.charts) {
    const view = new ChartView(chart, chart.name, lab, zoom);
    views.charts.push(view);
    focusable.set(chart.name, view.element);
    if (chart.doubleClick) {
      view.element.addEventListener("dblclick", () => apply(lab.doubleClickChart(chart.name)));
      view.element.addEventListener("keydown", (event) => {
        if (event.key !== "Enter" || event.altKey || event.ctrlKey || event.metaKey) return;
        event.preventDefault();
        apply(lab.doubleClickChart(chart.name));
      });
    }
  }

  formColumns(views.charts, lab);
  sheet.append(...page.labels.map(labelElement), ...page.images.map(pictureElement));
  for (const name of page.tabOrder) {
    const element = focusable.get(name);
    if (!element) continue;
    sheet.append(element);
    focusable.delete(name);
  }
  sheet.append(...focusable.values());
  // Last, so that a hint lies above the controls it may reach over.
  sheet.append(...views.fields.map((field) => field.hint));
  return views;
}
