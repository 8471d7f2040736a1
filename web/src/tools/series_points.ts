// Where each series' points lie in the module's memory, kept from the change reports: a series
// keeps its place until a report names it again. Series are known by chart and name together,
// since a waveform window's series share their names with a page's.
import type { Lab } from "../lab.js";
import type { ChangeReport } from "../lab_types.js";

export class SeriesPoints {
  private readonly places = new Map<string, { address: number; count: number }>();

  constructor(private readonly lab: Lab) {}

  noteReport(report: ChangeReport): void {
    for (const change of report.series ?? []) {
      this.places.set(`${change.chart}/${change.name}`, { address: change.points, count: change.count });
    }
  }

  // (x, y) pairs of "chart/series", a view valid until the next call into the lab.
  of(series: string): Float64Array {
    const place = this.places.get(series);
    if (!place) return new Float64Array(0);
    return this.lab.seriesPoints(place.address, place.count);
  }
}
