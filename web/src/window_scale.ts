// The main window scaled as a whole to fit the browser window, keeping its proportions; on a
// screen narrower than the window, or a touch screen held upright, its pages stacked in one
// column as wide as the screen instead.
const kGap = 8;
// A stacked page is drawn at least this much larger, so that the window's 11-pixel texts read at
// 12 pixels and more, and it is never wider than this, so that a tablet's charts stay in
// proportion to their texts.
const kStackedMinScale = 1.1;
const kStackedWidest = 480;

export type WindowLayout = "window" | "stacked";

// The room a panel beside the window (at the right) or below it takes from the browser window.
export interface Reserved {
  right: number;
  bottom: number;
}

export class WindowScale {
  private scale = 1;
  private shownLayout: WindowLayout = "window";
  private stackedWidth = 0;
  private reserved: Reserved = { right: 0, bottom: 0 };

  constructor(private readonly stage: HTMLElement, private readonly width: number,
    private readonly height: number, private readonly changed: () => void) {
    window.addEventListener("resize", () => this.fit());
    // A pinch on a phone changes how large the window's text is seen, not the window's own scale.
    window.visualViewport?.addEventListener("resize", () => this.noteScreenScale());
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

  reserve(reserved: Reserved): void {
    this.reserved = reserved;
    this.fit();
  }

  fit(): void {
    const room = document.documentElement;
    // A panel beside the window (at the right) or below it takes its room first.
    const roomWidth = room.clientWidth - this.reserved.right;
    const roomHeight = window.innerHeight - this.reserved.bottom;
    const clientHeight = room.clientHeight - this.reserved.bottom;
    const windowScale = Math.min((roomWidth - 2 * kGap) / this.width,
      (clientHeight - 2 * kGap) / this.height);
    // Under a finger the window is stacked where it would stand upright or be drawn smaller than
    // it is (a phone held sideways), as its texts would read below 11 pixels.
    const finger = matchMedia("(pointer: coarse)").matches;
    const cramped = finger && (roomHeight > roomWidth || windowScale < 1);
    const layout: WindowLayout = roomWidth < this.width || cramped ? "stacked" : "window";
    let scale: number;
    let stackedWidth = 0;
    room.classList.toggle("stacked", layout === "stacked");
    if (layout === "stacked") {
      scale = Math.max(kStackedMinScale, roomWidth / kStackedWidest);
      stackedWidth = Math.floor((roomWidth / scale) * 100) / 100;
      this.stage.style.width = `${stackedWidth}px`;
      this.stage.style.height = "";
      this.stage.style.transform = `scale(${scale})`;
      // The column scrolls on until its end stands above a panel below it.
      const shown = this.stage.getBoundingClientRect().height;
      document.body.style.minHeight = this.reserved.bottom ? `${shown + this.reserved.bottom}px` : "";
    } else {
      document.body.style.minHeight = "";
      this.stage.style.width = `${this.width}px`;
      this.stage.style.height = `${this.height}px`;
      scale = Math.max(0.1, windowScale);
      const left = Math.max(0, (roomWidth - this.width * scale) / 2);
      const top = Math.max(0, (clientHeight - this.height * scale) / 2);
      this.stage.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
    }
    // Message boxes and menus, outside the stage, take the same scale through this property.
    room.style.setProperty("--window-scale", String(scale));
    this.noteScreenScale(scale);
    if (scale === this.scale && layout === this.shownLayout && stackedWidth === this.stackedWidth) return;
    this.scale = scale;
    this.shownLayout = layout;
    this.stackedWidth = stackedWidth;
    this.changed();
  }

  // How many screen pixels one pixel of the window takes, for the texts that must stay readable
  // however small the window is drawn (a field's hint).
  private noteScreenScale(scale = this.scale): void {
    const screen = scale * (window.visualViewport?.scale ?? 1);
    document.documentElement.style.setProperty("--screen-scale", String(screen));
  }
}
