// «Формулы»: the current page's formulas with the values of its last run, beside the page or
// below it where the screen is narrow. The browser draws the lab's MathML itself; pointing at or
// focusing a quantity marks the field or chart it comes from, and a focused field marks its
// symbols. Built only while the panel is shown.
import type { Lab } from "./lab.js";
import type {
  ChangeReport, FormulaLineDescription, FormulaPanel as PanelDescription, LabDescription,
} from "./lab_types.js";
import { copyText } from "./tools/download.js";

const kMathNamespace = "http://www.w3.org/1998/Math/MathML";

// The lab's markup read as XML under MathML's namespace, so the document gets MathML elements
// and never parses it as HTML.
export function parseMathML(markup: string): Element | null {
  const wrapped = `<formula xmlns="${kMathNamespace}">${markup}</formula>`;
  const parsed = new DOMParser().parseFromString(wrapped, "application/xml");
  if (parsed.getElementsByTagName("parsererror").length > 0) return null;
  const math = parsed.documentElement.firstElementChild;
  return math ? document.importNode(math, true) : null;
}

// A line's parts as the desktop breaks them: "A = (Uc1/R1 + Uc2/R2)·R", then each "= …" as a
// formula of its own, so that a narrow panel wraps the line before an equals sign.
export function splitAtEquals(math: Element): Element[] {
  const row = math.childElementCount === 1 ? math.firstElementChild : null;
  if (!row || row.localName !== "mrow") return [math];
  const parts: Element[][] = [[]];
  let signs = 0;
  for (const child of [...row.children]) {
    const equals = child.localName === "mo" && child.textContent === "=";
    if (equals && ++signs > 1) parts.push([]);
    parts[parts.length - 1]!.push(child);
  }
  return parts.map((children) => {
    const part = document.createElementNS(kMathNamespace, "math");
    part.setAttribute("display", "block");
    const partRow = document.createElementNS(kMathNamespace, "mrow");
    partRow.append(...children);
    part.append(partRow);
    return part;
  });
}

export interface FormulaPanelHost {
  lab: Lab;
  description: LabDescription;
  currentPage(): string;
  sheet(name: string): HTMLElement | undefined;
  // The page's room changed: the window is fitted anew beside or above the panel.
  placed(): void;
}

export type PanelSide = "right" | "below";

export class FormulaPanel {
  readonly element: HTMLElement;
  private readonly caption: HTMLElement;
  private readonly note: HTMLElement;
  private readonly list: HTMLElement;
  private readonly news: HTMLElement;
  private readonly chartOfSeries = new Map<string, string>();
  private shown: PanelDescription | null = null;
  private shownPage = "";
  private marked: HTMLElement[] = [];
  private returnFocus: HTMLElement | null = null;

  constructor(private readonly host: FormulaPanelHost) {
    for (const page of host.description.pages) {
      for (const chart of page.charts ?? []) {
        for (const series of chart.series) this.chartOfSeries.set(series.name, chart.name);
      }
    }
    const panel = document.createElement("aside");
    panel.className = "formula-panel";
    panel.dataset["name"] = "formulas";
    panel.setAttribute("aria-label", "Формулы");
    panel.hidden = true;
    const header = document.createElement("div");
    header.className = "formula-header";
    const title = document.createElement("h2");
    title.textContent = "Формулы";
    this.caption = document.createElement("span");
    this.caption.className = "formula-page";
    const close = this.button("close", "Закрыть", () => this.close());
    header.append(title, this.caption, close);
    this.note = document.createElement("p");
    this.note.className = "formula-note";
    this.list = document.createElement("div");
    this.list.className = "formula-lines";
    const buttons = document.createElement("div");
    buttons.className = "formula-buttons";
    buttons.append(this.button("copyLatex", "Копировать как LaTeX", () => void this.copyLatex()),
      this.button("copyMathML", "Копировать как MathML", () => void this.copyMathML()));
    this.news = document.createElement("div");
    this.news.className = "formula-news";
    this.news.setAttribute("role", "status");
    panel.append(header, this.note, this.list, buttons, this.news);
    this.element = panel;
    panel.addEventListener("pointerover", (event) => this.pointAt(event.target));
    panel.addEventListener("pointerleave", () => this.markSources([]));
    panel.addEventListener("focusin", (event) => this.pointAt(event.target));
    panel.addEventListener("focusout", () => this.markSources([]));
    panel.addEventListener("keydown", (event) => {
      if (event.key === "Escape") {
        event.preventDefault();
        event.stopPropagation();
        this.close();
      }
    });
    document.addEventListener("focusin", (event) => this.markSymbolsOf(event.target));
    document.addEventListener("keydown", (event) => {
      const plain = !event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey;
      if (event.key === "F2" && plain && !event.defaultPrevented) {
        event.preventDefault();
        this.toggle();
      }
    });
  }

  get visible(): boolean {
    return !this.element.hidden;
  }

  // Beside the page on a wide screen, below it on a narrow or upright one.
  side(): PanelSide {
    const room = document.documentElement;
    return room.clientWidth < 720 || room.clientWidth < room.clientHeight ? "below" : "right";
  }

  open(): void {
    if (!this.visible) {
      this.returnFocus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
      this.element.hidden = false;
      this.element.dataset["side"] = this.side();
      this.refresh();
      this.host.placed();
    }
    this.element.querySelector<HTMLElement>(".formula-line")?.focus({ preventScroll: true });
  }

  close(): void {
    if (!this.visible) return;
    this.markSources([]);
    this.element.hidden = true;
    this.shown = null;
    this.host.placed();
    this.returnFocus?.focus({ preventScroll: true });
  }

  toggle(): void {
    if (this.visible) this.close();
    else this.open();
  }

  // The browser window's size changed: the panel may move beside or below the page.
  resized(): void {
    if (this.visible) this.element.dataset["side"] = this.side();
  }

  noteReport(report: ChangeReport): void {
    if (!this.visible) return;
    if (report.page || report.series?.length || report.fields?.length) this.refresh();
  }

  refresh(): void {
    const page = this.host.currentPage();
    const panel = this.host.lab.formulas();
    const samePage = page === this.shownPage && this.shown !== null;
    const before = samePage ? this.shown!.lines.map((line) => line.plain) : [];
    this.caption.textContent =
      this.host.description.pages.find((entry) => entry.sheet === page)?.caption.trim() ?? "";
    const note = panel.note || (panel.lines.length ? "" : "Для этой страницы формул нет.");
    this.note.textContent = note;
    this.note.hidden = !note;
    const items = [...this.list.children] as HTMLElement[];
    panel.lines.forEach((line, index) => {
      let item = items[index];
      if (!item) {
        item = document.createElement("div");
        item.className = "formula-line";
        // Named by its plain text, which a screen reader reads as the desktop's does.
        item.setAttribute("role", "math");
        item.tabIndex = 0;
        this.list.append(item);
      }
      if (item.dataset["plain"] !== line.plain) this.fill(item, line);
    });
    for (const extra of items.slice(panel.lines.length)) extra.remove();
    this.shown = panel;
    this.shownPage = page;
    const changed = panel.lines.filter((line, index) => before[index] !== undefined &&
      before[index] !== line.plain).map((line) => line.plain);
    if (changed.length) this.news.textContent = changed.join("; ");
    this.markSymbolsOf(document.activeElement);
  }

  private fill(item: HTMLElement, line: FormulaLineDescription): void {
    item.dataset["plain"] = line.plain;
    item.dataset["sources"] = line.sources.join(" ");
    item.setAttribute("aria-label", line.plain);
    const math = parseMathML(line.mathml);
    if (math) {
      const parts = splitAtEquals(math);
      for (const part of parts) part.setAttribute("aria-hidden", "true");
      item.replaceChildren(...parts);
    } else {
      item.textContent = line.plain;
    }
  }

  private button(name: string, caption: string, run: () => void): HTMLButtonElement {
    const button = document.createElement("button");
    button.type = "button";
    button.dataset["name"] = name;
    button.textContent = caption;
    button.addEventListener("click", run);
    return button;
  }

  // A quantity marks its own source; a focused line, all of its line's.
  private pointAt(target: EventTarget | null): void {
    if (!(target instanceof Element)) return;
    const quantity = target.closest("[data-source]");
    if (quantity) {
      this.markSources([quantity.getAttribute("data-source") ?? ""]);
      return;
    }
    const line = target.closest<HTMLElement>(".formula-line");
    if (line && line === document.activeElement) {
      this.markSources((line.dataset["sources"] ?? "").split(" ").filter(Boolean));
    } else {
      this.markSources([]);
    }
  }

  private markSources(sources: readonly string[]): void {
    for (const element of this.marked) element.classList.remove("formula-source");
    this.marked = [];
    const sheet = this.host.sheet(this.host.currentPage());
    if (!sheet) return;
    for (const source of sources) {
      const name = this.chartOfSeries.get(source) ?? source;
      const element = sheet.querySelector<HTMLElement>(`[data-name="${CSS.escape(name)}"]`);
      if (!element || this.marked.includes(element)) continue;
      element.classList.add("formula-source");
      this.marked.push(element);
    }
  }

  private markSymbolsOf(target: EventTarget | null): void {
    if (!this.visible || (target instanceof Node && this.element.contains(target))) return;
    const name = target instanceof HTMLElement ? target.dataset["name"] ?? "" : "";
    for (const symbol of this.element.querySelectorAll("[data-source]")) {
      symbol.classList.toggle("formula-marked", name !== "" && symbol.getAttribute("data-source") === name);
    }
  }

  private async copyLatex(): Promise<void> {
    await copyText((this.shown?.lines ?? []).map((line) => line.latex).join("\n"));
  }

  // Word processors take the MathML from the HTML form; an editor gets the markup as text.
  private async copyMathML(): Promise<void> {
    const markup = (this.shown?.lines ?? []).map((line) => line.mathml).join("\n");
    try {
      await navigator.clipboard.write([new ClipboardItem({
        "text/html": new Blob([markup], { type: "text/html" }),
        "text/plain": new Blob([markup], { type: "text/plain" }),
      })]);
    } catch {
      await copyText(markup);
    }
  }
}
