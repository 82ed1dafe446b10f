#pragma once
// The format designer of a started program with layout files in its program
// folder: files written from lines, read and saved through the designer's
// buttons with the shared dialogs answered, and what a read may change taken
// whole, to tell a refused file from an applied one.
#include <string>
#include <tuple>
#include <vector>

#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "platform/text/cp932.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {

class FixedFormLayoutFixture : public AppFixture {
protected:
  void SetUp() override { Start(); }

  static TFtabletennis2& Designer() { return *Ftabletennis2; }

  // A layout file of these (CP932) lines, each followed by the line end.
  void WriteLayout(const std::string& utf8Name, const std::vector<std::string>& lines,
                   const std::string& lineEnd = "\r\n") const {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + lineEnd;
    WriteFile(utf8Name, bytes);
  }
  std::string InFolder(const std::string& utf8Name) const { return FolderSj() + text::FromUtf8(utf8Name); }
  // "読込" with the open dialog answered by the file.
  void Read(const std::string& utf8Name) { Press(*Designer().Button63, "ok:" + InFolder(utf8Name)); }
  // "保存" with the save dialog answered by the file.
  void Save(const std::string& utf8Name) { Press(*Designer().Button62, "ok:" + InFolder(utf8Name)); }
  void Press(forms::Button& button, const std::string& answer) {
    dialogs.Answers.push_back(answer);
    button.Click();
  }

  // Every text a layout file holds, in the designer's own order of fields.
  static std::vector<std::string> FieldTexts() {
    const TFtabletennis2& d = Designer();
    std::vector<std::string> texts;
    for (const forms::Edit* field : {d.Edit92, d.Edit48, d.Edit49, d.Edit87, d.Edit88, d.Edit1, d.Edit2})
      texts.push_back(field->Text());
    for (int n = 1; n <= kFrameCount; ++n) {
      const FrameFields& f = d.FieldsOf(n);
      for (const forms::Edit* field : {f.X, f.Y, f.Size, f.Width}) texts.push_back(field->Text());
    }
    return texts;
  }
  // Left, top, font size and width of every frame edit.
  static std::vector<std::tuple<int, int, int, int>> FrameBoxes() {
    std::vector<std::tuple<int, int, int, int>> boxes;
    for (int n = 1; n <= kFrameCount; ++n) {
      const forms::Edit& box = Ftabletennis1->FrameEdit(n);
      boxes.emplace_back(box.Left(), box.Top(), box.Font().Size, box.Width());
    }
    return boxes;
  }
  int MessageBoxes() const {
    int count = 0;
    for (const auto& record : dialogs.Records) count += record.Kind == "message";
    return count;
  }
};

}  // namespace hanaso_test
