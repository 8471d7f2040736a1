// A short note that something done left no trace on screen (a copy to the clipboard): shown over
// the chart's bottom edge for a moment and read out by a screen reader.
const kShownMilliseconds = 1600;

export function showDoneNote(over: HTMLElement, text: string): void {
  let note = over.querySelector<HTMLElement>(":scope > .done-note");
  if (!note) {
    note = document.createElement("div");
    note.className = "done-note";
    note.dataset["name"] = "doneNote";
    note.setAttribute("role", "status");
    over.append(note);
  }
  note.textContent = text;
  note.hidden = false;
  const shown = note;
  clearTimeout(Number(shown.dataset["timer"] ?? 0));
  shown.dataset["timer"] = String(setTimeout(() => {
    shown.hidden = true;
  }, kShownMilliseconds));
}
