/*
 * Checks the order in which an input-method composition reaches a rich edit's text, its own events
 * and the application's message hook. Small factories turn composition steps into stored actions,
 * so that a table can describe whole sessions and one loop can replay them through AsUser. The
 * handlers log the text as they see it, which shows that a committed result is already in the text
 * when the hooks run and that OnChange comes last. One control serves all the cases, so its state
 * is set back before each.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "tests/platform/forms/forms_fixture.h"

namespace forms::test {
namespace {

using Log = std::vector<std::string>;
using Action = std::function<void(AsUser&)>;

// The lambda copies the pointer, not the characters, so preedit must outlive the action. The
// string literals passed in the table do. Conversion to CP932 happens when the action runs.
Action Update(const char8_t* preedit, int caret) {
  return [=](AsUser& user) { user.UpdateComposition(sj(preedit), caret); };
}
Action Commit(const std::string& result) {
  return [=](AsUser& user) { user.CommitComposition(result); };
}
// Converts at once and hands over a string, which the stored action then holds as its own copy.
Action Commit(const char8_t* result) { return Commit(sj(result)); }
Action End() {
  return [](AsUser& user) { user.EndComposition(); };
}
Action Undo() {
  // Passes no characters with the key, so the undo comes from the Ctrl+Z stroke alone.
  return [](AsUser& user) { user.Press('Z', ssCtrl); };
}

std::string Repeat(const char8_t* character, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += sj(character);
  return s;
}

// A rich edit holding "ab" with the caret between the two, its change and
// commit events logged with the text they see.
class ImeEventSequenceTest : public FormsTest {
protected:
  // The member rich is initialized before this body runs, even though it is declared further down,
  // and the fixture's form exists before both.
  ImeEventSequenceTest() {
    rich->SetParent(form);
    rich->SetText("ab");
    rich->SetSelStart(1);
    rich->OnChange = [this](Component*) { log.push_back("change " + text::ToUtf8(rich->Text())); };
    LogCommits();
  }

  // Kept apart from the constructor because one case removes the commit hook, and the loop has to
  // put it back for the cases that follow.
  void LogCommits() {
    rich->OnCompositionCommit = [this](Component*, const std::string& result, const std::string&) {
      log.push_back("commit " + text::ToUtf8(result) + " in " + text::ToUtf8(rich->Text()));
    };
  }

  RichEdit* rich = form->Make<RichEdit>("RichEdit1");
  Log log;
};

TEST_F(ImeEventSequenceTest, OnlyACommitChangesTheTextAsOneChangeAfterTheHook) {
  struct Case {
    const char* name;
    std::function<void(RichEdit&)> setUp;
    std::vector<Action> actions;
    Log expectedLog;
    std::string expectedText;
  };
  const std::string full = Repeat(u8"表", 150);  // 300 bytes, every trail byte a '\'
  // The long commit shows how the limit works: 128 characters less the "ab" already there leaves
  // room for 126 of the 150, or 252 bytes. The commit event still reports the full result. In the
  // read-only case the event runs as well, but the text stays "ab" and no change is logged.
  const Case cases[] = {
      {"a preedit is no part of the text", nullptr, {Update(u8"ひょう", 6), Update(u8"表", 2), End()}, {}, "ab"},
      {"a commit goes in after the hook saw it", nullptr, {Update(u8"ひょう", 6), Commit(u8"表"), End()},
       {"commit 表 in a表b", "change a表b"}, "a" + sj(u8"表") + "b"},
      {"each commit of one composition is a change", nullptr, {Commit(u8"表"), Update(u8"か", 2), Commit(u8"下")},
       {"commit 表 in a表b", "change a表b", "commit 下 in a表下b", "change a表下b"}, "a" + sj(u8"表下") + "b"},
      {"a removed hook sees nothing and the text still goes in",
       [](RichEdit& r) { r.OnCompositionCommit = nullptr; }, {Commit(u8"表")}, {"change a表b"},
       "a" + sj(u8"表") + "b"},
      {"a read-only box keeps its text", [](RichEdit& r) { r.SetReadOnly(true); }, {Commit(u8"表")},
       {"commit 表 in ab"}, "ab"},
      {"a long commit keeps what the limit allows in characters",
       [](RichEdit& r) { r.SetMaxLength(128); }, {Commit(full)},
       {"commit " + text::ToUtf8(full) + " in a" + text::ToUtf8(Repeat(u8"表", 126)) + "b",
        "change a" + text::ToUtf8(Repeat(u8"表", 126)) + "b"},
       "a" + Repeat(u8"表", 126) + "b"},
      {"Ctrl+Z takes the whole commit back", nullptr, {Commit(u8"表表"), End(), Undo()},
       {"commit 表表 in a表表b", "change a表表b", "change ab"}, "ab"},
  };
  for (const Case& c : cases) {
    // Undoes whatever the previous case left behind, including its read-only flag and its limit of
    // 128. The case's own setUp has to come afterwards, or these calls would override it.
    rich->SetText("ab");
    rich->SetSelStart(1);
    rich->SetReadOnly(false);
    rich->SetMaxLength(0);
    LogCommits();
    if (c.setUp) c.setUp(*rich);
    // Comes after all the setup, so that changes made by SetText are not taken for effects of the
    // actions.
    log.clear();
    AsUser user(*rich);
    for (const Action& action : c.actions) action(user);
    EXPECT_EQ(log, c.expectedLog) << c.name;
    EXPECT_EQ(rich->Text(), c.expectedText) << c.name;
  }
}

// The application's message hook sees each message of any text control
// first, a commit with the result already in the text; a handled message
// reaches none of the control's own events.
TEST_F(ImeEventSequenceTest, TheApplicationHookSeesEveryMessageBeforeTheControl) {
  rich->OnCompositionStart = [this](Component*) { log.push_back("start"); };
  rich->OnCompositionEnd = [this](Component*) { log.push_back("end"); };
  bool handle = false;
  // Indexes the names with the message type, so their order must match the enum's. Writing handled
  // on each call lets the test switch between observing and consuming messages by setting handle.
  app.OnMessage = [&](const ImeMessage& msg, bool& handled) {
    static const char* kinds[] = {"hook start", "hook composition", "hook end"};
    log.push_back(std::string(kinds[static_cast<int>(msg.Type)]) + " [" + text::ToUtf8(msg.ResultReading) + "] in " +
                  text::ToUtf8(msg.Target->Text()) + (msg.Target == rich ? "" : " elsewhere"));
    handled = handle;
  };
  {
    AsUser user(*rich);
    user.UpdateComposition(sj(u8"ひょう"), 6);
    user.CommitComposition(sj(u8"表"), sj(u8"ﾋｮｳ"));
    user.EndComposition();
  }
  EXPECT_EQ(log, (Log{"hook start [] in ab", "start", "hook composition [] in ab", "hook composition [ﾋｮｳ] in a表b",
                      "commit 表 in a表b", "change a表b", "hook end [] in a表b", "end"}));

  log.clear();
  // With each message consumed, the start, commit and end handlers stay silent. Only "change"
  // remains between the hook's own lines, since it reports the text and not the message.
  handle = true;
  {
    AsUser user(*rich);
    user.CommitComposition(sj(u8"下"), sj(u8"ｼﾀ"));
    user.EndComposition();
  }
  EXPECT_EQ(log, (Log{"hook start [] in a表b", "hook composition [ｼﾀ] in a表下b", "change a表下b",
                      "hook end [] in a表下b"}))
      << "the text still goes in and reports its change";
  // The hook refers to locals of this test by reference, while the application belongs to the
  // fixture and outlives them, so it is removed here.
  app.OnMessage = nullptr;
}

}  // namespace
}  // namespace forms::test
