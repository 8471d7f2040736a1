// What the page hands to the browser's downloads, caught in a fresh folder per download.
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

export async function pressWithControl(page, code) {
  await page.keyboard.down("Control");
  await page.keyboard.press(code);
  await page.keyboard.up("Control");
}
