// The fixed-form page roll: opening from the main window, the page
// operations, and ".sl1" files loaded and saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/forms/as_user.h"
#include "slide_player/slide_roll_files.h"
#include "tests/fixed_slides/fixed_form_fixture.h"

namespace {

using hanaso_test::Sj;

class FixedFormRollTest : public hanaso_test::FixedFormFixture {
protected:
  // Page 1 and a line after it (of no page) that takes the roll's file to bytes.
  std::vector<std::string> OnePageRollOfBytes(size_t bytes) const {
    std::vector<std::string> roll = NumberedRoll(1);
    // The 2 is the CR LF that ends the added line itself. bytes must be at least the size of page
    // 1 plus 2, or the unsigned subtraction wraps round to a huge length.
    roll.push_back(std::string(bytes - Crlf(roll).size() - 2, 't'));
    return roll;
  }
};

TEST_F(FixedFormRollTest, NewWindowHasNoPageAndNextPageSaysSo) {
  EXPECT_EQ(PageLabel(), "0/0");
  EXPECT_EQ(PageBox(), "0");
  Window().Button4->Click();
  EXPECT_EQ(LogCount(u8"最後のページです。"), 1);
  EXPECT_EQ(PageLabel(), "0/0");
  EXPECT_TRUE(Roll().empty());
}

// The first opening starts an empty roll with the template page; opening
// again shows the roll as it stands and adds nothing that a save would keep.
TEST_F(FixedFormRollTest, OpeningFromMainWindowAddsAPageOnlyToAnEmptyRoll) {
  talk2e->Button43->Click();
  talk2e->Button43->Click();
  EXPECT_EQ(PageLabel(), "1/1");
  // 31 lines are a single page, so the second click has not added another template.
  EXPECT_EQ(Roll().size(), 31u);
  EXPECT_EQ(PageBuffer(), RollPage(0));

  LoadRoll(NumberedRoll(3));
  // Setting the page box is itself the page change; no button has to follow.
  Window().Edit2->SetText("2");
  const std::vector<std::string> before = Roll();
  talk2e->Button43->Click();
  EXPECT_EQ(PageLabel(), "2/3");
  EXPECT_EQ(Roll(), before);
  EXPECT_EQ(Title(), "P2");
}

TEST_F(FixedFormRollTest, DeletingTheLastOfThreePagesShowsTheNewLastPage) {
  LoadRoll(NumberedRoll(3));
  Window().Edit2->SetText("3");
  Window().Button9->Click();
  EXPECT_EQ(PageLabel(), "2/2");
  EXPECT_EQ(PageBuffer().size(), 31u);
  // RollPage(1) is page 2: the buffer must be refilled from the roll, or the deleted page's lines
  // could be stored back later.
  EXPECT_EQ(PageBuffer(), RollPage(1));
  EXPECT_EQ(Title(), "P2");
  EXPECT_EQ(Frame(2), "m2");
}

TEST_F(FixedFormRollTest, DeletingAMiddlePageShowsTheOneThatMovedIntoItsPlace) {
  LoadRoll(NumberedRoll(3));
  Window().Edit2->SetText("2");
  Window().Button9->Click();
  EXPECT_EQ(PageLabel(), "2/2");
  EXPECT_EQ(Title(), "P3");
  std::vector<std::string> expected = NumberedRoll(3);
  expected.erase(expected.begin() + 31, expected.begin() + 62);
  EXPECT_EQ(Roll(), expected);
}

TEST_F(FixedFormRollTest, TheOnlyPageIsNotDeleted) {
  LoadRoll(NumberedRoll(1));
  Window().Button9->Click();
  EXPECT_EQ(LogCount(u8"最後の１枚です。削除できません。"), 1);
  EXPECT_EQ(Roll(), NumberedRoll(1));
  EXPECT_EQ(PageLabel(), "1/1");
}

TEST_F(FixedFormRollTest, APageBoxThatIsNoNumberDeletesNothing) {
  LoadRoll(NumberedRoll(3));
  Window().Edit2->SetText("2");
  Window().Edit2->SetText("x");
  // Counted after the box has taken "x", so the difference of one below belongs to the delete
  // click alone.
  const int shown = forms::App()->ExceptionCount();
  Window().Button9->Click();
  EXPECT_EQ(forms::App()->ExceptionCount(), shown + 1);
  EXPECT_EQ(dialogs.Records.back().Text, Sj(u8"'x' は整数ではありません."));
  EXPECT_EQ(Roll(), NumberedRoll(3));
  // The buffer still holds page 2, the last page the box named with a valid number.
  EXPECT_EQ(PageBuffer(), RollPage(1));
}

TEST_F(FixedFormRollTest, NextAndPreviousWithANonNumberChangeNothing) {
  LoadRoll(NumberedRoll(2));
  Window().Edit2->SetText("abc");
  for (forms::Button* step : {Window().Button4, Window().Button5}) step->Click();
  // The buttons do not write a number back over what was typed, and the zero-based index stays on
  // page 1.
  EXPECT_EQ(PageBox(), "abc");
  EXPECT_EQ(Window().CurrentPageIndex, 0);
  EXPECT_EQ(Title(), "P1");
}

TEST_F(FixedFormRollTest, NextAndPreviousStepThroughTheRollAndStopAtItsEnds) {
  LoadRoll(NumberedRoll(2));
  Window().Button4->Click();
  EXPECT_EQ(Title(), "P2");
  // Already on page 2 of 2, so this click only logs the notice; likewise the second click on
  // Button5 below, on page 1.
  Window().Button4->Click();
  EXPECT_EQ(LogCount(u8"最後のページです。"), 1);
  EXPECT_EQ(PageLabel(), "2/2");
  Window().Button5->Click();
  Window().Button5->Click();
  EXPECT_EQ(LogCount(u8"先頭のページです。"), 1);
  EXPECT_EQ(PageLabel(), "1/2");
  EXPECT_EQ(Title(), "P1");
}

TEST_F(FixedFormRollTest, InsertOnPageTwoPutsTheTemplateBeforeIt) {
  LoadRoll(NumberedRoll(3));
  Window().Edit2->SetText("2");
  Window().Button8->Click();
  EXPECT_EQ(PageLabel(), "2/4");
  EXPECT_EQ(RollPage(1), TemplatePage());
  const std::vector<std::string> file = NumberedRoll(3);
  EXPECT_EQ(RollPage(2), std::vector<std::string>(file.begin() + 31, file.begin() + 62));
  EXPECT_EQ(PageBuffer(), TemplatePage());
  EXPECT_EQ(Frame(2), Sj(u8"２"));
}

TEST_F(FixedFormRollTest, InsertOnAnEmptyRollMakesPageOne) {
  Window().Button8->Click();
  EXPECT_EQ(PageLabel(), "1/1");
  EXPECT_EQ(PageBuffer(), RollPage(0));
}

// With CheckBox1 ticked the copies of pages 1 and 3 collect in Memo4, and with CheckBox2 ticked
// they go after page 5. The roll grows to 5 + 2 = 7 pages, and page 6, the copy of page 1, is
// shown.
TEST_F(FixedFormRollTest, ContinuedCopiesPastedAtTheEndShowTheFirstPastedPage) {
  LoadRoll(NumberedRoll(5));
  Window().CheckBox1->SetChecked(true);
  Window().Button10->Click();
  Window().Edit2->SetText("3");
  Window().Button10->Click();
  Window().CheckBox2->SetChecked(true);
  Window().Button12->Click();
  EXPECT_EQ(PageLabel(), "6/7");
  EXPECT_EQ(Title(), "P1");
  EXPECT_EQ(RollPage(6), RollPage(2));
  // Two pages of 31 lines: pasting leaves the copy buffer filled, so the same pages can be pasted
  // again.
  EXPECT_EQ(Window().Memo4->Lines().Count(), 62);
}

TEST_F(FixedFormRollTest, CopyWithoutContinuationReplacesTheCopyBuffer) {
  LoadRoll(NumberedRoll(3));
  Window().Button10->Click();
  Window().Edit2->SetText("2");
  Window().Button10->Click();
  EXPECT_EQ(Window().Memo4->Lines().Lines(), RollPage(1));
}

TEST_F(FixedFormRollTest, PasteInPlaceInsertsBeforeTheCurrentPageAndShowsIt) {
  LoadRoll(NumberedRoll(3));
  Window().Button10->Click();
  Window().Edit2->SetText("3");
  Window().Button12->Click();
  EXPECT_EQ(PageLabel(), "3/4");
  EXPECT_EQ(Title(), "P1");
  EXPECT_EQ(RollPage(2), RollPage(0));
  EXPECT_EQ(RollPage(3)[0], NumberedRoll(3)[62]);
  EXPECT_EQ(PageBuffer(), RollPage(2));
}

TEST_F(FixedFormRollTest, PasteWithAnEmptyCopyBufferDoesNothing) {
  LoadRoll(NumberedRoll(2));
  Window().Button12->Click();
  EXPECT_EQ(Roll(), NumberedRoll(2));
}

TEST_F(FixedFormRollTest, AddedPagesStoreTheEditsOfThePageLeft) {
  LoadRoll(NumberedRoll(1));
  Window().FrameEdit(5).SetText("edited");
  Window().Button13->Click();
  EXPECT_EQ(PageLabel(), "2/2");
  EXPECT_EQ(RollPage(1), TemplatePage());
  EXPECT_EQ(RollPage(0)[5].substr(0, 7), "edited,");
}

TEST_F(FixedFormRollTest, EmptyingTheFramesStoresNothing) {
  LoadRoll(NumberedRoll(1));
  Window().Button14->Click();
  for (int n = 1; n <= kFrameCount; ++n) EXPECT_EQ(Frame(n), "") << n;
  // The roll still has its texts although the frames show none; only a later step that stores the
  // page would carry the empty frames over.
  EXPECT_EQ(Roll(), NumberedRoll(1));
}

TEST_F(FixedFormRollTest, ResetGivesAOnePageTemplateRoll) {
  LoadRoll(NumberedRoll(3));
  Window().Edit2->SetText("3");
  Window().Button7->Click();
  EXPECT_EQ(Roll(), TemplatePage());
  EXPECT_EQ(PageBuffer(), TemplatePage());
  EXPECT_EQ(PageLabel(), "1/1");
  EXPECT_EQ(Window().Label1->Caption(), Sj(u8"初期化"));
}

TEST_F(FixedFormRollTest, LoadingWhilePageThreeOfAnotherRollIsCurrentKeepsTheFileAsRead) {
  talk2e->Button43->Click();
  talk2e->Button43->Click();
  talk2e->Button43->Click();
  // An edit still waiting in the frames: if loading stored it after the roll was replaced, it
  // would overwrite frame 2 of the new file's page.
  Window().FrameEdit(2).SetText("not for the new roll");
  // Pages 1 and 3 of the file compose to something else: a colour of their own on frame 2.
  std::vector<std::string> file = NumberedRoll(3);
  file[2] = "m1,56,152,9,255,,,,,,x";
  file[62 + 2] = "m3,56,152,9,255,,,,,,x";
  LoadRoll(file, "other.sl1");
  EXPECT_EQ(Roll(), file);
  EXPECT_EQ(PageLabel(), "1/3");
  EXPECT_EQ(Title(), "P1");
  EXPECT_EQ(Window().Label1->Caption(), "other.sl1");
}

TEST_F(FixedFormRollTest, UnreadableOrCancelledLoadKeepsTheOpenRoll) {
  LoadRoll(NumberedRoll(2));
  Window().Edit2->SetText("2");
  struct Case {
    const char* name;
    std::string answer;
  };
  // A path that exists but cannot be read as a file, unlike the missing one.
  std::filesystem::create_directory(FolderPath() / "folder.sl1");
  for (const Case& c : {Case{"missing", "ok:" + FolderSj() + "missing.sl1"},
                        Case{"folder", "ok:" + FolderSj() + "folder.sl1"}, Case{"cancelled", "cancel"}}) {
    dialogs.Answers = {c.answer};
    ClickLoadAndRead();
    EXPECT_EQ(Roll(), NumberedRoll(2)) << c.name;
    EXPECT_EQ(PageBuffer(), RollPage(1)) << c.name;
    EXPECT_EQ(PageLabel(), "2/2") << c.name;
    EXPECT_EQ(Window().Label1->Caption(), "roll.sl1") << c.name;
  }
  // One notice each for the missing file and the folder; cancelling is no failure and logs
  // nothing.
  EXPECT_EQ(LogCount(u8"前ロールを読み込めませんでした"), 2);
}

// A roll file is read off the loop, so that the loop goes on serving (a close
// request among it) however long the file: the click returns with the open
// roll as it was, which the file's pages replace once read.
TEST_F(FixedFormRollTest, ARollIsReadOffTheLoop) {
  LoadRoll(NumberedRoll(2));
  WriteFile("next.sl1", Crlf(NumberedRoll(3)));
  dialogs.Answers = {"ok:" + FolderSj() + "next.sl1"};
  Window().Button3->Click();
  // Checked before the loop runs again, while the file is still in flight; the roll and its label
  // change together only once the loop has taken the result.
  EXPECT_EQ(Roll(), NumberedRoll(2));
  EXPECT_EQ(Window().Label1->Caption(), "roll.sl1");
  ASSERT_TRUE(loop.RunUntil([this] { return !PickedFileInFlight(Window()); }));
  EXPECT_EQ(Roll(), NumberedRoll(3));
  EXPECT_EQ(PageLabel(), "1/3");
  EXPECT_EQ(Window().Label1->Caption(), "next.sl1");
}

TEST_F(FixedFormRollTest, AFortyLineFileIsOnePageAndItsTailIsSavedAgain) {
  std::vector<std::string> file = NumberedRoll(1);
  for (int i = 31; i < 40; ++i) file.push_back("tail " + std::to_string(i));
  LoadRoll(file);
  EXPECT_EQ(PageLabel(), "1/1");
  EXPECT_EQ(SaveRoll(), Crlf(file));
  EXPECT_EQ(Window().Label1->Caption(), "saved.sl1");
}

TEST_F(FixedFormRollTest, PagesAddedToARollWithATailStayWholeBeforeIt) {
  std::vector<std::string> file = NumberedRoll(1);
  for (int i = 31; i < 40; ++i) file.push_back("tail " + std::to_string(i));
  LoadRoll(file);
  Window().Button13->Click();
  EXPECT_EQ(PageLabel(), "2/2");
  EXPECT_EQ(RollPage(1), TemplatePage());
  EXPECT_EQ(Roll().back(), "tail 39");
}

TEST_F(FixedFormRollTest, SavingAnEmptyRollMakesTheFramesItsOnlyPage) {
  const std::string saved = SaveRoll();
  EXPECT_EQ(Roll().size(), 31u);
  EXPECT_EQ(saved, Crlf(Roll()));
  // The full-width digit takes two bytes in the roll's encoding, so with the comma the field is
  // three bytes long.
  EXPECT_EQ(Roll()[1].substr(0, 3), Sj(u8"１") + ",");
}

TEST_F(FixedFormRollTest, ACancelledSaveStillStoresThePage) {
  LoadRoll(NumberedRoll(2));
  Window().FrameEdit(4).SetText("kept");
  dialogs.Answers = {"cancel"};
  Window().Button6->Click();
  // The page is stored from the frames before the dialog is answered, so cancelling gives up the
  // file but not the edit.
  EXPECT_EQ(Roll()[4].substr(0, 5), "kept,");
  EXPECT_EQ(Window().Label1->Caption(), "roll.sl1");
}

TEST_F(FixedFormRollTest, AFailedSaveLeavesTheFileLabel) {
  LoadRoll(NumberedRoll(1));
  dialogs.Answers = {"ok:" + FolderSj() + "no such folder/x.sl1"};
  Window().Button6->Click();
  // The label names the file the roll was last loaded from or saved to, so it may change only
  // after a write that succeeded.
  EXPECT_EQ(Window().Label1->Caption(), "roll.sl1");
  EXPECT_TRUE(LogContains(u8"保存できませんでした"));
}

TEST_F(FixedFormRollTest, ThousandsOfPagesSaveAndOpenAgain) {
  LoadRoll(NumberedRoll(2000));
  EXPECT_EQ(PageLabel(), "1/2000");
  Window().Button13->Click();
  EXPECT_EQ(PageLabel(), "2001/2001");
  // 2001 pages are 62031 lines, still below the line limit, so the roll can be loaded again.
  const std::string saved = SaveRoll();
  LoadRollFile("saved.sl1");
  EXPECT_EQ(PageLabel(), "1/2001");
  EXPECT_EQ(Crlf(Roll()), saved);
  EXPECT_EQ(RollPage(2000), TemplatePage());
}

// Every step that adds pages refuses, saying where the limit is, when the
// roll would outgrow what a load takes; the roll at the limit saves and opens.
TEST_F(FixedFormRollTest, ARollAtItsLimitTakesNoMorePagesAndOpensAgainOnceSaved) {
  // The smallest page added below, the copied page 1, passes the limit by a byte.
  const size_t pageBytes = Crlf(NumberedRoll(1)).size();
  // The template page must be larger than the copied page; otherwise adding or inserting it could
  // still fit and those two cases would prove nothing.
  ASSERT_LT(pageBytes, Crlf(TemplatePage()).size());
  // With limit L and a page of p bytes the roll is L - p + 1 bytes: valid as it stands, but one
  // more copied page makes L + 1.
  const std::vector<std::string> file = OnePageRollOfBytes(kMaxFixedRollFileBytes - pageBytes + 1);
  LoadRoll(file);
  ASSERT_EQ(PageLabel(), "1/1");
  Window().Button10->Click();  // the page into the copy buffer, to paste
  const std::vector<std::pair<const char*, forms::Button*>> adds = {
      {"add", Window().Button13}, {"insert", Window().Button8}, {"paste", Window().Button12}};
  for (const auto& [name, button] : adds) {
    button->Click();
    EXPECT_EQ(Roll(), file) << name;
    EXPECT_EQ(PageLabel(), "1/1") << name;
    EXPECT_EQ(PageBuffer(), RollPage(0)) << name;
  }
  EXPECT_EQ(LogCount(u8"定型スライド前ロールは８ＭＢまでです。ページを追加しません。"), 3);

  EXPECT_EQ(SaveRoll(), Crlf(file));
  LoadRollFile("saved.sl1");
  EXPECT_EQ(Window().Label1->Caption(), "saved.sl1");
  EXPECT_EQ(Roll(), file);
}

// Short pages reach the roll's line limit long before its bytes: the last
// whole page under the limit is the last one added, the roll saved then opens
// again, and a longer file is refused naming the lines.
TEST_F(FixedFormRollTest, ARollAtItsLineLimitTakesNoMorePagesAndALongerFileNamesTheLines) {
  std::vector<std::string> file;
  // With a limit of 200000 lines the division gives 6451 pages, or 199981 lines. One more page
  // would make 200012, which the assertion after the loop confirms is too many.
  for (int page = 0; page < kMaxFixedRollLines / 31; ++page) {
    file.push_back("-p");
    file.resize(file.size() + 30, "x");
  }
  ASSERT_GT(file.size() + 31, static_cast<size_t>(kMaxFixedRollLines));
  LoadRoll(file);
  const std::string pages = "1/" + std::to_string(kMaxFixedRollLines / 31);
  ASSERT_EQ(PageLabel(), pages);
  Window().Button10->Click();  // the page into the copy buffer, to paste
  for (forms::Button* add : {Window().Button13, Window().Button8, Window().Button12}) {
    add->Click();
    EXPECT_EQ(Roll().size(), file.size()) << add->Name();
    EXPECT_EQ(PageLabel(), pages) << add->Name();
  }
  EXPECT_EQ(LogCount(u8"定型スライド前ロールは200000行までです。ページを追加しません。"), 3);

  // The clicks above were checked by line count only, so the roll as it now stands is what the
  // saved file has to match.
  const std::vector<std::string> kept = Roll();
  EXPECT_EQ(SaveRoll(), Crlf(kept));
  LoadRollFile("saved.sl1");
  EXPECT_EQ(Window().Label1->Caption(), "saved.sl1");
  EXPECT_EQ(Roll(), kept);

  // One line past the limit, yet far below the byte limit, so the refusal must name the lines and
  // never the megabytes.
  file.resize(static_cast<size_t>(kMaxFixedRollLines) + 1, "x");
  WriteFile("long.sl1", Crlf(file));
  LoadRollFile("long.sl1");
  EXPECT_EQ(Window().Label1->Caption(), "saved.sl1");
  EXPECT_EQ(LogCount(u8"定型スライド前ロールが大きすぎるので読み込みません（200000行まで）："), 1);
  EXPECT_EQ(LogCount(u8"８ＭＢ"), 0);
}

TEST_F(FixedFormRollTest, ARollThatFrameTextsTookPastTheLimitIsNotSaved) {
  // Exactly at the limit, which still loads: the bound is inclusive.
  const std::vector<std::string> file = OnePageRollOfBytes(kMaxFixedRollFileBytes);
  LoadRoll(file);
  // Nine bytes longer than "m1", enough to take a roll with no room left over the limit when the
  // page is stored.
  Window().FrameEdit(2).SetText("m1 and more");
  dialogs.Answers = {"ok:" + FolderSj() + "saved.sl1"};
  Window().Button6->Click();
  EXPECT_EQ(LogCount(u8"定型スライド前ロールは８ＭＢまでです。保存しません。ページを減らしてください。"), 1);
  EXPECT_FALSE(std::filesystem::exists(FolderPath() / "saved.sl1"));
  EXPECT_EQ(dialogs.Answers.size(), 1u);  // no dialog was shown
  // The refused save has still stored the frame text in the roll, so the edit is not lost.
  EXPECT_EQ(Roll()[2].substr(0, 12), "m1 and more,");
  EXPECT_EQ(Window().Label1->Caption(), "roll.sl1");
}

TEST_F(FixedFormRollTest, ARollFileAboveTheLimitIsRefusedAndTheOpenRollStays) {
  LoadRoll(NumberedRoll(2));
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Lines ended by LF alone take more once saved with CR LF: measured as saved.
  const std::string lfOnly = std::string((kMaxFixedRollFileBytes - 2) / 2, 'x') + "\n" +
                             std::string((kMaxFixedRollFileBytes - 2) / 2, 'x') + "\n";
  // For a limit L, the LF file is two lines of (L - 2) / 2 bytes plus one break byte each, L bytes
  // on disk. Saved with CR LF it would be L + 2, so it passes the size check and is refused only
  // once read.
  for (const Case& c : {Case{"larger file", Crlf(OnePageRollOfBytes(kMaxFixedRollFileBytes + 1))},
                        Case{"LF line breaks", lfOnly}}) {
    WriteFile("big.sl1", c.bytes);
    LoadRollFile("big.sl1");
    EXPECT_EQ(Roll(), NumberedRoll(2)) << c.name;
    EXPECT_EQ(Window().Label1->Caption(), "roll.sl1") << c.name;
  }
  // The larger file is refused by its size before it is read.
  const auto digits = [](size_t n) {
    const std::string s = std::to_string(n);
    // Copies the ASCII digits one by one into char8_t, to join them with the u8 message text.
    return std::u8string(s.begin(), s.end());
  };
  EXPECT_EQ(LogCount(u8"定型スライド前ロールが大きすぎるので読み込みません（" + digits(kMaxFixedRollFileBytes + 1) +
                     u8"バイト、" + digits(kMaxFixedRollFileBytes) + u8"バイトまで）："),
            1);
  // This wording without a byte count comes from the LF file alone, so each case is known to be
  // refused by its own check.
  EXPECT_EQ(LogCount(u8"定型スライド前ロールが大きすぎるので読み込みません（８ＭＢまで）："), 1);
}

// What is typed into a frame goes to the page in the page buffer; while there
// is none, the frames take no typing instead of losing it.
TEST_F(FixedFormRollTest, TheFramesTakeTypingOnlyWhileAPageIsBehindThem) {
  auto typed = [this](int frame) {
    forms::Edit& edit = Window().FrameEdit(frame);
    const std::string before = edit.Text();
    // Typed as the user would, because SetText fills a frame even when it takes no typing. The
    // result tells whether the text changed.
    forms::AsUser(edit).Type("z");
    return edit.Text() != before;
  };
  EXPECT_FALSE(typed(1)) << "new window";
  // Two lines are fewer than the 31 of a page: the file loads, but there is no page to put behind
  // the frames.
  WriteFile("short.sl1", Crlf({"-short,,,,,,,,,,,,,,,,", "text,1,1,9,,,,,,,"}));
  LoadRollFile("short.sl1");
  EXPECT_EQ(PageLabel(), "0/0");
  EXPECT_FALSE(typed(1)) << "a roll shorter than a page";
  Window().Button13->Click();
  EXPECT_TRUE(typed(1)) << "after a page was added";
  Window().Button1->Click();  // "表示（ﾁｪｯｸ）" stores the page
  // Compared with what the frame now shows rather than a fixed text, so it does not matter where
  // in the text the "z" landed.
  EXPECT_EQ(Roll()[1].substr(0, Frame(1).size() + 1), Frame(1) + ",");
}

TEST_F(FixedFormRollTest, LoadOffersTheFixedRollFile) {
  dialogs.Answers = {"cancel"};
  Window().Button3->Click();
  // The dialog belongs to the main window and keeps these settings after the cancel, so they can
  // be read here.
  EXPECT_EQ(talk2e->OpenDialog1->DefaultExt, "sl1");
  EXPECT_EQ(talk2e->OpenDialog1->FileName, Sj(u8"定型スライド前ロール.sl1"));
  EXPECT_EQ(talk2e->OpenDialog1->Filter, Sj(u8"定型スライド(*.sl1)|*.sl1|全てのファイル(*.*)|*.*"));
}

}  // namespace
