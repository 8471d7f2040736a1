#include "cursor_hint.h"

std::string_view CursorsHint(PointerKind pointer, bool cursorsOn, bool cursorStands) {
  if (!cursorsOn || cursorStands) return "";
  // A finger has no Shift key: the second tap places B.
  if (pointer == PointerKind::Touch) {
    return "Коснитесь графика: первое касание ставит курсор A, второе — B; курсор тянут пальцем";
  }
  return "Щелчок по графику ставит курсор A, Shift+щелчок — B; курсор тянут за его линию";
}
