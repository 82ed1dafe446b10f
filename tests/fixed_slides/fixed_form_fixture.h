#pragma once
// The fixed-form slide window of a started program: rolls built from the
// template page, written as files and loaded through "前ﾛｰﾙ読込", and the
// roll, the page buffer and the page label read back.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "tests/support/app_fixture.h"
#include "tests/support/file_bytes.h"

namespace hanaso_test {

class FixedFormFixture : public AppFixture {
protected:
  void SetUp() override { Start(); }

  TFtabletennis1& Window() const { return *Ftabletennis1; }
  TFtabletennis2& Designer() const { return *Ftabletennis2; }

  const std::vector<std::string>& Roll() const { return Window().Memo2->Lines().Lines(); }
  const std::vector<std::string>& PageBuffer() const { return Window().Memo1->Lines().Lines(); }
  const std::vector<std::string>& TemplatePage() const { return Window().Memo3->Lines().Lines(); }
  std::string PageLabel() const { return Window().Label2->Caption(); }
  std::string PageBox() const { return Window().Edit2->Text(); }

  // Page index (from 0) of the roll.
  std::vector<std::string> RollPage(int index) const {
    const auto first = Roll().begin() + index * 31;
    return {first, first + 31};
  }

  // The template page titled title, frame 2 holding mark: pages told apart
  // by their title and by what loads into a frame.
  std::vector<std::string> MarkedPage(const std::u8string& title, const std::u8string& mark) const {
    std::vector<std::string> page = TemplatePage();
    page[0] = "-" + Sj(title) + page[0].substr(page[0].find(','));
    page[2] = Sj(mark) + page[2].substr(page[2].find(','));
    return page;
  }
  // Pages "P1" .. "Pn", frame 2 holding "m1" .. "mn".
  std::vector<std::string> NumberedRoll(int pages) const {
    std::vector<std::string> roll;
    for (int k = 1; k <= pages; ++k) {
      const std::vector<std::string> page =
          MarkedPage(u8"P" + Utf8(std::to_string(k)), u8"m" + Utf8(std::to_string(k)));
      roll.insert(roll.end(), page.begin(), page.end());
    }
    return roll;
  }

  static std::u8string Utf8(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }
  static std::string Crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
  }

  // Writes the lines as a roll file and loads it through "前ﾛｰﾙ読込".
  void LoadRoll(const std::vector<std::string>& lines, const std::string& name = "roll.sl1") {
    WriteFile(name, Crlf(lines));
    LoadRollFile(name);
  }
  void LoadRollFile(const std::string& name) {
    dialogs.Answers = {"ok:" + FolderSj() + name};
    ClickLoadAndRead();
  }
  // "前ﾛｰﾙ読込", and the file it picked read off the loop.
  void ClickLoadAndRead() {
    Window().Button3->Click();
    ASSERT_TRUE(loop.RunUntil([this] { return !PickedFileInFlight(Window()); }));
  }
  // Saves the roll through "保存" and gives the file's bytes.
  std::string SaveRoll(const std::string& name = "saved.sl1") {
    dialogs.Answers = {"ok:" + FolderSj() + name};
    Window().Button6->Click();
    return ReadBytes(FolderPath() / name);
  }

  // What the frames and the page title show of the current page.
  std::string Title() const { return Window().Edit1->Text(); }
  std::string Frame(int n) const { return Window().FrameEdit(n).Text(); }
};

}  // namespace hanaso_test
