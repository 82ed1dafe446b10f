/*
 * Checks how dialogs behave when a script answers in place of the user. A test fills the Answers
 * queue, the dialog under test takes its answer from the front and turns it into a result, and
 * that result is compared along with what Records kept of it. Some tests talk to a ScriptedDialogs
 * of their own, while the DialogsTest ones go through dialog components and free functions, which
 * reach the fixture's queue because the fixture installs it in the application. Order matters: an
 * answer taken by one dialog is gone for the next.
 */
#include "platform/text/cp932.h"
#include "tests/platform/forms/forms_fixture.h"

namespace forms::test {
namespace {

using DialogsTest = FormsTest;

TEST(ScriptedDialogsTest, MessageDlgTakesTheAnswerWhenItIsAButtonElseTheDefault) {
  struct Case {
    std::deque<std::string> answers;
    MsgDlgButtons buttons;
    int expected;
    // The record holds the button that was returned, not the word scripted: "cancel" against Yes
    // and No is recorded as "yes".
    std::string recorded;
  };
  // A word that names no offered button gives the same result as an empty queue: Yes where there
  // is a Yes, OK for OK and Cancel, Abort for Abort, Retry and Ignore.
  const Case cases[] = {
      {{"yes"}, mbYes | mbNo, mrYes, "yes"},
      {{"no"}, mbYes | mbNo, mrNo, "no"},
      {{"cancel"}, mbYes | mbNo, mrYes, "yes"},
      {{"ok"}, mbYes | mbNo | mbCancel, mrYes, "yes"},
      {{}, mbYes | mbNo | mbCancel, mrYes, "yes"},
      {{}, mbOK | mbCancel, mrOk, "ok"},
      {{"cancel"}, mbOK | mbCancel, mrCancel, "cancel"},
      {{"nonsense"}, mbAbort | mbRetry | mbIgnore, mrAbort, "abort"},
      {{"retry"}, mbAbort | mbRetry | mbIgnore, mrRetry, "retry"},
  };
  for (const Case& c : cases) {
    ScriptedDialogs dialogs;
    dialogs.Answers = c.answers;
    // front() on an empty deque is undefined, so the empty case is told apart first.
    const std::string label = (c.answers.empty() ? "(none)" : c.answers.front()) + " / " + std::to_string(c.buttons);
    EXPECT_EQ(dialogs.MessageDlg("sure?", MsgDlgType::Confirmation, c.buttons), c.expected) << label;
    // Fatal, because the lines below index Records[0].
    ASSERT_EQ(dialogs.Records.size(), 1u);
    EXPECT_EQ(dialogs.Records[0].Kind, "confirm");
    EXPECT_EQ(dialogs.Records[0].Text, "sure?");
    EXPECT_EQ(dialogs.Records[0].Answer, c.recorded) << label;
  }
}

TEST(ScriptedDialogsTest, EveryDialogTakesTheNextAnswerAndIsRecorded) {
  ScriptedDialogs dialogs;
  dialogs.Answers = {"ok", "no", "ok:7"};
  std::vector<std::string> announced;
  dialogs.OnRecord = [&](const ScriptedDialogs::Record& r) { announced.push_back(r.Kind + " " + r.Answer); };
  Color color = gfx::kBlack;

  // Uses up the "ok". If it left the queue alone, the next dialog would meet "ok", which is
  // neither Yes nor No, and return mrYes.
  dialogs.ShowMessage(sj(u8"保存しました"));
  EXPECT_EQ(dialogs.MessageDlg("quit?", MsgDlgType::Confirmation, mbYes | mbNo), mrNo);
  EXPECT_TRUE(dialogs.ChooseColor(color));
  EXPECT_EQ(dialogs.MessageDlg("again?", MsgDlgType::Confirmation, mbYes | mbNo), mrYes) << "no answer left";

  EXPECT_EQ(announced, (std::vector<std::string>{"message ok", "confirm no", "color ok:7", "confirm yes"}));
  EXPECT_EQ(dialogs.Records[0].Text, sj(u8"保存しました"));
  EXPECT_TRUE(dialogs.Answers.empty());
}

TEST_F(DialogsTest, FileDialogsTakeANameOrConfirmTheOneTheyHold) {
  struct Case {
    std::string answer, preset;
    bool confirmed;
    std::string fileName;
  };
  // A name after "ok:" replaces the one held. A bare "ok" confirms the name held, and so cannot
  // confirm an empty one. Other words, "yes" included, cancel and leave FileName as it was.
  const Case cases[] = {
      {"ok:" + sj(u8"字幕/ア.txt"), "", true, sj(u8"字幕/ア.txt")},
      {"ok", "preset.txt", true, "preset.txt"},
      {"ok", "", false, ""},
      {"cancel", "preset.txt", false, "preset.txt"},
      {"yes", "preset.txt", false, "preset.txt"},
      {"", "preset.txt", false, "preset.txt"},
  };
  for (const Case& c : cases) {
    // Given twice because open and save each take one. The assignment also drops whatever an
    // earlier row left over.
    dialogs.Answers = {c.answer, c.answer};
    auto* open = form->Make<OpenDialog>("OpenDialog1");
    auto* save = form->Make<SaveDialog>("SaveDialog1");
    open->Title = "Open";
    open->FileName = save->FileName = c.preset;
    EXPECT_EQ(open->Execute(), c.confirmed) << text::ToUtf8(c.answer);
    EXPECT_EQ(save->Execute(), c.confirmed) << text::ToUtf8(c.answer);
    EXPECT_EQ(open->FileName, c.fileName) << text::ToUtf8(c.answer);
    EXPECT_EQ(save->FileName, c.fileName) << text::ToUtf8(c.answer);
  }
  // Records run on over all the rows, so indexes 0 and 1 are the open and save dialogs of the
  // first one.
  ASSERT_GE(dialogs.Records.size(), 2u);
  EXPECT_EQ(dialogs.Records[0].Kind, "open");
  EXPECT_EQ(dialogs.Records[0].Text, "Open");
  EXPECT_EQ(dialogs.Records[1].Kind, "save");
  EXPECT_EQ(dialogs.Records[0].Answer, "ok:" + sj(u8"字幕/ア.txt"));
}

TEST_F(DialogsTest, ColourAndFontDialogsChangeOnlyWhenConfirmed) {
  struct Case {
    std::string answer;
    bool confirmed;
    Color color;
  };
  // The value must be a number to its end: "ok:12ab" is refused whole, not read as 12, and
  // SelColor stays 100.
  const Case cases[] = {
      {"ok:255", true, 255}, {"ok", true, 100}, {"ok:12ab", false, 100}, {"cancel", false, 100}, {"", false, 100},
  };
  for (const Case& c : cases) {
    dialogs.Answers = {c.answer};
    auto* colorDialog = form->Make<ColorDialog>("ColorDialog1");
    colorDialog->SelColor = 100;
    EXPECT_EQ(colorDialog->Execute(), c.confirmed) << c.answer;
    EXPECT_EQ(colorDialog->SelColor, c.color) << c.answer;
  }
  auto* fontDialog = form->Make<FontDialog>("FontDialog1");
  fontDialog->Font.Size = 20;
  dialogs.Answers = {"ok", "cancel"};
  EXPECT_TRUE(fontDialog->Execute());
  EXPECT_FALSE(fontDialog->Execute());
  EXPECT_FALSE(fontDialog->Execute()) << "no answer left";
  EXPECT_EQ(fontDialog->Font.Size, 20);
}

TEST(ScriptedDialogsTest, ParseListTrimsAndLowercasesTheWordButNotTheFileName) {
  // Lowercasing the whole item byte by byte would turn that 0x41 into 0x61 and name another file.
  const std::string name = "Dir/" + sj(u8"ア") + "B.TXT";  // "ア" is 0x83 0x41: an 'A' trail byte
  // The empty item between two commas is kept, so the answers after it do not move up a place.
  EXPECT_EQ(ScriptedDialogs::ParseList(" Yes, NO ,OK:" + name + ",, cancel"),
            (std::deque<std::string>{"yes", "no", "ok:" + name, "", "cancel"}));
  EXPECT_TRUE(ScriptedDialogs::ParseList("").empty());
}

TEST_F(DialogsTest, ShortcutsGoThroughTheInstalledServiceOrTheDefault) {
  dialogs.Answers = {"no"};
  ShowMessage("hello");
  EXPECT_EQ(MessageDlg("quit?", MsgDlgType::Warning, mbYes | mbNo), mrYes) << "the message took the answer";
  EXPECT_EQ(dialogs.Records.size(), 2u);

  app.SetDialogs(nullptr);
  // Comparing addresses shows that the application falls back to the one shared default service,
  // not to a copy.
  EXPECT_EQ(&app.Dialogs(), &DefaultDialogs());
  EXPECT_EQ(MessageDlg("quit?", MsgDlgType::Warning, mbOK | mbCancel), mrOk);
  EXPECT_EQ(dialogs.Records.size(), 2u);
}

TEST_F(DialogsTest, FindAndReplaceDialogsStayOpenAndTheirButtonsRaiseTheirEvents) {
  FindDialog& find = *form->Make<FindDialog>("FindDialog1");
  ReplaceDialog& replace = *form->Make<ReplaceDialog>("ReplaceDialog1");
  std::vector<std::string> raised;
  const auto note = [&](const char* event) {
    return [&raised, event](Component* sender) {
      // Options is read while the event runs, so the log shows which button's flag was set at that
      // moment.
      raised.push_back(std::string(event) + " " + sender->Name() + " " +
                       std::to_string(static_cast<FindDialog*>(sender)->Options));
    };
  };
  find.OnFind = note("find");
  replace.OnFind = note("find");
  replace.OnReplace = note("replace");
  find.FindText = "abc";
  find.Execute();
  // Replaces the options whole, which is why the values expected from this dialog lack the frDown
  // that the other one, left at its defaults, still has.
  replace.Options = frMatchCase;
  replace.Execute();
  EXPECT_TRUE(find.Showing());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"find abc", "replace "}));

  find.FindNext();
  find.FindNext();
  // Each button leaves just its own flag: frReplace is gone once ReplaceAll runs, and both are
  // gone at FindNext.
  replace.Replace();
  replace.ReplaceAll();
  replace.FindNext();
  EXPECT_EQ(raised, (std::vector<std::string>{
                        "find FindDialog1 " + std::to_string(frDown | frFindNext),
                        "find FindDialog1 " + std::to_string(frDown | frFindNext),
                        "replace ReplaceDialog1 " + std::to_string(frMatchCase | frReplace),
                        "replace ReplaceDialog1 " + std::to_string(frMatchCase | frReplaceAll),
                        "find ReplaceDialog1 " + std::to_string(frMatchCase | frFindNext),
                    }));
  find.CloseDialog();
  replace.Closed();
  EXPECT_FALSE(find.Showing());
  EXPECT_FALSE(replace.Showing());
  EXPECT_EQ(dialogs.Records.size(), 2u) << "they wait for no answer";
}

}  // namespace
}  // namespace forms::test
