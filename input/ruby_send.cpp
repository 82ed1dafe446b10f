// Ruby send: a reading for every occurrence of a word among the last lines
// of the display, here and on every PC that receives the ruby datagram.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/display_buffer.h"
#include "base/display_search.h"
#include "external/dll_main.h"
#include "input/sub_input_9i.h"
#include "lan/receive_pattern.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"

namespace {

// A received text is refused from here on, whichever road it came by.
constexpr size_t kRubyDatagramLimit = 1024;
constexpr const char* kRubyRelayPort = "6736";

const std::string kRubyOpen = "`r";
const std::string kRubyClose = "`s";

// Whether the single-byte character that ends at offset is `c`.
bool SingleByteBefore(const DisplayBuffer& display, int offset, char c) {
  return display.CharLengthBefore(offset) == 1 && display.HasAt(offset - 1, std::string(1, c));
}

// A match followed, before any line end or "`r", by "`s" stands inside a reading.
bool InsideReading(const DisplayBuffer& display, int from) {
  const std::string rest = display.Slice(from, display.Length() - from);
  for (size_t i = 0; i + 1 < rest.size(); i += text::CharLength(rest, i)) {
    if (rest[i] == '\r') return false;
    if (rest[i] != '`') continue;
    if (rest[i + 1] == 'r') return false;
    if (rest[i + 1] == 's') return true;
  }
  return false;
}

// The "`r" that opens the ruby ending right before `at`, no further back than reach bytes.
std::optional<int> OlderRubyStart(const DisplayBuffer& display, int at, int reach) {
  if (!SingleByteBefore(display, at, 's') || !SingleByteBefore(display, at - 1, '`')) return std::nullopt;
  const int closeAt = at - 2;
  const int lowest = std::max(0, closeAt - std::max(reach - 2, 0));
  // Walk whole characters from the start of the lowest position's line.
  const std::optional<DisplayBuffer::Point> point = display.PointAt(lowest);
  const int lineStart = point ? lowest - point->column : 0;
  const std::string span = display.Slice(lineStart, closeAt - lineStart);
  std::optional<int> found;
  for (size_t i = 0; i + 1 < span.size(); i += text::CharLength(span, i)) {
    const int offset = lineStart + static_cast<int>(i);
    if (offset >= lowest && span.compare(i, 2, kRubyOpen) == 0) found = offset;
  }
  return found;
}

bool EndsInsideCharacter(const std::string& text) {
  return !text.empty() && text::CharLength(text, text::LastCharStart(text)) == 1 &&
         text::IsLeadByte(static_cast<unsigned char>(text.back()));
}

}  // namespace

void TFsub_input_9i::Button1Click(forms::Component*) { SendRubyPair(*Edit1, *Edit2); }
void TFsub_input_9i::Button2Click(forms::Component*) { SendRubyPair(*Edit3, *Edit4); }
void TFsub_input_9i::Button3Click(forms::Component*) { SendRubyPair(*Edit5, *Edit6); }

bool TFsub_input_9i::RubyOptionOn() const { return talk2e->CheckBox46->Checked() || CheckBox2->Checked(); }

void TFsub_input_9i::SendRubyPair(const forms::Edit& baseEdit, const forms::Edit& readingEdit) {
  Ttalk2e& main = *talk2e;
  const std::string base = baseEdit.Text();
  const std::string reading = readingEdit.Text();
  if (base.empty() || reading.empty()) return main.PostMessageLog(sj(u8"本文かルビが空白です。"));
  // A receiver would split the datagram at that comma.
  if (base.find(',') != std::string::npos || reading.find(',') != std::string::npos)
    return main.PostMessageLog(sj(u8"本文かルビに半角カンマがあるので、ルビ送信しませんでした。"));
  if (!RubyOptionOn())
    return main.PostMessageLog(sj(u8"「補助Ｗ」ページの「ルビ送信」のチェックが入っていません"));
  ApplyRubyToDisplay(base, reading);
  SendRuby(base, reading);
}

void TFsub_input_9i::SendRuby(const std::string& base, const std::string& reading) {
  const std::string datagram = talk2e->EncipherIfEnabled(base + "," + reading);
  SendRubyToPeers(datagram);
  F_DLL_main->RelaySendPacket("2", kRubyRelayPort, datagram);
}

void TFsub_input_9i::SendRubyToPeers(const std::string& datagram) {
  if (talk2e->CheckBox73->Checked()) return BroadcastToChannel(datagram);
  talk2e->SendToMembers(*IdUDPServer1, RubySendPort, datagram, "sub_input1");
}

void TFsub_input_9i::BroadcastToChannel(const std::string& datagram) {
  Ttalk2e& main = *talk2e;
  main.BroadcastOnChannel(*IdUDPServer1, RubySendPort, datagram,
                          main.CheckBox86->Checked() ? "BC_sub_input" : "sub_input2");
}

void TFsub_input_9i::ApplyRubyToDisplay(const std::string& base, const std::string& reading) {
  Ttalk2e& main = *talk2e;
  main.ResetLineState();
  main.ResetTypistRows(0);
  if (base.empty()) return;
  const DisplayBuffer& display = *main.Display;
  const int from = display.LastLinesStart(main.Scroll.VisibleLines);
  const int reach = display.Length() - from;
  const bool brackets = CheckBox2->Checked();
  const std::string insertion =
      brackets ? main.Edit22->Text() + reading + main.Edit23->Text() : kRubyOpen + reading + kRubyClose;
  const int baseLength = static_cast<int>(base.size());
  ForEachDisplayMatch(display, base, from, [&](int match) {
    if (InsideReading(display, match + baseLength) || SingleByteBefore(display, match, '`')) return;
    if (brackets) return main.ReplaceDisplayText(match + baseLength, insertion, 0);
    int at = match;
    // A base that already carries a ruby keeps only the new one.
    if (const std::optional<int> older = OlderRubyStart(display, match, reach)) {
      const int length = display.Length();
      main.ReplaceDisplayText(*older, "", match - *older);
      if (display.Length() < length) at = *older;
    }
    main.ReplaceDisplayText(at, insertion, 0);
  });
  if (main.WordProcessorStage == 1) {
    main.RichEdit2->SetSelStart(display.Length());
    main.RichEdit2->SetSelLength(0);
  }
}

void TFsub_input_9i::CreateRubyRoute() {
  auto route = NewRoute(IdUDPServer1, RubySendPort,
                        {[this](const std::string&, const std::string&) { return RubyOptionOn(); }, SenderInSearchList,
                         SizeLimit(kRubyDatagramLimit - 1)},
                        u8"ｎ）ルビ送信（６７３６）", "sub_input3");
  route->Parse = [this](const std::string& text, const std::string& sender) { ProcessRubyDatagram(sender, text); };
  route->RelayPort = kRubyRelayPort;
  RubyRoute = std::move(route);
}

void TFsub_input_9i::IdUDPServer1UDPRead(net::UdpServer*, const std::string& data, const std::string& peer,
                                         uint16_t) {
  ReceiveByPattern(*RubyRoute, data, peer);
}

void TFsub_input_9i::ProcessRubyDatagram(const std::string& sender, const std::string& text) {
  Ttalk2e& main = *talk2e;
  if (text.size() >= kRubyDatagramLimit) return;
  if (main.CheckBox73->Checked() && main.IsUnicastAddress(sender) == 0) return;
  // A text cut inside a character is refused whole.
  const std::optional<std::string> deciphered = main.DecipheredReceivedText(text, sender);
  if (!deciphered || EndsInsideCharacter(*deciphered)) return;
  const std::string plain = talk2e->SanitizeReceivedText(*deciphered);
  // Base text and reading; what follows a second comma is left out.
  const std::vector<std::string> fields = text::SplitFields(plain, ',', 3);
  if (fields.size() < 2 || fields[0].empty() || fields[1].empty()) return;
  ApplyRubyToDisplay(fields[0], fields[1]);
}
