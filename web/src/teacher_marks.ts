// In the teacher's mode the fields to hide are picked on the page itself: each field's context
// menu (a right click, the menu key or Shift+F10 in the field, a long press on touch) offers to
// hide it from the student or show it again. A field marked to be hidden keeps its value in view
// for the teacher, is outlined, and its accessible description says so.
import type { FieldView } from "./field_view.js";
import type { Lab } from "./lab.js";
import type { DraftDescription, DraftMark } from "./teacher_types.js";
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
    const marks = new Map((this.draft?.marks ?? []).map((mark) => [mark.field, mark]));
    for (const [name, view] of this.fields) {
      const mark = marks.get(name);
      const input = view.element;
      input.classList.toggle("to-hide", mark?.hidden ?? false);
      if (mark?.description) input.setAttribute("aria-description", mark.description);
      else input.removeAttribute("aria-description");
    }
    if (!this.draft) this.menu.close();
  }

  private mark(name: string): DraftMark | undefined {
    return this.draft?.marks.find((mark) => mark.field === name);
  }

  private watch(view: FieldView): void {
    const input = view.element;
    const name = view.description.name;
    const menuAt = (x: number, y: number): boolean => {
      const mark = this.mark(name);
      if (!mark) return false;
      this.menu.show([{
        name: "toggleHidden", caption: mark.action,
        run: () => {
          this.lab.draftHide(name, !mark.hidden);
          this.changed();
        },
      }], x, y, input);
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

