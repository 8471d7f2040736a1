// A parameter field as an <input>: every edit goes to the lab with the whole text, Up and Down
// step the spinner the field belongs to, and the lab's hint (a refused value, a text read only in
// part) shows as the field's description and as text just below the field.
import type { Lab } from "./lab.js";
import type { ChangeReport, FieldDescription } from "./lab_types.js";
import { editKindOf, undoKeyOf } from "./undo_keys.js";

export type ApplyReport = (report: ChangeReport) => void;

// Fields in the page's right half have their hint grow to the left, and those in its lower part
// have it above them, so that it stays on the page.
const rightHalf = 360;
const lowerPart = 300;

export class FieldView {
  readonly element: HTMLInputElement;
  readonly hint: HTMLElement;

  constructor(readonly description: FieldDescription, lab: Lab, apply: ApplyReport) {
    const input = document.createElement("input");
    this.element = input;
    input.type = "text";
    input.className = "field";
    input.dataset["name"] = description.name;
    input.value = description.text;
    input.readOnly = !description.editable;
    input.autocomplete = "off";
    input.spellcheck = false;
    input.setAttribute("aria-label", description.accessibleName);
    Object.assign(input.style, {
      left: `${description.left}px`,
      top: `${description.top}px`,
      width: `${description.width}px`,
      height: `${description.height}px`,
    });
    this.hint = hintElement(description);
    const name = description.name;
    // Undo is the lab's, as the desktop's field has it: it also takes back a spinner's step.
    let selected = false;
    input.addEventListener("beforeinput", (event) => {
      if (event.inputType === "historyUndo" || event.inputType === "historyRedo") {
        event.preventDefault();
        apply(lab.undoField(name, event.inputType === "historyRedo"));
        return;
      }
      selected = input.selectionStart !== input.selectionEnd;
    });
    input.addEventListener("input", (event) =>
      apply(lab.editField(name, input.value, editKindOf(event as InputEvent, selected))));
    for (const end of ["mousedown", "blur"]) {
      input.addEventListener(end, () => lab.fieldInterrupted(name));
    }
    input.addEventListener("keydown", (event) => {
      const undo = undoKeyOf(event);
      if (undo) {
        event.preventDefault();
        apply(lab.undoField(name, undo === "redo"));
        return;
      }
      if (["ArrowLeft", "ArrowRight", "Home", "End"].includes(event.key)) lab.fieldInterrupted(name);
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      if (event.key !== "ArrowUp" && event.key !== "ArrowDown") return;
      event.preventDefault();
      apply(lab.fieldArrow(description.name, event.key === "ArrowUp" ? "up" : "down"));
    });
  }

  // A lesson's hidden field shows «?» (the lab's text) and takes no typing.
  setHidden(hidden: boolean): void {
    this.element.readOnly = hidden || !this.description.editable;
  }

  // The text the lab holds; the field being typed in keeps its caret when it already shows it.
  setText(text: string): void {
    if (this.element.value === text) return;
    this.element.value = text;
  }

  setRefusal(refusal: string | undefined): void {
    const input = this.element;
    if (refusal) {
      input.title = refusal;
      input.setAttribute("aria-description", refusal);
      input.setAttribute("aria-invalid", "true");
    } else {
      input.removeAttribute("title");
      input.removeAttribute("aria-description");
      input.removeAttribute("aria-invalid");
    }
    this.hint.textContent = refusal ?? "";
    this.hint.hidden = !refusal;
  }
}

// Beside the field's lower or upper edge, clear of its focus ring; a screen reader hears the hint
// as the field's description instead.
function hintElement(description: FieldDescription): HTMLElement {
  const hint = document.createElement("div");
  hint.className = "field-hint";
  hint.dataset["hintFor"] = description.name;
  hint.setAttribute("aria-hidden", "true");
  hint.hidden = true;
  if (description.top > lowerPart) {
    hint.style.bottom = `calc(100% - ${description.top - 2}px)`;
  } else {
    hint.style.top = `${description.top + description.height + 2}px`;
  }
  const right = description.left + description.width;
  // The room between the field's edge and the page's far edge, less a margin.
  if (description.left > rightHalf) {
    hint.style.right = `calc(100% - ${right}px)`;
    hint.style.setProperty("--hint-room", `${right - 8}px`);
  } else {
    hint.style.left = `${description.left}px`;
    hint.style.setProperty("--hint-room", `calc(100% - ${description.left + 8}px)`);
  }
  return hint;
}
