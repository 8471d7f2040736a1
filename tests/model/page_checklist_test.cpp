#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lab.h"
#include "pages/page_table.h"

// Every page of the page table has each part that ARCHITECTURE.md's checklist for a new page
// names, so a page added with one forgotten fails here, naming the part.

namespace {

namespace fs = std::filesystem;

const fs::path kSource = OPAMP_SOURCE_DIR;
constexpr std::string_view kSchematics = ":/schematics/";

std::string Read(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

bool Holds(const fs::path& path, const std::string& part) {
  return Read(path).find(part) != std::string::npos;
}

// The page module whose description has that sheet: "summator" for TabSheet2; empty for none.
std::string ModuleOf(const std::string& sheet) {
  const std::string described = ".sheet = \"" + sheet + "\"";
  for (const auto& entry : fs::directory_iterator(kSource / "model/pages")) {
    const std::string file = entry.path().filename().string();
    const std::size_t suffix = file.rfind("_page.cpp");
    if (suffix != std::string::npos && Holds(entry.path(), described))
      return file.substr(0, suffix);
  }
  return "";
}

// The circuit model a page module includes: "summator" for "circuits/summator_model.h".
std::string CircuitOf(const std::string& module) {
  for (const char* suffix : {"_page.h", "_page.cpp"}) {
    const std::string text = Read(kSource / "model/pages" / (module + suffix));
    const std::size_t start = text.find("#include \"circuits/");
    if (start == std::string::npos) continue;
    const std::size_t name = start + std::string("#include \"circuits/").size();
    const std::size_t end = text.find("_model.h\"", name);
    if (end != std::string::npos) return text.substr(name, end - name);
  }
  return "";
}

// Some scripted session with its expected output shows the sheet or acts on a control of it.
bool Scripted(const PageDescription& page) {
  std::vector<std::string> words = {"show " + std::string(page.sheet) + "\n"};
  for (const FieldDescription& field : page.fields) words.push_back(std::string(field.name) + " ");
  for (const SpinnerDescription& spinner : page.spinners)
    words.push_back(std::string(spinner.name) + " ");
  for (const ButtonDescription& button : page.buttons) words.push_back(button.name);
  for (const auto& entry : fs::directory_iterator(kSource / "tests/scripts")) {
    fs::path expected = entry.path();
    expected.replace_extension(".expected");
    if (entry.path().extension() != ".script" || !fs::exists(expected)) continue;
    const std::string text = Read(entry.path());
    for (const std::string& word : words) {
      if (text.find(word) != std::string::npos) return true;
    }
  }
  return false;
}

// The parts of a page that are missing, in the checklist's words.
std::vector<std::string> MissingParts(Lab& lab, const PageEntry& entry) {
  std::vector<std::string> missing;
  auto need = [&missing](bool present, const std::string& part) {
    if (!present) missing.push_back(part);
  };
  const CircuitPage* page = lab.PageOn(entry.sheet);
  if (!page) return {"a page made by its row"};
  const PageDescription& description = page->Description();
  need(std::string_view(description.sheet) == entry.sheet, "its description of its own sheet");
  need(!std::string_view(entry.caption).empty(), "its tab's caption");

  const auto callsBefore = lab.Context().RoutineCalls();
  lab.PageOn(entry.sheet)->Recompute();
  need(lab.Context().RoutineCalls() != callsBefore, "a routine run under the page context");

  need(!description.images.empty(), "its picture");
  for (const ImageDescription& image : description.images) {
    const std::string_view resource = image.resource;
    need(resource.starts_with(kSchematics) &&
             fs::exists(kSource / "resources/schematics" / resource.substr(kSchematics.size())),
         std::string(image.name) + "'s file in resources/schematics");
    need(image.accessibleName && *image.accessibleName, std::string(image.name) + "'s spoken name");
  }

  const std::string module = ModuleOf(entry.sheet);
  need(!module.empty(), "its module model/pages/NAME_page.cpp");
  if (module.empty()) return missing;
  const fs::path source = kSource / "model/pages" / (module + "_page.cpp");
  need(fs::exists(kSource / "model/pages" / (module + "_page.h")), module + "_page.h");
  need(Holds(kSource / "model/CMakeLists.txt", "pages/" + module + "_page.cpp"),
       module + "_page.cpp in model/CMakeLists.txt");
  need(Holds(kSource / "model/pages/page_table.cpp", "#include \"" + module + "_page.h\""),
       module + "_page.h included by the page table");
  need(Holds(source, "static_assert(NamesKnown(kPage));"), "its names checked when built");
  need(Holds(source, "static_assert(Wired(kPage, kWiring));"), "its wiring checked when built");

  const std::string circuit = CircuitOf(module);
  need(!circuit.empty(), "its circuit model core/circuits/NAME_model.h");
  if (!circuit.empty()) {
    for (const char* suffix : {"_model.h", "_model.cpp"})
      need(fs::exists(kSource / "core/circuits" / (circuit + suffix)), circuit + suffix);
    need(Holds(kSource / "core/CMakeLists.txt", "circuits/" + circuit + "_model.cpp"),
         circuit + "_model.cpp in core/CMakeLists.txt");
  }

  need(fs::exists(kSource / "tests/model" / (module + "_page_test.cpp")),
       "its model page test tests/model/" + module + "_page_test.cpp");
  need(Scripted(description), "a scripted session with its expected output");
  need(Holds(kSource / "bench/clicks.json", "\"tab\": \"" + std::string(entry.sheet) + "\""),
       "its spinner clicks in bench/clicks.json");
  const std::string sheet = "\"" + std::string(entry.sheet) + "\", \"" + entry.caption + "\"";
  for (const char* shown : {"tests/pages/main_window_test.cpp", "tests/web/page.test.mjs"})
    need(Holds(kSource / shown, sheet), std::string("its tab in ") + shown);
  return missing;
}

TEST(PageChecklist, EveryPageHasEachPartOfANewPage) {
  Lab lab;
  ASSERT_FALSE(CircuitPages().empty());
  std::set<std::string> captions;
  for (const PageEntry& entry : CircuitPages()) {
    std::string missing;
    for (const std::string& part : MissingParts(lab, entry)) missing += "\n  " + part;
    EXPECT_TRUE(missing.empty()) << entry.sheet << " lacks:" << missing;
    EXPECT_TRUE(captions.insert(entry.caption).second) << entry.sheet << ": a second tab so named";
  }
}

// The folder of schematics holds the pictures the descriptions show, each shown once, and no
// other: the Qt resources and the browser's bundle take the whole folder.
TEST(PageChecklist, EverySchematicIsShownByOnePicture) {
  Lab lab;
  std::multiset<std::string> shown;
  for (const auto& page : lab.Pages()) {
    for (const ImageDescription& image : page->Description().images)
      shown.insert(std::string(image.resource).substr(kSchematics.size()));
  }
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(kSource / "resources/schematics"))
    files.insert(entry.path().filename().string());
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), files);
  for (const std::string& file : files) EXPECT_EQ(shown.count(file), 1u) << file;
}

}  // namespace
