// The main window scaled as a whole to fit the browser window, keeping its proportions.
const kGap = 8;

export class WindowScale {
  private scale = 1;
  // The room a panel beside or below the window takes (the lesson panel).
  private reserved: () => { width: number; height: number } = () => ({ width: 0, height: 0 });

  constructor(private readonly stage: HTMLElement, private readonly width: number,
    private readonly height: number, private readonly changed: () => void) {
    stage.style.width = `${width}px`;
    stage.style.height = `${height}px`;
    window.addEventListener("resize", () => this.fit());
    // A pinch on a phone changes how large the window's text is seen, not the window's own scale.
    window.visualViewport?.addEventListener("resize", () => this.noteScreenScale());
    this.fit();
  }

  get current(): number {
    return this.scale;
  }

  reserve(room: () => { width: number; height: number }): void {
    this.reserved = room;
    this.fit();
  }

  fit(): void {
    const room = document.documentElement;
    const taken = this.reserved();
    const roomWidth = room.clientWidth - taken.width;
    const roomHeight = room.clientHeight - taken.height;
    const scale = Math.max(0.1, Math.min((roomWidth - 2 * kGap) / this.width,
      (roomHeight - 2 * kGap) / this.height));
    const left = Math.max(0, (roomWidth - this.width * scale) / 2);
    const top = Math.max(0, (roomHeight - this.height * scale) / 2);
    this.stage.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
    // Message boxes and menus, outside the stage, take the same scale through this property.
    document.documentElement.style.setProperty("--window-scale", String(scale));
    this.noteScreenScale(scale);
    if (scale === this.scale) return;
    this.scale = scale;
    this.changed();
  }

  // How many screen pixels one pixel of the window takes, for the texts that must stay readable
  // however small the window is drawn (a field's hint).
  private noteScreenScale(scale = this.scale): void {
    const screen = scale * (window.visualViewport?.scale ?? 1);
    document.documentElement.style.setProperty("--screen-scale", String(screen));
  }
}
