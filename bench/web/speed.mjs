// The browser page's speed in headless Chromium, driven by real mouse and key events: the file
// opened from disk to the first page shown, each of the desktop's spinner clicks
// (bench/clicks.json) to the frame that shows it, set up as the desktop sets it up, with the
// formula panel hidden and shown, and mouse
// moves over a chart to the frame that shows the hover readout. Prints JSON; tools/web-bench.sh
// puts it beside the desktop's figures. WEB_BENCH_SLOWDOWN=4 runs it all under Chromium's
// fourfold processor slowdown, as on a low-end phone.
import { readFileSync } from "node:fs";
import { pathToFileURL, fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const root = fileURLToPath(new URL("../..", import.meta.url));
const pageFile = process.env.OPAMP_WEB_PAGE ?? `${root}build-web/opamp-lab.html`;
const repeats = Number(process.env.WEB_BENCH_REPEATS ?? 20);
const slowdown = Number(process.env.WEB_BENCH_SLOWDOWN ?? 1);

// A new tab, slowed before it loads anything.
async function newPage(browser) {
  const page = await browser.newPage();
  if (slowdown > 1) {
    const session = await page.createCDPSession();
    await session.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  }
  await page.setViewport({ width: 1024, height: 768 });
  return page;
}

// The desktop's click benchmarks, each a row of the table: the same set-up and the same clicks.
const clicks = JSON.parse(readFileSync(`${root}bench/clicks.json`, "utf8")).clicks;
const cases = clicks.map((click) => ({ ...click, row: click.page + click.name }));
// Mouse moves across a chart's plotting area: the comparator's input at F = 0.0011 kHz holds
// 1.8 million points, the summator's output a thousand.
const hovers = [
  { row: "ComparatorHover", tab: "TabSheet3", chart: "Chart12",
    setup: ["click UpDown8 up 5", "paste MaskEdit25 0.0011"] },
  { row: "SummatorHover", tab: "TabSheet2", chart: "Chart11", setup: ["click UpDown5 up 10"] },
];
const hoverMoves = 60;

// Every input event is timed from its arrival to the end of the frame that follows it: the time
// the page's handlers took, then the drawing in that frame, between a frame callback registered
// before the page's handlers ran (so it runs first) and one registered after them (so it runs
// last). The idle wait for the frame is left out: it is the display's, not ours.
function instrument() {
  const frames = [];
  let pending = null;
  const start = () => {
    if (pending) return;
    const timing = { arrived: performance.now() };
    requestAnimationFrame(() => {
      timing.drawStart = performance.now();
    });
    pending = timing;
  };
  const handled = () => {
    if (!pending) return;
    pending.handled = performance.now();
    if (pending.frame) cancelAnimationFrame(pending.frame);
    const timing = pending;
    timing.frame = requestAnimationFrame(() => {
      const drawing = performance.now() - timing.drawStart;
      frames.push({ handling: timing.handled - timing.arrived, drawing });
      if (pending === timing) pending = null;
    });
  };
  for (const type of ["pointerdown", "mousedown", "keydown"]) window.addEventListener(type, start, true);
  for (const type of ["pointerdown", "mousedown", "pointerup", "mouseup", "click", "keydown", "input", "keyup"])
    window.addEventListener(type, handled, false);
  // Mouse moves are timed only while a hover is measured: a click's own move would start its
  // timing early.
  const whileHovering = (listener) => () => {
    if (window.benchHovering) listener();
  };
  window.addEventListener("mousemove", whileHovering(start), true);
  window.addEventListener("mousemove", whileHovering(handled), false);
  window.benchFrames = frames;
}

async function centre(page, selector) {
  const element = await page.waitForSelector(selector, { visible: true });
  // Beside the formula panel a tall page scrolls: the control is brought into view first.
  await element.evaluate((shown) => shown.scrollIntoView({ block: "nearest" }));
  const box = await element.boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}

async function clickArrow(page, spinner, arrow) {
  const [x, y] = await centre(page, `[data-name="${spinner}"] [data-arrow="${arrow}"]`);
  await page.mouse.click(x, y);
}

// The set-up lines the scripted sessions write: click, type, paste, clear.
async function play(page, lines) {
  for (const line of lines) {
    const [verb, name, ...rest] = line.split(" ");
    if (verb === "click") {
      const times = Number(rest[1] ?? 1);
      for (let i = 0; i < times; ++i) await clickArrow(page, name, rest[0]);
    } else {
      const [x, y] = await centre(page, `[data-name="${name}"]`);
      await page.mouse.click(x, y);
      if (verb === "clear" || verb === "paste") {
        await page.keyboard.down("Control");
        await page.keyboard.press("a");
        await page.keyboard.up("Control");
      } else {
        await page.keyboard.press("End");
      }
      // A paste puts the whole text over the selection at once, never an empty field between.
      if (verb === "clear") await page.keyboard.press("Backspace");
      else if (verb === "paste") await page.keyboard.sendCharacter(rest.join(" "));
      else await page.keyboard.type(rest.join(" "));
    }
  }
}

async function settle(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return { median: at(0.5), p90: at(0.9), max: sorted[sorted.length - 1], samples: sorted.length };
}

async function main() {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--font-render-hinting=none"],
  });
  const result = { open: [], pages: {} };
  try {
    const url = pathToFileURL(pageFile).href;
    for (let i = 0; i < 5; ++i) {
      const page = await newPage(browser);
      await page.goto(url, { waitUntil: "load" });
      await page.waitForFunction(
        () => document.querySelector('[data-name="MaskEdit17"]')?.getBoundingClientRect().height > 0 &&
          document.body.dataset["core"] === "ready",
        { polling: "raf", timeout: 30000 },
      );
      result.open.push(await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())))));
      await page.close();
    }
    const page = await newPage(browser);
    await page.goto(url, { waitUntil: "load" });
    await page.waitForFunction(() => document.body.dataset["core"] === "ready", { timeout: 30000 });
    await page.evaluate(instrument);
    // Each click with the formula panel hidden, then again with it shown beside the page (rows
    // ending in "Formulas"): the panel's update is part of the click's frame.
    for (const panel of ["", "Formulas"]) {
      if (panel) {
        await page.keyboard.press("F2");
        await page.waitForSelector("[data-name=formulas]:not([hidden])");
      }
      for (const benched of cases) {
        const [x, y] = await centre(page, `[data-name="${benched.tab}"]`);
        await page.mouse.click(x, y);
        await play(page, benched.setup);
        await settle(page);
        let up = false;
        for (let i = 0; i < repeats; ++i) {
          await page.evaluate(() => { window.benchFrames.length = 0; });
          await clickArrow(page, benched.spinner, up ? "up" : "down");
          up = !up;
          await settle(page);
          const frames = await page.evaluate(() => window.benchFrames);
          const slowest = frames.reduce((a, b) => (a.handling + a.drawing >= b.handling + b.drawing ? a : b),
            { handling: 0, drawing: 0 });
          result.pages[benched.row + panel] ??= [];
          result.pages[benched.row + panel].push(slowest);
        }
      }
      if (panel) {
        await page.keyboard.press("F2");
        await page.waitForSelector("[data-name=formulas][hidden]");
      }
    }
    for (const hovered of hovers) {
      const [x, y] = await centre(page, `[data-name="${hovered.tab}"]`);
      await page.mouse.click(x, y);
      await play(page, hovered.setup);
      await settle(page);
      const chart = await (await page.waitForSelector(`[data-name="${hovered.chart}"]`)).boundingBox();
      const middle = chart.y + chart.height / 2;
      await page.mouse.move(chart.x + chart.width * 0.2, middle);
      await page.waitForSelector(`[data-name="${hovered.chart}"] [data-name="readout"]:not([hidden])`);
      await page.evaluate(() => { window.benchHovering = true; });
      for (let i = 0; i < hoverMoves; ++i) {
        await page.evaluate(() => { window.benchFrames.length = 0; });
        const along = 0.2 + (0.6 * i) / hoverMoves;
        await page.mouse.move(chart.x + chart.width * along, middle + (i % 2 ? 5 : -5));
        await settle(page);
        const frames = await page.evaluate(() => window.benchFrames);
        result.pages[hovered.row] ??= [];
        result.pages[hovered.row].push(...frames);
      }
      await page.evaluate(() => { window.benchHovering = false; });
      await page.mouse.move(1, 1);
    }
  } finally {
    await browser.close();
  }
  const pages = Object.fromEntries(Object.entries(result.pages).map(([row, frames]) => [row, {
    ...summary(frames.map((frame) => frame.handling + frame.drawing)),
    handling: summary(frames.map((frame) => frame.handling)).median,
    drawing: summary(frames.map((frame) => frame.drawing)).median,
  }]));
  console.log(JSON.stringify({ slowdown, open: summary(result.open), pages }, null, 1));
}

await main();
