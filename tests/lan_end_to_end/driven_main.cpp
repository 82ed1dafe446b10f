// A test copy of HanasoMain that a test drives over standard input and
// output, one UTF-8 command a line. Each command is answered by zero or more
// lines starting "= " and then "ok" or "error <reason>":
//   commit <text>      commits a line as the typist's Enter does
//   check <box> 0|1    unticks or ticks a check box
//   set <edit> <text>  sets the text of an edit
//   click <control>    clicks a control as a user does
//   show <control>     shows a control as the program's handlers do (a room
//                      join's groups, without the room server)
//   choose <list> <n>  picks item n of a list or combo box as a user does
//   state <control>    its state: "= enabled 0|1", "= visible 0|1", then
//                      "= checked 0|1" for a box or radio button, "= text <text>" for a text
//                      control, list or combo box, "= line <text>" for each
//                      line of a memo, "= caret <line>" and its lines joined
//                      by "|" as "= text", "= caption <text>" else
//   caption <window>   the caption of a window ("talk2e", "Fsub_input_9i", ...)
// A control of another window is named "<window>.<control>".
//   display            the lines of DisplayBuffer
//   settings           the numbered settings text as the writer writes it now
//   started            answers once the deferred start has run
//   await <text>       answers once a DisplayBuffer line contains text
//   quit               closes the main window
//   lines <memo> <a>|<b>|...  the lines of a memo or rich edit, caret at the start
//   press <control> <key>     a key (virtual key code) pressed as a user does
//   awaittext <control> <text>  answers once the text of a text control is text
//   members            the addresses of the enabled member slots, slot 1 first
//   awaitmembers <address> ...  answers once the enabled member slots hold
//                      exactly these addresses, in any order (none: empty)
//   awaitstate <control> <line>  answers once the state of the control has
//                      the line ("visible 1", "checked 0", ...)
//   awaitline <memo> <text>  answers once a line of a memo or rich edit
//                      starts with <text>
// Commands wait their turn while one of them waits.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"
#include "program/program.h"

namespace {

constexpr evloop::Millis kWaitStep = 10;
constexpr int kWaitSteps = 2500;  // 25 seconds: a practice run shows its first line after 16

void Answer(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

bool DisplayHolds(const std::string& utf8) {
  const std::string wanted = text::FromUtf8(utf8);
  for (const std::string& line : talk2e->Display->Lines().Lines())
    if (line.find(wanted) != std::string::npos) return true;
  return false;
}

class StdinDriver {
public:
  explicit StdinDriver(forms::Application& app) : app_(app) {
    app_.Loop().WatchReadable(STDIN_FILENO, [this] { ReadInput(); });
  }

private:
  void ReadInput() {
    char chunk[4096];
    const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
    if (got <= 0) {
      // The test is gone: end as a closed window does.
      if (talk2e) talk2e->Close();
      return;
    }
    input_.append(chunk, static_cast<size_t>(got));
    for (size_t end; (end = input_.find('\n')) != std::string::npos; input_.erase(0, end + 1))
      queue_.push_back(input_.substr(0, end));
    RunQueued();
  }

  void RunQueued() {
    while (!waiting_ && !queue_.empty()) {
      const std::string command = queue_.front();
      queue_.pop_front();
      Execute(command);
    }
  }

  void Execute(const std::string& command) {
    const size_t space = command.find(' ');
    const std::string verb = command.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : command.substr(space + 1);
    if (verb == "commit") {
      talk2e->CommitText(text::FromUtf8(rest));
      Answer("ok");
    } else if (verb == "check" || verb == "set") {
      SetControl(verb, rest);
    } else if (verb == "click" || verb == "choose") {
      ActOnControl(verb, rest);
    } else if (verb == "show") {
      ShowControl(rest);
    } else if (verb == "state") {
      TellState(rest);
    } else if (verb == "caption") {
      auto* window = dynamic_cast<forms::Form*>(app_.FindComponent(rest));
      if (!window) return Answer("error no such window " + rest);
      Answer("= " + text::ToUtf8(window->Caption()));
      Answer("ok");
    } else if (verb == "display") {
      AnswerLines(talk2e->Display->Lines());
    } else if (verb == "settings") {
      talk2e->Memo5->Lines().Clear();
      talk2e->WriteSettingsLines();
      AnswerLines(talk2e->Memo5->Lines());
    } else if (verb == "started") {
      WaitUntil([] { return talk2e->StartupComplete; });
    } else if (verb == "await") {
      WaitUntil([rest] { return DisplayHolds(rest); });
    } else if (verb == "awaittext") {
      AwaitText(rest);
    } else if (verb == "members") {
      for (const std::string& address : MemberAddresses()) Answer("= " + address);
      Answer("ok");
    } else if (verb == "awaitmembers") {
      AwaitMembers(rest);
    } else if (verb == "awaitstate") {
      AwaitState(rest);
    } else if (verb == "awaitline") {
      AwaitLine(rest);
    } else if (verb == "lines" || verb == "press") {
      KeyOrLines(verb, rest);
    } else if (verb == "quit") {
      Answer("ok");
      talk2e->Close();
    } else {
      Answer("error unknown command " + verb);
    }
  }

  void SetControl(const std::string& verb, const std::string& rest) {
    const size_t space = rest.find(' ');
    const std::string name = rest.substr(0, space);
    const std::string value = space == std::string::npos ? "" : rest.substr(space + 1);
    forms::Control* control = FindControl(name);
    if (auto* box = dynamic_cast<forms::CheckBox*>(control); box && verb == "check") {
      box->SetChecked(value == "1");
      return Answer("ok");
    }
    if (auto* edit = dynamic_cast<forms::Edit*>(control); edit && verb == "set") {
      edit->SetText(text::FromUtf8(value));
      return Answer("ok");
    }
    Answer("error no such control " + name);
  }

  void KeyOrLines(const std::string& verb, const std::string& rest) {
    const size_t space = rest.find(' ');
    const std::string name = rest.substr(0, space);
    const std::string value = space == std::string::npos ? "" : rest.substr(space + 1);
    forms::Control* control = FindControl(name);
    if (verb == "press" && control) {
      forms::AsUser(*control).Press(static_cast<uint16_t>(std::atoi(value.c_str())));
      return Answer("ok");
    }
    auto* memo = dynamic_cast<forms::CustomMemo*>(control);
    if (!memo) return Answer("error no such control " + name);
    std::string text;
    for (const char c : text::FromUtf8(value)) text += c == '|' ? std::string("\r\n") : std::string(1, c);
    memo->SetText(text);
    memo->SetSelStart(0);
    Answer("ok");
  }

  static void AnswerLines(const text::Strings& lines) {
    for (const std::string& line : lines.Lines()) Answer("= " + text::ToUtf8(line));
    Answer("ok");
  }

  // "<window>.<control>", or a control of the main window.
  forms::Control* FindControl(const std::string& name) const {
    const size_t dot = name.find('.');
    const forms::Component* window = dot == std::string::npos ? talk2e : app_.FindComponent(name.substr(0, dot));
    if (!window) return nullptr;
    return dynamic_cast<forms::Control*>(window->FindComponent(dot == std::string::npos ? name : name.substr(dot + 1)));
  }

  void ShowControl(const std::string& name) {
    forms::Control* control = FindControl(name);
    if (!control) return Answer("error no such control " + name);
    control->Show();
    Answer("ok");
  }

  void ActOnControl(const std::string& verb, const std::string& rest) {
    const size_t space = rest.find(' ');
    const std::string name = rest.substr(0, space);
    forms::Control* control = FindControl(name);
    if (!control) return Answer("error no such control " + name);
    if (verb == "click")
      forms::AsUser(*control).Click();
    else
      forms::AsUser(*control).ChooseItem(space == std::string::npos ? -1 : std::atoi(rest.c_str() + space + 1));
    Answer("ok");
  }

  void TellState(const std::string& name) {
    forms::Control* control = FindControl(name);
    if (!control) return Answer("error no such control " + name);
    for (const std::string& line : StateOf(*control)) Answer("= " + line);
    Answer("ok");
  }

  static std::vector<std::string> StateOf(const forms::Control& control) {
    std::vector<std::string> state{std::string("enabled ") + (control.Enabled() ? "1" : "0"),
                                   std::string("visible ") + (control.Visible() ? "1" : "0")};
    if (auto* box = dynamic_cast<const forms::CheckBox*>(&control))
      state.push_back(std::string("checked ") + (box->Checked() ? "1" : "0"));
    else if (auto* radio = dynamic_cast<const forms::RadioButton*>(&control))
      state.push_back(std::string("checked ") + (radio->Checked() ? "1" : "0"));
    else if (auto* memo = dynamic_cast<const forms::CustomMemo*>(&control))
      AddMemoState(*memo, state);
    else if (auto* text = dynamic_cast<const forms::TextControl*>(&control))
      state.push_back("text " + TextOf(*text));
    else if (auto* combo = dynamic_cast<const forms::ComboBox*>(&control))
      state.push_back("text " + text::ToUtf8(combo->Text()));
    else if (auto* list = dynamic_cast<const forms::ListBox*>(&control))
      for (const std::string& item : list->Items().Lines()) state.push_back("text " + text::ToUtf8(item));
    else
      state.push_back("caption " + text::ToUtf8(control.Caption()));
    return state;
  }

  // "line <text>" for each line, "caret <line of the caret>", then the
  // lines joined by "|" as "text <text>".
  static void AddMemoState(const forms::CustomMemo& memo, std::vector<std::string>& state) {
    for (const std::string& line : memo.Lines().Lines()) state.push_back("line " + text::ToUtf8(line));
    state.push_back("caret " + std::to_string(memo.LineFromChar(memo.SelStart())));
    state.push_back("text " + TextOf(memo));
  }

  static std::vector<std::string> MemberAddresses() {
    std::vector<std::string> addresses;
    for (const MemberSlot& slot : talk2e->Members)
      if (slot.Enable->Checked()) addresses.push_back(text::ToUtf8(slot.Address->Text()));
    return addresses;
  }

  void AwaitMembers(const std::string& rest) {
    std::vector<std::string> wanted;
    for (size_t from = 0; from < rest.size();) {
      const size_t end = std::min(rest.find(' ', from), rest.size());
      if (end > from) wanted.push_back(rest.substr(from, end - from));
      from = end + 1;
    }
    std::sort(wanted.begin(), wanted.end());
    WaitUntil([wanted] {
      std::vector<std::string> members = MemberAddresses();
      std::sort(members.begin(), members.end());
      return members == wanted;
    });
  }

  void AwaitState(const std::string& rest) {
    const size_t space = rest.find(' ');
    const forms::Control* control = FindControl(rest.substr(0, space));
    if (!control) return Answer("error no such control " + rest.substr(0, space));
    const std::string wanted = space == std::string::npos ? "" : rest.substr(space + 1);
    WaitUntil([control, wanted] {
      const std::vector<std::string> state = StateOf(*control);
      return std::find(state.begin(), state.end(), wanted) != state.end();
    });
  }

  void AwaitLine(const std::string& rest) {
    const size_t space = rest.find(' ');
    const auto* memo = dynamic_cast<const forms::CustomMemo*>(FindControl(rest.substr(0, space)));
    if (!memo) return Answer("error no such memo " + rest.substr(0, space));
    const std::string start = text::FromUtf8(space == std::string::npos ? "" : rest.substr(space + 1));
    WaitUntil([memo, start] {
      const auto& lines = memo->Lines().Lines();
      return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(start); });
    });
  }

  // A memo's lines joined by "|", as the lines command takes them.
  static std::string TextOf(const forms::TextControl& control) {
    std::string text = text::ToUtf8(control.Text());
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "|");
    return text;
  }

  void AwaitText(const std::string& rest) {
    const size_t space = rest.find(' ');
    auto* control = dynamic_cast<forms::TextControl*>(FindControl(rest.substr(0, space)));
    if (!control) return Answer("error no such text control " + rest.substr(0, space));
    const std::string wanted = space == std::string::npos ? "" : rest.substr(space + 1);
    WaitUntil([control, wanted] { return TextOf(*control) == wanted; });
  }

  // Answers "ok" once done holds, checking every few milliseconds, or an
  // error when it does not come true in time.
  void WaitUntil(std::function<bool()> done) {
    if (done()) return Answer("ok");
    waiting_ = true;
    int steps = 0;
    timer_ = app_.Loop().StartTimer(kWaitStep, [this, done = std::move(done), steps]() mutable {
      const bool holds = done();
      if (!holds && ++steps < kWaitSteps) return;
      app_.Loop().StopTimer(timer_);
      Answer(holds ? "ok" : "error timed out");
      waiting_ = false;
      RunQueued();
    });
  }

  forms::Application& app_;
  std::string input_;
  std::deque<std::string> queue_;
  bool waiting_ = false;
  evloop::TimerId timer_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<StdinDriver> driver;
  return RunHanasoMain(argc, argv, [&](forms::Application& app) { driver = std::make_unique<StdinDriver>(app); });
}
