// A spinner as two arrow buttons. A press steps at once and, held, repeats after a pause at a
// steady rate (no acceleration), both as the spinner's description gives them, until the button
// is let go or the pointer leaves it.
import type { ApplyReport } from "./field_view.js";
import type { Arrow, Lab } from "./lab.js";
import type { SpinnerDescription } from "./lab_types.js";
import { undoKeyOf } from "./undo_keys.js";

const kFingerSlack = 20;

// Told on the spinner's element, bubbling: an arrow began repeating, held by a pointer or a key,
// and it stopped. What a run changed is told once the arrow is let go, not at every repeat.
export const kRepeatStarted = "spinner-repeat-started";
export const kRepeatStopped = "spinner-repeat-stopped";

export class SpinnerView {
  readonly element: HTMLElement;
  private position: number;
  private delayTimer = 0;
  private repeatTimer = 0;
  private repeating = false;

  constructor(readonly description: SpinnerDescription, private readonly lab: Lab,
    private readonly apply: ApplyReport) {
    this.position = description.position;
    const group = document.createElement("div");
    this.element = group;
    group.className = "spinner";
    group.dataset["name"] = description.name;
    group.setAttribute("role", "group");
    group.setAttribute("aria-label", description.accessibleName);
    group.tabIndex = 0;
    Object.assign(group.style, {
      left: `${description.left}px`,
      top: `${description.top}px`,
      width: `${description.width}px`,
      height: `${description.height}px`,
    });
    group.append(this.arrowButton("up", description.upName),
      this.arrowButton("down", description.downName));
    group.addEventListener("keydown", (event) => {
      const undo = undoKeyOf(event);
      const stepped = description.stepped;
      if (undo && stepped) {
        event.preventDefault();
        apply(lab.undoField(stepped, undo === "redo"));
        return;
      }
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      if (event.key !== "ArrowUp" && event.key !== "ArrowDown") return;
      event.preventDefault();
      if (event.repeat) this.startRepeat();
      this.click(event.key === "ArrowUp" ? "up" : "down");
    });
    group.addEventListener("keyup", (event) => {
      if (event.key === "ArrowUp" || event.key === "ArrowDown") this.stopRepeat();
    });
    group.addEventListener("focusout", () => this.stopRepeat());
  }

  // A lesson's locked spinner: its arrows disabled, to the pointer and to a screen reader.
  setLocked(locked: boolean): void {
    for (const button of this.element.querySelectorAll("button")) button.disabled = locked;
    this.element.setAttribute("aria-disabled", String(locked));
    if (locked) this.stopRepeat();
  }

  setPosition(position: number): void {
    this.position = position;
    this.element.dataset["position"] = String(position);
  }

  get currentPosition(): number {
    return this.position;
  }

  private click(arrow: Arrow): void {
    if (this.element.getAttribute("aria-disabled") === "true") return;
    this.apply(this.lab.clickArrow(this.description.name, arrow));
  }

  // A message box that a step brought up ends the repeat, as it takes the mouse on the desktop.
  private repeat(arrow: Arrow): void {
    if (document.querySelector("dialog[open]")) this.stopRepeat();
    else this.click(arrow);
  }

  private arrowButton(arrow: Arrow, label: string): HTMLButtonElement {
    const button = document.createElement("button");
    button.type = "button";
    button.className = `arrow arrow-${arrow}`;
    button.dataset["arrow"] = arrow;
    button.tabIndex = -1;
    button.setAttribute("aria-label", label);
    button.addEventListener("pointerdown", (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      button.setPointerCapture(event.pointerId);
      this.stopRepeat();
      this.click(arrow);
      const { delay, interval } = this.description.repeat;
      // The first repeat comes at the delay, as a desktop button's does, then one each interval.
      this.delayTimer = window.setTimeout(() => {
        this.startRepeat();
        this.repeat(arrow);
        if (this.delayTimer === 0) return;  // the step brought up a message box
        this.repeatTimer = window.setInterval(() => this.repeat(arrow), interval);
      }, delay);
    });
    for (const end of ["pointerup", "pointercancel", "lostpointercapture"] as const) {
      button.addEventListener(end, () => this.stopRepeat());
    }
    // A pointer dragged off the arrow stops the repeat, as on the desktop; a finger, which rests
    // on more than the arrow's face, only once it is well away.
    button.addEventListener("pointermove", (event) => {
      const box = button.getBoundingClientRect();
      const slack = event.pointerType === "touch" ? kFingerSlack : 0;
      const inside = event.clientX >= box.left - slack && event.clientX < box.right + slack &&
        event.clientY >= box.top - slack && event.clientY < box.bottom + slack;
      if (!inside) this.stopRepeat();
    });
    // Enter or Space on a focused arrow, which gives a click with no pointer press before it.
    button.addEventListener("click", (event) => {
      if (event.detail === 0) this.click(arrow);
    });
    return button;
  }

  private startRepeat(): void {
    if (this.repeating) return;
    this.repeating = true;
    this.element.dispatchEvent(new Event(kRepeatStarted, { bubbles: true }));
  }

  private stopRepeat(): void {
    window.clearTimeout(this.delayTimer);
    window.clearInterval(this.repeatTimer);
    this.delayTimer = 0;
    this.repeatTimer = 0;
    if (!this.repeating) return;
    this.repeating = false;
    this.element.dispatchEvent(new Event(kRepeatStopped, { bubbles: true }));
  }
}
