#pragma once
// The manuscript pre-roll of the running program: rolls loaded from files
// through the open dialog, keys in the editors, and the captions that left
// for member 1.
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/forms/forms.h"
#include "preroll/genkou_mae.h"
#include "tests/main_window/typist_input_support.h"

namespace hanaso_test {

class ManuscriptFixture : public TeamTypistFixture {
protected:
  static constexpr int kRowHeight = 16;

  void SetUp() override {
    TeamTypistFixture::SetUp();
    g = Fgenkou_mae;
    for (const TFgenkou_mae::Roll& r : g->Rolls) SetRows(*r.Above, 5);
    g->RefreshRolls();
    lan.ClearSent();
  }

  // The view shows this many whole rows.
  static void SetRows(forms::Memo& view, int rows) {
    gfx::Font font = view.Font();
    font.SetHeight(kRowHeight);
    view.SetFont(font);
    view.SetHeight(rows * kRowHeight);
  }

  // Loads lines into a roll through its load button and the open dialog.
  void Load(forms::Button* button, const std::vector<std::string>& lines, const std::string& name = "roll.txt") {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    WriteFile(name, bytes);
    dialogs.Answers.push_back("ok:" + FolderSj() + name);
    ClickAndRead(button);
  }
  // A load button's click, and the file it picked read off the loop.
  void ClickAndRead(forms::Button* button) {
    button->Click();
    ASSERT_TRUE(loop.RunUntil([this] { return !PickedFileInFlight(*g); }));
  }
  void LoadA(const std::vector<std::string>& lines) { Load(g->Button36, lines); }
  // Lines "L1" to "Ln".
  static std::vector<std::string> Numbered(int n, const std::string& prefix = "L") {
    std::vector<std::string> lines;
    for (int k = 1; k <= n; ++k) lines.push_back(prefix + std::to_string(k));
    return lines;
  }

  void Key(int roll, uint16_t key) { forms::AsUser(*g->Rolls[static_cast<size_t>(roll)].Current).KeyDown(key); }
  int Line(int roll) const { return talk2e->ManuscriptLines[static_cast<size_t>(roll)]; }
  std::string Editor(int roll) const { return g->Rolls[static_cast<size_t>(roll)].Current->Text(); }
  // The last row of the upper view and the first visible row of the lower view.
  std::string UpperLast(int roll) const {
    const forms::Memo& above = *g->Rolls[static_cast<size_t>(roll)].Above;
    return above.Lines()[above.TopLine() + above.VisibleLines() - 1];
  }
  std::string LowerFirst(int roll) const {
    const forms::Memo& below = *g->Rolls[static_cast<size_t>(roll)].Below;
    return below.Lines()[below.TopLine()];
  }
  // Captions that left for member 1 since the last ClearSent.
  std::vector<std::string> Captions() const { return DisplayLinesSent(); }

  TFgenkou_mae* g = nullptr;
};

}  // namespace hanaso_test
