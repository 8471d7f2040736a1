// libFuzzer target for the setup reader, which reads files from outside: no crash, and every text
// (lesson lines included) is either refused with a message naming its line, or read into a state
// that, written out and read again, comes back the same and is written out the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "setup_format.h"

namespace {

const SetupCatalogue kCatalogue = {
    .pages = {{"TabSheet7", "Преобразователь напряжения"},
              {"TabSheet2", "Инвертирующий сумматор"},
              {"TabSheet11", "Балансный модулятор"}},
    .fields = {{"MaskEdit10", "TabSheet7"},
               {"MaskEdit20", "TabSheet2", "Uc1", "мВ"},
               {"MaskEdit22", "TabSheet2", "F", "кГц"},
               {"MaskEdit40", "TabSheet11"}},
    .spinners = {{"UpDown29", "TabSheet7", 0, 9999},
                 {"UpDown5", "TabSheet2", 0, 999, "Uc1", "мВ"},
                 {"UpDown7", "TabSheet2", 1, 999, "F", "кГц"},
                 {"UpDown23", "TabSheet11", 0, 10000}},
    .quantities = {{"TabSheet2", "A"}, {"TabSheet2", "fср"}, {"TabSheet11", "Uвых"}},
};

const SetupState kStart = {
    .page = "TabSheet2",
    .fieldTexts = {{"MaskEdit10", "0"},
                   {"MaskEdit20", "0"},
                   {"MaskEdit22", "1"},
                   {"MaskEdit40", "100"}},
    .spinnerPositions = {{"UpDown29", 0}, {"UpDown5", 0}, {"UpDown7", 1}, {"UpDown23", 1}},
    .pagesWithCurves = {},
};

// Differs from the start state in every item, so that a written file that left one out would
// read back differently.
const SetupState kOtherBase = {
    .page = "TabSheet11",
    .fieldTexts = {{"MaskEdit10", "x"},
                   {"MaskEdit20", "x"},
                   {"MaskEdit22", "x"},
                   {"MaskEdit40", "x"}},
    .spinnerPositions = {{"UpDown29", 7}, {"UpDown5", 7}, {"UpDown7", 7}, {"UpDown23", 7}},
    .amScale = 2,
    .bmScale = 2,
    .pagesWithCurves = {"TabSheet7"},
};

[[noreturn]] void Fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "%s:\n%s\n", what, text.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto read = ReadSetup(text, kCatalogue, kStart);
  if (const auto* refusal = std::get_if<SetupRefusal>(&read)) {
    const std::string prefix = "строка " + std::to_string(refusal->line) + ": ";
    if (refusal->line < 1 || refusal->message.rfind(prefix, 0) != 0)
      Fail("refusal without its line", text);
    return 0;
  }
  const SetupState& setup = std::get<SetupState>(read);
  const std::string written = WriteSetup(setup, kCatalogue);
  const auto again = ReadSetup(written, kCatalogue, kOtherBase);
  if (!std::holds_alternative<SetupState>(again)) Fail("a written setup is refused", written);
  if (!(std::get<SetupState>(again) == setup)) Fail("the state changed on the way round", written);
  if (WriteSetup(std::get<SetupState>(again), kCatalogue) != written)
    Fail("written differently", written);
  return 0;
}
