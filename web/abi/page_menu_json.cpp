#include "page_menu_json.h"

#include "json_text.h"
#include "page_menu_entries.h"

std::string PageMenuJson() {
  JsonText json;
  json.BeginObject().Key("entries").BeginArray();
  for (const PageMenuRow& row : PageMenuRows(ChartShell::Browser)) {
    json.BeginObject().Key("name").String(row.name).Key("caption").String(row.caption);
    json.Key("separatorBefore").Boolean(row.separatorBefore);
    if (row.formats) {
      json.Key("formats").BeginArray();
      for (const PageFileFormat& format : PageFileFormats())
        json.BeginObject()
            .Key("name")
            .String(format.name)
            .Key("caption")
            .String(format.caption)
            .EndObject();
      json.EndArray();
    }
    json.EndObject();
  }
  json.EndArray().EndObject();
  return json.Text();
}
