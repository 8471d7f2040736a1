#include "base64url.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64Url, ReadsTheLinkAlphabetWithOrWithoutPadding) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"", ""},
      {"Zg", "f"},
      {"Zg==", "f"},
      {"Zm8", "fo"},
      {"Zm8=", "fo"},
      {"Zm9v", "foo"},
      {"-_8", "\xfb\xff"},
      {"0LDQsQ", "аб"},
      {"Zm9vYg", "foob"},
      {"Z", std::nullopt},
      {"Zm9vY", std::nullopt},
      {"+/8", std::nullopt},
      {"Zg=a", std::nullopt},
      {"Zh", std::nullopt},
      {"Zg===", std::nullopt},
      {"Z g", std::nullopt},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(DecodeBase64Url(text), bytes) << text;
}

TEST(Base64Url, WritesWhatItReads) {
  for (const std::string bytes : {"", "a", "ab", "abc", "lesson = \"Урок\"\n", "\xff\xfe"}) {
    const std::string text = EncodeBase64Url(bytes);
    EXPECT_EQ(text.find_first_of("+/="), std::string::npos);
    EXPECT_EQ(DecodeBase64Url(text), bytes);
  }
}

}  // namespace
