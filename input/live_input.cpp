// Live input: what the typist is typing, shown while it is typed on the
// partner's monitor line, the eight-person monitors and the partner program;
// and the clear notice on the own monitor line.
#include <string>
#include <utility>
#include <vector>

#include "external/dll_main.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

// The code of a full-width space: text was committed into the box.
constexpr int kCommittedIntoBox = 0x8140;
constexpr evloop::Millis kRepeatPauseMs = 10;

std::string UpToFirstBreak(const std::string& text) { return text.substr(0, text.find("\r\n")); }

// "間隔をおく": the second send of an empty-box word waits this long.
evloop::Millis RepeatPause() { return Fip_listShared->CheckBox76->Checked() ? kRepeatPauseMs : 0; }

}  // namespace

std::string Ttalk2e::PartnerLiveText(const std::string& input, int key) {
  if (!UpToFirstBreak(input).empty()) return input;
  return key == forms::vk::Back || key == forms::vk::Escape ? "$clear$" : "$null$";
}

std::string Ttalk2e::MonitorLiveText(const std::string& input, int key) {
  if (!UpToFirstBreak(input).empty()) return input;
  return key == forms::vk::Back     ? sj(u8"●消去●")
         : key == forms::vk::Escape ? sj(u8"○消去○")
                                    : EmptyEntryWord();
}

// Every send of the live input leaves from its queue on the loop, so that a
// pause between two sends stalls nothing and no send overtakes another.
void Ttalk2e::UpdateLiveInput(int key) {
  const std::string input = RichEdit1->Text();
  const bool empty = UpToFirstBreak(input).empty();
  F_DLL_main->QuoskSendMonitor(input);
  if (PartnerLinkFlag) {
    const auto send = [this, live = PartnerLiveText(input, key), overUdp = F_DLL_main->CheckBox11->Checked()] {
      SendToPartner(live, overUdp);
    };
    std::vector<net::PacedQueue::Entry> sends{{0, send}};
    if (empty && Fip_listShared->CheckBox85->Checked()) sends.push_back({RepeatPause(), send});
    QueuePacedSends(LiveInputPacing, std::move(sends));
  }
  if (!CheckBox12->Checked()) return;
  const std::string live = MonitorLiveText(input, key);
  if (empty && Fip_listShared->CheckBox73->Checked()) {
    SendLiveInput(live);
    // The sends queued after this pause wait for it.
    if (const evloop::Millis pause = RepeatPause()) QueuePacedSends(LiveInputPacing, {{pause, [] {}}});
  }
  // Display PCs get the live input only when text is committed into the box.
  if (CheckBox114->Checked() && key != kCommittedIntoBox)
    SendLiveInputExceptDisplays(live);
  else
    SendLiveInput(live);
}

void Ttalk2e::UpdateCommittedLiveInput() { UpdateLiveInput(kCommittedIntoBox); }

void Ttalk2e::EchoInputToPartnerProgram() {
  const std::string input = RichEdit1->Text();
  if (input.empty()) {
    PokePartnerProgram("10$null$");
    // Forgotten with the box, so that the same text typed again is echoed again.
    LastPartnerEchoText.clear();
    return;
  }
  if (input == LastPartnerEchoText) return;
  LastPartnerEchoText = input;
  PokePartnerProgram("10" + input);
}

void Ttalk2e::Timer4Timer(forms::Component*) {
  Timer4->SetInterval(0);
  RichEdit27->SetText("");
}

void Ttalk2e::Edit68Change(forms::Component*) {
  if (Edit68->Text().empty()) {
    // Writing the default runs this handler again, which arms the timer.
    Edit68->SetText("500");
    return;
  }
  // A field without a number leaves the timer as it is.
  if (const std::optional<int> ms = text::ParseInt(Edit68->Text()); ms && *ms >= 0) Timer4->SetInterval(*ms);
}
