// The error message box of a fault: the fault's standard text as its title line, the explanation
// in Russian below, and "OK". Several faults wait their turn and show one after another.
import type { Fault } from "./lab_types.js";
import { MessageBox } from "./message_box.js";

export class FaultDialog {
  private readonly box = new MessageBox("FaultBox", "fault", () => this.showNext());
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
    if (fault) this.box.show(fault.text, fault.explanation ?? "");
  }
}
