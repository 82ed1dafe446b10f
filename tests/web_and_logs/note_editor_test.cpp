// The note of the log viewer: keys that format and jump back to the
// display, the block caret, font and background, saving and loading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"
#include "tests/support/app_fixture.h"
#include "tests/support/notice_count.h"
#include "web_and_logs/log_viewer1.h"

namespace {

using hanaso_test::Sj;
using Alignment = forms::RichEdit::Alignment;

// Starts the application and empties the note, so that the positions in the tests count from text
// they put there themselves.
class NoteEditorTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override {
    Start();
    Note().SetText("");
  }
  static TFlog_viewer1& Viewer() { return *Flog_viewer1; }
  static forms::RichEdit& Note() { return *Flog_viewer1->RichEdit8; }
  // The start is set before the length, since the length counts from it. Both are in bytes of the
  // code page 932 text, where a Japanese character such as "【" takes two.
  static void Select(int start, int length) {
    Note().SetSelStart(start);
    Note().SetSelLength(length);
  }
  static void Press(uint16_t key, forms::ShiftState shift = 0) { forms::AsUser(Note()).KeyDown(key, shift); }
  static forms::RichEdit::TextAttributes At(int pos) { return Note().AttributesAt(pos); }
  // "読込" with the file the dialog answers, read off the loop. Reading and
  // parsing a note of 100,000 lines can take seconds under the sanitizers on
  // a busy machine: the wait ends when the read does, and gives up only far
  // past that.
  void LoadNote() {
    // Fill dialogs.Answers before calling this. The button is disabled while a read is under way,
    // so its coming back marks the end, whether the read succeeded, failed or was cancelled.
    forms::AsUser(*Viewer().Button18).Click();
    ASSERT_TRUE(loop.RunUntil([] { return Viewer().Button18->Enabled(); }, 120000));
  }
};

TEST_F(NoteEditorTest, StartsWithBoldTheFirstColourAndLeftAlignment) {
  EXPECT_TRUE(Viewer().CheckBox4->Checked());
  EXPECT_TRUE(Viewer().RadioButton4->Checked());
  EXPECT_TRUE(Viewer().RadioButton9->Checked());
  EXPECT_FALSE(Viewer().RadioButton4->TabStop());
  EXPECT_FALSE(Viewer().RadioButton9->TabStop());
}

// Each case puts its line between two others and presses F1 inside it. A closed pair of brackets
// at the line's start stops the display even if the content is no usable number; without such a
// pair there is just a notice and the focus stays in the note.
TEST_F(NoteEditorTest, F1OnAReferenceLineStopsTheDisplayAtItsNumber) {
  struct Case {
    const char8_t* line;
    bool stopped;
    const char* position;  // Edit26 afterwards; nullptr: as the stop left it
    const char8_t* notice;
    int selStart, selLength;  // from the line's start
  } cases[] = {
      {u8"【125】引用", true, "125", nullptr, 2, 3},
      {u8"【abc】", true, nullptr, u8"「【】」内が行数(半角数字)ではありません。", 2, 3},
      {u8"【99999999999】", true, nullptr, u8"「【】」内が行数(半角数字)ではありません。", 2, 11},
      {u8"【】", true, nullptr, u8"「【】」内が行数(半角数字)ではありません。", 2, 0},
      {u8"【-5】", true, nullptr, u8"「【】」内が行数(半角数字)ではありません。", 2, 2},
      // "】" is found on whole characters: "ア" (0x83 0x41) holds no bracket byte pair.
      {u8"【12ア】x】", true, nullptr, u8"「【】」内が行数(半角数字)ではありません。", 2, 4},
      {u8"引用【125】", false, nullptr, u8"「【】」で囲まれた行数がありません。", 0, 0},
      {u8"【125", false, nullptr, u8"「【】」で囲まれた行数がありません。", 0, 0},
  };
  // F1 acts while this box is checked; the next test leaves it off.
  talk2e->CheckBox81->SetChecked(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(Sj(c.line)));
    // Cleared for each case, because the stop of the case before would otherwise pass for this
    // one's.
    talk2e->CheckBox82->SetChecked(false);
    Note().Lines().Assign({"first", Sj(c.line), "last"});
    const int lineStart = Note().LineIndex(1);
    // The caret stands three bytes into the line and not at its start, so the key has to find the
    // line's beginning itself.
    Select(lineStart + 3, 0);
    const std::string before = talk2e->Edit26->Text();
    // Notices add up over the cases, so the count is taken before the key and compared by
    // difference.
    const int notices = c.notice ? hanaso_test::NoticesPosted(Sj(c.notice)) : 0;
    Press(forms::vk::F1);
    EXPECT_EQ(talk2e->CheckBox82->Checked(), c.stopped);
    if (c.position) {
      EXPECT_EQ(talk2e->Edit26->Text(), c.position);
      // The up-down must follow the edit, or its next step would start from the old position.
      EXPECT_EQ(talk2e->UpDown9->Position(), 125);
    }
    if (c.notice) {
      EXPECT_EQ(hanaso_test::NoticesPosted(Sj(c.notice)), notices + 1);
    }
    // With brackets, the content between them is selected: it starts at 2, after the two bytes of
    // "【", and "125" has length 3, "12ア" length 4 because "ア" takes two bytes. Without them the
    // caret goes to the line's start with nothing selected.
    EXPECT_EQ(Note().SelStart(), lineStart + c.selStart);
    EXPECT_EQ(Note().SelLength(), c.selLength);
    if (!c.stopped) {
      EXPECT_TRUE(Note().Focused());
    }
  }
}

TEST_F(NoteEditorTest, F1DoesNothingWhileNoteTakingIsOff) {
  Note().Lines().Assign({Sj(u8"【125】")});
  Select(3, 0);
  Press(forms::vk::F1);
  EXPECT_FALSE(talk2e->CheckBox82->Checked());
  // Had the key acted, the selection would start at 2, behind the bracket.
  EXPECT_EQ(Note().SelStart(), 3);
}

// The selection covers "bcd", positions 1 to 3, so 0 and 4 check both borders. Colour and style
// follow the selection while the alignment takes the whole paragraph. Bold is expected without
// being set here, as it is on from the start.
TEST_F(NoteEditorTest, F2AppliesThePageChoicesAndEscRestoresTheFont) {
  Note().Lines().Assign({"abcdef", "second"});
  Viewer().RadioButton5->SetChecked(true);
  Viewer().CheckBox5->SetChecked(true);
  Viewer().RadioButton10->SetChecked(true);
  Select(1, 3);
  Press(forms::vk::F2);
  const forms::RichEdit::TextAttributes formatted = At(2);
  EXPECT_EQ(formatted.Color, talk2e->UserColours[1]);
  EXPECT_TRUE(formatted.Bold);
  EXPECT_TRUE(formatted.Italic);
  EXPECT_FALSE(formatted.Underline);
  EXPECT_EQ(At(0), Note().BaseAttributes());
  EXPECT_EQ(At(4), Note().BaseAttributes());
  EXPECT_EQ(Note().ParagraphAlignment(0), Alignment::Center);
  EXPECT_EQ(Note().ParagraphAlignment(1), Alignment::Left);
  // The selection from 1 with length 3 ends at 4, where the caret is left.
  EXPECT_EQ(Note().SelStart(), 4) << "collapsed to its end";
  EXPECT_EQ(Note().SelLength(), 0);

  // Esc over the single character at 2 has to split the formatted run and leave its neighbours at
  // 1 and 3 formatted.
  Select(2, 1);
  Press(forms::vk::Escape);
  EXPECT_EQ(At(2), Note().BaseAttributes());
  EXPECT_EQ(At(1), formatted) << "outside the selection nothing changes";
  EXPECT_EQ(At(3), formatted);
}

TEST_F(NoteEditorTest, F2WithNothingSelectedAlignsAndFormatsWhatIsTypedNext) {
  Note().Lines().Assign({"abc"});
  Viewer().RadioButton11->SetChecked(true);
  Select(3, 0);
  Press(forms::vk::F2);
  EXPECT_EQ(Note().ParagraphAlignment(0), Alignment::Right);
  // An alignment belongs to the paragraph and makes no run; the character format waits until
  // something is typed.
  EXPECT_TRUE(Note().AttributeRuns().empty()) << "no text changed";
  // Typed at the caret behind "abc", the new characters stand at 3 and 4 and carry the waiting
  // format, while position 2 keeps the base one.
  forms::AsUser(Note()).Type("de");
  EXPECT_EQ(Note().Text(), "abcde");
  EXPECT_EQ(At(2), Note().BaseAttributes());
  EXPECT_TRUE(At(3).Bold);
  EXPECT_EQ(At(4).Color, talk2e->UserColours[0]);
}

TEST_F(NoteEditorTest, ShiftF2DoesNothing) {
  Note().Lines().Assign({"abc"});
  // Centre is chosen so that an alignment applied by mistake would show, since the paragraph
  // starts out on the left.
  Viewer().RadioButton10->SetChecked(true);
  Select(0, 3);
  Press(forms::vk::F2, forms::ssShift);
  EXPECT_TRUE(Note().AttributeRuns().empty());
  EXPECT_EQ(Note().ParagraphAlignment(0), Alignment::Left);
  EXPECT_EQ(Note().SelLength(), 3);
}

TEST_F(NoteEditorTest, AFontChangeGivesTheWholeNoteOnlyTheAttributesThatChanged) {
  Note().Lines().Assign({"abcdef"});
  Select(0, 3);
  Press(forms::vk::F2);  // bold, user colour 1
  // The caret is put outside the formatted part, to see that the change over the whole note brings
  // it back here.
  Select(5, 0);
  gfx::Font font = Note().Font();
  font.Size += 6;
  // The dialog's font differs from the note's in size alone, so the colour and bold given by F2
  // must survive the change.
  Viewer().FontDialog1->Font = font;
  dialogs.Answers = {"ok"};
  forms::AsUser(*Viewer().Button15).Click();
  EXPECT_EQ(Note().Font(), font);
  EXPECT_TRUE(At(1).Bold);
  EXPECT_EQ(At(1).Color, talk2e->UserColours[0]);
  EXPECT_EQ(At(1).Size, font.Size);
  EXPECT_FALSE(At(4).Bold);
  EXPECT_EQ(Note().SelStart(), 5);
  EXPECT_EQ(Note().SelLength(), 0);

  // Now the colour differs too, and for that reason it replaces the one F2 gave, while bold, which
  // did not change, stays.
  font.Color = gfx::kBlue;
  Viewer().FontDialog1->Font = font;
  dialogs.Answers = {"ok"};
  forms::AsUser(*Viewer().Button15).Click();
  EXPECT_EQ(At(1).Color, gfx::kBlue) << "a new colour covers the quotes' colour too";
  EXPECT_TRUE(At(1).Bold);

  dialogs.Answers = {"cancel"};
  forms::AsUser(*Viewer().Button15).Click();
  EXPECT_EQ(Note().Font(), font);
  EXPECT_TRUE(Note().Focused());
}

TEST_F(NoteEditorTest, SavedAndLoadedBackTheFormattingAndJapaneseTextSurvive) {
  Note().Lines().Assign({Sj(u8"【12】太字の行"), Sj(u8"斜字と下線"), "plain"});
  // The second line's start less 2 leaves out the line break, so exactly the first line is
  // selected.
  Select(0, Note().LineIndex(1) - 2);
  Press(forms::vk::F2);  // bold, colour 1, left
  Viewer().CheckBox4->SetChecked(false);
  Viewer().CheckBox5->SetChecked(true);
  Viewer().CheckBox6->SetChecked(true);
  Viewer().RadioButton6->SetChecked(true);
  Viewer().RadioButton10->SetChecked(true);
  // Four bytes are the first two characters of the line, so the saved text has formatted and plain
  // parts within one line.
  Select(Note().LineIndex(1), 4);
  Press(forms::vk::F2);
  dialogs.Answers = {"cancel"};
  // Set back to left so that the centred paragraph found after loading can come from the file
  // alone and not from the page's choice.
  Viewer().RadioButton9->SetChecked(true);
  const rtf::Document saved = Note().RichDocument();

  const std::string file = FolderSj() + Sj(u8"ノート.doc");
  dialogs.Answers = {"ok:" + file};
  forms::AsUser(*Viewer().Button17).Click();
  EXPECT_EQ(Viewer().Label27->Caption(), Sj(u8"ノート.doc"));
  EXPECT_EQ(Viewer().SaveDialog1->DefaultExt, "doc");
  // The name goes into the dialog as code page 932 text and is converted to UTF-8 to open the file
  // here.
  std::ifstream in(FolderPath() / text::ToUtf8(Sj(u8"ノート.doc")), std::ios::binary);
  std::string head(5, '\0');
  in.read(head.data(), 5);
  EXPECT_EQ(head, "{\\rtf") << "rich text under a .doc name";

  // Emptied first, so that the text compared below must have come from the file.
  forms::AsUser(*Viewer().Button19).Click();
  EXPECT_EQ(Note().Text(), "");
  dialogs.Answers = {"ok:" + file};
  // Clicked without LoadNote, which would serve the loop before the state during the read could be
  // checked.
  forms::AsUser(*Viewer().Button18).Click();
  // The file is read off the loop: the note holds what it held until then.
  EXPECT_EQ(Note().Text(), "");
  EXPECT_FALSE(Viewer().Button18->Enabled());
  ASSERT_TRUE(loop.RunUntil([] { return Viewer().Button18->Enabled(); }));
  EXPECT_EQ(Note().RichDocument(), saved);
  EXPECT_EQ(Note().ParagraphAlignment(1), Alignment::Center);
  EXPECT_TRUE(At(Note().LineIndex(1)).Underline);
  EXPECT_EQ(Viewer().Label28->Caption(), Sj(u8"ノート.doc"));
  EXPECT_EQ(Viewer().OpenDialog1->DefaultExt, "txt");
}

TEST_F(NoteEditorTest, WhatIsNoWholeRichTextLoadsAsPlainLinesAndACancelKeepsTheNote) {
  // The first case opens as rich text but its groups are never closed; the second has the rich
  // text mark behind other bytes. Its length is given because the literal begins with a zero byte.
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"cut", "{\\rtf1\\ansi {\\b bold"},
      {"binary", std::string("\x00\x01{\\rtf1}\xff\r\nnext", 14)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(std::string(c.name) + ".doc", c.bytes);
    dialogs.Answers = {"ok:" + FolderSj() + c.name + ".doc"};
    LoadNote();
    // The expected first line is what stands before the first carriage return. "cut" has none, so
    // find gives npos and the whole content is expected, braces and control words included.
    EXPECT_EQ(Note().Lines()[0], c.bytes.substr(0, c.bytes.find('\r')));
    EXPECT_TRUE(Note().AttributeRuns().empty());
  }
  const std::string kept = Note().Text();
  dialogs.Answers = {"cancel"};
  LoadNote();
  EXPECT_EQ(Note().Text(), kept);
  EXPECT_TRUE(Note().Focused());

  const std::string missing = FolderSj() + "missing.doc";
  dialogs.Answers = {"ok:" + missing};
  const int notices = hanaso_test::NoticesPosted(Sj(u8"ノートを読み込めませんでした：") + missing);
  LoadNote();
  EXPECT_EQ(Note().Text(), kept);
  EXPECT_EQ(hanaso_test::NoticesPosted(Sj(u8"ノートを読み込めませんでした：") + missing), notices + 1);
}

// However the file breaks its lines: as line breaks, or as rich text's
// paragraphs on one line of the file.
TEST_F(NoteEditorTest, ANoteOfMoreLinesThanTheNoteTakesIsRefusedAndTheNoteKept) {
  constexpr int kMostLines = 100000;
  std::string lineBreaks, paragraphs = "{\\rtf1\\ansi ";
  // The loop runs from 0 to 100000 inclusive and so builds 100001 lines, one over the limit, in
  // both forms at once.
  for (int line = 0; line <= kMostLines; ++line) lineBreaks += "x\r\n", paragraphs += "x\\par ";
  paragraphs += "}";
  const std::vector<std::pair<std::string, std::string>> cases = {{"breaks.doc", lineBreaks},
                                                                  {"paragraphs.doc", paragraphs}};
  Note().Lines().Assign({"kept"});
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    WriteFile(name, bytes);
    const std::string notice = Sj(u8"ノートが長すぎるので読み込みません（") + std::to_string(kMostLines) +
                               Sj(u8"行まで）：") + FolderSj() + name;
    // The notice carries the file's full name, so the count for one case is not raised by the
    // other.
    const int notices = hanaso_test::NoticesPosted(notice);
    dialogs.Answers = {"ok:" + FolderSj() + name};
    LoadNote();
    EXPECT_EQ(Note().Lines().Count(), 1);
    EXPECT_EQ(Note().Lines()[0], "kept");
    EXPECT_EQ(hanaso_test::NoticesPosted(notice), notices + 1);
  }
}

// A note file past the 64 MiB the note reads is refused by its size, whether
// its first line alone passes that or its lines are few: one notice names the
// size and the limit, and the note keeps what it holds.
TEST_F(NoteEditorTest, ANoteFileLargerThanTheNoteReadsIsRefusedByItsSize) {
  constexpr uintmax_t kMostBytes = uintmax_t{64} << 20;
  const std::vector<std::pair<std::string, std::string>> cases = {{"one_line.doc", "x"},
                                                                  {"few_lines.doc", "x\r\ny\r\n"}};
  Note().Lines().Assign({"kept"});
  for (const auto& [name, start] : cases) {
    SCOPED_TRACE(name);
    WriteFile(name, start);
    // Growing the file fills it with zero bytes up to 67108864 + 1, one over the limit, while its
    // opening lines stay as written.
    std::filesystem::resize_file(FolderPath() / name, kMostBytes + 1);
    const std::string notice = Sj(u8"ノートが大きすぎるので読み込みません（") + std::to_string(kMostBytes + 1) +
                               Sj(u8"バイト、") + std::to_string(kMostBytes) + Sj(u8"バイトまで）：") + FolderSj() +
                               name;
    const int notices = hanaso_test::NoticesPosted(notice);
    // The counts of the other two refusals are taken as well: a file refused for its size must not
    // also be reported as unreadable or as having too many lines.
    const int unread = hanaso_test::NoticesPosted(Sj(u8"ノートを読み込めませんでした：") + FolderSj() + name);
    const int tooLong = hanaso_test::NoticesPosted(Sj(u8"ノートが長すぎるので読み込みません（100000行まで）：") +
                                                   FolderSj() + name);
    dialogs.Answers = {"ok:" + FolderSj() + name};
    LoadNote();
    EXPECT_EQ(Note().Lines().Lines(), std::vector<std::string>{"kept"});
    EXPECT_EQ(hanaso_test::NoticesPosted(notice), notices + 1);
    EXPECT_EQ(hanaso_test::NoticesPosted(Sj(u8"ノートを読み込めませんでした：") + FolderSj() + name), unread);
    EXPECT_EQ(hanaso_test::NoticesPosted(Sj(u8"ノートが長すぎるので読み込みません（100000行まで）：") +
                                         FolderSj() + name),
              tooLong);
  }
}

TEST_F(NoteEditorTest, TheExitSaveWritesRichTextThatLoadsBackWithItsFormatting) {
  talk2e->CheckBox39->SetChecked(true);
  talk2e->CheckBox81->SetChecked(true);
  Note().Lines().Assign({Sj(u8"【7】太字")});
  Select(0, Note().TextLength());
  Press(forms::vk::F2);
  const rtf::Document written = Note().RichDocument();
  // Asked for before the close, so the test knows under which name to look for the saved note.
  const std::string name = talk2e->DatedFileName(sj(u8"pcﾃｲｸﾉｰﾄ.doc"));
  talk2e->Close();
  forms::RichEdit& loaded = Note();
  // Cleared so that what is compared afterwards comes from the saved file and not from what the
  // edit still held.
  loaded.SetText("");
  ASSERT_TRUE(loaded.LoadFromFile(name, 1 << 20));
  // Text lines and character runs are compared one after the other, so a failure names the part
  // that got lost.
  EXPECT_EQ(loaded.RichDocument().Lines, written.Lines);
  EXPECT_EQ(loaded.RichDocument().Runs, written.Runs);
}

TEST_F(NoteEditorTest, TheBlockCaretIsAsHighAsTheFontAndComesBackOnceTheNoteHasTheFocus) {
  gfx::Font font = Note().Font();
  font.Size = 18;
  Note().SetFont(font);
  // The caret shape is reset before each step of this test, so that a block found afterwards was
  // set by that step.
  Note().SetCaretShape({});
  talk2e->CheckBox77->SetChecked(true);
  forms::AsUser(Note()).Press('B', forms::ssCtrl);
  EXPECT_TRUE(Viewer().Visible());
  // The block is square: both measures are the font's height.
  const forms::RichEdit::CaretBlock block{font.Height(), font.Height()};
  EXPECT_EQ(Note().CaretShape(), block);

  Note().SetText("ab");
  Note().SetCaretShape({});
  Select(1, 0);
  EXPECT_EQ(Note().CaretShape(), block) << "every selection change";

  // Activation arms the timer; it puts the caret back once the note has the focus, then stops.
  Note().SetCaretShape({});
  forms::AsUser(Viewer()).ActivateWindow();
  ASSERT_EQ(Viewer().Timer3->Interval(), 500);
  // With the focus in another field, two intervals pass below without the caret being touched, and
  // the timer stays armed.
  talk2e->Edit26->SetFocus();
  loop.Advance(1000);
  EXPECT_EQ(Note().CaretShape(), forms::RichEdit::CaretBlock{});
  EXPECT_EQ(Viewer().Timer3->Interval(), 500) << "still waiting for the focus";
  Note().SetFocus();
  loop.Advance(500);
  EXPECT_EQ(Note().CaretShape(), block);
  EXPECT_EQ(Viewer().Timer3->Interval(), 0);

  // A wheel turn arms it at a second, scrolling at half a second.
  bool handled = false;
  // The handler is called directly, as a mouse wheel would, and arms a longer wait than activation
  // does.
  Note().OnMouseWheelDown(&Note(), 0, 0, 0, handled);
  EXPECT_EQ(Viewer().Timer3->Interval(), 1000);
  // A hundred lines give the note enough length for the scroll below to move it, which shortens
  // the wait from 1000 to 500 ms.
  for (int n = 0; n < 100; ++n) Note().Lines().Add(std::to_string(n));
  Note().LineScroll(10);
  EXPECT_EQ(Viewer().Timer3->Interval(), 500);
}

TEST_F(NoteEditorTest, TheOptionsHandTheFocusBackToTheNote) {
  Viewer().Show();
  // The focus is taken away before each click, so that finding it in the note is the option's
  // doing.
  talk2e->Edit26->SetFocus();
  forms::AsUser(*Viewer().RadioButton5).Click();
  EXPECT_TRUE(Note().Focused());
  EXPECT_FALSE(Viewer().RadioButton5->TabStop());
  talk2e->Edit26->SetFocus();
  forms::AsUser(*Viewer().CheckBox8).Click();
  EXPECT_TRUE(Note().Focused());
}

}  // namespace
