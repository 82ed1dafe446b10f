// Pen strokes: a pen event on the stage or the cut sheet drawn here and sent
// to the partner as one datagram, and the partner's strokes drawn on the
// stage. A stroke is the decimal text of x × 10000 + y, negative for a move.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "base/notice_text.h"
#include "external/dll_main.h"
#include "lan/receive_pattern.h"
#include "main_window/talk2e.h"
#include "platform/text/numbers.h"
#include "side_channels/pad_input.h"

namespace {

// Datagrams of 256 bytes or more are dropped.
constexpr size_t kStrokeDatagramLimit = 255;
// The probe logs name the first channel's port on every channel.
constexpr const char8_t* kStrokeProbeLabel = u8"ｐ）手書き（６７３７）";
constexpr int kCoordinateScale = 10000;
// The sender the relay demultiplexer names for what came over the relay.
constexpr const char* kRelayStandInSender = "10.12.1.100";

// Both coordinates lie in 1 … 9998 on both sides of the wire.
bool StrokePointValid(int64_t x, int64_t y) { return x > 0 && x < 9999 && y > 0 && y < 9999; }

std::string StrokeText(int x, int y, bool penDown) {
  const int value = x * kCoordinateScale + y;
  return std::to_string(penDown ? value : -value);
}

// The pointer kept on the picture: 1 … its width, 1 … its height.
gfx::Point PointOnPicture(const forms::Image& image, int X, int Y) {
  return {std::clamp(X, 1, std::max(1, image.Picture().Width())),
          std::clamp(Y, 1, std::max(1, image.Picture().Height()))};
}

void PenTo(forms::Image& image, int x, int y, bool penDown) {
  if (!penDown) return image.Canvas().MoveTo(x, y);
  image.Canvas().LineTo(x, y);
  image.Invalidate();
}

}  // namespace

// === Own pen ===

void TFpad_input::Image1MouseMove(forms::Component*, forms::ShiftState Shift, int X, int Y) {
  if (CheckBox1->Checked()) return;
  const gfx::Point at = PointOnPicture(*Image1, X, Y);
  EncodePadStroke(at.X, at.Y, Shift & forms::ssLeft);
}

void TFpad_input::Image2MouseMove(forms::Component*, forms::ShiftState Shift, int X, int Y) {
  if (CheckBox1->Checked()) return;
  const gfx::Point at = PointOnPicture(*Image2, X, Y);
  EncodeCutSheetStroke(at.X, at.Y, Shift & forms::ssLeft);
}

void TFpad_input::EncodePadStroke(int x, int y, bool penDown) {
  if (!StrokePointValid(x, y)) return;
  SendPadStroke(StrokeText(x, y, penDown));
  PenTo(*Image1, x, y, penDown);
  if (penDown) ShowStrokeOnDisplay();
}

void TFpad_input::EncodeCutSheetStroke(int x, int y, bool penDown) {
  const gfx::Rect& region = talk2e->CutSheetRect;
  const int stageX = x + region.Left, stageY = y + region.Top;
  if (!StrokePointValid(stageX, stageY)) return;
  SendPadStroke(StrokeText(stageX, stageY, penDown));
  PenTo(*Image2, x, y, penDown);
  PenTo(*Image1, stageX, stageY, penDown);
  if (penDown) ShowStrokeOnDisplay();
}

void TFpad_input::ShowStrokeOnDisplay() {
  if (talk2e->Timer1->Interval() == 0) talk2e->RenderBothSurfaces();
}

// Strokes travel in clear whatever the LAN cipher.
void TFpad_input::SendPadStroke(const std::string& text) {
  if (!CheckBox3->Checked()) return;
  // The relay names the first channel's port on every channel.
  if (F_DLL_main->RelayOpen()) F_DLL_main->RelaySendPacket("3", "6737", text);
  if (!talk2e->PartnerLinkFlag) return;
  try {
    IdUDPServer1->SendBuffer(talk2e->PartnerAddress, static_cast<uint16_t>(PadPort), text);
  } catch (const net::SocketError&) {
    talk2e->PostMessageLog(SocketErrorNotice("pad1"));
  }
}

// === The partner's pen ===

void TFpad_input::CreateStrokeReceiver() {
  StrokeRoute = NewRoute(IdUDPServer1, PadPort, {SenderInSearchList, SizeLimit(kStrokeDatagramLimit)}, kStrokeProbeLabel, "pad2");
  StrokeRoute->Parse = [this](const std::string& text, const std::string& sender) { ApplyPadStroke(text, sender); };
  IdUDPServer1->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer1UDPRead(server, data, peer, port); };
}

void TFpad_input::IdUDPServer1UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP,
                                      uint16_t) {
  ReceiveByPattern(*StrokeRoute, data, peerIP);
}

// Only the partner draws here: from its own address, or through the relay
// companion while that is open. A text that is no decimal number is dropped.
bool TFpad_input::StrokeSenderAccepted(const std::string& sender) const {
  if (sender == kRelayStandInSender) return F_DLL_main->RelayOpen();
  return talk2e->PartnerLinkFlag && sender == talk2e->PartnerAddress;
}

void TFpad_input::ApplyPadStroke(const std::string& text, const std::string& sender) {
  if (!talk2e->CheckBox22->Checked() || !CheckBox1->Checked() || !StrokeSenderAccepted(sender)) return;
  const std::optional<int> value = text::ParseInt(text);
  if (!value) return;
  const int64_t magnitude = *value < 0 ? -int64_t{*value} : int64_t{*value};
  const int64_t x = magnitude / kCoordinateScale, y = magnitude % kCoordinateScale;
  if (!StrokePointValid(x, y)) return;
  DrawPadStroke(static_cast<int>(x), static_cast<int>(y), *value >= 0);
}

void TFpad_input::DrawPadStroke(int x, int y, bool penDown) {
  if (!StrokePointValid(x, y)) return;
  PenTo(*Image1, x, y, penDown);
  if (penDown && CheckBox4->Checked()) ShowStrokeOnDisplay();
}
