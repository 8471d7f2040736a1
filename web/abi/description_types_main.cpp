// Writes the page's TypeScript types of the lab description and of the change reports, and the
// same as data for the tests, from the tables that write them:
// opamp-description-types TYPES.d.ts MEMBERS.json REPORT_MEMBERS.json
#include <fstream>
#include <iostream>

#include "change_report.h"
#include "description_json.h"
#include "description_types.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: opamp-description-types TYPES.d.ts MEMBERS.json REPORT_MEMBERS.json\n";
    return 2;
  }
  const std::vector<JsonInterface> description = LabDescriptionInterfaces();
  const std::vector<JsonInterface> report = ChangeReportInterfaces();
  std::vector<JsonInterface> all = description;
  all.insert(all.end(), report.begin(), report.end());
  std::ofstream types(argv[1]);
  types << TypeScriptInterfaces(all);
  std::ofstream members(argv[2]);
  members << InterfacesJson(description);
  std::ofstream reportMembers(argv[3]);
  reportMembers << InterfacesJson(report);
  types.close();
  members.close();
  reportMembers.close();
  if (!types || !members || !reportMembers) {
    std::cerr << "opamp-description-types: cannot write " << argv[1] << ", " << argv[2] << " or "
              << argv[3] << "\n";
    return 1;
  }
  return 0;
}
