#pragma once
// The running program with a typist at the main input box: typing, keys,
// and the datagrams that left for the members.
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/forms.h"
#include "tests/main_window/display_test_support.h"

namespace hanaso_test {

class TypistFixture : public DisplayFixture {
protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    talk2e->RichEdit1->SetText("");
    talk2e->RichEdit1->SetFocus();
  }

  // Member slot k (1-8) enabled at its address, a PC of its own on the LAN.
  void EnableMember(int k, const std::string& address) {
    talk2e->Members[static_cast<size_t>(k - 1)].Address->SetText(address);
    talk2e->Members[static_cast<size_t>(k - 1)].Enable->SetChecked(true);
    lan.AddHost(address);
  }

  // Replaces the input, caret at its end, as typed.
  void Type(const std::u8string& text) { Type(Sj(text)); }
  void Type(const std::string& text) {
    talk2e->RichEdit1->SetText("");
    forms::AsUser(*talk2e->RichEdit1).Paste(text);
  }
  void Enter() { forms::AsUser(*talk2e->RichEdit1).Type("\r"); }
  // A key pressed and released in the input box.
  void Press(uint16_t key, forms::ShiftState shift = 0) { forms::AsUser(*talk2e->RichEdit1).Press(key, shift); }
  std::string Input() const { return talk2e->RichEdit1->Text(); }

  // The texts sent to port, in order.
  std::vector<std::string> SentTo(uint16_t port) const {
    std::vector<std::string> texts;
    for (const auto& d : lan.Sent())
      if (d.ToPort == port) texts.push_back(d.Data);
    return texts;
  }
  std::vector<std::string> DisplayLinesSent() const { return SentTo(6711); }
};

// The typist with member 1 enabled, so that committed lines leave for the LAN.
class TeamTypistFixture : public TypistFixture {
protected:
  void SetUp() override {
    TypistFixture::SetUp();
    EnableMember(1, kMember1);
  }
};

}  // namespace hanaso_test
