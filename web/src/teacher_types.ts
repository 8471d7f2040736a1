// The teacher's mode as the lab describes it (lesson_draft_json.h): a lesson being written, with
// every word the page shows of it. Texts typed by the teacher are shown as text.
export interface DraftHidden {
  field: string;
  words: string;
  locked: boolean;
  lockName: string;
  showName: string;
}

// A field of the page as the teacher's mode marks it: its context-menu entry and, while it is to
// be hidden, what a screen reader hears of it.
export interface DraftMark {
  field: string;
  hidden: boolean;
  action: string;
  description: string;
}

export interface DraftQuantity {
  symbol: string;
  caption: string;
  // Written beside the target and the tolerance, whose names carry it while it is chosen.
  unit: string;
  targetName: string;
  toleranceName: string;
}

export interface DraftHint {
  caption: string;
  text: string;
  removeName: string;
}

export interface DraftTask {
  number: number;
  cells: string[];
  removeName: string;
  hints: DraftHint[];
}

export type DraftPart = "quantity" | "target" | "tolerance" | "text" | "hint" | "task";

export interface DraftRefusal {
  part: DraftPart;
  reason: string;
  // The task a refused hint was for; 0 for a task.
  task: number;
}

export interface DraftWords {
  windowTitle: string;
  titleCaption: string;
  titleName: string;
  textCaption: string;
  textName: string;
  hiddenCaption: string;
  hiddenEmpty: string;
  lockCaption: string;
  showCaption: string;
  taskCaption: string;
  quantityCaption: string;
  quantityName: string;
  targetCaption: string;
  targetName: string;
  toleranceCaption: string;
  toleranceName: string;
  toleranceHint: string;
  tolerancePlaceholder: string;
  taskTextCaption: string;
  taskTextName: string;
  addGoal: string;
  addQuestion: string;
  tasksEmpty: string;
  removeTask: string;
  hintCaption: string;
  hintName: string;
  addHint: string;
  removeHint: string;
  preview: string;
  backToDraft: string;
  save: string;
  fileKind: string;
  fileSuffix: string;
  copyLink: string;
  linkCopied: string;
  openLesson: string;
  close: string;
}

// What the teacher may answer to «Сохранить урок?», in the order the buttons stand.
export interface DraftUnsavedChoice {
  answer: "save" | "discard" | "cancel";
  caption: string;
  name: string;
}

export interface DraftUnsaved {
  question: string;
  detail: string;
  choices: DraftUnsavedChoice[];
}

export interface DraftDescription {
  sheet: string;
  previewing: boolean;
  title: string;
  text: string;
  fileStem: string;
  // Changed since it was begun, saved or copied as a link: closing it would lose work.
  changed: boolean;
  unsaved: DraftUnsaved;
  words: DraftWords;
  hiddenHeads: string[];
  taskHeads: string[];
  hidden: DraftHidden[];
  marks: DraftMark[];
  quantities: DraftQuantity[];
  tasks: DraftTask[];
  refusal: DraftRefusal | null;
}

// The page menu's lesson entries: «Урок → Создать…», and «Изменить…» while a lesson is open.
export interface TeacherMenu {
  lesson: string;
  create: string;
  edit: string;
}
