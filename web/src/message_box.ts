// A modal message box as the desktop's: a title line in bold, a text below and "OK", named for
// the accessibility tree by both. The fault box and the setup refusal are each one of these.
export class MessageBox {
  readonly element: HTMLDialogElement;
  private readonly title: HTMLElement;
  private readonly text: HTMLElement;

  // `kind` is a class beside "message" for a box with a look of its own; `closed` runs each time
  // the box closes, by OK or by Escape.
  constructor(name: string, kind = "", closed?: () => void) {
    const dialog = document.createElement("dialog");
    this.element = dialog;
    dialog.className = kind ? `message ${kind}` : "message";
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
    const ok = document.createElement("button");
    ok.type = "button";
    ok.dataset["name"] = "OK";
    ok.textContent = "OK";
    // What follows the box comes at once; the close event, which comes later, also covers Escape.
    ok.addEventListener("click", () => {
      dialog.close();
      closed?.();
    });
    dialog.addEventListener("close", () => {
      if (!dialog.open) closed?.();
    });
    const buttons = document.createElement("div");
    buttons.className = "message-buttons";
    buttons.append(ok);
    dialog.append(this.title, this.text, buttons);
  }

  get open(): boolean {
    return this.element.open;
  }

  show(title: string, text: string): void {
    this.title.textContent = title;
    this.text.textContent = text;
    if (!this.element.open) this.element.showModal();
    this.element.querySelector("button")?.focus();
  }
}
