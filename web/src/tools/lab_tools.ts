// The lab tools attached to the built page: setups through files, and on every chart the readout,
// zoom and pan, cursors, measurements and export through its context menu.
import type { ChartView } from "../chart_view.js";
import type { Lab } from "../lab.js";
import type { ChangeReport, LabDescription } from "../lab_types.js";
import { canvasPng } from "./chart_export.js";
import { ChartMenu, type MenuEntry } from "./chart_menu.js";
import { ChartTools } from "./chart_tools.js";
import { kPdf, kPng, kSvg, saveFile } from "./download.js";
import { formulaSheet } from "./formula_sheet.js";
import { type PageFormat, pageCanvas, pagePdf, pageSvg } from "./page_export.js";
import { printPage } from "./print_page.js";
import { SeriesPoints } from "./series_points.js";
import { SetupFiles } from "./setup_files.js";

export interface LabToolsHost {
  lab: Lab;
  description: LabDescription;
  apply(report: ChangeReport): void;
  currentPage(): string;
  sheet(name: string): HTMLElement | undefined;
  pageCharts: readonly ChartView[];
  windowCharts: readonly ChartView[];
  showFormulas(): void;
  // The teacher's mode, from the page as it stands or from the lesson open now.
  writeLesson(fromLesson: boolean): void;
  lessonOpen(): boolean;
  // Asked before a file's lesson takes the place of the teacher's draft.
  mayOpenLesson(): Promise<boolean>;
}

export class LabTools {
  readonly points: SeriesPoints;
  readonly setups: SetupFiles;
  readonly charts = new Map<ChartView, ChartTools>();

  constructor(private readonly host: LabToolsHost) {
    this.points = new SeriesPoints(host.lab);
    const menu = new ChartMenu();
    const decimalPoint = host.lab.decimalPointFor(navigator.language);
    this.setups = new SetupFiles({
      lab: host.lab,
      apply: (report) => host.apply(report),
      currentCaption: () => this.caption(host.currentPage()),
      fileKind: host.description.setupFileKind,
      fileSuffix: host.description.setupFileSuffix,
      mayOpenLesson: () => host.mayOpenLesson(),
      undoZooms: () => {
        for (const tools of this.charts.values()) tools.zoom.reset();
      },
    });
    for (const view of host.pageCharts) {
      this.charts.set(view, new ChartTools(view, {
        lab: host.lab, points: this.points, menu, decimalPoint,
        savePage: (format) => this.savePage(format),
        showFormulas: () => host.showFormulas(),
      }));
    }
    this.pageMenu(menu);
    for (const view of host.windowCharts) {
      this.charts.set(view, new ChartTools(view, {
        lab: host.lab, points: this.points, menu, decimalPoint, savePage: null,
        showFormulas: () => host.showFormulas(),
      }));
    }
  }

  noteReport(report: ChangeReport): void {
    this.points.noteReport(report);
  }

  // A right click on the page beside its controls offers the setup files, the page picture with
  // or without the formulas, and the formulas; the fields keep the browser's own editing menu.
  private pageMenu(menu: ChartMenu): void {
    const runs: Record<string, (format?: PageFormat) => void> = {
      saveSetup: () => this.setups.save(),
      openSetup: () => this.setups.ask(),
      savePage: (format) => this.savePage(format ?? "png", false),
      savePageWithFormulas: (format) => this.savePage(format ?? "png", true),
      printPageWithFormulas: () => this.printPage(true),
      formulas: () => this.host.showFormulas(),
    };
    const entries: MenuEntry[] = [];
    for (const entry of this.host.lab.pageMenu().entries) {
      const run = runs[entry.name];
      if (!run) continue;
      const inner = entry.formats?.map((format) => ({ name: `${entry.name}-${format.name}`,
        caption: format.caption, run: () => run(format.name as PageFormat) }));
      entries.push({ name: entry.name, caption: entry.caption, separatorBefore: entry.separatorBefore,
        run: () => run(), ...(inner ? { inner } : {}) });
    }
    for (const sheet of this.host.description.pages.map((page) => this.host.sheet(page.sheet))) {
      sheet?.addEventListener("contextmenu", (event) => {
        const target = event.target as HTMLElement;
        if (target.closest("input, textarea, .chart")) return;
        event.preventDefault();
        menu.show([...entries, this.lessonEntry()], event.clientX, event.clientY, sheet);
      });
    }
  }

  private lessonEntry(): MenuEntry {
    const words = this.host.lab.teacherMenu();
    const create = { name: "createLesson", caption: words.create,
      run: () => this.host.writeLesson(false) };
    const edit = { name: "editLesson", caption: words.edit, run: () => this.host.writeLesson(true) };
    return { name: "lessonMenu", caption: words.lesson, separatorBefore: true, run: () => {},
      inner: this.host.lessonOpen() ? [create, edit] : [create] };
  }

  private caption(sheet: string): string {
    return this.host.description.pages.find((page) => page.sheet === sheet)?.caption ?? sheet;
  }

  // The current page as a file of the format asked for, with the formula sheet at its right
  // when asked.
  savePage(format: PageFormat = "png", withFormulas = false): void {
    const current = this.host.currentPage();
    const sheet = this.host.sheet(current);
    if (!sheet) return;
    const formulas = withFormulas ? formulaSheet(this.host.lab) : null;
    const stem = this.stem(current, withFormulas);
    const charts = this.host.pageCharts;
    if (format === "svg") {
      void saveFile(stem, kSvg, () => new Blob([pageSvg(sheet, charts, formulas, stem)],
        { type: kSvg.mime }));
    } else if (format === "pdf") {
      void saveFile(stem, kPdf, () => pagePdf(sheet, charts, formulas, stem));
    } else {
      void saveFile(stem, kPng, () => canvasPng(pageCanvas(sheet, charts, formulas)));
    }
  }

  printPage(withFormulas: boolean): void {
    const current = this.host.currentPage();
    const sheet = this.host.sheet(current);
    if (!sheet) return;
    const formulas = withFormulas ? formulaSheet(this.host.lab) : null;
    const stem = this.stem(current, withFormulas);
    void printPage(pageSvg(sheet, this.host.pageCharts, formulas, stem), stem);
  }

  // As the desktop names them: the page's caption, with the formulas the lab's words after it.
  private stem(sheet: string, withFormulas: boolean): string {
    const caption = this.caption(sheet).trim();
    return withFormulas ? caption + this.host.lab.formulaPanelWords().fileSuffix : caption;
  }
}
