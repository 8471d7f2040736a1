// A chart's curves saved as CSV without stopping the page: the module writes the table a chunk at
// a time from the series in place, and between chunks the page paints; a run that would take over
// a second shows its progress. Clicks and keys wait until it is over, so the curves stay the ones
// being written.
import type { Lab } from "../lab.js";
import { askFile, kCsv } from "./download.js";

// Work between two paints, well under the 50 ms a browser counts as a long task.
const kChunkMilliseconds = 30;
const kFirstRows = 2000;
const kShowProgressAfter = 1000;

// Gives the page a turn: a message, which the browser never holds back as it does timers.
function yieldToPage(): Promise<void> {
  return new Promise((resume) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resume();
    channel.port2.postMessage(null);
  });
}

class Progress {
  readonly element: HTMLElement;
  private readonly bar: HTMLProgressElement;
  private readonly stopKeys = (event: KeyboardEvent): void => {
    event.preventDefault();
    event.stopPropagation();
  };

  constructor(note: string) {
    this.element = document.createElement("div");
    this.element.className = "busy";
    this.element.dataset["name"] = "progress";
    const box = document.createElement("div");
    box.className = "busy-box";
    box.setAttribute("role", "status");
    const caption = document.createElement("div");
    caption.textContent = note;
    this.bar = document.createElement("progress");
    this.bar.max = 1;
    this.bar.value = 0;
    this.bar.setAttribute("aria-label", note);
    box.append(caption, this.bar);
    this.element.append(box);
    // Shown only once the run proves long; meanwhile it only holds the clicks off.
    box.hidden = true;
    document.body.append(this.element);
    window.addEventListener("keydown", this.stopKeys, true);
  }

  get shown(): boolean {
    return !this.element.firstElementChild!.hasAttribute("hidden");
  }

  show(): void {
    (this.element.firstElementChild as HTMLElement).hidden = false;
  }

  set(part: number): void {
    this.bar.value = part;
  }

  remove(): void {
    window.removeEventListener("keydown", this.stopKeys, true);
    this.element.remove();
  }
}

// False when the person cancelled the name, or the curves changed meanwhile.
export async function saveCsv(lab: Lab, chart: string, stem: string, decimalPoint: string,
  busyNote: string): Promise<boolean> {
  const target = await askFile(stem, kCsv);
  if (!target) return false;
  const rows = lab.beginCsv(chart, decimalPoint);
  if (rows < 0) {
    await target.abort();
    return false;
  }
  const progress = new Progress(busyNote);
  try {
    // The byte-order mark, so that a spreadsheet reads the Russian titles as UTF-8.
    await target.write("\uFEFF");
    const started = performance.now();
    let written = 0;
    let perChunk = kFirstRows;
    for (;;) {
      const chunkStarted = performance.now();
      const chunk = lab.nextCsvChunk(perChunk);
      if (chunk === null) {
        await target.abort();
        return false;
      }
      if (chunk.length === 0) break;
      await target.write(chunk);
      written = Math.min(rows, written + perChunk);
      const spent = Math.max(1, performance.now() - chunkStarted);
      perChunk = Math.max(100, Math.min(perChunk * 4, Math.round(perChunk * kChunkMilliseconds / spent)));
      const expected = ((performance.now() - started) / written) * rows;
      if (!progress.shown && expected > kShowProgressAfter) progress.show();
      progress.set(written / rows);
      await yieldToPage();
    }
    await target.close();
    return true;
  } finally {
    progress.remove();
  }
}
