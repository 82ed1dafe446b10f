// Packets the relay companion received from other PCs: each is written into
// the hidden receive box, whose change handler takes it apart and hands the
// payload to the receive function of its channel port.
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

// The longest payload token taken on receipt (765 bytes before encoding).
constexpr size_t kMaxPayloadToken = 1023;

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Reads tokens separated by blanks, each at most a given number of bytes, as
// the packet's fields are read.
class Tokens {
public:
  explicit Tokens(std::string_view text) : text_(text) {}
  // The next token of at most maxBytes bytes (0: up to the next blank).
  std::string_view Next(size_t maxBytes = 0) {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    const size_t start = pos_;
    while (pos_ < text_.size() && !IsBlank(text_[pos_]) && (maxBytes == 0 || pos_ - start < maxBytes)) ++pos_;
    return text_.substr(start, pos_ - start);
  }

private:
  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

// A packet past the plug-in's work area is dropped whole.
void TF_DLL_main::OnRelayData(const std::string& received) {
  if (received.size() > kRelayWorkArea) {
    AddRelayMessage(sj(u8"★Tarvikからの受信文が長すぎるので捨てました：") + std::to_string(received.size()) +
                    sj(u8"バイト"));
    return;
  }
  // Emptied first, so that a packet equal to what the box holds still runs
  // its change handler.
  Edit22->SetText("");
  Edit22->SetText(CheckBox22->Checked() ? text::FromUtf8(received) : received);
}

void TF_DLL_main::Edit22Change(forms::Component*) {
  if (Edit22->Text().empty()) return;
  const std::string packet = Edit22->Text();
  if (talk2e->CheckBox22->Checked())
    DispatchRelayPacket(packet);
  else
    AddRelayMessage(sj(u8"「入力をＬＡＮに流す。」チェックが入っていない"));
  Edit22->SetText("");
}

void TF_DLL_main::DispatchRelayPacket(const std::string& packet) {
  Tokens tokens(packet);
  const std::string port(tokens.Next(kRelayPortWidth));
  if (port.empty()) return AddRelayMessage(sj(u8"telecom.dllからの通信の分解sscanfでエラー"));
  if (CheckBox1->Checked()) {
    tokens.Next(kRelayAddressWidth);
    tokens.Next(kRelayAddressWidth);
  }
  const std::string token(tokens.Next());
  if (!text::AllDigits(port)) return AddRelayMessage(sj(u8"★Tarvikからの受信文のポート番号が数字ではありません：") + port);
  if (token.size() > kMaxPayloadToken)
    return AddRelayMessage(sj(u8"★Tarvikからの受信文が長すぎるので捨てました：") + port);
  std::string payload = token;
  if (!talk2e->CheckBox42->Checked() && !token.empty()) {
    const std::optional<std::string> decoded = DecodeRelayPayload(token);
    if (!decoded) return AddRelayMessage(sj(u8"★Tarvikからの受信文がBase64ではありません：") + port);
    payload = *decoded;
  }
  if (payload == "$null$") payload.clear();
  const auto row = RelayPorts.find(std::stoi(port));
  if (row == RelayPorts.end()) return AddRelayMessage(sj(u8"ポート番号エラー:") + port);
  const RelayPortRow& steps = row->second;
  if (steps.Receive) steps.Receive(payload);
  if (steps.Forward && CheckBox23->Checked()) steps.Forward(payload);
  if (steps.Then) steps.Then(payload);
}
