// The file names that slide rolls and received pages give: found inside the
// program folder only, with "\" between folders walked by character.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/text/cp932.h"
#include "slide_player/slide_files.h"

namespace {

class SlideEngineFiles : public ::testing::Test {
protected:
  // <temp>/slide-files/program/ is the program folder; one file lies beside
  // it, which a name that climbs out would reach.
  SlideEngineFiles() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    top_ = std::filesystem::path(::testing::TempDir()) / (std::string("slide-files-") + info->name());
    std::filesystem::remove_all(top_);
    std::filesystem::create_directories(top_ / "program" / "pics");
    std::filesystem::create_directories(top_ / "program" / "C:");
    for (const char* name : {"program/a.jpg", "program/..a.jpg", "program/pics/b.jpg", "program/C:/c.jpg", "outside.jpg"})
      Touch(top_ / name);
    Touch(top_ / "program" / reinterpret_cast<const char*>(u8"表紙.jpg"));
  }
  ~SlideEngineFiles() override { std::filesystem::remove_all(top_); }

  static void Touch(const std::filesystem::path& path) { std::ofstream(path) << "x"; }
  std::string Folder() const { return text::FromUtf8((top_ / "program").string() + "/"); }
  std::string OutsidePath() const { return text::FromUtf8((top_ / "outside.jpg").string()); }

  std::filesystem::path top_;
};

TEST_F(SlideEngineFiles, NamesResolveInsideTheProgramFolderOnly) {
  struct Case {
    std::string name;
    std::optional<std::string> relative;  // the path found, below the folder
  };
  const Case cases[] = {
      {"a.jpg", "a.jpg"},
      {"pics\\b.jpg", "pics/b.jpg"},
      {"pics/b.jpg", "pics/b.jpg"},
      // The second byte of 表 is 0x5C: no folder ends there.
      {sj(u8"表紙.jpg"), sj(u8"表紙.jpg")},
      // Two dots that start a name are no way up.
      {"..a.jpg", "..a.jpg"},
      {"missing.jpg", std::nullopt},
      {"pics", std::nullopt},
      {"", std::nullopt},
      {"..\\outside.jpg", std::nullopt},
      {"../outside.jpg", std::nullopt},
      {"pics\\..\\a.jpg", std::nullopt},
      {"pics\\..", std::nullopt},
      {"C:\\c.jpg", std::nullopt},
      {"c:/c.jpg", std::nullopt},
      {OutsidePath(), std::nullopt},
      {"\\" + Folder().substr(1) + "a.jpg", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(c.name));
    const std::optional<std::string> found = ResolveSlideFile(Folder(), c.name);
    ASSERT_EQ(found.has_value(), c.relative.has_value());
    if (found) EXPECT_EQ(*found, Folder() + *c.relative);
  }
}

TEST_F(SlideEngineFiles, TheLastPartIsFoundByCharacters) {
  const struct {
    const char8_t* name;
    const char8_t* lastPart;
  } cases[] = {
      {u8"表紙.jpg", u8"表紙.jpg"},
      {u8"pics\\表紙.jpg", u8"表紙.jpg"},
      {u8"ソ\\ソ.avi", u8"ソ.avi"},
      {u8"a/b\\c.avi", u8"c.avi"},
      {u8"動画.avi", u8"動画.avi"},
      {u8"pics\\", u8""},
  };
  for (const auto& c : cases) EXPECT_EQ(SlideFileLastPart(sj(c.name)), sj(c.lastPart)) << text::ToUtf8(sj(c.name));
}

}  // namespace
