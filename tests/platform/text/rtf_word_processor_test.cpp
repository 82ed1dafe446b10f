// A saved note opened by a real word processor: headless LibreOffice Writer
// converts it to HTML, which must hold the Japanese text and the bold run.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/text/cp932.h"
#include "platform/text/rtf.h"
#include "tests/support/machine_lacks.h"

namespace rtf {
namespace {

namespace fs = std::filesystem;

// Tries the PATH folders in order and returns the first that holds the program. Empty entries are
// skipped, and an unset PATH counts as an empty one, which gives nullopt.
std::optional<fs::path> OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');)
    if (!folder.empty() && fs::exists(fs::path(folder) / program)) return fs::path(folder) / program;
  return std::nullopt;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class NoteRtfWordProcessor : public ::testing::Test {
protected:
  void SetUp() override {
    soffice_ = OnPath("soffice");
    // The skip leaves SetUp before the folder is made, so dir_ stays empty. GoogleTest still runs
    // TearDown, which must then have nothing to remove.
    if (!soffice_)
      HANASO_SKIP_FOR_LACK() << "soffice is not on PATH: install libreoffice-writer-nogui (scripts/setup.sh)";
    // mkdtemp writes the chosen name over the X characters, so the pattern has to be a writable
    // array.
    char pattern[] = "/tmp/note_rtf_word_processor_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // The HTML Writer makes of the file, "" when the conversion failed.
  std::string ConvertedToHtml(const std::string& rtfBytes) {
    const fs::path note = dir_ / "note.doc";
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // soffice opens it.
    std::ofstream(note, std::ios::binary) << rtfBytes;
    // A profile inside dir_ keeps the run apart from the user's own settings and goes away with
    // the folder. A hang ends after 120 seconds with a nonzero status.
    const std::string command = "timeout 120 '" + soffice_->string() + "' --headless -env:UserInstallation=file://" +
                                (dir_ / "profile").string() + " --convert-to html --outdir '" + dir_.string() + "' '" +
                                note.string() + "' >'" + (dir_ / "log").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << ReadAll(dir_ / "log");
    return ReadAll(dir_ / "note.html");
  }

  std::optional<fs::path> soffice_;
  fs::path dir_;
};

TEST_F(NoteRtfWordProcessor, OpensTheNoteWithItsJapaneseTextAndBoldRun) {
  const std::string title = sj(u8"講義ノートの始まり");
  const std::string before = sj(u8"普通の文と"), bold = sj(u8"太字の部分"), after = sj(u8"です");
  Document note;
  note.Lines = {title, before + bold + after};
  note.Alignments = {Alignment::Center, Alignment::Left};
  // Start is a byte offset into the CP932 text, with two bytes for the break between lines: 18 for
  // the title, 2, and 10 for the words before give 30. The run is 10 bytes long.
  note.Runs = {{.Start = static_cast<int>(title.size() + 2 + before.size()),
                .Length = static_cast<int>(bold.size()),
                .Bold = true}};
  note.BaseFont = {sj(u8"ＩＰＡゴシック"), 11};

  const std::string html = ConvertedToHtml(WriteRtf(note));
  EXPECT_NE(html.find(text::ToUtf8(title)), std::string::npos) << html;
  // The bold element holds the run and nothing else of the line's text.
  const std::regex boldRun(text::ToUtf8(before) + "(<[^>]*>)*<(b|strong)>(<[^>]*>)*" + text::ToUtf8(bold) +
                           "(<[^>]*>)*</(b|strong)>(<[^>]*>)*" + text::ToUtf8(after));
  EXPECT_TRUE(std::regex_search(html, boldRun)) << html;
}

}  // namespace
}  // namespace rtf
