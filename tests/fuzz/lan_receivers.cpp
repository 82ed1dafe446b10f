// Datagrams on every server of the main window, from the two members, a
// stranger and a class broadcast address, under any combination of the
// network options that change what a receiver does with them: the cipher,
// anti-drop, all-teams sending, the fixed search list, TCP relay mode, the
// relay copy, remote and display-PC modes, the punch record and the
// irregular-traffic check; and the eight-person monitor's and the manuscript
// pre-roll's switches that open their ports.
//
// Input: two bytes of options (one bit each, in the order of OptionBoxes),
// then records of one byte and a piece (two bytes of length, then the
// bytes). The record byte's low four bits choose the server (modulo ten),
// the next two bits the sender, the top bits the scroll ticks that follow.
// Whatever came, the program still answers a probe on its display port.
#include <array>
#include <vector>

#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "preroll/genkou_mae.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr std::array<const char*, 4> kSenders = {"192.168.1.21", "192.168.1.22", "192.168.1.99", "192.168.1.255"};

std::vector<forms::CheckBox*> OptionBoxes() {
  return {talk2e->CheckBox42, talk2e->CheckBox99, talk2e->CheckBox73, Fip_list->CheckBox44,
          F_DLL_main->CheckBox8, F_DLL_main->CheckBox24, Fip_list->CheckBox48, Fip_list->CheckBox75,
          Fip_list->CheckBox31, Fip_list->CheckBox47, Fip_list->CheckBox42, talk2e->CheckBox85,
          talk2e->CheckBox9, talk2e->CheckBox8, talk2e->CheckBox12, Fgenkou_mae->CheckBox10};
}

std::array<int, 10> MainPorts() {
  return {talk2e->DisplayPort,      talk2e->MonitorPort,      talk2e->CorrectionPort, talk2e->PartnerPort,
          talk2e->ManuscriptPort,   talk2e->SearchAnswerPort, talk2e->EightMonitorPort,
          talk2e->BroadcastSearchPort, talk2e->UndoPort,      talk2e->LeavePort};
}

void SetOptions(uint16_t bits) {
  talk2e->Edit1->SetText("key");
  hanaso_fuzz::TickBoxes(OptionBoxes(), bits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  hanaso_fuzz::EnableMembers({kSenders[0], kSenders[1]});
  const uint16_t low = input.Byte();
  SetOptions(static_cast<uint16_t>(low | input.Byte() << 8));
  const std::array<int, 10> ports = MainPorts();
  while (!input.Done()) {
    const uint8_t record = input.Byte();
    const uint16_t port = static_cast<uint16_t>(ports[(record & 15) % ports.size()]);
    fuzz.lan.Inject(kSenders[(record >> 4) & 3], port, hanaso_fuzz::FuzzApp::kOwnIP, port, input.Piece());
    fuzz.loop.RunPending();
    fuzz.Ticks(record >> 6);
  }
  fuzz.ExpectProbeAnswered();
  return 0;
}
