#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "headless_player.h"

namespace {

#ifdef __EMSCRIPTEN__
// WebAssembly's C library knows no locales: the decimal point follows the name the environment
// gives, the first set of LC_ALL, LC_NUMERIC and LANG, a comma for the Russian and German ones.
std::string EnvironmentDecimalPoint() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view name(value);
    return name.starts_with("ru_") || name.starts_with("de_") ? "," : ".";
  }
  return ".";
}
#else
// The decimal point of the locale the environment names, as the windows take it from the desktop;
// a point where the environment names none or one this system lacks.
std::string EnvironmentDecimalPoint() {
  locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (!locale) return ".";
  const std::string point = nl_langinfo_l(RADIXCHAR, locale);
  freelocale(locale);
  return point.empty() ? "." : point;
}
#endif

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
