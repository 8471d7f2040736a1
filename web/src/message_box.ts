// A modal message box as the desktop's: a title line in bold, a text below and "OK", named for
// the accessibility tree by both. The setup refusal is one of these; the fault box is one with the
// error icon beside its text and the fault's standard text on a line of its own beneath.
export interface MessageBoxLook {
  // A class beside "message" for a box with a look of its own.
  kind?: string;
  // The error icon at the left of the texts.
  errorIcon?: boolean;
}

const svgSpace = "http://www.w3.org/2000/svg";

// A red disc with a white cross, as the desktop's error boxes show.
function errorIcon(): SVGSVGElement {
  const icon = document.createElementNS(svgSpace, "svg");
  icon.setAttribute("class", "message-icon");
  icon.setAttribute("viewBox", "0 0 32 32");
  icon.setAttribute("width", "32");
  icon.setAttribute("height", "32");
  icon.setAttribute("aria-hidden", "true");
  const disc = document.createElementNS(svgSpace, "circle");
  disc.setAttribute("cx", "16");
  disc.setAttribute("cy", "16");
  disc.setAttribute("r", "15");
  disc.setAttribute("fill", "#d42020");
  disc.setAttribute("stroke", "#8c0000");
  const cross = document.createElementNS(svgSpace, "path");
  cross.setAttribute("d", "M10 10 L22 22 M22 10 L10 22");
  cross.setAttribute("stroke", "#ffffff");
  cross.setAttribute("stroke-width", "3.5");
  cross.setAttribute("stroke-linecap", "round");
  icon.append(disc, cross);
  return icon;
}

// Chromium gives the focus back to the element before the box, but after a click or a tap on OK
// a field there takes no typing until it is focused anew; done at once, before the next key.
function focusAnew(): void {
  const back = document.activeElement;
  if (back instanceof HTMLElement && back !== document.body) {
    back.blur();
    back.focus();
  }
}

export class MessageBox {
  readonly element: HTMLDialogElement;
  private readonly title: HTMLElement;
  private readonly text: HTMLElement;
  private readonly standardLine: HTMLElement;

  // `closed` runs each time the box closes, by OK or by Escape.
  constructor(name: string, look: MessageBoxLook = {}, closed?: () => void) {
    const dialog = document.createElement("dialog");
    this.element = dialog;
    dialog.className = look.kind ? `message ${look.kind}` : "message";
    dialog.dataset["name"] = name;
    dialog.setAttribute("role", "alertdialog");
    dialog.setAttribute("aria-modal", "true");
    this.title = document.createElement("p");
    this.title.className = "message-title";
    this.title.id = `${name}-title`;
    this.text = document.createElement("p");
    this.text.className = "message-text";
    this.text.id = `${name}-text`;
    this.standardLine = document.createElement("p");
    this.standardLine.className = "message-standard-line";
    this.standardLine.id = `${name}-standard-line`;
    this.standardLine.hidden = true;
    dialog.setAttribute("aria-labelledby", this.title.id);
    dialog.setAttribute("aria-describedby", `${this.text.id} ${this.standardLine.id}`);
    const ok = document.createElement("button");
    ok.type = "button";
    ok.dataset["name"] = "OK";
    ok.textContent = "OK";
    // What follows the box comes at once; the close event, which comes later, also covers Escape.
    ok.addEventListener("click", () => {
      dialog.close();
      focusAnew();
      closed?.();
    });
    dialog.addEventListener("close", () => {
      if (dialog.open) return;
      focusAnew();
      closed?.();
    });
    const texts = document.createElement("div");
    texts.className = "message-texts";
    texts.append(this.text, this.standardLine);
    const body = document.createElement("div");
    body.className = "message-body";
    if (look.errorIcon) body.append(errorIcon());
    body.append(texts);
    const buttons = document.createElement("div");
    buttons.className = "message-buttons";
    buttons.append(ok);
    dialog.append(this.title, body, buttons);
  }

  get open(): boolean {
    return this.element.open;
  }

  // `standardLine`, when there is one, stands as it is beneath the text.
  show(title: string, text: string, standardLine = ""): void {
    this.title.textContent = title;
    this.text.textContent = text;
    this.standardLine.textContent = standardLine;
    this.standardLine.hidden = !standardLine;
    if (!this.element.open) this.element.showModal();
    this.element.querySelector("button")?.focus();
  }
}

export interface BoxChoice {
  name: string;
  caption: string;
}

// A modal question with buttons of its own, as the desktop's: the question in bold, what it is
// about below. Gives the name of the button pressed, or null for Escape.
export class ChoiceBox {
  readonly element: HTMLDialogElement;
  private readonly title: HTMLElement;
  private readonly text: HTMLElement;
  private readonly buttons: HTMLElement;
  private answered: ((name: string | null) => void) | null = null;

  constructor(name: string) {
    const dialog = document.createElement("dialog");
    this.element = dialog;
    dialog.className = "message";
    dialog.dataset["name"] = name;
    dialog.setAttribute("role", "alertdialog");
    dialog.setAttribute("aria-modal", "true");
    this.title = document.createElement("p");
    this.title.className = "message-title";
    this.title.id = `${name}-title`;
    this.text = document.createElement("p");
    this.text.className = "message-text";
    this.text.id = `${name}-text`;
    dialog.setAttribute("aria-labelledby", this.title.id);
    dialog.setAttribute("aria-describedby", this.text.id);
    const body = document.createElement("div");
    body.className = "message-body";
    const texts = document.createElement("div");
    texts.className = "message-texts";
    texts.append(this.text);
    body.append(texts);
    this.buttons = document.createElement("div");
    this.buttons.className = "message-buttons";
    dialog.append(this.title, body, this.buttons);
    dialog.addEventListener("close", () => this.answer(null));
  }

  get open(): boolean {
    return this.element.open;
  }

  ask(title: string, text: string, choices: BoxChoice[]): Promise<string | null> {
    this.answer(null);
    this.title.textContent = title;
    this.text.textContent = text;
    this.buttons.replaceChildren(...choices.map((choice) => {
      const button = document.createElement("button");
      button.type = "button";
      button.dataset["name"] = choice.name;
      button.textContent = choice.caption;
      button.addEventListener("click", () => this.answer(choice.name));
      return button;
    }));
    if (!this.element.open) this.element.showModal();
    this.buttons.querySelector("button")?.focus();
    return new Promise((resolve) => {
      this.answered = resolve;
    });
  }

  private answer(name: string | null): void {
    const answered = this.answered;
    this.answered = null;
    if (this.element.open) this.element.close();
    if (answered) {
      focusAnew();
      answered(name);
    }
  }
}
