#include <gtest/gtest.h>

#include <QMetaEnum>

#include "script_verbs.h"

namespace {

// Every key a script may press reads back from its own name, and that name is a key Qt knows.
TEST(ScriptKeys, EachNameReadsBackAndIsAQtKey) {
  const QMetaEnum qtKeys = QMetaEnum::fromType<Qt::Key>();
  for (int index = 0; index <= static_cast<int>(ScriptKey::Space); ++index) {
    const auto key = static_cast<ScriptKey>(index);
    const std::string name = KeyName(key);
    ASSERT_FALSE(name.empty()) << index;
    EXPECT_EQ(KeyByName(name), key) << name;
    EXPECT_NE(qtKeys.keyToValue(("Key_" + name).c_str()), -1) << name;
  }
}

}  // namespace
