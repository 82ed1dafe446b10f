/*
 * Drives the six panes of the palette through simulated keys, window moves and dialogs, and checks
 * their texts, carets and sizes. Texts enter a pane by hand or from followed display lines; Enter
 * commits a pane to the members as a display line on port 6711. An emptied pane is then filled
 * from below, unless sync or remote follow is on. Several tests depend on the order of steps,
 * since options, sent datagrams, clipboard and menu shortcuts are shared state that lasts from one
 * step to the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "correction/kakunin.h"
#include "input/fkey_memo_9i.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "tests/main_window/typist_input_support.h"

namespace {

using hanaso_test::Sj;
namespace vk = forms::vk;

using Panes = std::array<std::u8string, 6>;

// Panes are numbered from 1 to 6 here, while the arrays of expected texts start at 0. Fill,
// PaneTexts and Expected bridge the two, so a whole palette can be compared at once.
class PaletteTest : public hanaso_test::TeamTypistFixture {
protected:
  // The palette is opened for all tests, as keys and window sizes are tried on a visible window.
  void SetUp() override {
    TeamTypistFixture::SetUp();
    Fkakunin->Show();
  }
  forms::RichEdit& Pane(int k) { return Fkakunin->Pane(k); }
  // Sets all six panes; texts left out of the braces are empty and so clear their pane.
  void Fill(const Panes& texts) {
    for (int k = 1; k <= 6; ++k) Pane(k).SetText(Sj(texts[static_cast<size_t>(k - 1)]));
  }
  std::vector<std::string> PaneTexts() {
    std::vector<std::string> texts;
    for (int k = 1; k <= 6; ++k) texts.push_back(Pane(k).Text());
    return texts;
  }
  static std::vector<std::string> Expected(const Panes& texts) {
    std::vector<std::string> out;
    for (const auto& t : texts) out.push_back(Sj(t));
    return out;
  }
  // A key pressed and released in pane k.
  void PressIn(int k, uint16_t key, forms::ShiftState shift = 0) { forms::AsUser(Pane(k)).Press(key, shift); }
  // The caret is set after the text, because it must lie within it, and counts bytes: behind あ is
  // 2.
  void PutIn(int k, const std::u8string& text, int caret) {
    Pane(k).SetText(Sj(text));
    Pane(k).SetSelStart(caret);
  }
};

TEST_F(PaletteTest, PanesCompactAfterEnterAndEscByTheOptions) {
  struct Case {
    const char* name;
    Panes before;
    int pane;
    uint16_t key;
    bool sync, follow;
    Panes after;
    std::vector<std::u8string> committed;
  };
  // A pass goes from top to bottom and moves a text up when the pane above is empty. In the second
  // row A goes to pane 1, then B, C and D go up by one, and the gap that was in pane 3 ends in
  // pane 2. Under sync the emptied pane stays, so that pane numbers mean the same on all synced
  // PCs. Under remote follow the committed line enters at the bottom and pushes A out.
  const Case cases[] = {
      {"Enter moves the panes below up", {u8"A", u8"B", u8"C", u8"D", u8"E", u8"F"}, 3, vk::Return, false, false,
       {u8"A", u8"B", u8"D", u8"E", u8"F", u8""}, {u8"C"}},
      {"one pass leaves one gap behind", {u8"", u8"A", u8"", u8"B", u8"C", u8"D"}, 1, vk::Escape, false, false,
       {u8"A", u8"", u8"B", u8"C", u8"D", u8""}, {}},
      {"pane 6 never compacts", {u8"A", u8"B", u8"C", u8"D", u8"", u8"F"}, 6, vk::Return, false, false,
       {u8"A", u8"B", u8"C", u8"D", u8"", u8""}, {u8"F"}},
      {"sync keeps the emptied pane in place", {u8"A", u8"B", u8"C", u8"D", u8"E", u8"F"}, 2, vk::Escape, true,
       false, {u8"A", u8"", u8"C", u8"D", u8"E", u8"F"}, {}},
      {"remote follow keeps the text and pushes the line",
       {u8"A", u8"B", u8"C", u8"D", u8"E", u8"F"}, 3, vk::Return, false, true,
       {u8"B", u8"C", u8"D", u8"E", u8"F", u8"C"}, {u8"C"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    talk2e->CheckBox30->SetChecked(c.sync);
    talk2e->CheckBox101->SetChecked(c.follow);
    Fill(c.before);
    // The list of sent lines grows over all rows. The count taken here marks where this row's own
    // lines begin.
    const size_t sent = SentTo(6711).size();
    PressIn(c.pane, c.key);
    EXPECT_EQ(PaneTexts(), Expected(c.after));
    const std::vector<std::string> all = SentTo(6711);
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(sent), all.end()), SjLines(c.committed));
  }
}

TEST_F(PaletteTest, CompactPanesMovesEveryTextUpByOnePaneAtMost) {
  // One call moves the four texts by a single pane, so the second of the two empty panes is filled
  // and the first stays empty.
  Fill({u8"", u8"", u8"A", u8"B", u8"C", u8"D"});
  Fkakunin->CompactPanes();
  EXPECT_EQ(PaneTexts(), Expected({u8"", u8"A", u8"B", u8"C", u8"D", u8""}));
}

TEST_F(PaletteTest, EnterCommitsThePaneLinesAndLeavesTheTypistsInput) {
  Type(u8"typing");
  PutIn(2, u8"A", 1);
  // Ctrl+Enter only breaks the line; plain Enter below commits. Both lines then travel in one
  // datagram, with the break inside.
  PressIn(2, vk::Return, forms::ssCtrl);  // a line break inside the pane
  forms::AsUser(Pane(2)).Type("B");
  PressIn(2, vk::Return);
  EXPECT_EQ(SentTo(6711), std::vector<std::string>{"A\r\nB"});
  EXPECT_EQ(Input(), "typing");
  EXPECT_EQ(Pane(2).Text(), "");
  // An empty pane and F12 commit blank lines; F12 leaves the pane alone.
  PressIn(1, vk::Return);
  PutIn(3, u8"keep", 4);
  PressIn(3, vk::F12);
  EXPECT_EQ(Pane(3).Text(), "keep");
  // A blank commit is sent as "$改行$": once for Enter in the empty pane, once for F12. F12 does not
  // commit the text of pane 3, which is why "keep" is still there.
  EXPECT_EQ(SentTo(6711), (std::vector<std::string>{"A\r\nB", Sj(u8"$改行$"), Sj(u8"$改行$")}));
}

// A text the commit refuses would be lost with its pane emptied first.
TEST_F(PaletteTest, APaneTheCommitRefusesKeepsItsText) {
  // 513 is one byte over the limit. The refused text stays, pane 2 does not move up and one notice
  // is logged. With 512 bytes the commit goes through and B moves into pane 1.
  const std::string tooLong(513, 'x');
  Fill({u8"A", u8"B", u8"", u8"", u8"", u8""});
  Pane(1).SetText(tooLong);
  PressIn(1, vk::Return);
  EXPECT_EQ(Pane(1).Text(), tooLong);
  EXPECT_EQ(Pane(2).Text(), "B");
  EXPECT_TRUE(SentTo(6711).empty());
  EXPECT_EQ(LogCount(u8"全角256字以上の文字を送ろうとした。"), 1);
  Pane(1).SetText(std::string(512, 'x'));
  PressIn(1, vk::Return);
  EXPECT_EQ(PaneTexts(), Expected({u8"B", u8"", u8"", u8"", u8"", u8""}));
  EXPECT_EQ(SentTo(6711), std::vector<std::string>{std::string(512, 'x')});
}

TEST_F(PaletteTest, KeyMapActsOnThePane) {
  talk2e->Edit31->SetText(Sj(u8"Ａ："));
  talk2e->CheckBox43->SetChecked(true);
  talk2e->CheckBox52->SetChecked(true);
  Ffkey_memo_9i->Edit45->SetText("memo");
  // Together with the options above, this sets up what the F-key rows need: the speaker prefix for
  // F8 and the memo text for F1. The Ctrl rows depend on the palette's own CheckBox1, set for each
  // row.
  Ffkey_memo_9i->CheckBox1->SetChecked(false);
  struct Case {
    const char* name;
    const char8_t* text;
    int caret;
    uint16_t key;
    forms::ShiftState shift;
    bool ctrlKeys;  // CheckBox1
    const char8_t* after;
    int caretAfter;  // -1: not checked
  };
  // Carets count bytes, but the keys step over whole units: from 3 in "aあ" Ctrl+B goes to 1, and a
  // line break of two bytes is also passed in one step. F8 puts its bracket behind the prefix
  // "Ａ：", so the speaker's name stays outside. F7 replaces the text with a correction sentence
  // whose brackets are empty when nothing is selected.
  const Case cases[] = {
      {"Ctrl+A to the start", u8"abc", 2, 'A', forms::ssCtrl, true, u8"abc", 0},
      {"Ctrl+E to the end", u8"abc", 1, 'E', forms::ssCtrl, true, u8"abc", 3},
      {"Ctrl+B over a double-byte character", u8"aあ", 3, 'B', forms::ssCtrl, true, u8"aあ", 1},
      {"Ctrl+B over a line break", u8"a\r\nb", 3, 'B', forms::ssCtrl, true, u8"a\r\nb", 1},
      {"Ctrl+B at the start", u8"ab", 0, 'B', forms::ssCtrl, true, u8"ab", 0},
      {"Ctrl+F over a line break", u8"a\r\nb", 1, 'F', forms::ssCtrl, true, u8"a\r\nb", 3},
      {"Ctrl+F over a double-byte character", u8"あb", 0, 'F', forms::ssCtrl, true, u8"あb", 2},
      {"Ctrl+F at the end", u8"ab", 2, 'F', forms::ssCtrl, true, u8"ab", 2},
      {"Ctrl+K cuts to the end", u8"abあい", 2, 'K', forms::ssCtrl, true, u8"ab", 2},
      {"Esc in pane 6 empties it", u8"abc", 1, vk::Escape, 0, false, u8"", -1},
      {"F1 inserts the memo text", u8"ab", 1, vk::F1, 0, false, u8"amemob", 5},
      {"F8 brackets behind the speaker prefix", u8"Ａ：abc", 3, vk::F8, 0, false, u8"Ａ：「abc」", -1},
      {"F8 brackets a text without prefix", u8"a\r\nb", 0, vk::F8, 0, false, u8"「a\r\nb」", -1},
      {"Shift+F8 uses the second pair", u8"abc", 0, vk::F8, forms::ssShift, false, u8"♪abc♪", -1},
      {"F7 with nothing selected", u8"abc", 0, vk::F7, 0, false, u8"訂正：↑の「」は「」です。", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fkakunin->CheckBox1->SetChecked(c.ctrlKeys);
    // All rows use pane 6, where emptying by Esc cannot pull up a text from a pane below.
    PutIn(6, c.text, c.caret);
    PressIn(6, c.key, c.shift);
    EXPECT_EQ(Pane(6).Text(), Sj(c.after));
    if (c.caretAfter >= 0) {
      EXPECT_EQ(Pane(6).SelStart(), c.caretAfter);
    }
  }
  // Checked after the loop, so it also shows that no row after Ctrl+K changed the clipboard.
  EXPECT_EQ(sys::TheClipboard().Text(), Sj(u8"あい"));
}

TEST_F(PaletteTest, F7KeepsAtMost253BytesOfWholeCharacters) {
  talk2e->CheckBox52->SetChecked(true);
  std::string selected;
  // 150 characters are 300 bytes. The limit of 253 would cut the 127th character in half, so only
  // 126 whole ones, 252 bytes, may go into the sentence.
  for (int i = 0; i < 150; ++i) selected += Sj(u8"あ");
  forms::RichEdit& display = *talk2e->RichEdit2;
  display.Lines().Add(selected);
  // Selects the line just added, by its start offset and its length in bytes.
  display.SetSelStart(display.LineIndex(display.Lines().Count() - 1));
  display.SetSelLength(static_cast<int>(selected.size()));
  PressIn(1, vk::F7);
  const std::string text = Pane(1).Text();
  const std::string head = Sj(u8"訂正：↑の「"), tail = Sj(u8"」は「」です。");
  ASSERT_TRUE(text.starts_with(head) && text.ends_with(tail));
  EXPECT_EQ(text.substr(head.size(), text.size() - head.size() - tail.size()), selected.substr(0, 252));
}

TEST_F(PaletteTest, CtrlKeysTakeTheMainMenuShortcutsAndGiveThemBack) {
  // The four menu items and the keys below match by index. While CheckBox1 is ticked the menu must
  // give up these shortcuts, or it would catch the keys before the pane sees them.
  forms::MenuItem* items[] = {talk2e->hkey_fkeymemo, talk2e->hkeyslidee1, talk2e->hkeyslidee2, talk2e->hkeykaraoke1};
  const char keys[] = {'F', 'E', 'B', 'K'};
  Fkakunin->CheckBox1->SetChecked(true);
  for (forms::MenuItem* item : items) EXPECT_EQ(item->ShortCut(), 0u);
  PutIn(1, u8"ab", 2);
  PressIn(1, 'B', forms::ssCtrl);
  EXPECT_EQ(Pane(1).SelStart(), 1);
  // Unticking has to restore the same keys to the same items, not merely some shortcut.
  Fkakunin->CheckBox1->SetChecked(false);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(items[i]->ShortCut(), forms::MakeShortCut(keys[i], forms::ssCtrl));
  // Unticked, Ctrl+F goes to the main window's window switch and the caret stays.
  talk2e->CheckBox78->SetChecked(false);
  talk2e->CheckBox77->SetChecked(true);
  PressIn(1, 'F', forms::ssCtrl);
  // The caret still stands at 1 from the Ctrl+B above; a pane that still handled Ctrl+F would have
  // moved it to 2.
  EXPECT_EQ(Pane(1).SelStart(), 1);
  EXPECT_TRUE(Ffkey_memo_9i->Visible());
}

// Received lines are followed as they pass the anti-drop check.
TEST_F(PaletteTest, RemoteFollowKeepsTheSixNewestDisplayLines) {
  talk2e->CheckBox101->SetChecked(true);
  talk2e->CheckBox99->SetChecked(true);
  Fill({u8"1", u8"2", u8"3", u8"4", u8"5", u8"6"});
  // The leading digit is the serial number of the anti-drop check and is removed, so "received" is
  // shown. The blank line pushes nothing. Two lines are added in the end, so the texts 1 and 2
  // drop out at the top.
  Receive(kMember1, u8"1received");
  Receive(kMember1, u8"2$改行$");
  Type(u8"own");
  Enter();
  EXPECT_EQ(PaneTexts(), Expected({u8"3", u8"4", u8"5", u8"6", u8"received", u8"own"}));
}

TEST_F(PaletteTest, PaneHeightsFollowThePageHeight) {
  // Neighbouring panes are 2 apart. At a page height of 310, six panes of 50 and five gaps of 2
  // fill it exactly. 140 and 141 lie on the two sides of a step, from 20 to 21.
  for (const auto& [page, pane] : {std::pair{140, 20}, std::pair{141, 21}, std::pair{310, 50}}) {
    SCOPED_TRACE(page);
    // The window needs 24 more than the page it holds, which the next check confirms.
    forms::AsUser(*Fkakunin).PlaceWindow(0, 0, 410, page + 24);
    EXPECT_EQ(Fkakunin->TabSheet1->Height(), page);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(Pane(k).Height(), pane);
      EXPECT_EQ(Pane(k).Top(), (k - 1) * (pane + 2));
      EXPECT_EQ(Pane(k).Width(), Fkakunin->ClientWidth());
    }
  }
  talk2e->CheckBox115->SetChecked(true);
  Fkakunin->SetWindowState(forms::WindowState::Minimized);
  forms::AsUser(*Fkakunin).PlaceWindow(0, 0, 410, 300);
  EXPECT_EQ(Fkakunin->WindowState(), forms::WindowState::Normal);
}

TEST_F(PaletteTest, ClosingHidesAndEndsTheSync) {
  // Button23 hides CheckBox21, so the check after closing can show that the closing brings it
  // back. Closing only hides the palette, but both sync options must be unticked with it.
  talk2e->Button23->Click();
  EXPECT_FALSE(talk2e->CheckBox21->Visible());
  talk2e->CheckBox30->SetChecked(true);
  talk2e->CheckBox31->SetChecked(true);
  forms::AsUser(*Fkakunin).CloseWindow();
  EXPECT_FALSE(Fkakunin->Visible());
  EXPECT_TRUE(talk2e->CheckBox21->Visible());
  EXPECT_FALSE(talk2e->CheckBox30->Checked());
  EXPECT_FALSE(talk2e->CheckBox31->Checked());
}

TEST_F(PaletteTest, FontAndBackgroundGoToEveryPaneAndCancelChangesNothing) {
  // The answers are used up in this order: the first colour dialog returns 255, the second is
  // cancelled and must leave 255 in place, and the third confirms the font.
  dialogs.Answers = {"ok:255", "cancel", "ok"};
  Fkakunin->Button2->Click();
  Fkakunin->Button2->Click();
  // The plain "ok" carries no font, so the size is put into the dialog beforehand.
  Fkakunin->FontDialog1->Font.Size = 21;
  Fkakunin->Button1->Click();
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(Pane(k).Color(), 255);
    EXPECT_EQ(Pane(k).Font().Size, 21);
  }
}

TEST_F(PaletteTest, HelpTextIsSavedAsLines) {
  const std::filesystem::path file = FolderPath() / "help.txt";
  dialogs.Answers = {"ok:" + file.string()};
  Fkakunin->Button3->Click();
  ASSERT_FALSE(dialogs.Records.empty());
  EXPECT_EQ(dialogs.Records.back().Kind, "save");
  // Opened in binary mode, so that line breaks reach the comparison byte for byte.
  std::ifstream in(file, std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(saved, Fkakunin->RichEdit7->Lines().Text());
  // The path is kept in the main window's save dialog, which the palette uses here instead of one
  // of its own.
  EXPECT_EQ(talk2e->SaveDialog1->FileName, file.string());
}

}  // namespace
