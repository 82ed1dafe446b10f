// The edit page "編集": the contents of a caret text, its pages edited in the
// frame through the keys, the mouse and the page buttons, and what a delete
// or join that leaves no page to show must never write back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "tests/slide_editor/slide_editor_fixture.h"
#include "tests/support/notice_count.h"

namespace hanaso_test {
namespace {

using forms::AsUser;
namespace vk = forms::vk;

// Works with the texts behind the edit page: RichEdit7 holds the whole caret text, RichEdit8 the
// contents list, RichEdit4 the page being edited, and the roll shows the preview. Moving in the
// list writes the edited page back to the whole text and loads another, while typing alone reaches
// only the frame and the preview. Most tests load a text, act as the user would and then compare
// these parts with each other.
class CaretEdit : public SlideEditorFixture {
protected:
  // A caret text as a load leaves it: listed, its first page in the frame.
  void LoadCaretText(const std::vector<std::u8string>& text) {
    // The order matters: the text must be in place before the contents are built from it, and the
    // cursor must stand on the first entry before the page under it is loaded and previewed.
    TF_slide_editer& e = Editor();
    AsUser(*e.PageControl1).ChoosePage(*e.TabSheet3);
    e.RichEdit7->Lines().Assign(Lines(text));
    // Marks a text as present; without one, the keys and buttons of the page leave everything as
    // it is.
    e.CaretTextLoaded = true;
    e.RichEdit8->Lines().Clear();
    e.BuildCaretContents();
    e.RichEdit8->SetSelStart(0);
    e.LoadPageAtContentsCursor();
    e.PreviewCaretPage();
  }
  void Press(forms::Control& control, uint16_t key, forms::ShiftState shift = 0) {
    AsUser(control).KeyDown(key, shift);
  }
  // Typed at the end of the frame, as a user who clicked into it.
  void TypeAtFrameEnd(const std::u8string& typed) {
    // The caret is set after the focus and before typing. The text goes in as user input, so a
    // typed "/" line is acted on as it would be in use.
    TF_slide_editer& e = Editor();
    AsUser(*e.RichEdit4).Focus();
    e.RichEdit4->SetSelStart(e.RichEdit4->TextLength());
    AsUser(*e.RichEdit4).Type(Sj(typed));
  }
  // These three return references to the live lines, not copies. A test that compares before and
  // after has to copy them first.
  const std::vector<std::string>& Working() const { return Editor().RichEdit7->Lines().Lines(); }
  const std::vector<std::string>& Entries() const { return Editor().RichEdit8->Lines().Lines(); }
  const std::vector<std::string>& Frame() const { return Editor().RichEdit4->Lines().Lines(); }
  // Finds text anywhere in a line of the roll, since the preview may hold more on that line than
  // the text looked for.
  bool RollHolds(const std::u8string& text) const {
    for (const std::string& line : WorkingRoll())
      if (line.find(Sj(text)) != std::string::npos) return true;
    return false;
  }
  // The number of the page in the frame, counted from 1; "0" means that the frame belongs to no
  // page.
  std::string PageNumber() const { return Editor().Label2->Caption(); }
};

// === The contents list ===

TEST_F(CaretEdit, ContentsListOnePageEachWithItsTitleAndTheEndEntry) {
  const std::string a99(99, 'a');
  struct Case {
    const char* what;
    std::vector<std::u8string> text;
    std::vector<std::u8string> entries;
    // Makes an empty line the separator in place of "/". In that case, slashes become part of the
    // title, and an empty last line still begins a page of its own with no title.
    bool blankSeparator = false;
    bool noRuby = false;
  };
  const std::u8string end = u8",●前ロール最後●";
  const std::vector<Case> cases = {
      {"empty text", {}, {u8"0" + end}},
      {"leading lines belong to no page", {u8"表紙", u8"/", u8"本文"}, {u8"1,1,本文", u8"3" + end}},
      {"a separator with a time", {u8"/,00:01:00:000", u8"時間", u8"/", u8"次"}, {u8"0,1,時間", u8"2,2,次", u8"4" + end}},
      {"format suffix, comment and plain line run together",
       {u8"/", u8"今日は,1", u8"<-注意", u8"晴れ"},
       {u8"0,1,今日は<-注意晴れ", u8"4" + end}},
      {"empty-line option: slashes are text", {u8"前", u8"", u8"あ", u8"/", u8""}, {u8"1,1,あ/", u8"4,2,", u8"5" + end}, true},
      {"ruby left out of titles", {u8"/", u8"^今日[きょう]は"}, {u8"0,1,今日は", u8"2" + end}, false, true},
  };
  TF_slide_editer& e = Editor();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    (c.blankSeparator ? e.RadioButton66 : e.RadioButton65)->SetChecked(true);
    e.CheckBox13->SetChecked(c.noRuby);
    e.RichEdit7->Lines().Assign(Lines(c.text));
    e.RichEdit8->Lines().Clear();
    e.BuildCaretContents();
    EXPECT_EQ(Entries(), Lines(c.entries));
  }
}

TEST_F(CaretEdit, TitlesAreCutAtOneHundredBytesKeepingDoubleByteCharactersWhole) {
  TF_slide_editer& e = Editor();
  // Ten characters of two bytes each in the program's encoding. After 98 letters the first one
  // fills bytes 99 and 100 and is kept; after 99 it would need byte 101 and is dropped whole.
  const std::string kanji = Sj(u8"漢字漢字漢字漢字漢字");  // 20 bytes
  struct Case {
    std::string text;
    size_t titleBytes;
  };
  // The 100th byte begins a double-byte character: 99 bytes; ends one: 100.
  for (const Case& c : {Case{std::string(99, 'a') + kanji, 99}, Case{std::string(98, 'a') + kanji, 100}}) {
    e.RichEdit7->Lines().Assign({"/", c.text});
    e.RichEdit8->Lines().Clear();
    e.BuildCaretContents();
    EXPECT_EQ(Entries()[0], "0,1," + c.text.substr(0, c.titleBytes));
  }
}

// Fields far longer than a title. The title keeps the first 100 bytes of the first field, while
// the frame must get the line whole: three fields of 300 bytes and two commas.
TEST_F(CaretEdit, FieldsOfThreeHundredBytesListAndPreviewWithoutHarm) {
  const std::string field(300, 'x');
  LoadCaretText({u8"/", u8"本文"});
  TF_slide_editer& e = Editor();
  // Replaces the text loaded above, so the list has to be built again before the page is loaded.
  // The final "/" makes a second, empty page.
  e.RichEdit7->Lines().Assign({"/," + field + "," + field, field + "," + field + "," + field, "/"});
  e.RichEdit8->Lines().Clear();
  e.BuildCaretContents();
  EXPECT_EQ(Entries()[0], "0,1," + std::string(100, 'x'));
  e.RichEdit8->SetSelStart(0);
  e.LoadPageAtContentsCursor();
  e.PreviewCaretPage();
  EXPECT_EQ(Frame(), std::vector<std::string>{field + "," + field + "," + field});
  EXPECT_EQ(Working().size(), 3u) << "previewing writes nothing back";
}

// === The contents keys and the mouse ===

TEST_F(CaretEdit, DownUpAndF1StepThroughThePagesAndDownOnTheLastPageLoadsNothing) {
  // Down and F1 both go one page on. From the last page Down moves the cursor to the end entry but
  // leaves page 3 in the frame, so the first Up only returns to page 3 and the second reaches page
  // 2.
  LoadCaretText({u8"/", u8"一", u8"/", u8"二", u8"/", u8"三"});
  TF_slide_editer& e = Editor();
  Press(*e.RichEdit8, vk::Down);
  EXPECT_EQ(Frame(), Lines({u8"二"}));
  Press(*e.RichEdit8, vk::F1);
  EXPECT_EQ(Frame(), Lines({u8"三"}));
  EXPECT_EQ(PageNumber(), "3");
  Press(*e.RichEdit8, vk::Down);
  EXPECT_EQ(e.ContentsCursorEntry(), 3) << "the end entry";
  EXPECT_EQ(Frame(), Lines({u8"三"}));
  EXPECT_EQ(PageNumber(), "3");
  Press(*e.RichEdit8, vk::Up);
  EXPECT_EQ(Frame(), Lines({u8"三"}));
  Press(*e.RichEdit8, vk::Up);
  EXPECT_EQ(Frame(), Lines({u8"二"}));
  EXPECT_EQ(PageNumber(), "2");
  // Stepping through pages that were not edited must leave the text exactly as it was.
  EXPECT_EQ(Working(), Lines({u8"/", u8"一", u8"/", u8"二", u8"/", u8"三"}));
}

TEST_F(CaretEdit, AClickInTheListLoadsTheEntryUnderItsCursor) {
  LoadCaretText({u8"/", u8"一", u8"/", u8"二", u8"/", u8"三"});
  TF_slide_editer& e = Editor();
  // The cursor decides and not the point clicked: it is put on the third entry, and the click near
  // the top corner still loads page 3.
  e.RichEdit8->SetSelStart(e.RichEdit8->LineIndex(2));
  AsUser(*e.RichEdit8).MouseDown(forms::MouseButton::Left, 0, 5, 5);
  EXPECT_EQ(Frame(), Lines({u8"三"}));
  EXPECT_EQ(PageNumber(), "3");
}

TEST_F(CaretEdit, WithNoCaretTextTheKeysChangeNothingAndWithoutCtrlSaySo) {
  TF_slide_editer& e = Editor();
  // Copies, because the live lines would be compared with themselves at the end.
  const std::vector<std::string> help = Entries(), frame = Frame();
  const std::string page = PageNumber();
  const std::string notLoaded = Sj(u8"前ロールが読み込まれていません。");
  const int before = NoticesPosted(notLoaded);
  for (uint16_t key : {vk::F1, vk::Down, vk::Up}) {
    Press(*e.RichEdit8, key, forms::ssCtrl);
    Press(*e.RichEdit8, key);
  }
  AsUser(*e.RichEdit8).MouseDown(forms::MouseButton::Left, 0, 5, 5);
  AsUser(*e.Button11).Click();
  // Counted before the page buttons below are pressed. The keys with Ctrl and the click in the
  // list add nothing to the four.
  EXPECT_EQ(NoticesPosted(notLoaded), before + 4) << "three keys without Ctrl and the title refresh";
  for (forms::Button* operation : {e.Button74, e.Button75, e.Button76, e.Button100, e.Button87})
    AsUser(*operation).Click();
  EXPECT_EQ(Entries(), help);
  EXPECT_EQ(Frame(), frame);
  EXPECT_EQ(PageNumber(), page);
  EXPECT_TRUE(Working().empty());
}

TEST_F(CaretEdit, AnEmptyTextListsTheEndEntryAloneAndCtrlF1ChangesNothing) {
  TF_slide_editer& e = Editor();
  AsUser(*e.PageControl1).ChoosePage(*e.TabSheet3);
  AsUser(*e.Button4).Click();
  EXPECT_EQ(Entries(), Lines({u8"0,●前ロール最後●"}));
  EXPECT_TRUE(Frame().empty());
  EXPECT_TRUE(e.RichEdit4->Focused());
  // The main window at the size the page header names, which a preview
  // gives it: no resize of the main window takes the focus while typing.
  talk2e->SetBounds(talk2e->Left(), talk2e->Top(), 640, 480);
  // The first page is the frame: a "/" line splits it into the text.
  TypeAtFrameEnd(u8"始め\r/");
  EXPECT_EQ(Working(), Lines({u8"/", u8"始め", u8"/"}));
  EXPECT_EQ(Entries(), Lines({u8"0,1,始め", u8"2,2,", u8"3,●前ロール最後●"}));
  EXPECT_EQ(Frame(), Lines({u8"始め"}));
}

TEST_F(CaretEdit, TheFirstWriteBackOfANewTextListsItsPage) {
  TF_slide_editer& e = Editor();
  AsUser(*e.PageControl1).ChoosePage(*e.TabSheet3);
  AsUser(*e.Button4).Click();
  Press(*e.RichEdit8, vk::F1, forms::ssCtrl);
  EXPECT_EQ(Working(), Lines({u8"/"}));
  EXPECT_EQ(Entries(), Lines({u8"0,1,", u8"1,●前ロール最後●"}));
  EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(PageNumber(), "1");
}

// 255 is red and 0 black in the Windows colour order. The list and the frame each colour their own
// group, and EditFrameActive follows the focus of the frame.
TEST_F(CaretEdit, FocusTurnsTheGroupCaptionsRed) {
  LoadCaretText({u8"/", u8"一"});
  TF_slide_editer& e = Editor();
  AsUser(*e.RichEdit8).Focus();
  EXPECT_EQ(e.GroupBox53->Font().Color, 255);
  AsUser(*e.RichEdit4).Focus();
  EXPECT_EQ(e.GroupBox53->Font().Color, 0);
  EXPECT_EQ(e.GroupBox56->Font().Color, 255);
  EXPECT_TRUE(e.EditFrameActive);
  AsUser(*e.RichEdit8).Focus();
  EXPECT_EQ(e.GroupBox56->Font().Color, 0);
  EXPECT_FALSE(e.EditFrameActive);
}

// === The edit frame ===

TEST_F(CaretEdit, ASlashLineTypedSplitsThePageAndThePreviewFollowsTyping) {
  // Inside a page, typing updates only the preview. The "/" line is what writes the page back, and
  // it adds a separator before the old second page, which becomes page 3 behind a new empty page
  // 2.
  LoadCaretText({u8"/", u8"一", u8"/", u8"二"});
  TF_slide_editer& e = Editor();
  TypeAtFrameEnd(u8"文");
  EXPECT_EQ(Working(), Lines({u8"/", u8"一", u8"/", u8"二"})) << "typing inside a page writes nothing back yet";
  EXPECT_TRUE(RollHolds(u8"一文")) << "the preview has the typed text";
  AsUser(*e.RichEdit4).Type(Sj(u8"\r/"));
  EXPECT_EQ(Working(), Lines({u8"/", u8"一文", u8"/", u8"/", u8"二"}));
  EXPECT_EQ(Entries(), Lines({u8"0,1,一文", u8"2,2,", u8"3,3,二", u8"5,●前ロール最後●"}));
  EXPECT_EQ(Frame(), Lines({u8"一文"}));
  EXPECT_TRUE(e.RichEdit4->Focused());
}

// Runs F2, F3 and F4 over one line in turn, each working on the result of the one before.
TEST_F(CaretEdit, EditingKeysPutRubyBracketsRubyLinesAndComments) {
  LoadCaretText({u8"/", u8"今日は"});
  TF_slide_editer& e = Editor();
  forms::RichEdit& frame = *e.RichEdit4;
  AsUser(frame).Focus();
  frame.SetSelStart(0);
  // Positions count bytes, so 4 covers the two characters 今日. F2 then leaves the caret at 6: one
  // byte for "^", four for the characters and one for "[".
  frame.SetSelLength(4);
  Press(frame, vk::F2);
  EXPECT_EQ(Frame(), Lines({u8"^今日[]は"}));
  EXPECT_EQ(frame.SelStart(), 6) << "between the brackets";
  EXPECT_EQ(frame.SelLength(), 0);
  AsUser(frame).Type(Sj(u8"きょう"));
  Press(frame, vk::F2);
  EXPECT_EQ(Frame(), Lines({u8"^今日[きょう]は"})) << "no selection: nothing";
  // F3 adds to the end of the line wherever the caret is, and adds again on each press.
  Press(frame, vk::F3);
  Press(frame, vk::F3);
  EXPECT_EQ(Frame(), Lines({u8"^今日[きょう]は,ルビ,ルビ"}));
  EXPECT_EQ(frame.SelStart(), frame.TextLength());
  EXPECT_TRUE(RollHolds(u8"きょう")) << "each key previews";
  // F4 puts its mark at the head of the line and the caret behind it, at 4: two single bytes and
  // one double-byte star.
  Press(frame, vk::F4);
  EXPECT_EQ(Frame(), Lines({u8"<-★^今日[きょう]は,ルビ,ルビ"}));
  EXPECT_EQ(frame.SelStart(), 4);
  EXPECT_FALSE(RollHolds(u8"きょう")) << "a comment line stays out of the preview";

  forms::RichEdit& base = *e.RichEdit9;
  base.Lines().Assign({Sj(u8"明日は")});
  AsUser(base).Focus();
  base.SetSelStart(0);
  base.SetSelLength(4);
  Press(base, vk::F2);
  Press(base, vk::F4);
  EXPECT_EQ(base.Lines().Lines(), Lines({u8"<-★^明日[]は"})) << "the base text frame takes the same keys";
}

// The first line is 300 bytes long, so the break lies deep inside the selection. Looking at the
// beginning of the selection alone would miss it.
TEST_F(CaretEdit, F2RefusesASelectionWithALineBreakAnywhere) {
  const std::string head(300, 'a'), tail(98, 'b');
  LoadCaretText({u8"/", u8"x"});
  TF_slide_editer& e = Editor();
  forms::RichEdit& frame = *e.RichEdit4;
  frame.Lines().Assign({head, tail});
  AsUser(frame).Focus();
  frame.SetSelStart(0);
  frame.SetSelLength(400);
  const std::string refused = Sj(u8"行を超えて指定はできません。");
  const int before = NoticesPosted(refused);
  Press(frame, vk::F2);
  EXPECT_EQ(Frame(), (std::vector<std::string>{head, tail}));
  EXPECT_EQ(NoticesPosted(refused), before + 1);
}

// === Page operations ===

TEST_F(CaretEdit, DeletingShowsThePageNowAtTheDeletedIndexOrTheSecondAfterTheFirst) {
  // The first delete removes page 1 and shows page 2 of what is left, which is 三. The second
  // removes that page 2, and the page that moves up into its place, 四, is shown.
  LoadCaretText({u8"/", u8"一", u8"/", u8"二", u8"/", u8"三", u8"/", u8"四"});
  TF_slide_editer& e = Editor();
  AsUser(*e.Button74).Click();
  EXPECT_EQ(Working(), Lines({u8"/", u8"二", u8"/", u8"三", u8"/", u8"四"}));
  EXPECT_EQ(Frame(), Lines({u8"三"})) << "the former third page";
  EXPECT_EQ(PageNumber(), "2");
  AsUser(*e.Button74).Click();
  EXPECT_EQ(Working(), Lines({u8"/", u8"二", u8"/", u8"四"}));
  EXPECT_EQ(Frame(), Lines({u8"四"}));
}

TEST_F(CaretEdit, AfterDeletingTheLastOrOnlyPageTypingNeverWritesItBack) {
  struct Case {
    const char* what;
    std::vector<std::u8string> text;
    // How many times Down is pressed to get from page 1 to the page deleted.
    int downs;
    std::vector<std::u8string> left;
    std::u8string deleted;
  };
  for (const Case& c : {Case{"the only page", {u8"/", u8"唯一"}, 0, {}, u8"唯一"},
                        Case{"the last page", {u8"/", u8"一", u8"/", u8"二"}, 1, {u8"/", u8"一"}, u8"二"}}) {
    SCOPED_TRACE(c.what);
    LoadCaretText(c.text);
    TF_slide_editer& e = Editor();
    for (int i = 0; i < c.downs; ++i) Press(*e.RichEdit8, vk::Down);
    AsUser(*e.Button74).Click();
    EXPECT_EQ(Working(), Lines(c.left));
    EXPECT_TRUE(Frame().empty());
    // The field with the page's separator line is emptied together with the frame, so nothing of
    // the deleted page can be put together again.
    EXPECT_TRUE(e.Edit52->Text().empty());
    EXPECT_FALSE(RollHolds(c.deleted)) << "the preview shows an empty page";
    EXPECT_EQ(PageNumber(), "0");
    // Tries a typed "/" line, the button and a step in the list one after the other; the text must
    // stay as the delete left it.
    TypeAtFrameEnd(u8"後\r/");
    AsUser(*e.Button64).Click();
    Press(*e.RichEdit8, vk::Up);
    EXPECT_EQ(Working(), Lines(c.left));
  }
}

// The current page is joined to the one before. Its separator stays in the text, but behind a
// comment mark, so it no longer begins a page. From page 3 the joined page is number 2, from page
// 2 it is number 1.
TEST_F(CaretEdit, JoiningShowsThePageThatNowHoldsTheJoinedLines) {
  struct Case {
    int downs;
    std::vector<std::u8string> frame;
    std::string page;
  };
  for (const Case& c : {Case{2, {u8"二", u8"<--以下が結合したページ-->/", u8"三"}, "2"},
                        Case{1, {u8"一", u8"<--以下が結合したページ-->/", u8"二"}, "1"}}) {
    SCOPED_TRACE(c.downs);
    LoadCaretText({u8"/", u8"一", u8"/", u8"二", u8"/", u8"三", u8"/", u8"四"});
    TF_slide_editer& e = Editor();
    for (int i = 0; i < c.downs; ++i) Press(*e.RichEdit8, vk::Down);
    AsUser(*e.Button100).Click();
    EXPECT_EQ(Frame(), Lines(c.frame));
    EXPECT_EQ(PageNumber(), c.page);
    // Three pages remain of the four, and the end entry.
    EXPECT_EQ(Entries().size(), 4u);
  }
}

TEST_F(CaretEdit, TheFirstPageIsNotJoinedAndKeepsItsLines) {
  const std::vector<std::u8string> text = {u8"/", u8"一", u8"/", u8"二"};
  LoadCaretText(text);
  TF_slide_editer& e = Editor();
  // A copy, since the entries must be compared with the state before the click.
  const std::vector<std::string> entries = Entries();
  AsUser(*e.Button100).Click();
  EXPECT_EQ(NoticesPosted(Sj(u8"最初のページは、前のページがないので結合できません。")), 1);
  EXPECT_EQ(Working(), Lines(text));
  EXPECT_EQ(Entries(), entries);
  EXPECT_EQ(Frame(), Lines({u8"一"}));
  EXPECT_EQ(PageNumber(), "1");
}

// Joining page 2 of 2 leaves one page, so the second place in the list is now the end entry. The
// frame belongs to no page, and text typed there must not replace the joined one.
TEST_F(CaretEdit, AJoinLandingOnTheEndEntryLeavesNoPageToWriteBack) {
  LoadCaretText({u8"/", u8"一", u8"/", u8"二"});
  TF_slide_editer& e = Editor();
  Press(*e.RichEdit8, vk::Down);
  AsUser(*e.Button100).Click();
  const std::vector<std::string> joined = Lines({u8"/", u8"一", u8"<--以下が結合したページ-->/", u8"二"});
  EXPECT_EQ(Working(), joined);
  TypeAtFrameEnd(u8"上書き");
  AsUser(*e.Button64).Click();
  EXPECT_EQ(Working(), joined);
}

// Pasting with nothing copied only posts a notice. A copied page takes its separator line along,
// so its time returns with the paste.
TEST_F(CaretEdit, CopiedPagesPasteBeforeTheCurrentPageAndAnEmptyBufferSaysSo) {
  LoadCaretText({u8"/,00:00:01:000", u8"一", u8"/", u8"二", u8"/", u8"三"});
  TF_slide_editer& e = Editor();
  const std::string copyFirst = Sj(u8"ページをコピーしてから貼り付けてください。");
  const int before = NoticesPosted(copyFirst);
  AsUser(*e.Button76).Click();
  EXPECT_EQ(NoticesPosted(copyFirst), before + 1);

  AsUser(*e.Button75).Click();
  EXPECT_EQ(e.RichEdit5->Lines().Lines(), Lines({u8"/,00:00:01:000", u8"一"})) << "the separator with its time";
  // With this box ticked a further copy is added to the buffer; the second copy brings the count
  // to 2.
  e.CheckBox12->SetChecked(true);
  Press(*e.RichEdit8, vk::Down);
  AsUser(*e.Button75).Click();
  EXPECT_EQ(e.CopiedPageCount, 2);
  // From page 3 the two copies go in before it, so they become pages 3 and 4 and the old page 3
  // becomes page 5. The frame and the separator field show the first of them.
  Press(*e.RichEdit8, vk::Down);
  AsUser(*e.Button76).Click();
  EXPECT_EQ(Working(), Lines({u8"/,00:00:01:000", u8"一", u8"/", u8"二", u8"/,00:00:01:000", u8"一", u8"/", u8"二",
                              u8"/", u8"三"}));
  EXPECT_EQ(Frame(), Lines({u8"一"})) << "the first pasted page";
  EXPECT_EQ(PageNumber(), "3");
  EXPECT_EQ(e.Edit52->Text(), "/,00:00:01:000");
}

// The new separator goes in behind the current page, and the new page is in the frame and focused
// at once, ready for typing.
TEST_F(CaretEdit, InsertingAfterLoadsANewEmptyPage) {
  LoadCaretText({u8"/", u8"一", u8"/", u8"二"});
  TF_slide_editer& e = Editor();
  AsUser(*e.Button87).Click();
  EXPECT_EQ(Working(), Lines({u8"/", u8"一", u8"/", u8"/", u8"二"}));
  EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(PageNumber(), "2");
  EXPECT_TRUE(e.RichEdit4->Focused());
  TypeAtFrameEnd(u8"新");
  // Leaving the page is what writes the typed text under the new separator.
  Press(*e.RichEdit8, vk::Down);
  EXPECT_EQ(Working(), Lines({u8"/", u8"一", u8"/", u8"新", u8"/", u8"二"}));
  EXPECT_EQ(Frame(), Lines({u8"二"}));
}

// Typing leaves the title in the list alone until the button takes it from the frame. The ruby is
// left out as the box asks, but the ",1" at the end stays, unlike in a title made when the whole
// list is built.
TEST_F(CaretEdit, TitleRefreshTakesTheFramesFirstLineAsItStands) {
  LoadCaretText({u8"/", u8"一", u8"/", u8"二"});
  TF_slide_editer& e = Editor();
  e.CheckBox13->SetChecked(true);
  TypeAtFrameEnd(u8"^字[じ],1");
  EXPECT_EQ(Entries()[0], Sj(u8"0,1,一")) << "typing leaves the title";
  AsUser(*e.Button11).Click();
  EXPECT_EQ(Entries()[0], Sj(u8"0,1,一字,1"));
  EXPECT_EQ(e.ContentsCursorEntry(), 0);
}

}  // namespace
}  // namespace hanaso_test
