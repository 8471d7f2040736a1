// Files the page hands out: under a name the person chooses in the system's save dialog where the
// browser has one (the File System Access API), else to the browser's downloads under the name the
// desktop offers in its save dialog.

export interface FileKind {
  description: string;
  mime: string;
  suffix: string;
}

export const kPng: FileKind = { description: "PNG", mime: "image/png", suffix: ".png" };
export const kSvg: FileKind = { description: "SVG", mime: "image/svg+xml", suffix: ".svg" };
export const kPdf: FileKind = { description: "PDF", mime: "application/pdf", suffix: ".pdf" };
export const kCsv: FileKind = { description: "CSV", mime: "text/csv", suffix: ".csv" };

// Where a file goes, written a part at a time.
export interface FileTarget {
  write(part: BlobPart): Promise<void>;
  close(): Promise<void>;
  // Stops without leaving a file behind.
  abort(): Promise<void>;
}

interface SaveHandle {
  createWritable(): Promise<{
    write(part: BlobPart): Promise<void>; close(): Promise<void>; abort(): Promise<void>;
  }>;
}

type SavePicker = (options: {
  suggestedName: string; types: { description: string; accept: Record<string, string[]> }[];
}) => Promise<SaveHandle>;

export function download(name: string, blob: Blob): void {
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  // The download has taken its copy once the click's task is over.
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// Asks for the file at once, while the person's click still counts as theirs; null when they
// cancelled. Where the browser has no save dialog, the parts gather into one Blob downloaded on
// close.
export async function askFile(stem: string, kind: FileKind): Promise<FileTarget | null> {
  const name = `${stem}${kind.suffix}`;
  const picker = (globalThis as { showSaveFilePicker?: SavePicker }).showSaveFilePicker;
  if (picker) {
    try {
      const handle = await picker({ suggestedName: name,
        types: [{ description: kind.description, accept: { [kind.mime]: [kind.suffix] } }] });
      const stream = await handle.createWritable();
      return { write: (part) => stream.write(part), close: () => stream.close(),
        abort: () => stream.abort() };
    } catch (error) {
      if ((error as Error).name === "AbortError") return null;
      // A dialog the browser refused (no user gesture, a frame): the download still works.
    }
  }
  const parts: BlobPart[] = [];
  return {
    write: async (part) => void parts.push(part),
    close: async () => download(name, new Blob(parts, { type: kind.mime })),
    abort: async () => void parts.splice(0),
  };
}

// A whole file made by `make` once the name is chosen; false when the person cancelled.
export async function saveFile(stem: string, kind: FileKind,
  make: () => Blob | Promise<Blob>): Promise<boolean> {
  const target = await askFile(stem, kind);
  if (!target) return false;
  await target.write(await make());
  await target.close();
  return true;
}

// A text for the clipboard; where the asynchronous clipboard is refused, a selected text area.
// False when neither took it.
export async function copyText(text: string): Promise<boolean> {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    const area = document.createElement("textarea");
    area.value = text;
    area.style.position = "fixed";
    area.style.opacity = "0";
    document.body.append(area);
    area.select();
    const copied = document.execCommand("copy");
    area.remove();
    return copied;
  }
}
