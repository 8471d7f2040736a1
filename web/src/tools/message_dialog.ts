// A modal message box with a title line, a text and "OK", as the desktop's warning boxes.
export class MessageDialog {
  readonly element: HTMLDialogElement;
  private readonly title: HTMLElement;
  private readonly text: HTMLElement;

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
    const ok = document.createElement("button");
    ok.type = "button";
    ok.dataset["name"] = "OK";
    ok.textContent = "OK";
    ok.addEventListener("click", () => dialog.close());
    const buttons = document.createElement("div");
    buttons.className = "message-buttons";
    buttons.append(ok);
    dialog.append(this.title, this.text, buttons);
    document.body.append(dialog);
  }

  show(title: string, text: string): void {
    this.title.textContent = title;
    this.text.textContent = text;
    if (!this.element.open) this.element.showModal();
    this.element.querySelector("button")?.focus();
  }
}
