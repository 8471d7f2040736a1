// The formula panel as the lab lays it out for a report, drawn with the canvas's calls beside
// the page: its texts in Liberation Serif, its bars and strokes as lines.
import type { Lab } from "../lab.js";
import type { FormulaSheet } from "../lab_types.js";
import { formulaFaceTable } from "./glyph_faces.js";

// As wide as the desktop sets it, with its text as large.
export const kSheetWidth = 460;
export const kSheetTextSize = 18;

let faceTable: string | null = null;

export function formulaSheet(lab: Lab): FormulaSheet | null {
  faceTable ??= formulaFaceTable();
  return lab.formulaSheet(faceTable, kSheetWidth, kSheetTextSize);
}

function strokePath(context: CanvasRenderingContext2D, path: string): void {
  const words = path.trim().split(/\s+/).filter(Boolean);
  for (let i = 0; i < words.length;) {
    const command = words[i++];
    const n = (count: number) => words.slice(i, (i += count)).map(Number);
    if (command === "M") context.moveTo(...(n(2) as [number, number]));
    else if (command === "L") context.lineTo(...(n(2) as [number, number]));
    else if (command === "Q") context.quadraticCurveTo(...(n(4) as [number, number, number, number]));
    else break;
  }
}

export function drawFormulaSheet(context: CanvasRenderingContext2D, sheet: FormulaSheet): void {
  context.save();
  context.fillStyle = "#ffffff";
  context.fillRect(0, 0, sheet.width, sheet.height);
  context.fillStyle = "#000000";
  context.textAlign = "start";
  context.textBaseline = "alphabetic";
  if (sheet.note) {
    context.font = `${sheet.note.size}px "Liberation Serif"`;
    context.fillText(sheet.note.text, sheet.note.x, sheet.note.y);
  }
  for (const run of sheet.runs) {
    context.font = `${run.italic ? "italic " : ""}${run.size}px "Liberation Serif"`;
    context.fillText(run.text, run.x, run.y);
  }
  context.strokeStyle = "#000000";
  context.lineWidth = sheet.lineWidth;
  context.beginPath();
  for (const [x1, y1, x2, y2] of sheet.rules) {
    context.moveTo(x1, y1);
    context.lineTo(x2, y2);
  }
  strokePath(context, sheet.strokes);
  context.stroke();
  context.restore();
}
