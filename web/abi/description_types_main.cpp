// Writes the page's TypeScript types of the lab description, and the same as data for the tests,
// from the tables that write the description: opamp-description-types TYPES.d.ts MEMBERS.json
#include <fstream>
#include <iostream>

#include "description_json.h"
#include "description_types.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: opamp-description-types TYPES.d.ts MEMBERS.json\n";
    return 2;
  }
  const std::vector<JsonInterface> interfaces = LabDescriptionInterfaces();
  std::ofstream types(argv[1]);
  types << TypeScriptInterfaces(interfaces);
  std::ofstream members(argv[2]);
  members << InterfacesJson(interfaces);
  types.close();
  members.close();
  if (!types || !members) {
    std::cerr << "opamp-description-types: cannot write " << argv[1] << " or " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
