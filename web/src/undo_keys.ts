// The keys that undo and redo a field's last edit, as the desktop's: Ctrl+Z, then Ctrl+Y or
// Ctrl+Shift+Z (Cmd on a Mac).
import type { EditKind } from "./lab.js";

export function undoKeyOf(event: KeyboardEvent): "undo" | "redo" | null {
  const command = (event.ctrlKey || event.metaKey) && !event.altKey;
  if (!command) return null;
  if (event.code === "KeyZ") return event.shiftKey ? "redo" : "undo";
  if (event.code === "KeyY" && !event.shiftKey) return "redo";
  return null;
}

// What kind of edit an input event made, as the field's undo tells edits apart; `selected` says
// whether text was selected just before it.
export function editKindOf(event: InputEvent, selected: boolean): EditKind {
  switch (event.inputType) {
    case "insertText":
    case "insertCompositionText":
      return "typing";
    case "deleteContentBackward":
    case "deleteContentForward":
      return selected ? "clear" : "deleting";
    case "insertFromPaste":
      return "paste";
    case "deleteByCut":
      return "clear";
    default:
      return "other";
  }
}
