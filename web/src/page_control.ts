// The page control: a strip of tabs that wrap into as many rows as their captions need, and one
// sheet per page, of which only the current one is shown.
import type { PageEntry, Picture } from "./pages.js";

function pictureElement(picture: Picture): HTMLElement {
  // The picture at its natural size from its top-left corner, clipped to the control.
  const frame = document.createElement("div");
  frame.className = "picture";
  frame.dataset["name"] = picture.name;
  frame.style.left = `${picture.left}px`;
  frame.style.top = `${picture.top}px`;
  frame.style.width = `${picture.width}px`;
  frame.style.height = `${picture.height}px`;
  const image = document.createElement("img");
  image.src = picture.url;
  image.alt = "";
  frame.append(image);
  return frame;
}

export function buildPageControl(host: HTMLElement, pages: readonly PageEntry[],
  startPage: string): void {
  const strip = document.createElement("div");
  strip.className = "tabs";
  strip.setAttribute("role", "tablist");
  const sheets = document.createElement("div");
  sheets.className = "sheets";
  const tabs: HTMLButtonElement[] = [];
  const panels: HTMLElement[] = [];

  const show = (name: string): void => {
    tabs.forEach((tab, i) => {
      const current = tab.dataset["name"] === name;
      tab.setAttribute("aria-selected", String(current));
      tab.tabIndex = current ? 0 : -1;
      panels[i]!.hidden = !current;
    });
  };

  for (const page of pages) {
    const tab = document.createElement("button");
    tab.type = "button";
    tab.setAttribute("role", "tab");
    tab.dataset["name"] = page.name;
    tab.id = `tab-${page.name}`;
    tab.setAttribute("aria-controls", `sheet-${page.name}`);
    tab.textContent = page.caption;
    tab.addEventListener("click", () => show(page.name));
    tabs.push(tab);

    const panel = document.createElement("div");
    panel.className = "sheet";
    panel.setAttribute("role", "tabpanel");
    panel.setAttribute("aria-labelledby", tab.id);
    panel.id = `sheet-${page.name}`;
    panel.dataset["page"] = page.name;
    panel.append(...page.pictures.map(pictureElement));
    panels.push(panel);
  }
  strip.append(...tabs);
  sheets.append(...panels);
  host.append(strip, sheets);
  show(startPage);
}
