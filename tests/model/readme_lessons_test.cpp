#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

// The README's example lessons are the files the scripted sessions open, so the examples a
// teacher copies stay true: each block under a line that names its file is that file, line by line.
namespace {

std::string Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The indented block that follows the first blank line after `from`, without its indent.
std::string BlockAfter(const std::string& text, std::size_t from) {
  std::istringstream lines(text.substr(from));
  std::string line;
  while (std::getline(lines, line) && !line.empty()) {
  }
  std::string block;
  const std::string indent = "      ";
  while (std::getline(lines, line) && line.rfind(indent, 0) == 0)
    block += line.substr(indent.size()) + "\n";
  return block;
}

TEST(ReadmeLessons, EachExampleIsTheFileItNames) {
  const std::string readme = Read(std::string(OPAMP_SOURCE_DIR) + "/README.md");
  const std::regex named(R"(\(`(tests/scripts/setups/lesson_example_[a-z]+\.oal)`\))");
  int examples = 0;
  for (auto match = std::sregex_iterator(readme.begin(), readme.end(), named);
       match != std::sregex_iterator(); ++match) {
    const std::string path = (*match)[1];
    const std::size_t after = static_cast<std::size_t>(match->position() + match->length());
    const std::string file = Read(std::string(OPAMP_SOURCE_DIR) + "/" + path);
    ASSERT_FALSE(file.empty()) << path;
    EXPECT_EQ(BlockAfter(readme, after), file) << path;
    ++examples;
  }
  EXPECT_EQ(examples, 3) << "a goal lesson, a question lesson with a hidden field, hints";
}

}  // namespace
