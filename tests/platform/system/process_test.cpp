/*
 * Checks the folder and name found for the running program, and a clipboard that callers can
 * replace through a pointer.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/system/system.h"

namespace sys {
namespace {

TEST(ExecutableFolderTest, IsTheFolderOfThisTestProgram) {
  const std::string folder = ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_NE(folder.substr(0, folder.size() - 1).back(), '/');
  EXPECT_TRUE(std::filesystem::exists(folder + "test_platform_system"));
  EXPECT_EQ(ExecutableStem(), "test_platform_system");
}

class RecordingClipboard : public Clipboard {
public:
  void SetText(const std::string& cp932) override { text = "recorded:" + cp932; }
  std::string Text() override { return text; }
  std::string text;
};

TEST(ClipboardTest, LocalByDefaultAndReplaceable) {
  TheClipboard().SetText("\x95\x5C");
  EXPECT_EQ(TheClipboard().Text(), "\x95\x5C");

  RecordingClipboard recording;
  SetClipboard(&recording);
  TheClipboard().SetText("x");
  EXPECT_EQ(recording.text, "recorded:x");

  // Null brings the local clipboard back with its earlier text, since "x" went only to the
  // recording one. It also drops the pointer before the local object it refers to is destroyed.
  SetClipboard(nullptr);
  EXPECT_EQ(TheClipboard().Text(), "\x95\x5C");
}

}  // namespace
}  // namespace sys
