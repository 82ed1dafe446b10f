/*
 * Answers the program's dialogs from a scripted queue and records what each one asked and got. The
 * dialog classes and free functions go through Service(), which picks the application's service
 * or, with no application, the default scripted one. Message, file, font and colour dialogs each
 * take one answer off the front of Answers, so the script must follow the order in which they
 * open; find dialogs take none. With the queue empty, a message box gets its default button and
 * the file, font and colour dialogs are cancelled.
 */
#include "platform/forms/dialogs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "platform/text/cp932.h"

namespace forms {
namespace {

struct ButtonWord {
  std::string_view word;
  MsgDlgButton button;
  ModalResult result;
};

// In the order the first button present is looked for.
constexpr std::array<ButtonWord, 7> kButtons{{
    {"yes", mbYes, mrYes},
    {"no", mbNo, mrNo},
    {"ok", mbOK, mrOk},
    {"cancel", mbCancel, mrCancel},
    {"abort", mbAbort, mrAbort},
    {"retry", mbRetry, mrRetry},
    {"ignore", mbIgnore, mrIgnore},
}};

template <class Pred>
const ButtonWord* FirstPresent(MsgDlgButtons buttons, Pred matches) {
  for (const ButtonWord& b : kButtons)
    if ((buttons & b.button) && matches(b)) return &b;
  return nullptr;
}

bool IsButton(const ButtonWord& b, MsgDlgButton button) { return b.button == button; }

// The button answered when the dialog has it, else the default: Yes, else OK,
// else the first present; null for a dialog without buttons.
const ButtonWord* ChooseButton(std::string_view answer, MsgDlgButtons buttons) {
  // An answer naming a button the dialog lacks falls through to the defaults: "retry" on a Yes/No
  // box gives Yes. With only No and Cancel present and no match, table order gives No.
  if (auto* b = FirstPresent(buttons, [&](const ButtonWord& w) { return w.word == answer; })) return b;
  if (auto* b = FirstPresent(buttons, [](const ButtonWord& w) { return IsButton(w, mbYes); })) return b;
  if (auto* b = FirstPresent(buttons, [](const ButtonWord& w) { return IsButton(w, mbOK); })) return b;
  return FirstPresent(buttons, [](const ButtonWord&) { return true; });
}

constexpr std::string_view kOkWith = "ok:";

// Lowercases the answer word only: a file name after ':' may hold CP932
// trail bytes in the ASCII letter range and must stay as given.
std::string LowercaseWord(std::string_view answer) {
  std::string out(answer);
  // Without a colon find returns npos, which min cuts to the whole length. "OK:Data.TXT" becomes
  // "ok:Data.TXT".
  const size_t wordEnd = std::min(out.find(':'), out.size());
  for (size_t i = 0; i < wordEnd; ++i)
    if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
  return out;
}

DialogService& Service() { return App() ? App()->Dialogs() : DefaultDialogs(); }

}  // namespace

std::deque<std::string> ScriptedDialogs::ParseList(const std::string& commaSeparated) {
  std::deque<std::string> list;
  // An empty string means no answers, yet an empty entry between commas counts as one: "yes,,no"
  // gives three, the middle one leaving its dialog to the default. A comma always separates, so a
  // listed file name can't hold one.
  if (commaSeparated.empty()) return list;
  std::string_view rest = commaSeparated;
  for (;;) {
    const size_t comma = rest.find(',');
    list.push_back(LowercaseWord(text::Trim(rest.substr(0, comma))));
    if (comma == std::string_view::npos) return list;
    rest.remove_prefix(comma + 1);
  }
}

std::string ScriptedDialogs::NextAnswer() {
  if (Answers.empty()) return {};
  std::string next = std::move(Answers.front());
  Answers.pop_front();
  return next;
}

void ScriptedDialogs::Keep(Record r) {
  Records.push_back(std::move(r));
  if (OnRecord) OnRecord(Records.back());
}

void ScriptedDialogs::ShowMessage(const std::string& text) {
  // The answer is dropped, but taking it keeps the script in step with the dialogs.
  NextAnswer();
  Keep({"message", text, "ok"});
}

int ScriptedDialogs::MessageDlg(const std::string& text, MsgDlgType type, MsgDlgButtons buttons) {
  const ButtonWord* chosen = ChooseButton(NextAnswer(), buttons);
  // Records the button really chosen, which may differ from the scripted word.
  Keep({"confirm", text, chosen ? std::string(chosen->word) : std::string()});
  return chosen ? chosen->result : mrNone;
}

bool ScriptedDialogs::OpenFile(const std::string& title, const std::string& filter, std::string& fileName) {
  return AnswerFile("open", title, fileName);
}

bool ScriptedDialogs::SaveFile(const std::string& title, const std::string& filter, std::string& fileName) {
  return AnswerFile("save", title, fileName);
}

bool ScriptedDialogs::AnswerFile(const char* kind, const std::string& title, std::string& fileName) {
  const std::string answer = NextAnswer();
  // "ok:name" picks that name and a plain "ok" keeps the one passed in. If the result is empty the
  // dialog counts as cancelled and fileName stays untouched.
  const std::string chosen = answer.starts_with(kOkWith) ? answer.substr(kOkWith.size())
                             : answer == "ok"            ? fileName
                                                         : std::string();
  const bool confirmed = !chosen.empty();
  if (confirmed) fileName = chosen;
  Keep({kind, title, confirmed ? "ok:" + chosen : "cancel"});
  return confirmed;
}

bool ScriptedDialogs::ChooseFont(gfx::Font& font) {
  const bool confirmed = NextAnswer() == "ok";
  Keep({"font", font.Name, confirmed ? "ok" : "cancel"});
  return confirmed;
}

bool ScriptedDialogs::ChooseColor(gfx::Color& color) {
  const std::string answer = NextAnswer();
  // Taken before color can be overwritten, so the record shows the colour the dialog opened with.
  const std::string before = std::to_string(color);
  bool confirmed = answer == "ok";
  if (answer.starts_with(kOkWith)) {
    const char* first = answer.data() + kOkWith.size();
    const char* last = answer.data() + answer.size();
    gfx::Color chosen = 0;
    const auto [end, error] = std::from_chars(first, last, chosen);
    // The whole rest must be a number that fits: "ok:255" sets 255, while "ok:255x" or a bare
    // "ok:" cancels and leaves color alone.
    confirmed = error == std::errc() && end == last;
    if (confirmed) color = chosen;
  }
  Keep({"color", before, confirmed ? "ok:" + std::to_string(color) : "cancel"});
  return confirmed;
}

// === Find and replace (dialogs.cpp) ===
void ScriptedDialogs::ShowFindDialog(FindDialog& dialog) {
  Keep({dialog.Replaces() ? "replace" : "find", dialog.FindText, "shown"});
}

void ScriptedDialogs::CloseFindDialog(FindDialog&) {}

FindDialog::~FindDialog() {
  // Tells the service to let go of a dialog still shown before the object is gone.
  if (showing_) CloseDialog();
}

void FindDialog::Execute() {
  showing_ = true;
  Service().ShowFindDialog(*this);
}

void FindDialog::CloseDialog() {
  showing_ = false;
  Service().CloseFindDialog(*this);
}

void FindDialog::FindNext() { Press(frFindNext, OnFind); }

void FindDialog::Press(FindOptions button, const NotifyEvent& event) {
  // The three button bits exclude each other, so the handler sees just the one pressed; the other
  // options are kept.
  Options = (Options & ~(frFindNext | frReplace | frReplaceAll)) | button;
  if (event) event(this);
}

DialogService& DefaultDialogs() {
  static ScriptedDialogs unanswered;
  return unanswered;
}

bool OpenDialog::Execute() { return Service().OpenFile(Title, Filter, FileName); }

bool SaveDialog::Execute() { return Service().SaveFile(Title, Filter, FileName); }

bool FontDialog::Execute() { return Service().ChooseFont(Font); }

bool ColorDialog::Execute() { return Service().ChooseColor(SelColor); }

void ShowMessage(const std::string& text) { Service().ShowMessage(text); }

int MessageDlg(const std::string& text, MsgDlgType type, MsgDlgButtons buttons) {
  return Service().MessageDlg(text, type, buttons);
}

}  // namespace forms
