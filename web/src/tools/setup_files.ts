// Setups in the browser: Ctrl+S saves the present state under the current page's caption,
// Ctrl+O opens a file picker, and a file dropped onto the page opens too. A refused setup is
// named in a message box and changes nothing.
import type { ChangeReport } from "../lab_types.js";
import type { Lab } from "../lab.js";
import { saveFile } from "./download.js";
import { MessageBox } from "../message_box.js";

export const kSetupType = "application/x-opamp-lab-setup";

export interface SetupHost {
  lab: Lab;
  apply(report: ChangeReport): void;
  currentCaption(): string;
  // What the save dialog calls a setup file among the file types, and its name's extension.
  fileKind: string;
  fileSuffix: string;
  // Zoomed charts go back to their automatic ranges before a setup's curves come in.
  undoZooms(): void;
  // Asked before a file that holds a lesson is opened: false leaves it unopened, no message.
  mayOpenLesson(): Promise<boolean>;
}

export class SetupFiles {
  private readonly picker: HTMLInputElement;
  private readonly refusal = new MessageBox("SetupRefusal");

  constructor(private readonly host: SetupHost) {
    this.picker = document.createElement("input");
    this.picker.type = "file";
    this.picker.accept = `.${host.fileSuffix},${kSetupType}`;
    this.picker.hidden = true;
    this.picker.dataset["name"] = "SetupPicker";
    this.picker.addEventListener("change", () => {
      const file = this.picker.files?.[0];
      this.picker.value = "";
      if (file) void this.open(file);
    });
    document.body.append(this.picker, this.refusal.element);
    document.addEventListener("keydown", (event) => this.keys(event));
    document.addEventListener("dragover", (event) => {
      if (!event.dataTransfer?.types.includes("Files")) return;
      event.preventDefault();
      event.dataTransfer.dropEffect = "copy";
    });
    document.addEventListener("drop", (event) => {
      const file = event.dataTransfer?.files[0];
      if (!file) return;
      event.preventDefault();
      void this.open(file);
    });
  }

  save(): void {
    // Asked, as «Сохранить настройку…» says; the text is the state at the moment it was asked.
    const text = this.host.lab.setupText();
    void saveFile(this.host.currentCaption().trim(),
      { description: this.host.fileKind, mime: kSetupType, suffix: `.${this.host.fileSuffix}` },
      () => new Blob([text], { type: kSetupType }));
  }

  ask(): void {
    this.picker.click();
  }

  // Whether the file opened; a refused one is named in the box.
  async open(file: File): Promise<boolean> {
    const tooLarge = this.host.lab.setupRefusal(file.name, file.size);
    if (tooLarge) {
      this.refusal.show(tooLarge.title, tooLarge.text);
      return false;
    }
    return this.openText(file.name, await file.text());
  }

  async openText(name: string, text: string): Promise<boolean> {
    const lab = this.host.lab;
    if (lab.setupHoldsLesson(text) && !(await this.host.mayOpenLesson())) return false;
    // The lab reads the text whole first: a refused one leaves every chart as it is.
    const report = lab.openSetup(text);
    if (report.refusal) {
      this.refuse(name, report.refusal);
      return false;
    }
    this.host.undoZooms();
    this.host.apply(report);
    return true;
  }

  // A file picker of its own for a setup or lesson file that `opened` then takes further.
  askFor(opened: () => void): void {
    const picker = document.createElement("input");
    picker.type = "file";
    picker.accept = this.picker.accept;
    picker.hidden = true;
    picker.addEventListener("change", () => {
      const file = picker.files?.[0];
      picker.remove();
      if (file) void this.open(file).then((done) => done && opened());
    });
    document.body.append(picker);
    picker.click();
  }

  // A lesson carried in the page's address after "#lesson=".
  openLink(link: string): void {
    const report = this.host.lab.openLessonLink(link);
    if (report.refusal) {
      const box = this.host.lab.lessonLinkRefusal(report.refusal);
      this.refusal.show(box.title, box.text);
      return;
    }
    this.host.undoZooms();
    this.host.apply(report);
  }

  private refuse(name: string, reason: string): void {
    const box = this.host.lab.setupRefusal(name, 0, reason)!;
    this.refusal.show(box.title, box.text);
  }

  private keys(event: KeyboardEvent): void {
    if (event.defaultPrevented) return;
    if (!event.ctrlKey || event.altKey || event.shiftKey || event.metaKey) return;
    // By the key's place, so that a Russian layout's Ы and Щ do the same.
    if (event.code === "KeyS") {
      event.preventDefault();
      this.save();
    } else if (event.code === "KeyO") {
      event.preventDefault();
      this.ask();
    }
  }
}
