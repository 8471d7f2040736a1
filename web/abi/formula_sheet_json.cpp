#include "formula_sheet_json.h"

#include <sstream>

#include "json_text.h"

namespace {

void AppendStrokes(std::ostringstream& path, const FormulaBoxes& boxes, FormulaPoint origin) {
  for (const FormulaPathStep& step : boxes.strokes) {
    const double x = step.to.x + origin.x;
    const double y = step.to.y + origin.y;
    switch (step.kind) {
      case FormulaPathStep::Kind::Move:
        path << "M " << x << ' ' << y << ' ';
        break;
      case FormulaPathStep::Kind::Line:
        path << "L " << x << ' ' << y << ' ';
        break;
      case FormulaPathStep::Kind::Quad:
        path << "Q " << step.control.x + origin.x << ' ' << step.control.y + origin.y << ' ' << x
             << ' ' << y << ' ';
        break;
    }
  }
}

}  // namespace

std::string FormulaSheetJson(const FormulaSheetLayout& sheet) {
  JsonText json;
  json.BeginObject().Key("width").Number(sheet.width).Key("height").Number(sheet.height);
  json.Key("note");
  if (sheet.note.empty()) {
    json.Null();
  } else {
    json.BeginObject().Key("text").String(sheet.note).Key("x").Number(sheet.noteOrigin.x);
    json.Key("y").Number(sheet.noteOrigin.y).Key("size").Number(sheet.noteSize).EndObject();
  }
  json.Key("lineWidth").Number(sheet.parts.empty() ? 1 : sheet.parts.front().boxes.lineWidth);
  json.Key("runs").BeginArray();
  for (const FormulaSheetPart& part : sheet.parts) {
    for (const FormulaTextRun& run : part.boxes.runs) {
      json.BeginObject().Key("x").Number(run.origin.x + part.origin.x);
      json.Key("y").Number(run.origin.y + part.origin.y).Key("text").String(run.text);
      json.Key("size").Number(run.size).Key("italic").Boolean(run.italic).EndObject();
    }
  }
  json.EndArray().Key("rules").BeginArray();
  for (const FormulaSheetPart& part : sheet.parts) {
    for (const FormulaRuleLine& rule : part.boxes.rules) {
      json.BeginArray().Number(rule.from.x + part.origin.x).Number(rule.from.y + part.origin.y);
      json.Number(rule.to.x + part.origin.x).Number(rule.to.y + part.origin.y).EndArray();
    }
  }
  std::ostringstream path;
  path.imbue(std::locale::classic());
  for (const FormulaSheetPart& part : sheet.parts) AppendStrokes(path, part.boxes, part.origin);
  json.EndArray().Key("strokes").String(path.str()).Key("links").BeginArray();
  for (const FormulaSheetPart& part : sheet.parts) {
    for (const FormulaLinkArea& link : part.boxes.links) {
      json.BeginObject().Key("x").Number(link.left + part.origin.x);
      json.Key("y").Number(link.top + part.origin.y).Key("width").Number(link.width);
      json.Key("height").Number(link.height).Key("source").String(link.source).EndObject();
    }
  }
  json.EndArray().EndObject();
  return json.Text();
}
