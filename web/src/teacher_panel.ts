// The teacher's panel: the lesson being written, painted from the lab's draft as text (never as
// markup). Title and text, the fields marked on the page to be hidden, the tasks with their hints,
// a form that adds a goal or a question on a quantity of the page's formulas, and the ways out: a
// preview as the student sees it, the .oal file, the link. It stands where the lesson panel
// stands (styles.css), beside the page or below it.
import type { Lab } from "./lab.js";
import type { DraftDescription, DraftPart, DraftTask } from "./teacher_types.js";

export interface TeacherHost {
  lab: Lab;
  // After a call that changed the draft: the panel and the page's marks are painted anew.
  changed(): void;
  preview(): void;
  save(draft: DraftDescription): void;
  // The link handed to the clipboard: false when the browser refused it.
  copyLink(): Promise<boolean>;
  // A lesson file taken into the draft, its hidden values shown.
  openLesson(): void;
  close(): void;
}

function element<Tag extends keyof HTMLElementTagNameMap>(tag: Tag, className: string,
  text = ""): HTMLElementTagNameMap[Tag] {
  const made = document.createElement(tag);
  made.className = className;
  made.textContent = text;
  return made;
}

function named<Made extends HTMLElement>(made: Made, name: string): Made {
  made.dataset["name"] = name;
  return made;
}

function button(caption: string, name: string, run: () => void, spoken = ""): HTMLButtonElement {
  const made = named(element("button", "lesson-button", caption), name);
  made.type = "button";
  if (spoken) made.setAttribute("aria-label", spoken);
  made.addEventListener("click", run);
  return made;
}

// A caption with its control, tied to it for a screen reader.
function labelled(caption: string, control: HTMLElement, ...after: HTMLElement[]):
  HTMLLabelElement {
  const label = element("label", "teacher-row");
  label.append(element("span", "teacher-caption", caption), control, ...after);
  return label;
}

function textInput(name: string): HTMLInputElement {
  const input = named(element("input", "lesson-answer-field"), name);
  input.type = "text";
  input.autocomplete = "off";
  return input;
}

function onEnter(input: HTMLElement, run: () => void): void {
  input.addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || event.shiftKey) return;
    event.preventDefault();
    run();
  });
}

export class TeacherPanel {
  readonly element: HTMLElement;
  private readonly title = textInput("teacherTitle");
  private readonly text = named(element("textarea", "teacher-text"), "teacherText");
  private readonly hiddenEmpty = named(element("p", "teacher-note"), "hiddenEmpty");
  private readonly hidden = named(element("table", "teacher-hidden"), "teacherHidden");
  private readonly tasksEmpty = named(element("p", "teacher-note"), "tasksEmpty");
  private readonly tasks = named(element("ol", "lesson-tasks"), "teacherTasks");
  private readonly quantity = named(element("select", "teacher-select"), "taskQuantity");
  private readonly target = textInput("taskTarget");
  private readonly tolerance = textInput("taskTolerance");
  private readonly toleranceHint = named(element("p", "teacher-note"), "toleranceHint");
  private readonly targetUnit = named(element("span", "lesson-answer-unit"), "taskTargetUnit");
  private readonly toleranceUnit = named(element("span", "lesson-answer-unit"),
    "taskToleranceUnit");
  private readonly taskText = textInput("taskText");
  private readonly refusal = named(element("p", "teacher-refusal"), "teacherRefusal");
  private readonly news = named(element("p", "lesson-news"), "teacherNews");
  private draft: DraftDescription | null = null;
  private quantitiesShown = "";

  constructor(private readonly host: TeacherHost) {
    this.element = named(element("aside", "lesson-panel teacher-panel"), "TeacherPanel");
    this.element.hidden = true;
    this.refusal.id = "teacher-refusal";
    this.refusal.setAttribute("role", "alert");
    this.toleranceHint.id = "teacher-tolerance-hint";
    this.tolerance.setAttribute("aria-describedby", this.toleranceHint.id);
    this.news.setAttribute("role", "status");
    this.news.setAttribute("aria-live", "polite");
    this.text.rows = 3;
    // Letters too: a target or a tolerance may carry a unit, "5 мА".
    this.target.inputMode = "text";
    this.tolerance.inputMode = "text";
    // The fields' names already say the unit to a screen reader.
    this.targetUnit.setAttribute("aria-hidden", "true");
    this.toleranceUnit.setAttribute("aria-hidden", "true");
    this.quantity.addEventListener("change", () => this.showUnit());
    this.title.addEventListener("input", () => host.lab.draftTitle(this.title.value));
    this.text.addEventListener("input", () => host.lab.draftText(this.text.value));
  }

  get current(): DraftDescription | null {
    return this.draft;
  }

  // The draft as the lab holds it now; null leaves the teacher's mode. In a preview the panel
  // steps aside for the student's.
  show(draft: DraftDescription | null): void {
    const first = this.draft === null;
    this.draft = draft;
    if (!draft) {
      this.element.hidden = true;
      this.element.replaceChildren();
      this.quantitiesShown = "";
      return;
    }
    if (first) this.build(draft);
    this.refresh(draft);
    this.element.hidden = draft.previewing;
  }

  tell(news: string): void {
    this.news.textContent = news;
  }

  private build(draft: DraftDescription): void {
    const words = draft.words;
    this.element.setAttribute("aria-label", words.windowTitle);
    this.title.value = draft.title;
    this.title.setAttribute("aria-label", words.titleName);
    this.text.value = draft.text;
    this.text.setAttribute("aria-label", words.textName);
    this.hiddenEmpty.textContent = words.hiddenEmpty;
    this.tasksEmpty.textContent = words.tasksEmpty;
    this.toleranceHint.textContent = words.toleranceHint;
    this.tolerance.placeholder = words.tolerancePlaceholder;
    const names: [HTMLElement, string][] = [[this.quantity, words.quantityName],
      [this.target, words.targetName], [this.tolerance, words.toleranceName],
      [this.taskText, words.taskTextName]];
    for (const [control, name] of names) control.setAttribute("aria-label", name);
    const head = this.hidden.createTHead().insertRow();
    for (const caption of draft.hiddenHeads) head.append(element("th", "", caption));
    this.hidden.createTBody();
    const form = named(element("div", "teacher-form"), "taskForm");
    const add = element("div", "lesson-result");
    add.append(button(words.addGoal, "addGoal", () => this.addTask(false)),
      button(words.addQuestion, "addQuestion", () => this.addTask(true)));
    form.append(labelled(words.quantityCaption, this.quantity),
      labelled(words.targetCaption, this.target, this.targetUnit),
      labelled(words.toleranceCaption, this.tolerance, this.toleranceUnit),
      this.toleranceHint, labelled(words.taskTextCaption, this.taskText), add, this.refusal);
    for (const input of [this.target, this.tolerance, this.taskText]) {
      onEnter(input, () => this.addTask(false));
    }
    const actions = element("div", "lesson-result teacher-actions");
    actions.append(
      button(words.preview, "previewLesson", () => this.host.preview()),
      button(words.save, "saveLesson", () => this.draft && this.host.save(this.draft)),
      button(words.copyLink, "copyLessonLink", () => void this.copyLink()),
      button(words.openLesson, "openLessonFile", () => this.host.openLesson()),
      button(words.close, "closeTeacher", () => this.host.close()));
    this.element.replaceChildren(
      named(element("h2", "lesson-title", words.windowTitle), "teacherHeading"),
      labelled(words.titleCaption, this.title), labelled(words.textCaption, this.text),
      element("h3", "teacher-heading", words.hiddenCaption), this.hiddenEmpty, this.hidden,
      element("h3", "teacher-heading", words.taskCaption), this.tasksEmpty, this.tasks, form,
      actions, this.news);
  }

  // The chosen quantity's unit beside the target and the tolerance, and in their names.
  private showUnit(): void {
    const words = this.draft?.words;
    const chosen = this.draft?.quantities.find(
      (quantity) => quantity.symbol === this.quantity.value);
    this.targetUnit.textContent = chosen?.unit ?? "";
    this.toleranceUnit.textContent = chosen?.unit ?? "";
    this.target.setAttribute("aria-label", chosen?.targetName ?? words?.targetName ?? "");
    this.tolerance.setAttribute("aria-label",
      chosen?.toleranceName ?? words?.toleranceName ?? "");
  }

  private refresh(draft: DraftDescription): void {
    const words = draft.words;
    this.hiddenEmpty.hidden = draft.hidden.length > 0;
    this.hidden.hidden = draft.hidden.length === 0;
    const focusedName = (document.activeElement as HTMLElement | null)?.dataset?.["name"];
    this.hidden.tBodies[0]!.replaceChildren(...draft.hidden.map((field) => {
      const row = named(element("tr", ""), `hidden_${field.field}`);
      const lock = named(element("input", ""), `lock_${field.field}`);
      lock.type = "checkbox";
      lock.checked = field.locked;
      lock.setAttribute("aria-label", field.lockName);
      lock.addEventListener("change", () => {
        this.host.lab.draftLock(field.field, lock.checked);
        this.host.changed();
      });
      const cells = [element("td", "", field.words), element("td", ""), element("td", "")];
      cells[1]!.append(lock);
      cells[2]!.append(button(words.showCaption, `show_${field.field}`, () => {
        this.host.lab.draftHide(field.field, false);
        this.host.changed();
      }, field.showName));
      row.append(...cells);
      return row;
    }));
    const quantities = JSON.stringify(draft.quantities);
    if (quantities !== this.quantitiesShown) {
      const chosen = this.quantity.value;
      this.quantity.replaceChildren(...draft.quantities.map((quantity) =>
        new Option(quantity.caption, quantity.symbol, false, quantity.symbol === chosen)));
      this.quantitiesShown = quantities;
    }
    this.showUnit();
    this.tasksEmpty.hidden = draft.tasks.length > 0;
    this.tasks.replaceChildren(...draft.tasks.map((task) => this.task(draft, task)));
    this.showRefusal(draft);
    // A control that was painted anew keeps the focus it had.
    if (focusedName && !this.element.contains(document.activeElement)) {
      this.element.querySelector<HTMLElement>(`[data-name="${focusedName}"]`)?.focus();
    }
  }

  private task(draft: DraftDescription, task: DraftTask): HTMLElement {
    const words = draft.words;
    const item = named(element("li", "lesson-task"), `draftTask${task.number}`);
    const cells = element("dl", "teacher-cells");
    task.cells.forEach((cell, index) => {
      cells.append(element("dt", "", draft.taskHeads[index] ?? ""), element("dd", "", cell));
    });
    item.append(cells, button(words.removeTask, `removeTask${task.number}`, () => {
      this.host.lab.draftRemoveTask(task.number);
      this.host.changed();
    }, task.removeName));
    task.hints.forEach((hint, index) => {
      const line = named(element("p", "lesson-hint"), `draftHint${task.number}_${index + 1}`);
      line.append(element("strong", "", hint.caption), " ", hint.text);
      item.append(line, button(words.removeHint, `removeHint${task.number}_${index + 1}`, () => {
        this.host.lab.draftRemoveHint(task.number, index + 1);
        this.host.changed();
      }, hint.removeName));
    });
    const hint = textInput(`newHint${task.number}`);
    hint.setAttribute("aria-label", words.hintName);
    const add = (): void => {
      if (this.host.lab.draftAddHint(task.number, hint.value)) hint.value = "";
      this.host.changed();
    };
    onEnter(hint, add);
    const row = element("div", "lesson-answer");
    row.append(labelled(words.hintCaption, hint), button(words.addHint, `addHint${task.number}`, add));
    item.append(row);
    return item;
  }

  // The reason beside the part it is about; the field it names is marked for a screen reader.
  private showRefusal(draft: DraftDescription): void {
    const refusal = draft.refusal;
    const parts: Partial<Record<DraftPart, HTMLElement>> = {
      quantity: this.quantity, target: this.target, tolerance: this.tolerance, text: this.taskText,
    };
    for (const input of Object.values(parts)) {
      input.removeAttribute("aria-invalid");
      if (input !== this.tolerance) input.removeAttribute("aria-describedby");
    }
    this.tolerance.setAttribute("aria-describedby", this.toleranceHint.id);
    this.refusal.textContent = refusal?.reason ?? "";
    this.refusal.hidden = !refusal;
    if (!refusal) {
      this.element.querySelector(".teacher-form")?.append(this.refusal);
      return;
    }
    const hintRow = refusal.task ? this.tasks.querySelector(
      `[data-name="draftTask${refusal.task}"] .lesson-answer`) : null;
    if (hintRow) {
      hintRow.after(this.refusal);
      return;
    }
    this.element.querySelector(".teacher-form")?.append(this.refusal);
    const input = parts[refusal.part];
    if (!input) return;
    input.setAttribute("aria-invalid", "true");
    input.setAttribute("aria-describedby",
      input === this.tolerance ? `${this.refusal.id} ${this.toleranceHint.id}` : this.refusal.id);
  }

  private addTask(question: boolean): void {
    const added = this.host.lab.draftAddTask(question, this.draft?.sheet ?? "",
      this.quantity.value, this.target.value, this.tolerance.value, this.taskText.value);
    if (added) {
      this.target.value = "";
      this.taskText.value = "";
    }
    this.host.changed();
  }

  private async copyLink(): Promise<void> {
    const copied = await this.host.copyLink();
    if (copied && this.draft) this.news.textContent = this.draft.words.linkCopied;
  }
}
