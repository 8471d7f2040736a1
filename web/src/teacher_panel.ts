// The teacher's panel: the lesson being written, painted from the lab's draft as text (never as
// markup). Title and text, the fields marked on the page to be hidden, a form that adds a goal or
// a question on a quantity of the page's formulas, the tasks with their hints, and the ways out:
// a preview as the student sees it, the .oal file, the link. It stands where the lesson panel
// stands (styles.css), beside the page or below it.
import type { Lab } from "./lab.js";
import type { DraftDescription, DraftTask } from "./teacher_types.js";

export interface TeacherHost {
  lab: Lab;
  currentPage(): string;
  // After a call that may have changed the page: the lab's report is applied and the draft read.
  changed(): void;
  preview(): void;
  save(draft: DraftDescription): void;
  copyLink(): Promise<boolean>;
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

function button(caption: string, name: string, run: () => void): HTMLButtonElement {
  const made = named(element("button", "lesson-button", caption), name);
  made.type = "button";
  made.addEventListener("click", run);
  return made;
}

// A caption above its control, tied to it for a screen reader.
function labelled(caption: string, control: HTMLElement): HTMLLabelElement {
  const label = element("label", "teacher-row", caption);
  label.append(control);
  return label;
}

function textInput(name: string): HTMLInputElement {
  const input = named(element("input", "lesson-answer-field"), name);
  input.type = "text";
  input.autocomplete = "off";
  return input;
}

export class TeacherPanel {
  readonly element: HTMLElement;
  private readonly title = textInput("teacherTitle");
  private readonly text = named(element("textarea", "teacher-text"), "teacherText");
  private readonly hidden = named(element("ul", "teacher-hidden"), "teacherHidden");
  private readonly hiddenNote = element("p", "teacher-note");
  private readonly kind = named(element("select", "teacher-select"), "taskKind");
  private readonly quantity = named(element("select", "teacher-select"), "taskQuantity");
  private readonly target = textInput("taskTarget");
  private targetRow: HTMLLabelElement | null = null;
  private readonly tolerance = textInput("taskTolerance");
  private readonly taskText = textInput("taskText");
  private readonly refusal = named(element("p", "teacher-refusal"), "teacherRefusal");
  private readonly tasks = named(element("ol", "lesson-tasks"), "teacherTasks");
  private readonly news = named(element("p", "lesson-news"), "teacherNews");
  private draft: DraftDescription | null = null;
  private quantitiesShown = "";

  constructor(private readonly host: TeacherHost) {
    this.element = named(element("aside", "lesson-panel teacher-panel"), "TeacherPanel");
    this.element.hidden = true;
    this.refusal.setAttribute("role", "alert");
    this.news.setAttribute("role", "status");
    this.news.setAttribute("aria-live", "polite");
    this.text.rows = 3;
    this.target.inputMode = "decimal";
    this.title.addEventListener("input", () => host.lab.draftTitle(this.title.value));
    this.text.addEventListener("input", () => host.lab.draftText(this.text.value));
    this.kind.addEventListener("change", () => this.showKind());
    for (const input of [this.target, this.tolerance, this.taskText]) {
      input.addEventListener("keydown", (event) => {
        if (event.key !== "Enter") return;
        event.preventDefault();
        this.addTask();
      });
    }
  }

  get shown(): boolean {
    return !this.element.hidden;
  }

  // The draft as the lab holds it now; null leaves the teacher's mode.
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

  private build(draft: DraftDescription): void {
    const words = draft.words;
    this.element.setAttribute("aria-label", words.windowTitle);
    this.title.value = draft.title;
    this.text.value = draft.text;
    this.kind.replaceChildren(new Option(words.goalCaption, "goal"),
      new Option(words.questionCaption, "question"));
    this.targetRow = labelled(words.targetCaption, this.target);
    const form = named(element("fieldset", "teacher-form"), "taskForm");
    form.append(element("legend", "", words.addTask),
      labelled(words.kindCaption, this.kind), labelled(words.quantityCaption, this.quantity),
      this.targetRow, labelled(words.toleranceCaption, this.tolerance),
      labelled(words.taskTextCaption, this.taskText),
      button(words.addTask, "addTask", () => this.addTask()), this.refusal);
    const actions = element("div", "lesson-result");
    actions.append(
      button(words.preview, "previewLesson", () => this.host.preview()),
      button(words.save, "saveLesson", () => this.draft && this.host.save(this.draft)),
      button(words.copyLink, "copyLessonLink", () => void this.copyLink()),
      button(words.close, "closeTeacher", () => this.host.close()));
    this.element.replaceChildren(
      named(element("h2", "lesson-title", words.windowTitle), "teacherHeading"),
      labelled(words.titleCaption, this.title), labelled(words.textCaption, this.text),
      element("h3", "teacher-caption", words.fieldsCaption), this.hiddenNote, this.hidden,
      element("h3", "teacher-caption", words.tasksCaption), this.tasks, form, actions, this.news);
    this.showKind();
  }

  private refresh(draft: DraftDescription): void {
    const words = draft.words;
    const marked = draft.fields.filter((field) => field.hidden);
    this.hiddenNote.textContent = marked.length ? words.fieldsNote : words.noFields;
    this.hidden.replaceChildren(...marked.map((field) => {
      const item = named(element("li", "teacher-hidden-field", field.words), `hidden_${field.name}`);
      item.append(" ", button(field.toggleCaption, `show_${field.name}`, () => {
        this.host.lab.draftHide(field.name, false);
        this.host.changed();
      }));
      return item;
    }));
    const quantities = JSON.stringify(draft.quantities);
    if (quantities !== this.quantitiesShown) {
      const chosen = this.quantity.value;
      this.quantity.replaceChildren(...draft.quantities.map((quantity) =>
        new Option(quantity.words, quantity.symbol, false, quantity.symbol === chosen)));
      this.quantitiesShown = quantities;
    }
    this.refusal.textContent = draft.refusal;
    this.refusal.hidden = !draft.refusal;
    const focused = document.activeElement;
    const hadFocus = this.tasks.contains(focused);
    this.tasks.replaceChildren(...draft.tasks.map((task) => this.task(draft, task)));
    if (hadFocus && !this.tasks.contains(document.activeElement)) this.taskText.focus();
  }

  private task(draft: DraftDescription, task: DraftTask): HTMLElement {
    const words = draft.words;
    const item = named(element("li", "lesson-task"), `draftTask${task.number}`);
    const remove = button(words.remove, `removeTask${task.number}`, () => {
      this.host.lab.draftRemoveTask(task.number);
      this.host.changed();
    });
    remove.setAttribute("aria-label", task.removeName);
    item.append(element("p", "lesson-task-text", task.line), remove);
    for (const hint of task.hints) {
      const line = named(element("p", "lesson-hint", hint.text), `draftHint${task.number}_${hint.number}`);
      const drop = button(words.remove, `removeHint${task.number}_${hint.number}`, () => {
        this.host.lab.draftRemoveHint(task.number, hint.number);
        this.host.changed();
      });
      drop.setAttribute("aria-label", hint.removeName);
      item.append(line, drop);
    }
    const hint = textInput(`newHint${task.number}`);
    hint.setAttribute("aria-label", task.hintName);
    const add = (): void => {
      this.host.lab.draftAddHint(task.number, hint.value);
      this.host.changed();
      document.querySelector<HTMLElement>(`[data-name="newHint${task.number}"]`)?.focus();
    };
    hint.addEventListener("keydown", (event) => {
      if (event.key !== "Enter") return;
      event.preventDefault();
      add();
    });
    const addButton = button(words.addHint, `addHint${task.number}`, add);
    addButton.setAttribute("aria-label", task.addHintName);
    const row = element("div", "lesson-answer");
    row.append(hint, addButton);
    item.append(row);
    return item;
  }

  private showKind(): void {
    if (this.targetRow) this.targetRow.hidden = this.kind.value === "question";
  }

  private addTask(): void {
    const question = this.kind.value === "question";
    const added = this.host.lab.draftAddTask(question, this.quantity.value,
      question ? "" : this.target.value, this.tolerance.value, this.taskText.value);
    if (added) {
      this.target.value = "";
      this.taskText.value = "";
    }
    this.host.changed();
  }

  private async copyLink(): Promise<void> {
    const copied = await this.host.copyLink();
    const words = this.draft?.words;
    if (words) this.news.textContent = copied ? words.linkCopied : words.linkNotCopied;
  }
}
