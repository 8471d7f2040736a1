// A chart's context menu (role=menu): entries with their Russian captions, separators, a checked
// entry; the arrow keys move between entries, Enter or a click runs one, Escape or a click
// elsewhere closes it.
export interface MenuEntry {
  name: string;
  caption: string;
  run(): void;
  enabled?: boolean;
  checked?: boolean;
  separatorBefore?: boolean;
}

export class ChartMenu {
  readonly element: HTMLElement;
  private returnFocus: HTMLElement | null = null;

  constructor() {
    this.element = document.createElement("div");
    this.element.className = "chart-menu";
    this.element.dataset["name"] = "chartMenu";
    this.element.setAttribute("role", "menu");
    this.element.hidden = true;
    this.element.addEventListener("keydown", (event) => this.keys(event));
    this.element.addEventListener("contextmenu", (event) => event.preventDefault());
    document.body.append(this.element);
    document.addEventListener("mousedown", (event) => {
      if (!this.element.hidden && !this.element.contains(event.target as Node)) this.close();
    }, true);
    window.addEventListener("blur", () => this.close());
  }

  get open(): boolean {
    return !this.element.hidden;
  }

  // At a place on screen, kept inside the browser window.
  show(entries: readonly MenuEntry[], clientX: number, clientY: number, from: HTMLElement): void {
    this.returnFocus = from;
    this.element.replaceChildren();
    for (const entry of entries) {
      if (entry.separatorBefore && this.element.childElementCount) {
        const line = document.createElement("div");
        line.setAttribute("role", "separator");
        line.className = "separator";
        this.element.append(line);
      }
      const item = document.createElement("div");
      item.dataset["name"] = entry.name;
      item.setAttribute("role", entry.checked === undefined ? "menuitem" : "menuitemcheckbox");
      if (entry.checked !== undefined) item.setAttribute("aria-checked", String(entry.checked));
      item.textContent = entry.caption;
      item.tabIndex = -1;
      const enabled = entry.enabled ?? true;
      if (!enabled) item.setAttribute("aria-disabled", "true");
      item.addEventListener("click", () => {
        if (!enabled) return;
        this.close();
        entry.run();
      });
      item.addEventListener("mousemove", () => item.focus());
      this.element.append(item);
    }
    this.element.hidden = false;
    // The menu is zoomed with the main window: its size on screen is the zoomed one, and the
    // place it is given is multiplied by the zoom.
    const box = this.element.getBoundingClientRect();
    const room = document.documentElement;
    const zoom = Number(getComputedStyle(this.element).zoom) || 1;
    const left = Math.max(0, Math.min(clientX, room.clientWidth - box.width));
    const top = Math.max(0, Math.min(clientY, room.clientHeight - box.height));
    this.element.style.left = `${left / zoom}px`;
    this.element.style.top = `${top / zoom}px`;
    this.items()[0]?.focus();
  }

  close(): void {
    if (this.element.hidden) return;
    this.element.hidden = true;
    this.returnFocus?.focus();
    this.returnFocus = null;
  }

  private items(): HTMLElement[] {
    return [...this.element.querySelectorAll<HTMLElement>("[role^=menuitem]:not([aria-disabled])")];
  }

  private keys(event: KeyboardEvent): void {
    const items = this.items();
    const at = items.indexOf(document.activeElement as HTMLElement);
    event.stopPropagation();
    if (event.key === "Escape" || event.key === "Tab") {
      event.preventDefault();
      this.close();
    } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      const by = event.key === "ArrowDown" ? 1 : -1;
      items[(at + by + items.length) % items.length]?.focus();
    } else if (event.key === "Home" || event.key === "End") {
      event.preventDefault();
      (event.key === "Home" ? items[0] : items[items.length - 1])?.focus();
    } else if (event.key === "Enter" || event.key === " ") {
      event.preventDefault();
      items[at]?.click();
    }
  }
}
