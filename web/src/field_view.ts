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
// Room after the last character for the caret, in a widened field.
const kCaretRoom = 4;

export class FieldView {
  readonly element: HTMLInputElement;
  readonly hint: HTMLElement;
  private refusal = "";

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
    input.addEventListener("input", (event) => {
      apply(lab.editField(name, input.value, editKindOf(event as InputEvent, selected)));
      if (document.activeElement === input) this.widen();
    });
    input.addEventListener("mousedown", () => lab.fieldInterrupted(name));
    // A text wider than the field is read whole: in the tooltip, and in the field itself while it
    // has the focus, grown to the left over its caption so that its spinner stays free.
    input.addEventListener("pointerenter", () => this.updateTitle());
    input.addEventListener("focus", () => {
      this.updateTitle();
      this.widen();
    });
    input.addEventListener("blur", () => {
      lab.fieldInterrupted(name);
      this.narrow();
      this.updateTitle();
    });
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
    this.refusal = refusal ?? "";
    if (refusal) {
      input.setAttribute("aria-describedby", this.hint.id);
      input.setAttribute("aria-invalid", "true");
    } else {
      input.removeAttribute("aria-describedby");
      input.removeAttribute("aria-invalid");
    }
    this.hint.textContent = refusal ?? "";
    this.hint.hidden = !refusal;
    this.updateTitle();
  }

  // The refusal, then the whole text where the field cuts it.
  private updateTitle(): void {
    const input = this.element;
    const clipped = input.isConnected && textWidth(input) > textRoom(input);
    const title = [this.refusal, clipped ? input.value : ""].filter(Boolean).join("\n");
    if (title) input.title = title;
    else input.removeAttribute("title");
  }

  private widen(): void {
    const input = this.element;
    const box = this.description;
    const frame = input.offsetWidth - textRoom(input);
    const wanted = Math.ceil(textWidth(input)) + frame + kCaretRoom;
    if (wanted <= box.width && !input.classList.contains("widened")) return;
    const width = Math.min(Math.max(box.width, wanted), box.left + box.width);
    input.classList.add("widened");
    input.style.width = `${width}px`;
    input.style.left = `${box.left + box.width - width}px`;
  }

  private narrow(): void {
    const input = this.element;
    if (!input.classList.contains("widened")) return;
    input.classList.remove("widened");
    input.style.width = `${this.description.width}px`;
    input.style.left = `${this.description.left}px`;
    input.scrollLeft = 0;
  }
}

let measuring: CanvasRenderingContext2D | null = null;

// An input's own scroll width does not grow with its text: the text is measured in its font.
function textWidth(input: HTMLInputElement): number {
  measuring ??= document.createElement("canvas").getContext("2d");
  if (!measuring) return 0;
  measuring.font = getComputedStyle(input).font;
  return measuring.measureText(input.value).width;
}

function textRoom(input: HTMLInputElement): number {
  const style = getComputedStyle(input);
  return input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
}

// Beside the field's lower or upper edge, clear of its focus ring; a screen reader hears it as the
// field's description.
function hintElement(description: FieldDescription): HTMLElement {
  const hint = document.createElement("div");
  hint.className = "field-hint";
  hint.id = `hint-${description.name}`;
  hint.dataset["hintFor"] = description.name;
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
