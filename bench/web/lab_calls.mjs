// What the lab's own calls cost behind one click on each page, on node's build of the page's
// module: the click's routine, the automatic spans of the charts it changed (written out as JSON
// numbers), their thinned points and a few axis labels; then the voltage converter's largest run.
// Medians in milliseconds; the browser's click-to-frame time (speed.mjs) holds these and the
// drawing. Run after tools/build-web.sh.
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { build } from "esbuild";

const root = fileURLToPath(new URL("../..", import.meta.url));
const require = createRequire(import.meta.url);
const bundled = await build({ entryPoints: [`${root}web/src/lab.ts`], bundle: true, format: "esm", write: false, logLevel: "silent" });
const wrapper = await import(`data:text/javascript;base64,${Buffer.from(bundled.outputFiles[0].text).toString("base64")}`);
const lab = wrapper.Lab.start(await require(`${root}build-web/wasm/web/opamp_node.js`)(), ".");
const d = lab.description();
const charts = new Map(); for (const p of d.pages) for (const c of p.charts ?? []) charts.set(c.name, c);
const cases = [
  ["Summator","TabSheet2",[["UpDown5","up",10]],"UpDown5"],
  ["Comparator","TabSheet3",[["UpDown8","up",10],["UpDown9","up",3]],"UpDown8"],
  ["CurrentSource","TabSheet4",[["UpDown27","up",3]],"UpDown27"],
  ["LogAmp","TabSheet5",[["UpDown32","up",50]],"UpDown32"],
  ["AntilogAmp","TabSheet6",[["UpDown34","up",20]],"UpDown34", [["MaskEdit7","1"]]],
  ["VoltageConverter","TabSheet7",[["UpDown14","up",5]],"UpDown14"],
  ["Conductance","TabSheet9",[["UpDown30","up",1]],"UpDown30"],
  ["Extremum","TabSheet8",[["UpDown12","up",5]],"UpDown12"],
  ["AmModulator","TabSheet10",[["UpDown15","up",10],["UpDown16","up",5],["UpDown18","up",19],["UpDown19","up",9],["UpDown20","up",1],["UpDown21","up",2]],"UpDown18",[["MaskEdit33","200"]]],
  ["BalancedModulator","TabSheet11",[["UpDown25","up",10],["UpDown26","up",5],["UpDown17","up",19],["UpDown22","up",9]],"UpDown17",[["MaskEdit37","100"]]],
];
const med = (a) => a.sort((x, y) => x - y)[Math.floor(a.length / 2)];
const N = 15;
for (const [row, sheet, setup, spinner, types] of cases) {
  lab.showPage(sheet);
  for (const [f, t] of types ?? []) lab.setFieldText(f, t);
  for (const [s, a, n] of setup) for (let i = 0; i < n; i++) lab.clickArrow(s, a);
  const click = [], spans = [], thin = [], labels = [];
  let up = true; let nCharts = 0;
  for (let i = 0; i < N; i++) {
    let t = performance.now();
    const r = lab.clickArrow(spinner, up ? "up" : "down"); up = !up;
    click.push(performance.now() - t);
    const changed = [...new Set((r.series ?? []).map((s) => s.chart))];
    nCharts = changed.length;
    let sp = 0, th = 0, lb = 0;
    for (const c of changed) {
      const desc = charts.get(c);
      const w = desc.width - 60, h = desc.height - 50;
      t = performance.now(); const s = lab.chartSpans(c, w, h); sp += performance.now() - t;
      if (!s) continue;
      t = performance.now();
      for (let k = 0; k < desc.series.length; k++) lab.thinnedPoints(c, k, s.keys[0], s.keys[1], w);
      th += performance.now() - t;
      t = performance.now(); lab.axisLabels([s.values[0], (s.values[0]+s.values[1])/2, s.values[1]], 4, false, 10); lb += performance.now() - t;
    }
    spans.push(sp); thin.push(th); labels.push(lb);
  }
  console.log(`${row.padEnd(20)} click(C) ${med(click).toFixed(2).padStart(7)}  spans ${med(spans).toFixed(2).padStart(6)} for ${nCharts} charts  thinning ${med(thin).toFixed(2).padStart(6)}  3 labels ${med(labels).toFixed(2)}`);
}
// The largest run
lab.showPage("TabSheet7");
for (let i = 0; i < 100; i++) lab.clickArrow("UpDown29", "up");
lab.setFieldText("MaskEdit11", "99.00");
const set = [], sp = [], th = [];
for (let i = 0; i < 5; i++) {
  let t = performance.now(); const r = lab.setFieldText("MaskEdit11", "99.001"); set.push(performance.now() - t);
  const changed = [...new Set((r.series ?? []).map((s) => s.chart))];
  let a = 0, b = 0;
  for (const c of changed) { const desc = charts.get(c); const w = desc.width - 60;
    t = performance.now(); const s = lab.chartSpans(c, w, desc.height - 50); a += performance.now() - t;
    t = performance.now(); for (let k = 0; k < desc.series.length; k++) lab.thinnedPoints(c, k, s.keys[0], s.keys[1], w); b += performance.now() - t; }
  sp.push(a); th.push(b);
  if (i == 0) console.log("largest: series", (r.series ?? []).map((s) => `${s.chart}/${s.name}:${s.count}`).join(" "));
  lab.setFieldText("MaskEdit11", "99.00");
}
console.log(`largest run: set text (C) ${med(set).toFixed(1)}  spans ${med(sp).toFixed(2)}  thinning ${med(th).toFixed(2)}`);
