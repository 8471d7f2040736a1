// In the teacher's mode the fields to hide are picked on the page itself: each field's context
// menu (a right click, the menu key, Shift+F10, or a long press on touch) offers to hide it from
// the student or show it again, and so does a key in the field. A field marked to be hidden keeps
// its value in view for the teacher, is outlined, and its accessible description says so.
import type { FieldView } from "./field_view.js";
import type { Lab } from "./lab.js";
import type { DraftDescription, DraftField } from "./teacher_types.js";
import { ChartMenu } from "./tools/chart_menu.js";

// How long a finger rests on a field before its menu comes, and how far it may wander meanwhile.
const kLongPress = 500;
const kFingerSlack = 10;

export class TeacherMarks {
  private readonly menu = new ChartMenu();
  private draft: DraftDescription | null = null;

  constructor(private readonly fields: ReadonlyMap<string, FieldView>, private readonly lab: Lab,
    private readonly changed: () => void) {
    for (const view of fields.values()) this.watch(view);
  }

  // The draft's marks painted on the fields; none outside the teacher's mode or in its preview.
  show(draft: DraftDescription | null): void {
    this.draft = draft && !draft.previewing ? draft : null;
    const marks = new Map((this.draft?.fields ?? []).map((field) => [field.name, field]));
    for (const [name, view] of this.fields) {
      const field = marks.get(name);
      const input = view.element;
      input.classList.toggle("to-hide", field?.hidden ?? false);
      if (field?.description) input.setAttribute("aria-description", field.description);
      else input.removeAttribute("aria-description");
      if (field) input.setAttribute("aria-keyshortcuts", this.draft!.words.markKey);
      else input.removeAttribute("aria-keyshortcuts");
    }
    if (!this.draft) this.menu.close();
  }

  private field(name: string): DraftField | undefined {
    return this.draft?.fields.find((field) => field.name === name);
  }

  private toggle(field: DraftField): void {
    this.lab.draftHide(field.name, !field.hidden);
    this.changed();
  }

  private watch(view: FieldView): void {
    const input = view.element;
    const name = view.description.name;
    const menuAt = (x: number, y: number): boolean => {
      const field = this.field(name);
      if (!field) return false;
      this.menu.show([
        { name: "toggleHidden", caption: field.toggleCaption, run: () => this.toggle(field) },
        ...(field.hidden && field.canLock ? [{
          name: "toggleLocked", caption: field.lockCaption, checked: field.locked,
          run: () => {
            this.lab.draftLock(field.name, !field.locked);
            this.changed();
          },
        }] : []),
      ], x, y, input);
      return true;
    };
    input.addEventListener("contextmenu", (event) => {
      if (!this.draft) return;
      const box = input.getBoundingClientRect();
      // The menu key gives no place of its own: the menu stands below the field.
      const fromKey = event.clientX === 0 && event.clientY === 0;
      if (menuAt(fromKey ? box.left : event.clientX, fromKey ? box.bottom : event.clientY)) {
        event.preventDefault();
      }
    });
    input.addEventListener("keydown", (event) => {
      if (!this.draft || !pressedKey(event, this.draft.words.markKey)) return;
      const field = this.field(name);
      if (!field) return;
      event.preventDefault();
      this.toggle(field);
    });
    let timer = 0;
    let start: { x: number; y: number } | null = null;
    let pressed = false;
    const cancel = (): void => {
      clearTimeout(timer);
      start = null;
    };
    input.addEventListener("touchstart", (event) => {
      const touch = event.touches[0];
      if (!this.draft || !touch || event.touches.length > 1) return;
      start = { x: touch.clientX, y: touch.clientY };
      pressed = false;
      const at = start;
      timer = window.setTimeout(() => {
        pressed = menuAt(at.x, at.y);
        start = null;
      }, kLongPress);
    }, { passive: true });
    input.addEventListener("touchmove", (event) => {
      const touch = event.touches[0];
      if (!start || !touch) return;
      if (Math.hypot(touch.clientX - start.x, touch.clientY - start.y) > kFingerSlack) cancel();
    }, { passive: true });
    input.addEventListener("touchend", (event) => {
      cancel();
      // The finger's lifting would otherwise click the field and so close the menu it opened.
      if (pressed) event.preventDefault();
      pressed = false;
    });
    input.addEventListener("touchcancel", cancel);
  }
}

// Whether a key press is the one named as aria-keyshortcuts names it ("Control+Shift+H"): by the
// key's place, so that a Russian layout's Р does the same as H.
export function pressedKey(event: KeyboardEvent, shortcut: string): boolean {
  const parts = shortcut.split("+");
  const key = parts.pop() ?? "";
  const wanted = (modifier: string): boolean => parts.includes(modifier);
  if (event.ctrlKey !== wanted("Control") || event.shiftKey !== wanted("Shift") ||
    event.altKey !== wanted("Alt") || event.metaKey !== wanted("Meta")) return false;
  return /^[A-Z]$/.test(key) ? event.code === `Key${key}` : event.key === key;
}
