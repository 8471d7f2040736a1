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
