#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "decimal_point.h"
#include "headless_player.h"

namespace {

// The decimal point of the locale the environment names, the first set of LC_ALL, LC_NUMERIC and
// LANG, by the rule the windows and the browser ask too.
std::string EnvironmentDecimalPoint() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return std::string(DecimalPointOfLanguage(value));
  }
  return ".";
}

}  // namespace

// Scripted sessions without windows: plays a script on the lab alone and prints what the windowed
// player prints. Reads the file named as its argument, or standard input.
int main(int argc, char* argv[]) {
  if (argc > 2) {
    std::cerr << "usage: opamp-lab-headless [SCRIPT]\n";
    return 2;
  }
  std::string script;
  if (argc == 2) {
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
      std::cerr << "cannot read " << argv[1] << '\n';
      return 2;
    }
    script.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  } else {
    script.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  }

  Lab lab;
  lab.Context().SetDecimalPoint(EnvironmentDecimalPoint());
  HeadlessPlayer player(lab, std::cout);
  std::vector<ScriptCommand> commands;
  if (const auto error = player.Parse(script, commands)) {
    std::cerr << *error << '\n';
    return 2;
  }
  player.Run(commands);
  std::cout.flush();
  return 0;
}
