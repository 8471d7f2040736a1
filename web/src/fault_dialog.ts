// The error message box of a fault: the fault's standard text as its title line, the explanation
// in Russian below, and "OK". Several faults wait their turn and show one after another.
import type { Fault } from "./lab_types.js";

export class FaultDialog {
  readonly element: HTMLDialogElement;
  private readonly title: HTMLElement;
  private readonly explanation: HTMLElement;
  private readonly waiting: Fault[] = [];

  constructor() {
    const dialog = document.createElement("dialog");
    this.element = dialog;
    dialog.className = "fault";
    dialog.dataset["name"] = "FaultBox";
    dialog.setAttribute("role", "alertdialog");
    dialog.setAttribute("aria-modal", "true");
    this.title = document.createElement("p");
    this.title.className = "fault-text";
    this.title.id = "fault-text";
    this.explanation = document.createElement("p");
    this.explanation.className = "fault-explanation";
    this.explanation.id = "fault-explanation";
    dialog.setAttribute("aria-labelledby", this.title.id);
    dialog.setAttribute("aria-describedby", this.explanation.id);
    const ok = document.createElement("button");
    ok.type = "button";
    ok.dataset["name"] = "OK";
    ok.textContent = "OK";
    // The next box comes at once; the close event, which comes later, also covers Escape.
    ok.addEventListener("click", () => {
      dialog.close();
      this.showNext();
    });
    const buttons = document.createElement("div");
    buttons.className = "fault-buttons";
    buttons.append(ok);
    dialog.append(this.title, this.explanation, buttons);
    dialog.addEventListener("close", () => {
      if (!dialog.open) this.showNext();
    });
  }

  show(faults: readonly Fault[]): void {
    this.waiting.push(...faults);
    if (!this.element.open) this.showNext();
  }

  private showNext(): void {
    const fault = this.waiting.shift();
    if (!fault) return;
    this.title.textContent = fault.text;
    this.explanation.textContent = fault.explanation ?? "";
    this.element.showModal();
    this.element.querySelector<HTMLButtonElement>("button")?.focus();
  }
}
