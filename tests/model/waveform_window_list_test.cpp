#include <gtest/gtest.h>

#include <string>

#include "lab.h"
#include "played_script.h"
#include "waveform_window_contents.h"

namespace {

struct ListedWindow {
  const char* name;
  const char* caption;
  const char* page;
  const char* pageChart;
  const char* cutoffField;  // the page's field that must hold a positive number to open it
};

constexpr ListedWindow kListed[] = {
    {"Form2", "Амплитудный модулятор", "TabSheet10", "Chart17", "MaskEdit33"},
    {"Form3", "Балансный модулятор", "TabSheet11", "Chart19", "MaskEdit37"},
};

TEST(WaveformWindowList, NamesEachWindowWithItsCaptionPageAndChartInOrder) {
  const auto windows = WaveformWindows();
  ASSERT_EQ(windows.size(), std::size(kListed));
  for (std::size_t i = 0; i < windows.size(); ++i) {
    SCOPED_TRACE(kListed[i].name);
    EXPECT_STREQ(windows[i].name, kListed[i].name);
    EXPECT_STREQ(windows[i].caption, kListed[i].caption);
    EXPECT_STREQ(windows[i].page, kListed[i].page);
    EXPECT_STREQ(windows[i].pageChart, kListed[i].pageChart);
  }
}

TEST(WaveformWindowList, TheLabMakesOneWindowPerEntryWithItsOwnControls) {
  Lab lab;
  const auto& made = lab.Context().WaveformWindows();
  ASSERT_EQ(made.size(), WaveformWindows().size());
  for (std::size_t i = 0; i < made.size(); ++i) {
    const WaveformWindowContents& window = *made[i];
    SCOPED_TRACE(window.Description().name);
    EXPECT_STREQ(window.Description().name, WaveformWindows()[i].name);
    EXPECT_EQ(lab.Context().FindWaveformWindow(window.Description().name), &window);
    EXPECT_EQ(window.Chart().Name(), "Chart17");
    EXPECT_EQ(window.Curve().Name(), "Series1");
    EXPECT_EQ(window.CloseButton().Name(), "BitBtn1");
    EXPECT_EQ(window.CloseButtonDescription().caption, std::string("Закрыть"));
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(lab.SheetOf(window.Description().pageChart), window.Description().page);
  }
  EXPECT_EQ(lab.Context().FindWaveformWindow("Form1"), nullptr);
  EXPECT_EQ(lab.Context().FindWaveformWindow("Form4"), nullptr);
}

// Each window opens from its own page's chart alone, and every player's verbs reach it by name.
TEST(WaveformWindowList, EachOpensFromItsPageChartAndClosesByEscape) {
  for (const ListedWindow& listed : kListed) {
    SCOPED_TRACE(listed.name);
    Lab lab;
    const std::string name = listed.name;
    std::string script = "type " + std::string(listed.cutoffField) + " 2\n";
    script += "dblclick " + std::string(listed.pageChart) + "\n";
    std::string expected;
    for (const ListedWindow& other : kListed) {
      script += "visible " + std::string(other.name) + "\n";
      expected += std::string(other.name) + (&other == &listed ? " visible\n" : " hidden\n");
    }
    script += "count " + name + ".Series1\nkey " + name + ".Chart17 Escape\nvisible " + name + "\n";
    expected += name + ".Series1 1000\n" + name + " hidden\n";
    EXPECT_EQ(Play(lab, script), expected);
  }
}

TEST(WaveformWindowList, AWindowOutsideTheListIsRefused) {
  Lab lab;
  EXPECT_EQ(Play(lab, "visible Form1\n"), "Form1 visible\n");
  EXPECT_EQ(Play(lab, "visible Form4\n"), "refused: line 1: no window \"Form4\"");
  EXPECT_EQ(Play(lab, "key Form2 Escape\n"), "refused: line 1: no control \"Form2\" for key");
}

}  // namespace
