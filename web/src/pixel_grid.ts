// Lines one layout pixel wide land on whole screen pixels, however the page is scaled, so that
// grid, frame and ticks stay sharp as on the desktop.
export class PixelGrid {
  // Screen pixels per layout pixel, and how many whole screen pixels a line is wide.
  readonly lineWidth: number;
  private readonly linePixels: number;

  constructor(readonly ratio: number) {
    this.linePixels = Math.max(1, Math.round(ratio));
    this.lineWidth = this.linePixels / ratio;
  }

  // A rectangle whose edges lie on screen pixels, at least one line wide in each direction.
  fill(context: CanvasRenderingContext2D, x: number, y: number, width: number,
    height: number): void {
    const left = Math.round(x * this.ratio);
    const top = Math.round(y * this.ratio);
    const right = Math.max(left + this.linePixels, Math.round((x + width) * this.ratio));
    const bottom = Math.max(top + this.linePixels, Math.round((y + height) * this.ratio));
    context.fillRect(left / this.ratio, top / this.ratio, (right - left) / this.ratio,
      (bottom - top) / this.ratio);
  }

  // A layout position for the centre of a line, on the middle of its screen pixels.
  centre(position: number): number {
    const start = Math.round(position * this.ratio);
    return (start + this.linePixels / 2) / this.ratio;
  }
}
