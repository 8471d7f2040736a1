// The main window scaled as a whole to fit the browser window, keeping its proportions; on a
// screen narrower than the window, or a touch screen held upright, its pages stacked in one
// column as wide as the screen instead. The open side panels stand where the lab's layout puts
// them: in a column at the window's right, or one under the other below it.
export type WindowLayout = "window" | "stacked";

export interface PanelPlacement {
  place: "beside" | "below";
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface PanelLayout {
  layout: WindowLayout;
  scale: number;
  left: number;
  top: number;
  stackedWidth: number;
  panelScale: number;
  panels: PanelPlacement[];
}

export type LayOutPanels = (room: { width: number; height: number; finger: boolean },
  openPanels: number) => PanelLayout;

export class WindowScale {
  private scale = 1;
  private shownLayout: WindowLayout = "window";
  private stackedWidth = 0;
  private panels: HTMLElement[] = [];
  private placed: PanelLayout | null = null;

  constructor(private readonly stage: HTMLElement, private readonly width: number,
    private readonly height: number, private readonly layOut: LayOutPanels,
    private readonly changed: () => void) {
    window.addEventListener("resize", () => this.fit());
    // A pinch on a phone changes how large the window's text is seen, not the window's own scale.
    window.visualViewport?.addEventListener("resize", () => this.noteScreenScale());
    new ResizeObserver(() => this.placePanels()).observe(stage);
    this.fit();
  }

  get current(): number {
    return this.scale;
  }

  get layout(): WindowLayout {
    return this.shownLayout;
  }

  // The width of a stacked page in the window's own pixels.
  get pageWidth(): number {
    return this.stackedWidth;
  }

  // The screen's height in the window's own pixels, which a stacked chart stays within.
  get screenHeight(): number {
    return window.innerHeight / this.scale;
  }

  // The panels shown now, in the order they stand in their column.
  showPanels(panels: HTMLElement[]): void {
    const same = panels.length === this.panels.length &&
      panels.every((panel, index) => panel === this.panels[index]);
    if (same) return;
    this.panels = panels;
    this.fit();
  }

  // With a mouse the room is first the whole browser window's width, a scroll bar shown now
  // included; where the page then scrolls, its scroll bar takes its width from the room and the
  // page is fitted again. A finger's scroll bars take no room.
  fit(): void {
    const room = document.documentElement;
    const finger = matchMedia("(pointer: coarse)").matches;
    this.apply(this.placement(finger ? room.clientWidth : window.innerWidth, finger));
    if (!finger && room.clientWidth !== window.innerWidth) {
      this.apply(this.placement(room.clientWidth, false));
    }
  }

  private placement(width: number, finger: boolean): PanelLayout {
    return this.layOut({ width, height: document.documentElement.clientHeight, finger },
      this.panels.length);
  }

  private apply(placed: PanelLayout): void {
    const room = document.documentElement;
    const stacked = placed.layout === "stacked";
    room.classList.toggle("stacked", stacked);
    room.classList.toggle("panels-below", placed.panels.some((panel) => panel.place === "below"));
    if (stacked) {
      this.stage.style.width = `${placed.stackedWidth}px`;
      this.stage.style.height = "";
      this.stage.style.transform = `scale(${placed.scale})`;
    } else {
      this.stage.style.width = `${this.width}px`;
      this.stage.style.height = `${this.height}px`;
      this.stage.style.transform = `translate(${placed.left}px, ${placed.top}px) scale(${placed.scale})`;
    }
    // Message boxes and menus, outside the stage, take the same scale through this property.
    room.style.setProperty("--window-scale", String(placed.scale));
    this.noteScreenScale(placed.scale);
    this.placed = placed;
    const same = placed.scale === this.scale && placed.layout === this.shownLayout &&
      placed.stackedWidth === this.stackedWidth;
    // The charts are fitted to the new layout first, which sets a stacked page's length.
    if (!same) this.noteLayout(placed);
    this.placePanels();
  }

  private noteLayout(placed: PanelLayout): void {
    this.scale = placed.scale;
    this.shownLayout = placed.layout;
    this.stackedWidth = placed.stackedWidth;
    this.changed();
  }

  // The panels at their boxes; a panel below counts from the window's bottom edge as the page
  // shows it, which on a stacked page moves with what the page shows.
  private placePanels(): void {
    const placed = this.placed;
    if (!placed) return;
    const pageBottom = placed.layout === "stacked"
      ? this.stage.getBoundingClientRect().bottom + window.scrollY
      : placed.top + this.height * placed.scale;
    // A zoomed panel's own lengths are drawn larger by its zoom.
    const zoom = placed.panelScale;
    placed.panels.forEach((box, index) => {
      const panel = this.panels[index];
      if (!panel) return;
      const beside = box.place === "beside";
      panel.style.zoom = zoom === 1 ? "" : String(zoom);
      panel.dataset["side"] = beside ? "right" : "below";
      panel.toggleAttribute("data-follows", index > 0);
      panel.style.position = beside ? "fixed" : "absolute";
      panel.style.left = `${box.left / zoom}px`;
      panel.style.top = `${(beside ? box.top : pageBottom + box.top) / zoom}px`;
      panel.style.width = `${box.width / zoom}px`;
      panel.style.height = `${box.height / zoom}px`;
      panel.style.right = "auto";
      panel.style.bottom = "auto";
    });
  }

  // How many screen pixels one pixel of the window takes, for the texts that must stay readable
  // however small the window is drawn (a field's hint).
  private noteScreenScale(scale = this.scale): void {
    const screen = scale * (window.visualViewport?.scale ?? 1);
    document.documentElement.style.setProperty("--screen-scale", String(screen));
  }
}
