#pragma once
// The slide pre-roll window with its creation defaults, for the tests of its
// defaults file and its text formats: files in the program folder picked
// through the scripted dialogs, texts compared as UTF-8.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/support/app_fixture.h"
#include "tests/support/file_bytes.h"
#include "test_folders.h"

namespace slide_text_test {

// A UTF-8 literal as a std::string, for comparing with texts made readable.
inline std::string U(std::u8string_view s) { return std::string(s.begin(), s.end()); }

inline std::vector<std::string> Utf8Lines(const std::vector<std::string>& cp932) {
  std::vector<std::string> out;
  for (const std::string& line : cp932) out.push_back(text::ToUtf8(line));
  return out;
}

inline std::vector<std::string> Sj(const std::vector<std::u8string>& utf8) {
  std::vector<std::string> out;
  for (const std::u8string& line : utf8) out.push_back(hanaso_test::Sj(line));
  return out;
}

inline std::vector<std::string> ULines(const std::vector<std::u8string>& utf8) {
  std::vector<std::string> out;
  for (const std::u8string& line : utf8) out.push_back(U(line));
  return out;
}

using hanaso_test::ReadBytes;

// The defaults file that "規定保存" writes with the creation defaults, made by
// hand from the format's list of lines.
inline std::string GoldenDefaultsFile() {
  return ReadBytes(std::filesystem::path(HANASO_FIXTURES) / "slide_player" / u8"スライド前ロール規定値.txt");
}

// Its lines as they stand in a file, each ended by CR LF.
inline std::string FileOf(const std::vector<std::u8string>& lines) {
  std::string out;
  for (const std::u8string& line : lines) out += hanaso_test::Sj(line) + "\r\n";
  return out;
}

class SlideTextFixture : public hanaso_test::AppFixture {
protected:
  void SetUp() override {
    Start();
    SetCreationDefaults();
  }

  TF_slide_mae_9s& W() const { return *F_slide_mae_9s; }
  // Serves the loop until the file the window picked was read and taken.
  void UntilRead() {
    ASSERT_TRUE(loop.RunUntil([this] { return !PickedFileInFlight(W()); }));
  }

  // The defaults, options and separator the window is created with.
  void SetCreationDefaults() const {
    W().Edit22->SetText(",,,,,,,,,,,0,0,,,,");
    W().Edit23->SetText(",,20,,,c,c,,,,");
    W().Edit25->SetText(",,r1,,,c,c,,,,");
    W().Edit43->SetText(",o0,o-20,18,,c,c,,,,");
    W().CheckBox4->SetChecked(false);
    W().Edit24->SetText("----");
    W().Edit19->SetText("");
  }

  // The next file dialog picks this file of the program folder.
  void Pick(const std::u8string& name) { dialogs.Answers = {"ok:" + FolderSj() + hanaso_test::Sj(name)}; }
  std::string FileBytes(const std::u8string& name) const { return ReadBytes(FolderPath() / name); }

  static std::vector<std::string> LinesOf(const forms::CustomMemo& memo) { return Utf8Lines(memo.Lines().Lines()); }
  static std::string TextOf(const forms::Edit& edit) { return text::ToUtf8(edit.Text()); }
  static std::string TextOf(const forms::Label& label) { return text::ToUtf8(label.Caption()); }
};

}  // namespace slide_text_test
