// The page control: a strip of tabs that wrap into as many rows as their captions need, and one
// sheet per page, of which only the current one is shown.
import type { PageStep } from "./lab.js";

export interface PageControl {
  sheets: Map<string, HTMLElement>;
  show(sheet: string): void;
  current(): string;
}

// The tab row's own keys: the arrows step through the tabs, wrapping around; Home and End take the
// first and the last.
const kTabRowSteps: Readonly<Record<string, PageStep>> = {
  ArrowRight: "next", ArrowLeft: "previous", Home: "first", End: "last",
};

export function buildPageControl(host: HTMLElement,
  pages: readonly { sheet: string; caption: string }[], select: (sheet: string) => void,
  step: (step: PageStep) => void): PageControl {
  const strip = document.createElement("div");
  strip.className = "tabs";
  strip.setAttribute("role", "tablist");
  const sheetsHost = document.createElement("div");
  sheetsHost.className = "sheets";
  const tabs: HTMLButtonElement[] = [];
  const sheets = new Map<string, HTMLElement>();
  let shown = pages[0]?.sheet ?? "";

  for (const page of pages) {
    const tab = document.createElement("button");
    tab.type = "button";
    tab.setAttribute("role", "tab");
    tab.dataset["name"] = page.sheet;
    tab.id = `tab-${page.sheet}`;
    tab.setAttribute("aria-controls", `sheet-${page.sheet}`);
    tab.textContent = page.caption;
    tab.addEventListener("click", () => select(page.sheet));
    tab.addEventListener("keydown", (event) => {
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      const stepped = kTabRowSteps[event.key];
      if (!stepped) return;
      event.preventDefault();
      step(stepped);
      tabs.find((other) => other.dataset["name"] === shown)?.focus();
    });
    tabs.push(tab);

    const sheet = document.createElement("div");
    sheet.className = "sheet";
    sheet.setAttribute("role", "tabpanel");
    sheet.setAttribute("aria-labelledby", tab.id);
    sheet.id = `sheet-${page.sheet}`;
    sheet.dataset["page"] = page.sheet;
    sheets.set(page.sheet, sheet);
  }
  strip.append(...tabs);
  sheetsHost.append(...sheets.values());
  host.append(strip, sheetsHost);

  const control: PageControl = {
    sheets,
    show(name) {
      if (!sheets.has(name)) return;
      shown = name;
      for (const tab of tabs) {
        const current = tab.dataset["name"] === name;
        tab.setAttribute("aria-selected", String(current));
        tab.tabIndex = current ? 0 : -1;
      }
      for (const [sheetName, sheet] of sheets) sheet.hidden = sheetName !== name;
    },
    current: () => shown,
  };
  return control;
}
