#pragma once
// The template pre-roll of a PC with member 1 enabled: rolls filled as an
// operator would, keys pressed in them, and what left for the LAN.
#include <initializer_list>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "preroll/temp_mae_9i.h"
#include "tests/lan/lan_test_support.h"

namespace hanaso_test {

class TemplateRollFixture : public LanFixture {
protected:
  static constexpr uint16_t kDisplayPort = 6711;
  static constexpr uint16_t kPartnerMonitorPort = 6712;
  static constexpr uint16_t kCorrectionBlockPort = 6713;
  static constexpr uint16_t kTelopPort = 6731;

  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
    // All three rolls shown, each empty.
    Pre().RadioButton5->SetChecked(true);
    for (int n = 1; n <= 3; ++n) Roll(n).Lines().Clear();
    Pre().Roll2Changed = false;
  }

  TFtemp_mae_9i& Pre() const { return *Ftemp_mae_9i; }
  forms::RichEdit& Roll(int n) const { return n == 1 ? *Pre().RichEdit1 : n == 2 ? *Pre().RichEdit2 : *Pre().RichEdit3; }

  // The roll's lines joined by CR LF, the caret at a byte position.
  void Fill(forms::RichEdit& roll, std::initializer_list<const char8_t*> lines, int caret = 0) {
    std::string text;
    bool first = true;
    for (const char8_t* line : lines) {
      text += (first ? "" : "\r\n") + Sj(line);
      first = false;
    }
    roll.SetText(text);
    roll.SetSelStart(caret);
  }
  static std::vector<std::string> Lines(const forms::RichEdit& roll) { return roll.Lines().Lines(); }

  void Key(forms::RichEdit& roll, uint16_t key, forms::ShiftState shift = 0) { forms::AsUser(roll).Press(key, shift); }

  void MakePartner() {
    talk2e->PartnerSlot = 1;
    talk2e->PartnerAddress = kMember1;
  }
  std::vector<std::string> Captions() const { return SentTo(kMember1, kDisplayPort); }
  std::vector<std::string> ToPartner() const { return SentTo(kMember1, kPartnerMonitorPort); }
  std::vector<std::string> BlockLines() const { return SentTo(kMember1, kCorrectionBlockPort); }
};

}  // namespace hanaso_test
