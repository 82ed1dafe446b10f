// The karaoke remote: picture and character karaoke, sent, received and drawn.
#include <algorithm>
#include <optional>
#include <string>

#include "base/notice_text.h"
#include "external/dll_main.h"
#include "lan/receive_pattern.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "side_channels/karaoke.h"

namespace {

// KaraokePosition texts are shorter than 256 bytes.
constexpr size_t kRemoteDatagramLimit = 255;
// Virtual-key codes of the arrow keys, compared with Key in the two slider KeyDown handlers.
constexpr uint16_t kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
constexpr int kSliderEnd = 100;
// Where a slider continues after it wrapped at either end.
constexpr int kAfterForwardWrap = 1, kAfterBackWrap = 99;

// These two texts travel between the PCs and are compared exactly on receipt, so changing a
// character, even in "$befor$", stops line steps from reaching a partner with the old text.
const std::string kNext = "$next$";
const std::string kBefore = "$befor$";

// The channel's slider position; anything outside the slider's range is
// taken for damage and ignored, since a sending slider never leaves it.
std::optional<int> SliderPosition(const std::string& text) {
  // Both ends, 0 and 100, are accepted on purpose: they make the receiving slider wrap and step
  // its line just as the sending one did. "101", "-1" and text that is no number give nullopt.
  const std::optional<int> position = text::ParseInt(text);
  if (!position || *position < 0 || *position > kSliderEnd) return std::nullopt;
  return position;
}

int NewestLine() { return talk2e->Scroll.BottomLine; }
int VisibleLines() { return talk2e->Scroll.VisibleLines; }

// Picture and character karaoke step the same KaraokeLine, so a step on one page moves the line of
// the other too.
void StepKaraokeLine(KaraokeStep step) {
  talk2e->KaraokeLine = KaraokeLineAfter(step, talk2e->KaraokeLine, NewestLine(), VisibleLines());
}

bool DisplayAtRest() { return talk2e->Timer1->Interval() == 0; }

// While the display scrolls, its next picture draws the colouring anyway.
void RedrawDisplayAtRest() {
  if (!DisplayAtRest()) return;
  talk2e->RenderDisplay();
  talk2e->RenderSecondDisplay();
}

void StepCharacterLine(KaraokeStep step, forms::TrackBar& slider) {
  // The line moves before the slider, so that a redraw started by the slider's change already uses
  // the new line.
  StepKaraokeLine(step);
  // A slider already at 1 does not change, so its change handler would not redraw.
  if (slider.Position() == kAfterForwardWrap) RedrawDisplayAtRest();
  slider.SetPosition(kAfterForwardWrap);
}

// The slider reached an end: the line step of that end, a beep, and the
// slider continues from the other side.
bool WrappedAtEnd(forms::TrackBar& slider) {
  const int position = slider.Position();
  // Positions 1 to 99 are ordinary; the two continuation values lie among them, so the change
  // raised by SetPosition below does not wrap a second time.
  if (position > 0 && position < kSliderEnd) return false;
  const bool forward = position >= kSliderEnd;
  // Stepping comes before SetPosition because the nested change handler draws with the line it
  // finds. At 100 the line goes forward and the slider to 1; at 0 the line goes back and the
  // slider to 99.
  StepKaraokeLine(forward ? KaraokeStep::SliderAtEnd : KaraokeStep::SliderAtStart);
  sys::Beep();
  slider.SetPosition(forward ? kAfterForwardWrap : kAfterBackWrap);
  return true;
}

// The slider moved by a key; true when the key was an arrow.
bool MovedByArrow(forms::TrackBar& slider, uint16_t key, int step) {
  if (key == kKeyRight) slider.SetPosition(slider.Position() + step);
  if (key == kKeyLeft) slider.SetPosition(slider.Position() - step);
  return key == kKeyRight || key == kKeyLeft;
}

}  // namespace

int KaraokeLineAfter(KaraokeStep step, int k, int n, int v) {
  // Widened to 64 bits so that n - v cannot overflow. With n = 50 and v = 20, top is 30.
  const int64_t top = int64_t{n} - v;
  switch (step) {
    // With n = 50, NextLine takes 50 to 51, one past the newest line, and from 51 returns to 50.
    // SliderAtEnd stays at 50.
    case KaraokeStep::NextLine: return k > n ? n : k + 1;
    case KaraokeStep::SliderAtEnd: return k >= n ? n : k + 1;
    case KaraokeStep::PreviousLine:
    // A line above top jumps straight to it: with top = 30, k = 10 gives 30, while k = 40 gives
    // 39.
    case KaraokeStep::SliderAtStart: return k < top ? static_cast<int>(top) : k - 1;
  }
  return k;
}

// === Sending ===

void TFkaraoke::SendKaraoke(net::UdpServer& server, int port, const char* relayPort, const char* tag,
                            const std::string& text) {
  // Enciphered once, so the relay and the direct datagram carry the same data.
  const std::string data = talk2e->EncipherIfEnabled(text);
  if (F_DLL_main->RelayOpen()) F_DLL_main->RelaySendPacket("3", relayPort, data);
  // The flag governs the direct datagram alone; an open relay has been served by now.
  if (!talk2e->PartnerLinkFlag) return;
  try {
    server.SendBuffer(talk2e->PartnerAddress, static_cast<uint16_t>(port), data);
  } catch (const net::SocketError&) {
    // A failed send becomes a log notice, so the slider or line step that caused it carries on.
    // The tag tells which page was sending.
    talk2e->PostMessageLog(SocketErrorNotice(tag));
  }
}

void TFkaraoke::SendPictureKaraoke(const std::string& text) {
  SendKaraoke(*IdUDPServer1, PictureKaraokePort, "6728", "karaoke1", text);
}

void TFkaraoke::SendCharKaraoke(const std::string& text) {
  SendKaraoke(*IdUDPServer2, CharKaraokePort, "6716", "karaoke2", text);
}

// === Picture karaoke ===

void TFkaraoke::TrackBar1Change(forms::Component*) {
  if (CheckBox59->Checked()) {
    // Sent before the wrap is handled: reaching 100 sends "100" and then, from the nested change,
    // "1". The partner wraps on "100", so the line step needs no "$next$".
    const std::string position = std::to_string(TrackBar1->Position());
    SendPictureKaraoke(position);
    RecordKaraokeOperation("", position);
  }
  // The wrap set the slider again, whose change has drawn.
  if (WrappedAtEnd(*TrackBar1)) return;
  if (CheckBox58->Checked() && DisplayAtRest()) talk2e->DrawPictureKaraoke();
}

void TFkaraoke::TrackBar1KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) {
  // Shift selects the step size of UpDown2 instead of UpDown1.
  const int step = (Shift & forms::ssShift ? UpDown2 : UpDown1)->Position();
  if (Key == kKeyDown)
    NextPictureLine();
  else if (Key == kKeyUp)
    PrevPictureLine();
  else
    MovedByArrow(*TrackBar1, Key, step);
  // Zero marks the key as handled. With Alt held the key is passed on.
  if (!(Shift & forms::ssAlt)) Key = 0;
}

// Shared by the local step and the received "$next$"; the command itself is sent by
// NextPictureLine, not here.
void TFkaraoke::StepPictureLineForward() {
  StepKaraokeLine(KaraokeStep::NextLine);
  TrackBar1->SetPosition(kAfterForwardWrap);
  if (CheckBox58->Checked()) talk2e->ColourRowsAboveKaraokeLine(false);
}

void TFkaraoke::StepPictureLineBack() {
  StepKaraokeLine(KaraokeStep::PreviousLine);
  // Stepping back also restarts the slider at 1, unlike a wrap at the start, which continues at
  // 99.
  TrackBar1->SetPosition(kAfterForwardWrap);
  if (CheckBox58->Checked()) talk2e->ColourRowsAboveKaraokeLine(true);
}

void TFkaraoke::NextPictureLine() {
  StepPictureLineForward();
  if (CheckBox59->Checked()) {
    SendPictureKaraoke(kNext);
    RecordKaraokeOperation(sj(u8"[自分]"), kNext);
  }
  FocusSlider(*TabSheet1, *TrackBar1);
}

void TFkaraoke::PrevPictureLine() {
  StepPictureLineBack();
  if (CheckBox59->Checked()) {
    SendPictureKaraoke(kBefore);
    RecordKaraokeOperation(sj(u8"[自分]"), kBefore);
  }
  FocusSlider(*TabSheet1, *TrackBar1);
}

// === Character karaoke ===

void TFkaraoke::TrackBar2Change(forms::Component*) {
  // Slider hundredths become columns, rounded down: position 50 with UpDown6 at 40 gives 20.
  // Writing Edit6 is also what redraws, through Edit6Change.
  Edit6->SetText(std::to_string(TrackBar2->Position() * UpDown6->Position() / kSliderEnd));
  if (CheckBox3->Checked()) SendCharKaraoke(std::to_string(TrackBar2->Position()));
  WrappedAtEnd(*TrackBar2);
}

void TFkaraoke::TrackBar2KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) {
  // Columns are converted to slider units: 2 columns with UpDown6 at 40 give 2 * 100 / 40 = 5,
  // which TrackBar2Change turns back into 2.
  const int columns = (Shift & forms::ssShift ? UpDown5 : UpDown4)->Position();
  // "最大" at 0 would divide by zero: it counts as one column.
  const int step = columns * kSliderEnd / std::max(UpDown6->Position(), 1);
  if (Key == kKeyDown)
    NextCharLine();
  else if (Key == kKeyUp)
    PrevCharLine();
  else
    MovedByArrow(*TrackBar2, Key, step);
  Key = 0;
}

void TFkaraoke::Edit6Change(forms::Component*) { RedrawDisplayAtRest(); }

void TFkaraoke::StepCharLineForward() { StepCharacterLine(KaraokeStep::NextLine, *TrackBar2); }
void TFkaraoke::StepCharLineBack() { StepCharacterLine(KaraokeStep::PreviousLine, *TrackBar2); }

void TFkaraoke::NextCharLine() {
  StepCharLineForward();
  if (CheckBox3->Checked()) SendCharKaraoke(kNext);
  FocusSlider(*TabSheet4, *TrackBar2);
}

void TFkaraoke::PrevCharLine() {
  StepCharLineBack();
  if (CheckBox3->Checked()) SendCharKaraoke(kBefore);
  FocusSlider(*TabSheet4, *TrackBar2);
}

// === Receiving ===

// A page takes the partner's operations while it receives and does not send.
void TFkaraoke::CreateKaraokeReceivers() {
  auto receiving = [](const forms::CheckBox* receive, const forms::CheckBox* send) -> ReceiveRoute::Gate {
    // The boxes are read when the gate runs, so ticking them takes effect at once. Refusing while
    // sending keeps a received position from going back out through the slider's change handler.
    return [receive, send](const std::string&, const std::string&) { return receive->Checked() && !send->Checked(); };
  };
  PictureRoute = NewRoute(IdUDPServer1, PictureKaraokePort,
                          {SenderInSearchList, SizeLimit(kRemoteDatagramLimit), receiving(CheckBox60, CheckBox59)},
                          u8"ｒ）カラオケ（６７２８）", "karaoke3");
  PictureRoute->Parse = [this](const std::string& data, const std::string& sender) {
    ApplyPictureKaraokeCommand(data, sender);
  };
  CharRoute = NewRoute(IdUDPServer2, CharKaraokePort,
                       {SenderInSearchList, SizeLimit(kRemoteDatagramLimit), receiving(CheckBox4, CheckBox3)},
                       u8"ｓ）文字カラオケ(6716)", "karaoke4");
  CharRoute->Parse = [this](const std::string& data, const std::string& sender) {
    ApplyCharKaraokeCommand(data, sender);
  };
  // Attached after both routes exist, because the read handlers dereference PictureRoute and
  // CharRoute unchecked.
  IdUDPServer1->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer1UDPRead(server, data, peer, port); };
  IdUDPServer2->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer2UDPRead(server, data, peer, port); };
}

void TFkaraoke::IdUDPServer1UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*PictureRoute, data, peerIP);
}

void TFkaraoke::IdUDPServer2UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*CharRoute, data, peerIP);
}

std::optional<std::string> TFkaraoke::KaraokeCommand(const std::string& text, const std::string& sender) {
  // Measured on the text as received, before ReceivedText: 255 bytes pass, 256 are dropped. Both
  // Apply methods ignore a nullopt.
  if (text.size() > kRemoteDatagramLimit) return std::nullopt;
  return talk2e->ReceivedText(text, sender);
}

void TFkaraoke::ApplyPictureKaraokeCommand(const std::string& text, const std::string& sender) {
  const std::optional<std::string> command = KaraokeCommand(text, sender);
  if (!command) return;
  if (*command == kNext) return StepPictureLineForward();
  if (*command == kBefore) return StepPictureLineBack();
  // Setting the slider runs its change handler, so a received 100 steps this PC's line and wraps
  // to 1 without further code here.
  if (const std::optional<int> position = SliderPosition(*command)) TrackBar1->SetPosition(*position);
}

void TFkaraoke::ApplyCharKaraokeCommand(const std::string& text, const std::string& sender) {
  const std::optional<std::string> command = KaraokeCommand(text, sender);
  if (!command) return;
  if (*command == kNext) return StepCharLineForward();
  if (*command == kBefore) return StepCharLineBack();
  // The redraw follows from the slider's change through Edit6, as for a local move.
  if (const std::optional<int> position = SliderPosition(*command)) TrackBar2->SetPosition(*position);
}
