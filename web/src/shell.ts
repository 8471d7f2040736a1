// The page as a whole: built from the lab's description, it sends a person's input to the lab and
// applies each change report (texts, spinner positions, curves, faults, windows, current page).
import type { ChartView } from "./chart_view.js";
import { FaultDialog } from "./fault_dialog.js";
import type { FieldView } from "./field_view.js";
import { FormulaPanel } from "./formula_panel.js";
import type { Lab, PageStep } from "./lab.js";
import type { ChangeReport, LabDescription, SeriesChange } from "./lab_types.js";
import { buildPageControl, type PageControl } from "./page_control.js";
import { buildPage, showPictures } from "./page_view.js";
import { RedrawScheduler } from "./redraw_scheduler.js";
import { LessonPanel } from "./lesson_panel.js";
import { TeacherMarks } from "./teacher_marks.js";
import { TeacherPanel } from "./teacher_panel.js";
import type { SpinnerView } from "./spinner_view.js";
import { StackedPage } from "./stacked_layout.js";
import { LabTools } from "./tools/lab_tools.js";
import { kSetupType } from "./tools/setup_files.js";
import type { DraftDescription } from "./teacher_types.js";
import { ChoiceBox } from "./message_box.js";
import { saveFile } from "./tools/download.js";
import { WaveformWindow } from "./waveform_window.js";
import { WindowScale } from "./window_scale.js";

// The stacked page's margin on each side, as the style sheet gives it.
const kStackedPadding = 8;

export class Shell {
  private readonly fields = new Map<string, FieldView>();
  private readonly spinners = new Map<string, SpinnerView>();
  private readonly charts: ChartView[] = [];
  private readonly windows = new Map<string, WaveformWindow>();
  private readonly scheduler = new RedrawScheduler();
  private readonly faults = new FaultDialog();
  private readonly pages: PageControl;
  private readonly scale: WindowScale;
  private readonly stacked: StackedPage[] = [];
  private readonly formulas: FormulaPanel;
  private tools: LabTools | null = null;
  private readonly lesson: LessonPanel;
  private readonly teacher: TeacherPanel;
  private readonly marks: TeacherMarks;
  private readonly unsaved = new ChoiceBox("UnsavedLesson");

  constructor(private readonly lab: Lab, description: LabDescription,
    private readonly stage: HTMLElement, pageHost: HTMLElement) {
    const apply = (report: ChangeReport): void => this.apply(report);
    this.scale = new WindowScale(stage, description.width, description.height,
      (room, openPanels) =>
        lab.panelLayout(room, description.width, description.height, openPanels),
      () => this.relayout());
    this.lesson = new LessonPanel(lab, apply, () => this.placePanels());
    this.teacher = new TeacherPanel({
      lab,
      changed: () => this.teacherChanged(),
      preview: () => this.previewLesson(true),
      save: (draft) => void this.saveDraft(draft),
      copyLink: () => this.copyLessonLink(),
      // A plain setup opened so leaves the draft as it is, as on the desktop.
      openLesson: () => this.tools?.setups.askFor(() => {
        if (this.lab.lesson()) this.takeLesson(true);
      }),
      close: () => void this.mayLetDraftGo().then((go) => {
        if (!go) return;
        this.apply(lab.endDraft());
        this.teacherChanged();
      }),
    });
    document.body.append(this.unsaved.element, this.lesson.element, this.teacher.element);
    const zoom = (): number => this.scale.current;
    this.pages = buildPageControl(pageHost, description.pages, (sheet) => this.showPage(sheet),
      (step) => this.apply(lab.stepPage(step)));
    // Hidden pages are built without being laid out.
    this.pages.show(description.firstPage);
    for (const page of description.pages) {
      const sheet = this.pages.sheets.get(page.sheet)!;
      const views = buildPage(sheet, page, lab, apply, zoom);
      this.stacked.push(new StackedPage(sheet, page, views.charts));
      for (const field of views.fields) this.fields.set(field.description.name, field);
      for (const spinner of views.spinners) this.spinners.set(spinner.description.name, spinner);
      this.charts.push(...views.charts);
    }
    for (const window of description.windows) {
      const view = new WaveformWindow(window, lab, apply);
      this.windows.set(window.name, view);
      document.body.append(view.element);
    }
    document.body.append(this.faults.element);
    this.formulas = new FormulaPanel({
      lab, description,
      currentPage: () => this.pages.current(),
      sheet: (name) => this.pages.sheets.get(name),
      placed: () => this.placePanels(),
      savePage: (format) => this.tools?.savePage(format, true),
      printPage: () => this.tools?.printPage(true),
    });
    document.body.append(this.formulas.element);
    this.showSheet(description.firstPage);
    globalThis.addEventListener("resize", () => {
      for (const view of this.windows.values()) if (view.visible) view.layout();
    });
    document.addEventListener("keydown", (event) => this.pageKeys(event));
    this.tools = new LabTools({
      lab, description, apply,
      currentPage: () => this.pages.current(),
      sheet: (name) => this.pages.sheets.get(name),
      pageCharts: this.charts,
      windowCharts: [...this.windows.values()].map((window) => window.chart),
      showFormulas: () => this.formulas.open(),
      writeLesson: (fromLesson) => void this.writeLesson(fromLesson),
      mayOpenLesson: () => this.mayLetDraftGo(),
      lessonOpen: () => this.lesson.current !== null && !this.teacher.current,
    });
    this.marks = new TeacherMarks(this.fields, lab, () => this.teacherChanged());
    this.apply(lab.state());
    this.relayout();
  }

  apply(report: ChangeReport): void {
    this.tools?.noteReport(report);
    for (const change of report.fields ?? []) {
      const field = this.fields.get(change.name);
      field?.setText(change.text);
      field?.setRefusal(change.refusal);
    }
    for (const change of report.spinners ?? []) this.spinners.get(change.name)?.setPosition(change.position);
    for (const change of report.series ?? []) this.seriesChanged(change);
    if (report.page) this.showSheet(report.page);
    if (report.windows?.length) {
      this.stage.inert = false;
      for (const change of report.windows) this.windows.get(change.name)?.setVisible(change.visible);
      // The main window lies hidden under a waveform window: Tab stays in what can be seen.
      this.stage.inert = [...this.windows.values()].some((window) => window.visible);
    }
    if (report.faults?.length) this.faults.show(report.faults);
    this.formulas.noteReport(report);
    if (report.lesson) this.lessonChanged();
    if (report.lessonNews?.length) this.lesson.tell(report.lessonNews);
    // The quantities the teacher picks from show their values after each run.
    if (this.teacher?.current && (report.fields?.length || report.series?.length)) {
      this.teacherChanged();
    }
  }

  // A lesson carried in the page's address after "#lesson=".
  openLessonLink(link: string): void {
    this.tools?.setups.openLink(link);
  }

  // «Урок → Создать…» (or «Изменить…» on an open lesson): the teacher's panel beside the page.
  private async writeLesson(fromLesson: boolean): Promise<void> {
    if (await this.mayLetDraftGo()) this.takeLesson(fromLesson);
  }

  // Once a changed draft was let go, or from a lesson file opened after its question.
  private takeLesson(fromLesson: boolean): void {
    // A draft in its place is painted anew from its own title and text.
    this.teacher.show(null);
    this.apply(this.lab.startDraft(fromLesson));
    this.teacherChanged();
    this.teacher.element.querySelector<HTMLElement>('[data-name="teacherTitle"]')?.focus();
  }

  private previewLesson(on: boolean): void {
    this.apply(this.lab.previewDraft(on));
    this.teacherChanged();
    const focus = on ? '[data-name="backToDraft"]' : '[data-name="previewLesson"]';
    document.querySelector<HTMLElement>(focus)?.focus();
  }

  // The page's address with the draft in its fragment, handed to the clipboard.
  private async copyLessonLink(): Promise<boolean> {
    const address = location.href.replace(/#.*$/s, "") + this.lab.draftLink();
    try {
      await navigator.clipboard.writeText(address);
      this.lab.draftKept();
      this.teacherChanged();
      return true;
    } catch {
      return false;
    }
  }

  // The draft as a .oal file; false when the teacher cancelled the name.
  private async saveDraft(draft: DraftDescription): Promise<boolean> {
    const text = this.lab.draftFileText();
    const saved = await saveFile(draft.fileStem, { description: draft.words.fileKind,
      mime: kSetupType, suffix: `.${draft.words.fileSuffix}` },
    () => new Blob([text], { type: kSetupType }));
    if (saved) {
      this.lab.draftKept();
      this.teacherChanged();
    }
    return saved;
  }

  // Before the draft is closed or another lesson takes its place: a draft changed since it was
  // begun, saved or copied asks «Сохранить урок?». Whether the draft may go.
  private async mayLetDraftGo(): Promise<boolean> {
    const draft = this.lab.draft(this.pages.current());
    if (!draft || draft.previewing || !draft.changed) return true;
    const choices = draft.unsaved.choices;
    const name = await this.unsaved.ask(draft.unsaved.question, draft.unsaved.detail, choices);
    const answer = choices.find((choice) => choice.name === name)?.answer ?? "cancel";
    if (answer === "cancel") return false;
    return answer === "discard" || await this.saveDraft(draft);
  }

  private teacherChanged(): void {
    const draft = this.lab.draft(this.pages.current());
    this.teacher.show(draft);
    this.marks.show(draft);
    let back: HTMLElement | null = null;
    if (draft?.previewing) {
      const button = document.createElement("button");
      button.type = "button";
      button.className = "lesson-button teacher-back";
      button.dataset["name"] = "backToDraft";
      button.textContent = draft.words.backToDraft;
      button.addEventListener("click", () => this.previewLesson(false));
      back = button;
    }
    this.lesson.setLead(back);
    this.placePanels();
  }

  private lessonChanged(): void {
    const lesson = this.lab.lesson();
    // A lesson opened from a file or a link while a teacher writes one ends the writing; only the
    // teacher's own preview stands in for the draft.
    if (lesson && this.teacher.current && !this.lab.draft(this.pages.current())?.previewing) {
      this.lab.endDraft();
      this.teacherChanged();
    }
    this.lesson.show(lesson);
    for (const field of this.fields.values())
      field.setHidden(lesson?.hidden.includes(field.description.name) ?? false);
    for (const spinner of this.spinners.values())
      spinner.setLocked(lesson?.locked.includes(spinner.description.name) ?? false);
  }

  // The open panels, the lesson's and the teacher's above the formulas, handed to the window's
  // layout, which places them beside or below the page.
  private placePanels(): void {
    const panels = [this.lesson.element, this.teacher.element, this.formulas.element];
    this.scale.showPanels(panels.filter((panel) => !panel.hidden));
  }

  // Shown at once; the lab's report then says which page is current.
  private showPage(sheet: string): void {
    this.showSheet(sheet);
    this.apply(this.lab.showPage(sheet));
  }

  // The page's charts that changed while it was hidden are drawn now.
  private showSheet(sheet: string): void {
    const shown = this.pages.sheets.get(sheet);
    if (shown) showPictures(shown);
    const turned = this.pages.current() !== sheet;
    this.pages.show(sheet);
    // The teacher's form offers the quantities of the page shown.
    if (turned && this.teacher?.current) this.teacherChanged();
    for (const chart of this.charts) if (chart.needsDrawing) this.scheduler.request(chart);
  }

  // A changed series redraws its chart, a page's or a waveform window's ("Form2.Chart17").
  private seriesChanged(change: SeriesChange): void {
    const chart = this.charts.find((view) => view.key === change.chart);
    if (chart) {
      chart.dataChanged(change.name, change.count);
      this.scheduler.request(chart);
      return;
    }
    for (const window of this.windows.values()) {
      if (window.chart.key !== change.chart) continue;
      window.chart.dataChanged(change.name, change.count);
      if (window.visible) this.scheduler.request(window.chart);
    }
  }

  // The charts placed for the layout the window scale chose, then drawn anew.
  private relayout(): void {
    const stacked = this.scale?.layout === "stacked";
    const width = stacked ? this.scale.pageWidth - 2 * kStackedPadding : null;
    const height = this.scale ? this.scale.screenHeight - 2 * kStackedPadding : 0;
    for (const page of this.stacked) page.fit(width, height);
    this.redrawAll();
  }

  private redrawAll(): void {
    for (const chart of this.charts) this.scheduler.request(chart);
  }

  // Alt+PageDown and Alt+PageUp step the pages in any browser window; Ctrl+PageDown and
  // Ctrl+PageUp, the desktop's, too where the browser lets them through (a normal window keeps
  // them for its own tabs, as it keeps Alt+Left and Alt+Right for its history). Escape closes the
  // waveform window in front.
  private pageKeys(event: KeyboardEvent): void {
    if (event.defaultPrevented) return;
    const ctrlOnly = event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey;
    const altOnly = event.altKey && !event.ctrlKey && !event.shiftKey && !event.metaKey;
    let step: PageStep | null = null;
    if ((ctrlOnly || altOnly) && event.key === "PageDown") step = "next";
    else if ((ctrlOnly || altOnly) && event.key === "PageUp") step = "previous";
    if (step) {
      event.preventDefault();
      this.apply(this.lab.stepPage(step));
      return;
    }
    if (event.key === "Escape" && !document.querySelector("dialog[open]")) {
      const front = [...document.querySelectorAll<HTMLElement>(".waveform-window:not([hidden])")].pop();
      const name = front?.dataset["name"];
      if (name) {
        event.preventDefault();
        this.apply(this.lab.closeWindow(name));
      }
    }
  }
}
