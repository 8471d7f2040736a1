// The lesson panel: the lab's description of the open lesson painted as text (never as markup),
// an answer field per question, a button per hint, and «Итог урока» as a download. Beside the page
// on a wide screen, below it on a narrow one (styles.css); hidden while no lesson is open.
import type { ApplyReport } from "./field_view.js";
import type { Lab } from "./lab.js";
import type { LessonDescription, LessonTaskDescription } from "./lab_types.js";
import { download } from "./tools/download.js";

function element<Tag extends keyof HTMLElementTagNameMap>(tag: Tag, className: string,
  text = ""): HTMLElementTagNameMap[Tag] {
  const made = document.createElement(tag);
  made.className = className;
  made.textContent = text;
  return made;
}

// What a rebuild must not lose: the same lesson keeps its elements, so focus and typed answers
// stay where they are while only states change.
function shapeOf(lesson: LessonDescription): string {
  return JSON.stringify([lesson.title, lesson.text,
    lesson.tasks.map((task) => [task.text, task.question, task.hints.map((hint) => hint.text)])]);
}

export class LessonPanel {
  readonly element: HTMLElement;
  private readonly news: HTMLElement;
  private shape = "";
  private lesson: LessonDescription | null = null;
  private lead: HTMLElement | null = null;

  constructor(private readonly lab: Lab, private readonly apply: ApplyReport,
    private readonly shownOrHidden: () => void) {
    this.element = element("aside", "lesson-panel");
    this.element.dataset["name"] = "LessonPanel";
    this.element.hidden = true;
    this.news = element("p", "lesson-news");
    this.news.dataset["name"] = "LessonNews";
    this.news.setAttribute("role", "status");
    this.news.setAttribute("aria-live", "polite");
  }

  get current(): LessonDescription | null {
    return this.lesson;
  }

  show(lesson: LessonDescription | null): void {
    const wasHidden = this.element.hidden;
    this.lesson = lesson;
    if (!lesson) {
      this.shape = "";
      this.element.replaceChildren();
      this.element.hidden = true;
    } else {
      const shape = shapeOf(lesson);
      if (shape !== this.shape) this.build(lesson);
      this.shape = shape;
      this.refresh(lesson);
      this.element.hidden = false;
    }
    if (wasHidden !== this.element.hidden) this.shownOrHidden();
  }

  // What stands above the lesson while a teacher previews it: the way back to the draft.
  setLead(lead: HTMLElement | null): void {
    if (lead === this.lead) return;
    this.lead?.remove();
    this.lead = lead;
    if (lead && !this.element.hidden) this.element.prepend(lead);
  }

  tell(news: readonly string[]): void {
    const last = news[news.length - 1];
    if (last !== undefined) this.news.textContent = last;
  }

  private build(lesson: LessonDescription): void {
    this.news.textContent = "";
    this.element.setAttribute("aria-label", lesson.windowTitle);
    const heading = element("h2", "lesson-title", lesson.title);
    heading.dataset["name"] = "lessonTitle";
    const text = element("p", "lesson-text", lesson.text);
    text.dataset["name"] = "lessonText";
    const tasks = element("ol", "lesson-tasks");
    for (const task of lesson.tasks) tasks.append(this.task(lesson, task));
    this.element.replaceChildren(heading, text, tasks, this.result(lesson), this.news);
    if (this.lead) this.element.prepend(this.lead);
  }

  private task(lesson: LessonDescription, task: LessonTaskDescription): HTMLElement {
    const item = element("li", "lesson-task");
    item.dataset["name"] = `task${task.number}`;
    const words = element("p", "lesson-task-text", task.line);
    const state = element("p", "lesson-state");
    state.dataset["name"] = `taskState${task.number}`;
    item.append(words, state);
    if (task.question) {
      const line = element("div", "lesson-answer");
      const answer = element("input", "lesson-answer-field");
      answer.type = "text";
      // Letters too: an answer may carry its unit, "5 мА".
      answer.inputMode = "text";
      answer.autocomplete = "off";
      answer.dataset["name"] = `answer${task.number}`;
      answer.setAttribute("aria-label", task.answerName);
      const check = element("button", "lesson-button", lesson.checkCaption);
      check.type = "button";
      check.dataset["name"] = `check${task.number}`;
      check.setAttribute("aria-label", task.checkName);
      const enter = (): void => this.apply(this.lab.answerLesson(task.number, answer.value));
      answer.addEventListener("keydown", (event) => {
        if (event.key !== "Enter") return;
        event.preventDefault();
        enter();
      });
      check.addEventListener("click", enter);
      line.append(answer);
      if (task.unit) {
        // The field's name already says it to a screen reader.
        const unit = element("span", "lesson-answer-unit", task.unit);
        unit.dataset["name"] = `answerUnit${task.number}`;
        unit.setAttribute("aria-hidden", "true");
        line.append(unit);
      }
      line.append(check);
      item.append(line);
    }
    task.hints.forEach((hint, index) => {
      const open = element("button", "lesson-button lesson-hint-button", hint.caption);
      open.type = "button";
      open.dataset["name"] = `hint${task.number}_${index + 1}`;
      open.setAttribute("aria-label", hint.accessibleName);
      const words = element("p", "lesson-hint", hint.text);
      words.dataset["name"] = `hintText${task.number}_${index + 1}`;
      words.id = `lesson-hint-${task.number}-${index + 1}`;
      open.setAttribute("aria-controls", words.id);
      open.addEventListener("click",
        () => this.apply(this.lab.openLessonHint(task.number, index + 1)));
      item.append(open, words);
    });
    return item;
  }

  private result(lesson: LessonDescription): HTMLElement {
    const box = element("div", "lesson-result");
    const label = element("label", "lesson-student", lesson.studentCaption);
    const name = element("input", "lesson-student-field");
    name.type = "text";
    name.dataset["name"] = "studentName";
    name.autocomplete = "name";
    label.append(name);
    const save = element("button", "lesson-button", lesson.resultCaption);
    save.type = "button";
    save.dataset["name"] = "lessonResult";
    save.setAttribute("aria-label", lesson.resultTitle);
    save.addEventListener("click", () => {
      const text = this.lab.lessonResult(name.value.trim(), new Date());
      download(lesson.resultFileName, new Blob([text], { type: "text/plain;charset=utf-8" }));
    });
    box.append(label, save);
    return box;
  }

  private refresh(lesson: LessonDescription): void {
    for (const task of lesson.tasks) {
      const state = this.element.querySelector<HTMLElement>(`[data-name="taskState${task.number}"]`);
      if (state) {
        state.textContent = task.stateText;
        state.dataset["state"] = task.state;
      }
      task.hints.forEach((hint, index) => {
        const words = this.element.querySelector<HTMLElement>(
          `[data-name="hintText${task.number}_${index + 1}"]`);
        if (words) words.hidden = !hint.opened;
        this.element.querySelector(`[data-name="hint${task.number}_${index + 1}"]`)
          ?.setAttribute("aria-expanded", String(hint.opened));
      });
    }
  }
}
