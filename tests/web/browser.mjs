// Debian's chromium, headless, on the built page opened from disk. Every request the page makes is
// recorded and only the file itself and data: URLs are let through.
import { fileURLToPath, pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const root = fileURLToPath(new URL("../..", import.meta.url));
export const pageFile = process.env.OPAMP_WEB_PAGE ?? `${root}build-web/opamp-lab.html`;

export async function openPage() {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    // Root cannot use Chromium's sandbox; the page is our own file.
    args: ["--no-sandbox", "--disable-gpu", "--font-render-hinting=none"],
  });
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  // Headless Chromium's save dialog cancels at once; the page is a browser's without one, whose
  // saves go to the downloads, unless a test hands it a dialog of its own.
  await page.evaluateOnNewDocument(() => {
    delete Window.prototype.showSaveFilePicker;
    delete window.showSaveFilePicker;
  });
  const url = pathToFileURL(pageFile).href;
  const requests = [];
  const problems = [];
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    const requested = request.url();
    if (requested.startsWith("data:")) {
      request.continue();
      return;
    }
    requests.push(requested);
    if (requested === url) request.continue();
    else request.abort();
  });
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warn") {
      problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  await page.goto(url, { waitUntil: "load" });
  await page.waitForSelector("body[data-core]", { timeout: 30000 });
  return { browser, page, url, requests, problems };
}

// The centre of an element on screen, where a person would click it.
// The page with the summator's output drawn after one click on Uc1:
// Uвых(t) = -sin(2π t / 1000 мкс) мВ.
export async function openWithSummatorCurve() {
  const opened = await openPage();
  await clickCentre(opened.page, '[data-name="UpDown5"] [data-arrow="up"]');
  await afterRedraw(opened.page);
  return opened;
}

export async function centreOf(page, selector) {
  const element = await page.$(selector);
  if (!element) throw new Error(`no element ${selector}`);
  const box = await element.boundingBox();
  if (!box) throw new Error(`${selector} is not shown`);
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

export async function clickCentre(page, selector, options = {}) {
  const { x, y } = await centreOf(page, selector);
  await page.mouse.click(x, y, options);
}

// Two animation frames: the charts redraw in the next one after a change.
export function afterRedraw(page) {
  return page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done()))),
  );
}

// A new viewport, once the page has laid itself out for it. Chromium answers the change before the
// page's resize handler has run, which waits for the page's next frame: an element measured at
// once may stand elsewhere when a click arrives. A phone's viewport also loads the page anew.
export async function setViewportSettled(page, viewport) {
  await page.setViewport(viewport);
  await page.waitForSelector("body[data-core]");
  await afterRedraw(page);
}

// What a canvas shows: how many pixels are clearly red, and a checksum of all of them.
export function canvasPixels(page, selector) {
  return page.$eval(selector, (canvas) => {
    // Read through a copy, so that the page's own canvas is never read back.
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext("2d", { willReadFrequently: true });
    context.drawImage(canvas, 0, 0);
    const { data } = context.getImageData(0, 0, copy.width, copy.height);
    let red = 0;
    let sum = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] > 200 && data[i + 1] < 90 && data[i + 2] < 90) red += 1;
      sum = (sum * 31 + data[i] * 7 + data[i + 1] * 3 + data[i + 2]) % 1000000007;
    }
    return { red, sum };
  });
}

export function fieldText(page, name) {
  return page.$eval(`[data-name="${name}"]`, (input) => input.value);
}

export function shownPage(page) {
  return page.$eval("[role=tab][aria-selected=true]", (tab) => tab.dataset.name);
}
