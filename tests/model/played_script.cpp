#include "played_script.h"

#include <sstream>
#include <vector>

#include "headless_player.h"
#include "lab.h"

std::string Play(Lab& lab, const std::string& script) {
  std::ostringstream out;
  HeadlessPlayer player(lab, out);
  std::vector<ScriptCommand> commands;
  if (const auto error = player.Parse(script, commands)) return "refused: " + *error;
  player.Run(commands);
  return out.str();
}
