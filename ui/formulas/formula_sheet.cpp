#include "formula_sheet.h"

#include <QPainter>
#include <cmath>

#include "fonts.h"
#include "formula_painting.h"
#include "formula_sheet_layout.h"
#include "qt_formula_face.h"

FormulaSheet LayOutFormulaSheet(const FormulaPanel& panel, const std::string& decimalPoint,
                                int width, int textSize) {
  QFont font = LabelFont();
  font.setPixelSize(textSize);
  const QtFormulaFace face(font);
  FormulaSheetLayout layout = LayOutFormulaSheetBoxes(panel, face, decimalPoint, width, textSize);
  FormulaSheet sheet;
  sheet.size =
      QSize(static_cast<int>(std::ceil(layout.width)), static_cast<int>(std::ceil(layout.height)));
  sheet.font = font;
  sheet.note = QString::fromStdString(layout.note);
  sheet.noteFont = font;
  sheet.noteOrigin = {layout.noteOrigin.x, layout.noteOrigin.y};
  for (FormulaSheetPart& part : layout.parts)
    sheet.parts.emplace_back(QPointF(part.origin.x, part.origin.y), std::move(part.boxes));
  return sheet;
}

void PaintFormulaSheet(QPainter& painter, const FormulaSheet& sheet) {
  painter.fillRect(QRect(QPoint(), sheet.size), Qt::white);
  if (!sheet.note.isEmpty()) {
    painter.setFont(sheet.noteFont);
    painter.setPen(Qt::black);
    painter.drawText(sheet.noteOrigin, sheet.note);
  }
  const QtFormulaFace face(sheet.font);
  const FormulaInk ink;
  for (const auto& [origin, part] : sheet.parts) PaintFormula(painter, part, origin, ink, face);
}
