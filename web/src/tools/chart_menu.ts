// A chart's context menu (role=menu): entries with their Russian captions, separators, a checked
// entry, an entry that opens a menu of its own beside it; the arrow keys move between entries
// (Right opens the inner menu, Left or Escape goes back), Enter or a click runs one, Escape or a
// click elsewhere closes it.
export interface MenuEntry {
  name: string;
  caption: string;
  run(): void;
  enabled?: boolean;
  checked?: boolean;
  separatorBefore?: boolean;
  // Entries of a menu opened from this one; `run` is then not called.
  inner?: readonly MenuEntry[];
}

export class ChartMenu {
  readonly element: HTMLElement;
  private returnFocus: HTMLElement | null = null;
  private inner: ChartMenu | null = null;
  private opener: HTMLElement | null = null;

  constructor(private readonly outer: ChartMenu | null = null) {
    this.element = document.createElement("div");
    this.element.className = "chart-menu";
    this.element.dataset["name"] = outer ? "innerMenu" : "chartMenu";
    this.element.setAttribute("role", "menu");
    this.element.hidden = true;
    this.element.addEventListener("keydown", (event) => this.keys(event));
    this.element.addEventListener("contextmenu", (event) => event.preventDefault());
    document.body.append(this.element);
    if (outer) return;
    document.addEventListener("mousedown", (event) => {
      if (!this.element.hidden && !this.contains(event.target as Node)) this.close();
    }, true);
    window.addEventListener("blur", () => this.close());
  }

  get open(): boolean {
    return !this.element.hidden;
  }

  private contains(node: Node): boolean {
    return this.element.contains(node) || (this.inner?.contains(node) ?? false);
  }

  // At a place on screen, kept inside the browser window.
  show(entries: readonly MenuEntry[], clientX: number, clientY: number, from: HTMLElement): void {
    this.returnFocus = from;
    this.closeInner(false);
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
      const inner = entry.inner;
      if (inner) {
        item.setAttribute("aria-haspopup", "menu");
        item.setAttribute("aria-expanded", "false");
      }
      item.addEventListener("click", () => {
        if (!enabled) return;
        if (inner) {
          this.openInner(item, inner);
          return;
        }
        this.closeAll();
        entry.run();
      });
      // A finger's tap moves no pointer over the entries: an inner menu opened by it would come
      // up under the finger and take the tap itself.
      item.addEventListener("pointermove", (event) => {
        if (event.pointerType !== "mouse" || document.activeElement === item) return;
        item.focus();
        if (inner && enabled) this.openInner(item, inner, false);
        else this.closeInner(false);
      });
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
    this.closeInner(false);
    this.element.hidden = true;
    this.returnFocus?.focus();
    this.returnFocus = null;
  }

  // Beside the entry that opens it, on the left where the right has no room.
  private openInner(item: HTMLElement, entries: readonly MenuEntry[], focusFirst = true): void {
    this.inner ??= new ChartMenu(this);
    const box = item.getBoundingClientRect();
    this.inner.show(entries, box.right, box.top, item);
    this.opener = item;
    item.setAttribute("aria-expanded", "true");
    const shown = this.inner.element.getBoundingClientRect();
    if (shown.left < box.right - 1) {
      const zoom = Number(getComputedStyle(this.inner.element).zoom) || 1;
      this.inner.element.style.left = `${Math.max(0, box.left - shown.width) / zoom}px`;
    }
    if (!focusFirst) item.focus();
  }

  private closeInner(focusOpener: boolean): void {
    if (!this.inner?.open) return;
    this.inner.returnFocus = focusOpener ? this.opener : null;
    this.inner.close();
    this.opener?.setAttribute("aria-expanded", "false");
    this.opener = null;
  }

  private closeAll(): void {
    if (this.outer) this.outer.close();
    else this.close();
  }

  private items(): HTMLElement[] {
    return [...this.element.querySelectorAll<HTMLElement>("[role^=menuitem]:not([aria-disabled])")];
  }

  private keys(event: KeyboardEvent): void {
    const items = this.items();
    const at = items.indexOf(document.activeElement as HTMLElement);
    event.stopPropagation();
    const opener = items[at];
    if (event.key === "Escape" && this.outer) {
      event.preventDefault();
      this.outer.closeInner(true);
    } else if (event.key === "ArrowLeft" && this.outer) {
      event.preventDefault();
      this.outer.closeInner(true);
    } else if (event.key === "ArrowRight" && opener?.getAttribute("aria-haspopup")) {
      event.preventDefault();
      opener.click();
    } else if (event.key === "Escape" || event.key === "Tab") {
      event.preventDefault();
      this.closeAll();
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
