// Telop lines from other PCs: collected into a block and applied at its end
// marker, which starts or stops this PC's ticker.
#include <algorithm>
#include <deque>
#include <optional>
#include <string>

#include "lan/receive_pattern.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "side_channels/oshirase_9i.h"

namespace {

// The probe logs name the first channel's port on every channel.
constexpr const char8_t* kTelopProbeLabel = u8"ｑ）お知らせ（６７３１）";

}  // namespace

void TFoshirase_9i::CreateTelopReceiver() {
  TelopRoute = NewRoute(IdUDPServer1, TelopPort, {SenderInSearchList, SizeLimit(kTelopDatagramLimit)}, kTelopProbeLabel,
                        "oshirase3");
  TelopRoute->RelayPort = "6731";
  TelopRoute->Parse = [this](const std::string& data, const std::string& sender) { ReceiveTelopLine(data, sender); };
  IdUDPServer1->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer1UDPRead(server, data, peer, port); };
}

void TFoshirase_9i::IdUDPServer1UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP,
                                        uint16_t) {
  ReceiveByPattern(*TelopRoute, data, peerIP);
}

void TFoshirase_9i::ReceiveTelopLine(const std::string& text, const std::string& sender) {
  if (CheckBox12->Checked() || text.size() > kTelopDatagramLimit) return;
  const std::optional<std::string> line = talk2e->ReceivedText(text, sender);
  // No block holds an empty line.
  if (!line || line->empty()) return;
  if (*line != "$end$") return CollectTelopLine(*line, sender);
  if (talk2e->CheckBox32->Checked())
    talk2e->RichEdit3->Lines().Add(talk2e->ReceivedRecordLine(sender, sj(u8"（テロップ操作受信）")));
  if (!ReceivedTelopLines.empty()) ApplyTelopBlock();
}

// Only lines from a header on are kept: whatever came before it belongs to
// a block whose end was lost.
void TFoshirase_9i::CollectTelopLine(const std::string& line, const std::string& sender) {
  if (line == TelopBlockHeader()) {
    ReceivedTelopLines.assign(1, line);
    return;
  }
  if (ReceivedTelopLines.empty()) return;
  if (ReceivedTelopLines.size() >= kMaxHeldTelopLines) {
    ReceivedTelopLines.clear();
    talk2e->PostMessageLog(sj(u8"お知らせ（テロップ）の受信中のブロックが長すぎるので捨てました。送信元:") + sender);
    return;
  }
  ReceivedTelopLines.push_back(line);
}

void TFoshirase_9i::ApplyTelopBlock() {
  // The lines are taken out first: a setting's own handler may show dialogs
  // or run the loop, and a line received meanwhile belongs to the next block.
  std::deque<std::string> block;
  block.swap(ReceivedTelopLines);
  Show();
  const bool settingsTaken = !CheckBox13->Checked();
  for (size_t k = 1; k < block.size(); ++k) {
    const std::optional<TelopSetting> setting = ReadTelopSetting(block[k], true);
    if (!setting) continue;
    const int key = setting->Key;
    if (key == 900 || key == 901)
      ApplyTelopCommand(*setting, settingsTaken);
    else if (settingsTaken && key >= 500 && key <= 503)
      SetTelopWindowGeometry(*setting);
    else if (settingsTaken || key == 504)
      ApplyTelopSetting(*setting);
  }
}

void TFoshirase_9i::ApplyTelopCommand(const TelopSetting& setting, bool settingsTaken) {
  if (setting.Value != "true") return;
  const bool show = setting.Key == 900;
  if (settingsTaken && talk2e->CheckBox32->Checked()) {
    const std::string what = show ? sj(u8"（テロップ表示）") + Edit1->Text() : sj(u8"（テロップ停止）");
    talk2e->RichEdit3->Lines().Add(talk2e->ReceivedRecordLine(sj(u8"受信（上参照）"), what));
  }
  if (show)
    StartTelopDisplay();
  else
    StopTelopDisplay();
}

void TFoshirase_9i::SetTelopWindowGeometry(const TelopSetting& setting) {
  // Beyond what a window position can be, the value is taken for damaged.
  constexpr int kMaxCoordinate = 32767;
  const std::optional<int> number = text::ParseInt(setting.Value);
  if (!number || *number < -kMaxCoordinate || *number > kMaxCoordinate) return;
  const bool extent = setting.Key == 500 || setting.Key == 501;
  if (extent && *number < 1) return;
  // As the desktop keeps a window: no larger than the screen, and some of it
  // on a screen (a second one too), in the ticker look too.
  const forms::ScreenInfo& screen = forms::Screen();
  const gfx::Rect desktop = screen.DesktopArea();
  switch (setting.Key) {
    case 500: return SetHeight(std::min(*number, screen.Height));
    case 501: return SetWidth(std::min(*number, screen.Width));
    case 502: return SetTop(std::clamp(*number, desktop.Top + 1 - Height(), desktop.Bottom - kFrameAllowance - 1));
    case 503: return SetLeft(std::clamp(*number, desktop.Left + 1 - Width(), desktop.Right - 1));
    default: return;
  }
}

void TFoshirase_9i::CheckBox12Click(forms::Component*) { talk2e->CheckBox16->SetChecked(CheckBox12->Checked()); }
