// The error message box of a fault, as the lab describes it: its title, the error icon, the
// explanation in Russian as its text with the fault's standard text beneath, and "OK". Several
// faults wait their turn and show one after another.
import type { Fault } from "./lab_types.js";
import { MessageBox } from "./message_box.js";

export class FaultDialog {
  private readonly box = new MessageBox("FaultBox", { kind: "fault", errorIcon: true }, () =>
    this.showNext(),
  );
  private readonly waiting: Fault[] = [];

  get element(): HTMLDialogElement {
    return this.box.element;
  }

  show(faults: readonly Fault[]): void {
    this.waiting.push(...faults);
    if (!this.box.open) this.showNext();
  }

  private showNext(): void {
    const fault = this.waiting.shift();
    if (fault) this.box.show(fault.title, fault.explanation, fault.standardLine);
  }
}
