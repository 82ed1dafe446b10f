#pragma once
// The running program with helpers to deliver caption lines as peers do and
// to read what DisplayBuffer holds.
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {

class DisplayFixture : public AppFixture {
protected:
  static constexpr const char* kMember1 = "192.168.1.21";
  static constexpr const char* kMember2 = "192.168.1.22";
  static constexpr const char* kMember3 = "192.168.1.23";

  void SetUp() override {
    Start();
    talk2e->Members[0].Address->SetText(kMember1);
    talk2e->Members[1].Address->SetText(kMember2);
    mark_ = talk2e->RichEdit2->Lines().Count();
  }

  // Sets an option and starts counting new lines from there: ticking
  // blank-line-only mode on a fresh display adds lines of its own.
  void Set(forms::CheckBox* box, bool on = true) {
    box->SetChecked(on);
    mark_ = talk2e->RichEdit2->Lines().Count();
  }

  // A display datagram from a peer, handled as the loop hands it over.
  void Receive(const std::string& fromIP, const std::string& line) {
    lan.Inject(fromIP, 6711, kOwnIP, 6711, line);
    loop.RunPending();
  }
  void Receive(const std::string& fromIP, const std::u8string& line) { Receive(fromIP, Sj(line)); }
  // An undo-port datagram ("undo", "del", "cls") from a peer.
  void ReceiveCommand(const std::string& fromIP, const std::string& word) {
    lan.Inject(fromIP, 6723, kOwnIP, 6723, word);
    loop.RunPending();
  }

  const std::vector<std::string>& Lines() const { return talk2e->RichEdit2->Lines().Lines(); }
  // The lines added since the test began.
  std::vector<std::string> NewLines() const {
    const auto& all = Lines();
    return {all.begin() + std::min<long>(mark_, static_cast<long>(all.size())), all.end()};
  }
  // The whole text with CR LF after every line, as positions count it.
  std::string DisplayText() const { return talk2e->RichEdit2->Lines().Text(); }

  static std::vector<std::string> SjLines(const std::vector<std::u8string>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) out.push_back(Sj(line));
    return out;
  }

  long mark_ = 0;
};

}  // namespace hanaso_test
