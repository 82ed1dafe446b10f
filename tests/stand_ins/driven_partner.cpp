// A test copy of Hanaso_Vuzevoz8 that a test drives over standard input, one
// UTF-8 command a line, each answered by "ok" or "error <reason>":
//   check <control>      ticks a check box or chooses a radio button
//   set <edit> <text>    sets the text of an edit
//   click <control>      clicks a control
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "partner/partner.h"
#include "partner/partner_program.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"

namespace {

void Answer(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

std::string Run(const std::string& line) {
  if (!Fpartner) return "error no window";
  const size_t space = line.find(' ');
  const std::string command = line.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
  const size_t nameEnd = rest.find(' ');
  auto* control = dynamic_cast<forms::Control*>(Fpartner->FindComponent(rest.substr(0, nameEnd)));
  if (!control) return "error no control " + rest.substr(0, nameEnd);
  if (command == "click") {
    control->Click();
  } else if (command == "check") {
    if (auto* box = dynamic_cast<forms::CheckBox*>(control)) box->SetChecked(true);
    else if (auto* choice = dynamic_cast<forms::RadioButton*>(control)) choice->SetChecked(true);
    else return "error not a box";
  } else if (command == "set") {
    auto* edit = dynamic_cast<forms::Edit*>(control);
    if (!edit || nameEnd == std::string::npos) return "error not an edit";
    edit->SetText(text::FromUtf8(rest.substr(nameEnd + 1)));
  } else {
    return "error unknown command";
  }
  return "ok";
}

class Driver {
public:
  explicit Driver(forms::Application& app) {
    watch_ = app.Loop().WatchReadable(STDIN_FILENO, [this, &app] { Read(app); });
  }

private:
  void Read(forms::Application& app) {
    char chunk[4096];
    const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
    if (got <= 0) {
      // The test closed its end: nothing more will come.
      app.Loop().Unwatch(watch_);
      return;
    }
    pending_.append(chunk, static_cast<size_t>(got));
    for (size_t end; (end = pending_.find('\n')) != std::string::npos;) {
      const std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      app.Guarded([&] { Answer(Run(line)); });
    }
  }
  std::string pending_;
  evloop::WatchId watch_{};
};

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<Driver> driver;
  return RunPartnerProgram(argc, argv, [&](forms::Application& app) { driver = std::make_unique<Driver>(app); });
}
