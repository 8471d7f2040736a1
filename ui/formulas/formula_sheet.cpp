#include "formula_sheet.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "fonts.h"
#include "formula_flow.h"
#include "formula_painting.h"

FormulaSheet LayOutFormulaSheet(const FormulaPanel& panel, const std::string& decimalPoint,
                                int width, int textSize) {
  QFont font = LabelFont();
  font.setPixelSize(textSize);
  const qreal margin = textSize * 0.6;
  const qreal lineGap = textSize * 0.7;
  FormulaSheet sheet;
  qreal top = margin;
  if (!panel.note.empty()) {
    sheet.note = QString::fromStdString(panel.note);
    sheet.noteFont = font;
    sheet.noteOrigin = {margin, top + QFontMetricsF(font).ascent()};
    top += QFontMetricsF(font).height() + lineGap;
  }
  for (const FormulaLine& line : panel.lines) {
    std::vector<FormulaBox> parts = LayOutFormulaLine(line, font, decimalPoint);
    const FormulaFlow flow =
        FlowFormulaParts(parts, width - 2 * margin, textSize * 1.5, textSize * 0.35);
    for (std::size_t i = 0; i < parts.size(); ++i)
      sheet.parts.emplace_back(flow.origins[i] + QPointF(margin, top), std::move(parts[i]));
    top += flow.size.height() + lineGap;
  }
  sheet.size = QSize(width, static_cast<int>(std::ceil(top + margin - lineGap)));
  return sheet;
}

void PaintFormulaSheet(QPainter& painter, const FormulaSheet& sheet) {
  painter.fillRect(QRect(QPoint(), sheet.size), Qt::white);
  if (!sheet.note.isEmpty()) {
    painter.setFont(sheet.noteFont);
    painter.setPen(Qt::black);
    painter.drawText(sheet.noteOrigin, sheet.note);
  }
  const FormulaInk ink;
  for (const auto& [origin, part] : sheet.parts) PaintFormula(painter, part, origin, ink);
}
