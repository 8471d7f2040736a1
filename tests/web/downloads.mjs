// What the page hands to the browser's downloads, caught in a fresh folder per download, and the
// file choosers it opens.
import { existsSync, mkdtempSync, readdirSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

// Runs `act`, then waits for the one file it downloads: its name and its bytes.
export async function downloadOf(browser, act, timeout = 10000) {
  const folder = mkdtempSync(join(tmpdir(), "opamp-download-"));
  const session = await browser.target().createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
  try {
    await act();
    const until = Date.now() + timeout;
    for (;;) {
      const names = existsSync(folder) ? readdirSync(folder) : [];
      const done = names.filter((name) => !name.endsWith(".crdownload"));
      if (done.length && done.length === names.length) {
        return { name: done[0], bytes: readFileSync(join(folder, done[0])), count: done.length };
      }
      if (Date.now() > until) throw new Error(`no download in ${timeout} ms (${names})`);
      await new Promise((wake) => setTimeout(wake, 50));
    }
  } finally {
    await session.send("Browser.setDownloadBehavior", { behavior: "default" });
    await session.detach();
  }
}

// Runs `act` (a key press, a menu entry) and gives the file chooser it opens. The chooser is
// watched for, and a round trip to the page made, before acting: a chooser opened before the
// browser heard that it is watched for is never reported, which lost one Ctrl+O in four here.
export async function fileChooserOf(page, act, timeout = 30000) {
  const chooser = page.waitForFileChooser({ timeout });
  await page.evaluate(() => 0);
  await act();
  return chooser;
}

export async function pressWithControl(page, code) {
  await page.keyboard.down("Control");
  await page.keyboard.press(code);
  await page.keyboard.up("Control");
}
