// Pre-roll monitor datagrams into both monitor ports and through the relay
// companion's path, and roll texts whose key releases refresh the monitors;
// the program still answers a probe afterwards.
//
// Input: one byte of options (bit 0 the LAN cipher, bit 1 "Brg.送信", bit 2
// "斑全員に送信", bit 3 "自分に表示", bit 4 "モニターの行数を２倍"), then
// records of one byte and a piece (two bytes of length, then the bytes). The
// record byte's low two bits choose where the piece goes (0 the lower port,
// 1 the upper port, 2 the relay's lower path, 3 its upper path); with bit 2
// it comes from a stranger; with bit 3 it becomes instead the text of roll 1
// to 3 (bits 4-5), whose caret goes to the byte the high bits give before a
// key release there.
#include <array>
#include <string>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "preroll/temp_mae_9i.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

constexpr std::array<uint16_t, 2> kMonitorPorts = {6734, 6735};
constexpr std::array<const char*, 2> kSenders = {"192.168.1.21", "192.168.1.99"};
constexpr const char* kRelaySender = "10.12.1.100";

void SetOptions(uint8_t options) {
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox42->SetChecked(options & 1);
  F_DLL_main->CheckBox24->SetChecked(options & 2);
  Ftemp_mae_9i->CheckBox9->SetChecked(options & 4);
  Ftemp_mae_9i->CheckBox10->SetChecked(options & 8);
  talk2e->CheckBox48->SetChecked(options & 16);
}

void RefreshFromRoll(uint8_t record, const std::string& text) {
  const int roll = ((record >> 4) & 3) % 3 + 1;
  forms::RichEdit& edit = Ftemp_mae_9i->Roll(roll);
  edit.SetText(text);
  edit.SetSelStart(static_cast<int>(text.size()) * (record >> 6) / 3);
  forms::AsUser(edit).KeyUp(forms::vk::Down);
}

void Play(hanaso_fuzz::FuzzApp& fuzz, uint8_t record, const std::string& piece) {
  if (record & 8) return RefreshFromRoll(record, piece);
  switch (record & 3) {
    case 0:
    case 1: {
      const uint16_t port = kMonitorPorts[record & 1];
      fuzz.lan.Inject(kSenders[(record >> 2) & 1], port, hanaso_fuzz::FuzzApp::kOwnIP, port, piece);
      fuzz.loop.RunPending();
      break;
    }
    case 2: Ftemp_mae_9i->ProcessLowerMonitorDatagram(kRelaySender, piece); break;
    default: Ftemp_mae_9i->ProcessUpperMonitorDatagram(kRelaySender, piece);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  talk2e->Members[0].Address->SetText(kSenders[0]);
  talk2e->Members[0].Enable->SetChecked(true);
  SetOptions(input.Byte());
  while (!input.Done()) {
    const uint8_t record = input.Byte();
    Play(fuzz, record, input.Piece());
  }
  fuzz.ExpectProbeAnswered();
  return 0;
}
