/*
 * Exercises a memo window of nine rows, each a text field with a check box, through its buttons,
 * its file format, its layout and its focus. Saving writes the nine texts and then the nine flags
 * as eighteen lines, and loading accepts exactly that shape. The file helpers queue a dialog
 * answer and then click, so the answer is waiting when the dialog opens. Some tests act through
 * the main window, whose options and settings also affect the memo's rows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/settings_text.h"
#include "input/fkey_memo_9i.h"
#include "main_window/talk2e.h"
#include "tests/main_window/typist_input_support.h"

namespace {

using hanaso_test::Sj;
using hanaso_test::TypistFixture;

class FkeyMemoTest : public TypistFixture {
protected:
  static TFfkey_memo_9i& Memo() { return *Ffkey_memo_9i; }

  std::string MemoPath() const { return FolderSj() + Sj(u8"Fキーメモ.txt"); }
  // Reads in binary mode so that the CR LF pairs reach the comparisons unchanged. The path is
  // built from UTF-8 here, while MemoPath gives the dialog the same name in the program's own
  // encoding. A missing file yields an empty string.
  std::string ReadMemoFile() const {
    std::ifstream in(FolderPath() / std::filesystem::u8path(u8"Fキーメモ.txt"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // The answer must be queued before the click, since the click runs the file dialog that consumes
  // it. Load follows the same order.
  void Save(const std::string& path) {
    dialogs.Answers.push_back("ok:" + path);
    Memo().Button1->Click();
  }
  void Load(const std::string& path) {
    dialogs.Answers.push_back("ok:" + path);
    Memo().Button2->Click();
  }
  // Ticks rows 1, 3, 5, 7 and 9 whatever the suffix, so a flag that slipped by one row would show.
  void FillRows(const std::string& suffix) {
    for (int row = 0; row < 9; ++row) {
      Memo().RowTexts()[static_cast<size_t>(row)]->SetText(Sj(u8"行") + std::to_string(row + 1) + suffix);
      Memo().RowBoxes()[static_cast<size_t>(row)]->SetChecked(row % 2 == 0);
    }
  }
  // Flattens texts and ticks into one string, such as "行1+|行2-|", so that a single comparison
  // covers the state of all nine rows.
  std::string Rows() const {
    std::string all;
    for (int row = 0; row < 9; ++row)
      all += Memo().RowTexts()[static_cast<size_t>(row)]->Text() +
             (Memo().RowBoxes()[static_cast<size_t>(row)]->Checked() ? "+" : "-") + "|";
    return all;
  }
  // Eighteen lines: nine texts and nine flags.
  static std::string MemoFile(const std::string& flag = Sj(u8"チェック")) {
    std::string file;
    for (int row = 1; row <= 9; ++row) file += "t" + std::to_string(row) + "\r\n";
    // Only the first row takes the given flag; the other eight are unticked.
    for (int row = 1; row <= 9; ++row) file += (row == 1 ? flag : Sj(u8"なし")) + "\r\n";
    return file;
  }
};

TEST_F(FkeyMemoTest, SaveAndLoadRoundTripNineRowsThroughEighteenLines) {
  FillRows("");
  Memo().Edit62->SetVisible(false);  // a row hidden by another key's function is saved as well
  Memo().CheckBox8->SetVisible(false);
  Save(MemoPath());
  const std::string file = ReadMemoFile();
  EXPECT_TRUE(file.starts_with(Sj(u8"行1\r\n行2\r\n"))) << text::ToUtf8(file);
  // These are the flags of rows 7, 8 and 9, which places the flags after the texts and in row
  // order.
  EXPECT_TRUE(file.ends_with(Sj(u8"チェック\r\nなし\r\nチェック\r\n"))) << text::ToUtf8(file);
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 18);
  EXPECT_EQ(Memo().Label164->Caption(), Sj(u8"Fキーメモ.txt"));
  EXPECT_EQ(Memo().Label164->Font().Color, gfx::kRed);

  const std::string saved = Rows();
  // Both texts and ticks must differ from the saved state before loading. FillRows changes only
  // the texts, as its ticks are the same on each call, so the boxes are cleared separately.
  FillRows("x");
  for (forms::CheckBox* box : Memo().RowBoxes()) box->SetChecked(false);
  Load(MemoPath());
  EXPECT_EQ(Rows(), saved);
  EXPECT_EQ(Memo().Label164->Font().Color, gfx::kBlue);
}

TEST_F(FkeyMemoTest, AFileOfAnyOtherLineCountIsRefusedAndChangesNothing) {
  const std::string lines18 = MemoFile();
  const std::string seventeen = lines18.substr(0, lines18.rfind("\r\n", lines18.size() - 3) + 2);
  // The second and third cases both have nineteen lines; an empty extra line counts like any
  // other.
  const std::string cases[] = {seventeen, lines18 + "extra\r\n", lines18 + "\r\n"};
  FillRows("");
  const std::string rows = Rows();
  const std::string label = Memo().Label164->Caption();
  for (const std::string& file : cases) {
    WriteFile("bad.txt", file);
    // Cleared so that the load's file dialog is record 0 and the error message is record 1.
    dialogs.Records.clear();
    Load(FolderSj() + "bad.txt");
    ASSERT_EQ(dialogs.Records.size(), 2u);
    EXPECT_EQ(dialogs.Records[1].Text,
              Sj(u8"読み込んだファイルの行数が18行ではありません。\nＦキーメモのファィルは18行固定です。"));
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(Memo().Label164->Caption(), label);
  }
}

TEST_F(FkeyMemoTest, OnlyTheExactFlagTicksARow) {
  // The first case leaves the box ticked, so the second also shows that an unrecognised flag, here
  // one with a trailing space, clears it. The file itself is still accepted, as the text of row 1
  // proves.
  for (auto [flag, ticked] : {std::pair{Sj(u8"チェック"), true}, std::pair{Sj(u8"チェック "), false},
                              std::pair{Sj(u8"あり"), false}}) {
    WriteFile("flag.txt", MemoFile(flag));
    Load(FolderSj() + "flag.txt");
    EXPECT_EQ(Memo().Edit45->Text(), "t1");
    EXPECT_EQ(Memo().CheckBox1->Checked(), ticked) << text::ToUtf8(flag);
  }
}

TEST_F(FkeyMemoTest, FailedOrCancelledFilesChangeNothing) {
  FillRows("");
  const std::string rows = Rows();
  const std::string label = Memo().Label164->Caption();
  // The count is taken once, so the failed save brings it to one more and the failed load to two
  // more. The cancelled dialog at the end is no failure and only has to leave rows and label
  // alone.
  const int exceptions = app->ExceptionCount();
  Save(FolderSj() + "missing/folder/Memo().txt");
  EXPECT_EQ(app->ExceptionCount(), exceptions + 1) << "the failure is reported";
  EXPECT_EQ(Memo().Label164->Caption(), label);
  Load(FolderSj() + "absent.txt");
  EXPECT_EQ(app->ExceptionCount(), exceptions + 2);
  dialogs.Answers.push_back("cancel");
  Memo().Button2->Click();
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(Memo().Label164->Caption(), label);
}

// The font is set directly on the first field and the dialog is cancelled, so the new layout can
// only come from that field's font. Row height is the font height plus 8, and rows follow each
// other with a gap of 4.
TEST_F(FkeyMemoTest, LayoutFollowsTheFontOfRowOne) {
  gfx::Font font = Memo().Edit45->Font();
  font.Size = 20;
  Memo().Edit45->SetFont(font);
  dialogs.Answers.push_back("cancel");
  Memo().Button3->Click();  // a cancelled font dialog still lays the rows out
  const int h = Memo().Edit45->Height();
  EXPECT_EQ(h, font.Height() + 8);
  const auto rows = Memo().RowTexts();
  for (size_t row = 1; row < 8; ++row) {
    EXPECT_EQ(rows[row]->Top(), rows[row - 1]->Top() + h + 4) << row;
    EXPECT_EQ(rows[row]->Font().Size, 20);
    EXPECT_EQ(Memo().RowBoxes()[row]->Top(), rows[row]->Top());
    EXPECT_EQ(Memo().KeyLabels[row]->Top(), rows[row]->Top());
  }
  // Here the gap is 38 instead of 4, and it makes room for the label at h + 4 and LabelF10 at h +
  // 21 below the top of Edit62.
  EXPECT_EQ(Memo().Edit65->Top(), Memo().Edit62->Top() + h + 38);
  EXPECT_EQ(Memo().Label164->Top(), Memo().Edit62->Top() + h + 4);
  EXPECT_EQ(Memo().LabelF10->Top(), Memo().Label164->Top() + 17);
  EXPECT_EQ(Memo().Button1->Top(), Memo().LabelF10->Top() - 4);
  EXPECT_EQ(Memo().LabelF12->Top(), Memo().Edit65->Top() + h + 4);
  EXPECT_EQ(Memo().Label4->Top(), Memo().Edit65->Top());
}

TEST_F(FkeyMemoTest, ResizeWidensTheFieldsAndRestoresAMinimisedWindow) {
  talk2e->CheckBox115->SetChecked(true);
  Memo().SetWindowState(forms::WindowState::Minimized);
  Memo().SetBounds(10, 10, 400, 300);
  // The fields end up 45 pixels narrower than the 400 given to the window.
  for (forms::Edit* field : Memo().RowTexts()) EXPECT_EQ(field->Width(), 355);
  EXPECT_EQ(Memo().WindowState(), forms::WindowState::Normal);
}

TEST_F(FkeyMemoTest, ActivationFocusesTheFirstShownRow) {
  Memo().Show();
  EXPECT_TRUE(Memo().Edit45->Focused());
  // Focus is moved to the main window and the two windows are activated in turn, so that the memo
  // receives a fresh activation with the option already ticked.
  talk2e->RichEdit1->SetFocus();
  talk2e->CheckBox58->SetChecked(true);
  forms::AsUser(*talk2e).ActivateWindow();
  forms::AsUser(Memo()).ActivateWindow();
  EXPECT_TRUE(Memo().Edit56->Focused()) << "row 1 gives way to the reading note";
}

TEST_F(FkeyMemoTest, AFontKeyOrTheResetLaysTheRowsOutAgain) {
  const auto rowStep = [] { return Memo().Edit56->Top() - Memo().Edit45->Top(); };
  for (const char8_t* key : {u8"00931:20:c", u8"00934:Sans:c", u8"00935:255:c"}) {
    SCOPED_TRACE(reinterpret_cast<const char*>(key));
    // Moves the row out of place, so the expected step can only return if applying the key lays
    // the rows out again.
    Memo().Edit56->SetTop(0);
    talk2e->Memo5->Lines().Assign({SettingsHeader(), Sj(key)});
    talk2e->ApplySettingsLines();
    EXPECT_EQ(Memo().Edit56->Font(), Memo().Edit45->Font());
    EXPECT_EQ(rowStep(), Memo().Edit45->Font().Height() + 8 + 4);
  }
  // The size set by the first key survives the two later ones, which leaves a value other than the
  // default for the reset to undo.
  EXPECT_EQ(Memo().Edit45->Font().Size, 20);
  talk2e->ResetToDefaults();
  EXPECT_EQ(Memo().Edit57->Font().Size, 9);
  EXPECT_EQ(rowStep(), gfx::Font{}.Height() + 8 + 4);
}

}  // namespace
