// The teacher's mode as the lab describes it (lesson_draft_json.h): a lesson being written, with
// every word the page shows of it. Texts typed by the teacher are shown as text.
export interface DraftField {
  name: string;
  words: string;
  hidden: boolean;
  locked: boolean;
  // Whether a spinner steps it, so that locking it means something.
  canLock: boolean;
  // The field's menu entries: «Скрыть от ученика» or «Показать ученику», and the spinner's.
  toggleCaption: string;
  lockCaption: string;
  // What a screen reader hears of a field marked to be hidden; empty otherwise.
  description: string;
}

export interface DraftQuantity {
  symbol: string;
  words: string;
}

export interface DraftHint {
  number: number;
  text: string;
  removeName: string;
}

export interface DraftTask {
  number: number;
  question: boolean;
  line: string;
  removeName: string;
  hintName: string;
  addHintName: string;
  hints: DraftHint[];
}

export interface DraftWords {
  windowTitle: string;
  titleCaption: string;
  textCaption: string;
  fieldsCaption: string;
  fieldsNote: string;
  noFields: string;
  markKey: string;
  kindCaption: string;
  goalCaption: string;
  questionCaption: string;
  quantityCaption: string;
  targetCaption: string;
  toleranceCaption: string;
  taskTextCaption: string;
  addTask: string;
  tasksCaption: string;
  remove: string;
  hintCaption: string;
  addHint: string;
  preview: string;
  back: string;
  save: string;
  copyLink: string;
  close: string;
  linkCopied: string;
  linkNotCopied: string;
}

export interface DraftDescription {
  sheet: string;
  previewing: boolean;
  title: string;
  text: string;
  fields: DraftField[];
  quantities: DraftQuantity[];
  tasks: DraftTask[];
  // Why the last task or hint was not added, in the teacher's words; empty when it was.
  refusal: string;
  fileName: string;
  words: DraftWords;
}

// «Урок → Создать…» in the page's menu.
export interface TeacherMenu {
  lesson: string;
  create: string;
}
