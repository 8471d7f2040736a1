// Charts redrawn once per frame, however many of their series changed since the last one.
export interface Drawable {
  draw(): void;
}

export class RedrawScheduler {
  private readonly pending = new Set<Drawable>();
  private frame = 0;

  request(view: Drawable): void {
    this.pending.add(view);
    if (this.frame) return;
    this.frame = requestAnimationFrame(() => this.flush());
  }

  private flush(): void {
    this.frame = 0;
    const views = [...this.pending];
    this.pending.clear();
    for (const view of views) view.draw();
  }
}
