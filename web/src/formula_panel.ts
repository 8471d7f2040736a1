// «Формулы»: the current page's formulas with the values of its last run, beside the page or
// below it where the screen is narrow. The browser draws the lab's MathML itself; pointing at or
// focusing a quantity marks the field or chart it comes from, and a focused field marks its
// symbols. Each line takes the focus, then the arrows walk its quantities (a roving tabindex).
// The panel's words are the lab's, and so is what its status tells after a run: the results the
// run changed, once an arrow held down is let go. Built only while the panel is shown.
import type { Lab } from "./lab.js";
import type {
  ChangeReport, FormulaLineDescription, FormulaPanel as PanelDescription, FormulaPanelWords,
  LabDescription,
} from "./lab_types.js";
import { kRepeatStarted, kRepeatStopped } from "./spinner_view.js";
import { ChartMenu, type MenuEntry } from "./tools/chart_menu.js";
import { copyText } from "./tools/download.js";
import type { PageFormat } from "./tools/page_export.js";

const kMathNamespace = "http://www.w3.org/1998/Math/MathML";

// The lab's markup read as XML under MathML's namespace, so the document gets MathML elements
// and never parses it as HTML.
export function parseMathML(markup: string): Element | null {
  return parseMathMLs([markup])[0] ?? null;
}

// Several lines read in one pass, which costs a click less than one parser each; a line that is
// not well-formed spoils the pass, and each is then read alone.
export function parseMathMLs(markups: readonly string[]): (Element | null)[] {
  const read = (texts: readonly string[]): (Element | null)[] | null => {
    const wrapped = `<formulas xmlns="${kMathNamespace}">${texts.map((text) =>
      `<formula>${text}</formula>`).join("")}</formulas>`;
    const parsed = new DOMParser().parseFromString(wrapped, "application/xml");
    if (parsed.getElementsByTagName("parsererror").length > 0) return null;
    return [...parsed.documentElement.children].map((formula) => {
      const math = formula.firstElementChild;
      return math ? document.importNode(math, true) : null;
    });
  };
  if (markups.length === 0) return [];
  return read(markups) ?? markups.map((markup) => read([markup])?.[0] ?? null);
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

// The attributes the panel puts on a quantity, which the lab's markup never has.
const kPanelAttributes = new Set(["tabindex", "role", "aria-label", "class"]);

// The wanted element's attributes all on the shown one, which has no others of the lab's.
function sameAttributes(shown: Element, wanted: Element): boolean {
  for (const attribute of wanted.attributes) {
    if (shown.getAttribute(attribute.name) !== attribute.value) return false;
  }
  let own = 0;
  for (const attribute of shown.attributes) if (!kPanelAttributes.has(attribute.name)) ++own;
  return own === wanted.attributes.length;
}

// Whether two parts differ only in their texts: the same elements with the same attributes.
export function sameShape(shown: Element, wanted: Element): boolean {
  if (shown.localName !== wanted.localName || shown.childNodes.length !== wanted.childNodes.length ||
    !sameAttributes(shown, wanted)) return false;
  for (let index = 0; index < wanted.childNodes.length; ++index) {
    const child = wanted.childNodes[index]!;
    const other = shown.childNodes[index]!;
    if (other.nodeType !== child.nodeType) return false;
    if (child.nodeType === Node.ELEMENT_NODE && !sameShape(other as Element, child as Element)) return false;
  }
  return true;
}

// The wanted part's texts put into the shown one of the same shape.
function copyTexts(shown: Node, wanted: Node): void {
  wanted.childNodes.forEach((child, index) => {
    const other = shown.childNodes[index]!;
    if (child.nodeType === Node.TEXT_NODE) {
      if (other.nodeValue !== child.nodeValue) other.nodeValue = child.nodeValue;
    } else {
      copyTexts(other, child);
    }
  });
}

export interface FormulaPanelHost {
  lab: Lab;
  description: LabDescription;
  currentPage(): string;
  sheet(name: string): HTMLElement | undefined;
  // The page's room changed: the window is fitted anew beside or above the panel.
  placed(): void;
  // The page with the formulas at its right, saved in a format or printed.
  savePage(format: PageFormat): void;
  printPage(): void;
}

export class FormulaPanel {
  readonly element: HTMLElement;
  private readonly caption: HTMLElement;
  private readonly note: HTMLElement;
  private readonly list: HTMLElement;
  private readonly news: HTMLElement;
  private readonly chartOfSeries = new Map<string, string>();
  private shown: PanelDescription | null = null;
  private marked: HTMLElement[] = [];
  private returnFocus: HTMLElement | null = null;
  private readonly words: FormulaPanelWords;
  private formatMenu: ChartMenu | null = null;
  private held = false;

  constructor(private readonly host: FormulaPanelHost) {
    const words = host.lab.formulaPanelWords();
    this.words = words;
    for (const page of host.description.pages) {
      for (const chart of page.charts ?? []) {
        for (const series of chart.series) this.chartOfSeries.set(series.name, chart.name);
      }
    }
    const panel = document.createElement("aside");
    panel.className = "formula-panel";
    panel.dataset["name"] = "formulas";
    panel.setAttribute("aria-label", words.title);
    panel.hidden = true;
    const header = document.createElement("div");
    header.className = "formula-header";
    const title = document.createElement("h2");
    title.textContent = words.title;
    this.caption = document.createElement("span");
    this.caption.className = "formula-page";
    const close = this.button("close", words.close, () => this.close());
    header.append(title, this.caption, close);
    this.note = document.createElement("p");
    this.note.className = "formula-note";
    this.list = document.createElement("div");
    this.list.className = "formula-lines";
    this.list.setAttribute("role", "list");
    this.list.setAttribute("aria-label", words.lines);
    const buttons = document.createElement("div");
    buttons.className = "formula-buttons";
    buttons.append(this.button("copyLatex", words.copyLatex, () => void this.copyLatex()),
      this.button("copyMathML", words.copyMathML, () => void this.copyMathML()));
    const report = document.createElement("div");
    report.className = "formula-buttons";
    const save = this.button("savePageWithFormulas", words.savePage, () => this.askFormat(save));
    save.setAttribute("aria-haspopup", "menu");
    const print = this.button("printPageWithFormulas", words.print, () => host.printPage());
    print.setAttribute("aria-label", words.printName);
    report.append(save, print);
    this.news = document.createElement("div");
    this.news.className = "formula-news";
    this.news.setAttribute("role", "status");
    panel.append(header, this.note, this.list, buttons, report, this.news);
    this.element = panel;
    panel.addEventListener("pointerover", (event) => this.pointAt(event.target));
    // The mouse leaving, or the panel scrolled from under it, gives the marks back to the focus.
    panel.addEventListener("pointerleave", () => {
      const focus = document.activeElement;
      if (focus && panel.contains(focus)) this.pointAt(focus);
      else this.markSources([]);
    });
    panel.addEventListener("focusin", (event) => this.pointAt(event.target));
    panel.addEventListener("focusout", () => this.markSources([]));
    this.list.addEventListener("keydown", (event) => this.walk(event));
    panel.addEventListener("keydown", (event) => {
      if (event.key === "Escape") {
        event.preventDefault();
        event.stopPropagation();
        this.close();
      }
    });
    document.addEventListener("focusin", (event) => this.markSymbolsOf(event.target));
    document.addEventListener(kRepeatStarted, () => {
      this.held = true;
    });
    document.addEventListener(kRepeatStopped, () => {
      this.held = false;
      this.tellNews();
    });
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

  open(): void {
    if (!this.visible) {
      this.returnFocus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
      this.element.hidden = false;
      this.refresh();
      this.host.lab.formulaNewsHeard();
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

  noteReport(report: ChangeReport): void {
    if (!this.visible) return;
    if (!report.page && !report.series?.length && !report.fields?.length) return;
    this.refresh();
    if (!this.held) this.tellNews();
  }

  // The results the runs since the last telling changed, as the lab words them.
  private tellNews(): void {
    if (!this.visible) return;
    const news = this.host.lab.formulaNews();
    if (news) this.news.textContent = news;
  }

  refresh(): void {
    const page = this.host.currentPage();
    const panel = this.host.lab.formulas();
    this.caption.textContent =
      this.host.description.pages.find((entry) => entry.sheet === page)?.caption.trim() ?? "";
    const note = panel.note || (panel.lines.length ? "" : this.words.noFormulas);
    this.note.textContent = note;
    this.note.hidden = !note;
    const items = [...this.list.children] as HTMLElement[];
    const stale: [HTMLElement, FormulaLineDescription][] = [];
    panel.lines.forEach((line, index) => {
      let item = items[index];
      if (!item) {
        item = document.createElement("div");
        item.className = "formula-line";
        // Named by its plain text, which a screen reader reads as the desktop's does; its
        // quantities are reached from it with the arrows.
        item.setAttribute("role", "listitem");
        item.tabIndex = 0;
        this.list.append(item);
      }
      if (item.dataset["plain"] !== line.plain) stale.push([item, line]);
    });
    const maths = parseMathMLs(stale.map(([, line]) => line.mathml));
    stale.forEach(([item, line], index) => this.fill(item, line, maths[index] ?? null));
    for (const extra of items.slice(panel.lines.length)) extra.remove();
    this.shown = panel;
    this.markSymbolsOf(document.activeElement);
  }

  // A part whose markup differs from the shown one only in its numbers takes the new texts in
  // place, so that a click sets no element anew and the panel lays out only the changed digits.
  private fill(item: HTMLElement, line: FormulaLineDescription, math: Element | null): void {
    const focused = item.contains(document.activeElement) && document.activeElement !== item
      ? this.quantities(item).indexOf(document.activeElement as Element) : -1;
    item.dataset["plain"] = line.plain;
    item.dataset["sources"] = line.sources.join(" ");
    item.setAttribute("aria-label", line.plain);
    item.setAttribute("aria-description", this.words.quantityHint);
    if (!math) {
      item.textContent = line.plain;
      return;
    }
    const parts = splitAtEquals(math);
    // A line shown as text until now is emptied of it.
    if (item.firstChild?.nodeType === Node.TEXT_NODE) item.replaceChildren();
    const shown = [...item.children];
    parts.forEach((part, index) => {
      const old = shown[index];
      if (old && sameShape(old, part)) copyTexts(old, part);
      else if (old) old.replaceWith(part);
      else item.append(part);
    });
    for (const extra of shown.slice(parts.length)) extra.remove();
    const names = new Map(line.quantities.map((quantity) => [quantity.source, quantity.name]));
    for (const quantity of this.quantities(item)) {
      quantity.setAttribute("tabindex", "-1");
      quantity.setAttribute("role", "img");
      quantity.setAttribute("aria-label", names.get(quantity.getAttribute("data-source") ?? "") ?? "");
    }
    // A quantity whose part was set anew takes the focus back.
    const now = this.quantities(item);
    if (focused >= 0 && document.activeElement !== now[focused]) {
      (now[focused] as HTMLElement | undefined)?.focus({ preventScroll: true });
    }
  }

  private quantities(line: Element): Element[] {
    return [...line.querySelectorAll("[data-source]")];
  }

  // The arrows within a line: Right and Left step through its quantities, Home and End take the
  // first and the last, Escape goes back to the line; Down and Up go to the next and last line.
  private walk(event: KeyboardEvent): void {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const target = event.target instanceof Element ? event.target : null;
    const line = target?.closest<HTMLElement>(".formula-line");
    if (!target || !line) return;
    const quantities = this.quantities(line) as HTMLElement[];
    const at = quantities.indexOf(target as HTMLElement);
    let next: HTMLElement | undefined;
    if (event.key === "ArrowRight") next = quantities[at < 0 ? 0 : Math.min(at + 1, quantities.length - 1)];
    else if (event.key === "ArrowLeft") next = at <= 0 ? line : quantities[at - 1];
    else if (event.key === "Home" && quantities.length) next = quantities[0];
    else if (event.key === "End" && quantities.length) next = quantities[quantities.length - 1];
    else if (event.key === "Escape" && at >= 0) next = line;
    else if (event.key === "ArrowDown") next = line.nextElementSibling as HTMLElement | undefined;
    else if (event.key === "ArrowUp") next = line.previousElementSibling as HTMLElement | undefined;
    else return;
    event.preventDefault();
    event.stopPropagation();
    next?.focus({ preventScroll: false });
  }

  // The file formats of the page with the formulas, as the lab's page menu offers them.
  private askFormat(from: HTMLElement): void {
    const offered = this.host.lab.pageMenu().entries.find((entry) => entry.name === "savePageWithFormulas");
    const entries: MenuEntry[] = (offered?.formats ?? []).map((format) => ({
      name: `savePageWithFormulas-${format.name}`, caption: format.caption,
      run: () => this.host.savePage(format.name as PageFormat),
    }));
    this.formatMenu ??= new ChartMenu();
    const box = from.getBoundingClientRect();
    this.formatMenu.show(entries, box.left, box.bottom, from);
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
    const copied = await copyText((this.shown?.lines ?? []).map((line) => line.latex).join("\n"));
    this.news.textContent = copied ? this.words.latexCopied : this.words.notCopied;
  }

  // Word processors take the MathML from the HTML form; an editor gets the markup as text.
  private async copyMathML(): Promise<void> {
    const markup = (this.shown?.lines ?? []).map((line) => line.mathml).join("\n");
    let copied = true;
    try {
      await navigator.clipboard.write([new ClipboardItem({
        "text/html": new Blob([markup], { type: "text/html" }),
        "text/plain": new Blob([markup], { type: "text/plain" }),
      })]);
    } catch {
      copied = await copyText(markup);
    }
    this.news.textContent = copied ? this.words.mathmlCopied : this.words.notCopied;
  }
}
