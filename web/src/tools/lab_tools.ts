// The lab tools attached to the built page: setups through files, and on every chart the readout,
// zoom and pan, cursors, measurements and export through its context menu.
import type { ChartView } from "../chart_view.js";
import type { Lab } from "../lab.js";
import type { ChangeReport, LabDescription } from "../lab_types.js";
import { canvasPng } from "./chart_export.js";
import { ChartMenu } from "./chart_menu.js";
import { ChartTools } from "./chart_tools.js";
import { kPng, saveFile } from "./download.js";
import { pageCanvas } from "./page_export.js";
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
      undoZooms: () => {
        for (const tools of this.charts.values()) tools.zoom.reset();
      },
    });
    for (const view of host.pageCharts) {
      this.charts.set(view, new ChartTools(view, {
        lab: host.lab, points: this.points, menu, decimalPoint, savePage: () => this.savePage(),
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

  // A right click on the page beside its controls offers the setup files and the page picture;
  // the fields keep the browser's own editing menu.
  private pageMenu(menu: ChartMenu): void {
    for (const sheet of this.host.description.pages.map((page) => this.host.sheet(page.sheet))) {
      sheet?.addEventListener("contextmenu", (event) => {
        const target = event.target as HTMLElement;
        if (target.closest("input, textarea, .chart")) return;
        event.preventDefault();
        const runs: Record<string, () => void> = {
          saveSetup: () => this.setups.save(),
          openSetup: () => this.setups.ask(),
          savePage: () => this.savePage(),
          formulas: () => this.host.showFormulas(),
        };
        const entries = this.host.description.pageMenu.map((entry) => ({
          ...entry, run: runs[entry.name] ?? (() => undefined),
        }));
        menu.show(entries, event.clientX, event.clientY, sheet);
      });
    }
  }

  private caption(sheet: string): string {
    return this.host.description.pages.find((page) => page.sheet === sheet)?.caption ?? sheet;
  }

  private savePage(): void {
    const current = this.host.currentPage();
    const sheet = this.host.sheet(current);
    if (!sheet) return;
    const canvas = pageCanvas(sheet, this.host.pageCharts, sheet.offsetWidth, sheet.offsetHeight);
    void saveFile(this.caption(current).trim(), kPng, () => canvasPng(canvas));
  }
}
