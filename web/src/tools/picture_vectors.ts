// A schematic's SVG drawn with the canvas's calls, so that a page saved as SVG or PDF keeps its
// pictures as lines and texts: the elements the schematics are made of (groups moved by
// translate, lines, polylines, polygons, rectangles, circles, paths of M, L, H, V and Z, texts).

interface Style {
  fill: string;
  stroke: string;
  strokeWidth: number;
  fontFamily: string;
  fontSize: number;
  fontStyle: string;
  x: number;
  y: number;
}

// The picture's markup from the data: URL the bundler made of its file.
export function pictureMarkup(url: string): string | null {
  const comma = url.indexOf(",");
  if (!url.startsWith("data:image/svg+xml") || comma < 0) return null;
  const body = url.slice(comma + 1);
  if (url.slice(0, comma).endsWith(";base64")) {
    const bytes = Uint8Array.from(atob(body), (character) => character.charCodeAt(0));
    return new TextDecoder().decode(bytes);
  }
  return decodeURIComponent(body);
}

function numbers(text: string | null): number[] {
  return (text ?? "").trim().split(/[\s,]+/).filter(Boolean).map(Number);
}

function styled(element: Element, parent: Style): Style {
  const style = { ...parent };
  const attribute = (name: string) => element.getAttribute(name);
  style.fill = attribute("fill") ?? style.fill;
  style.stroke = attribute("stroke") ?? style.stroke;
  style.strokeWidth = Number(attribute("stroke-width") ?? style.strokeWidth);
  style.fontFamily = attribute("font-family") ?? style.fontFamily;
  style.fontSize = Number(attribute("font-size") ?? style.fontSize);
  style.fontStyle = attribute("font-style") ?? style.fontStyle;
  const moved = /translate\(\s*([-\d.]+)[\s,]*([-\d.]*)\s*\)/.exec(attribute("transform") ?? "");
  if (moved) {
    style.x += Number(moved[1]);
    style.y += Number(moved[2] || 0);
  }
  return style;
}

function pathOf(context: CanvasRenderingContext2D, d: string): void {
  let x = 0;
  let y = 0;
  let startX = 0;
  let startY = 0;
  for (const [, command, values] of d.matchAll(/([MLHVZmlhvz])([^MLHVZmlhvz]*)/g)) {
    const n = numbers(values ?? "");
    const relative = command === command!.toLowerCase();
    const upper = command!.toUpperCase();
    if (upper === "Z") {
      context.closePath();
      x = startX;
      y = startY;
      continue;
    }
    const step = upper === "H" || upper === "V" ? 1 : 2;
    for (let i = 0; i + step <= n.length; i += step) {
      if (upper === "H") x = relative ? x + n[i]! : n[i]!;
      else if (upper === "V") y = relative ? y + n[i]! : n[i]!;
      else {
        x = relative ? x + n[i]! : n[i]!;
        y = relative ? y + n[i + 1]! : n[i + 1]!;
      }
      if (upper === "M" && i === 0) {
        context.moveTo(x, y);
        startX = x;
        startY = y;
      } else {
        context.lineTo(x, y);
      }
    }
  }
}

function paintShape(context: CanvasRenderingContext2D, style: Style): void {
  if (style.fill !== "none") {
    context.fillStyle = style.fill;
    context.fill();
  }
  if (style.stroke !== "none") {
    context.strokeStyle = style.stroke;
    context.lineWidth = style.strokeWidth;
    context.stroke();
  }
}

function drawElement(context: CanvasRenderingContext2D, element: Element, parent: Style): void {
  const style = styled(element, parent);
  const value = (name: string) => Number(element.getAttribute(name) ?? 0);
  context.save();
  context.translate(style.x, style.y);
  context.beginPath();
  switch (element.localName) {
    case "line":
      context.moveTo(value("x1"), value("y1"));
      context.lineTo(value("x2"), value("y2"));
      paintShape(context, { ...style, fill: "none" });
      break;
    case "polyline":
    case "polygon": {
      const points = numbers(element.getAttribute("points"));
      for (let i = 0; i + 1 < points.length; i += 2) {
        if (i === 0) context.moveTo(points[0]!, points[1]!);
        else context.lineTo(points[i]!, points[i + 1]!);
      }
      if (element.localName === "polygon") context.closePath();
      paintShape(context, element.localName === "polyline" ? { ...style, fill: "none" } : style);
      break;
    }
    case "rect":
      context.rect(value("x"), value("y"), value("width"), value("height"));
      paintShape(context, style);
      break;
    case "circle":
      context.ellipse(value("cx"), value("cy"), value("r"), value("r"), 0, 0, 2 * Math.PI);
      paintShape(context, style);
      break;
    case "path":
      pathOf(context, element.getAttribute("d") ?? "");
      paintShape(context, style);
      break;
    case "text":
      context.font = `${style.fontStyle === "italic" ? "italic " : ""}${style.fontSize}px "${style.fontFamily}"`;
      context.fillStyle = style.fill === "none" ? "#000" : style.fill;
      context.textAlign = "start";
      context.textBaseline = "alphabetic";
      context.fillText(element.textContent ?? "", value("x"), value("y"));
      break;
    default:
      for (const child of element.children) drawElement(context, child, { ...style, x: 0, y: 0 });
  }
  context.restore();
}

// The picture at the context's origin, clipped to its own width and height.
export function drawPicture(context: CanvasRenderingContext2D, markup: string): void {
  const root = new DOMParser().parseFromString(markup, "image/svg+xml").documentElement;
  if (root.localName !== "svg") return;
  const start: Style = { fill: "#000", stroke: "none", strokeWidth: 1, fontFamily: "Liberation Serif",
    fontSize: 12, fontStyle: "normal", x: 0, y: 0 };
  for (const child of root.children) drawElement(context, child, start);
}
