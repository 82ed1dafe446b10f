// Receivers of the display port and the undo port: the least of the LAN
// caption network that the display router needs.
#include <array>

#include "main_window/talk2e.h"
#include "main_window/wa_stop_moni.h"
#include "platform/text/cp932.h"

namespace {

// Far above any committed line (512 bytes and its prefixes); larger datagrams
// are no caption.
constexpr size_t kMaxDisplayDatagram = 8192;

using Kind = TFwa_stop_moni::HeldItem::Kind;

struct CommandWord {
  const char* word;       // on the undo port
  const char* inDisplay;  // inside a display line
  Kind kind;
};
constexpr std::array<CommandWord, 3> kCommandWords = {{
    {"undo", "$undx$", Kind::Undo},
    {"del", "$delx$", Kind::Erase},
    {"cls", "$clsx$", Kind::Clear},
}};

}  // namespace

void Ttalk2e::IdUDPServer1UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  if (data.size() > kMaxDisplayDatagram) {
    PostMessageLog(sj(u8"表示ポートに長すぎるデータを受信したので捨てました。送信元：") + peerIP);
    return;
  }
  ProcessDisplayText(peerIP, data);
}

void Ttalk2e::IdUDPServer9UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ApplyRemoteUndo(peerIP, data);
}

void Ttalk2e::ProcessDisplayText(const std::string& sender, const std::string& text) {
  for (const CommandWord& command : kCommandWords)
    if (text == command.inDisplay) return ApplyRemoteUndo(sender, command.word);
  if (CheckBox85->Checked()) return Fwa_stop_moni->HoldText(sender, text);
  ShowReceivedLine(sender, text, false, false);
  if (CheckBox69->Checked()) BringToFront();
}

void Ttalk2e::ApplyRemoteUndo(const std::string& sender, const std::string& word) {
  for (const CommandWord& command : kCommandWords) {
    if (word != command.word) continue;
    if (CheckBox85->Checked()) return Fwa_stop_moni->HoldCommand(sender, command.kind);
    switch (command.kind) {
      case Kind::Undo: return UndoMemberEntry(FindMemberSlot(sender));
      case Kind::Erase: return EraseTypistChar(FindMemberSlot(sender));
      default: return ClearDisplayLocal();
    }
  }
}
