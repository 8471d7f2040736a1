// A curve drawn as the desktop draws it, without smoothing: whole screen pixels in the curve's own
// colour, one line wide (two on a 2× screen), in place of a stroke that the canvas would spread
// over two pixel columns at half strength.
export function drawPixelLine(context: CanvasRenderingContext2D, xs: Float64Array,
  ys: Float64Array): void {
  const m = context.getTransform();
  const line = Math.max(1, Math.round(m.a));
  // The top-left screen pixel of the line's width around each point.
  const column = (x: number): number => Math.round(m.a * x + m.e - line / 2);
  const row = (y: number): number => Math.round(m.d * y + m.f - line / 2);
  context.save();
  context.setTransform(1, 0, 0, 1, 0, 0);
  for (let i = 0; i < xs.length; ++i) {
    const x1 = column(xs[i]!);
    const y1 = row(ys[i]!);
    if (i === 0 || xs.length === 1) {
      if (xs.length === 1) context.fillRect(x1, y1, line, line);
      continue;
    }
    segment(context, column(xs[i - 1]!), row(ys[i - 1]!), x1, y1, line);
  }
  context.restore();
}

// Each screen column the segment crosses gets one run of pixels, from where the segment enters
// the column to where it leaves, so that a steep edge is a solid wall and a flat one a solid row.
function segment(context: CanvasRenderingContext2D, x0: number, y0: number, x1: number, y1: number,
  line: number): void {
  const dx = x1 - x0;
  const dy = y1 - y0;
  if (dx === 0) {
    context.fillRect(x0, Math.min(y0, y1), line, Math.abs(dy) + line);
    return;
  }
  const step = dx > 0 ? 1 : -1;
  const slope = dy / dx;
  if (Math.abs(slope) <= 1) {
    for (let x = x0; x !== x1 + step; x += step) {
      context.fillRect(x, Math.round(y0 + slope * (x - x0)), line, line);
    }
    return;
  }
  for (let x = x0; x !== x1 + step; x += step) {
    const from = Math.max(0, Math.min(Math.abs(dx), Math.abs(x - x0) - 0.5));
    const to = Math.max(0, Math.min(Math.abs(dx), Math.abs(x - x0) + 0.5));
    const ya = Math.round(y0 + slope * from * step);
    const yb = Math.round(y0 + slope * to * step);
    const top = Math.min(ya, yb);
    context.fillRect(x, top, line, Math.abs(yb - ya) + line);
  }
}
