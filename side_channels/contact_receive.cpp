// Contact texts from other PCs: the receive chain, the sequence check, the
// history line, and the reception flash.
#include <optional>
#include <string>

#include "external/dll_main.h"
#include "lan/receive_pattern.h"
#include "main_window/feature_controls.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"
#include "side_channels/renraku_9i.h"

namespace {

constexpr size_t kContactDatagramLimit = 1023;
// The punch status table's contact-window column.
constexpr int kContactPunchColumn = 4;
// The relay companion names the contact port by its first channel's number.
constexpr const char* kContactRelayPort = "6727";
constexpr int kFlashMs = 2000;
// The history's ceiling, as RichEdit2's limit; counted in bytes of the text
// with its CR LF line breaks, so that empty lines count too.
constexpr size_t kHistoryLimit = 655360;

bool Contains(const std::string& text, const char8_t* needle) {
  return text::FindText(text, sj(needle)) != std::string::npos;
}

// The input-team filter on the team marker: nothing when the message is for
// the input team and this PC is outside it.
std::optional<std::string> TeamFiltered(std::string text, bool inputTeam) {
  const char marker = text.empty() ? '\0' : text[0];
  if (marker == '\'') {
    if (!inputTeam) return std::nullopt;
    return text.substr(1);
  }
  if (marker == '!') return (inputTeam ? sj(u8"【入力者】⇒【利用者】") : std::string()) + text.substr(1);
  return inputTeam ? sj(u8"【利用者】") + text : text;
}

// The name of the first enabled member slot at the sender's address.
std::string MemberName(const std::string& sender) {
  for (const MemberSlot& member : talk2e->Members)
    if (member.Enable->Checked() && member.Address->Text() == sender) return member.Name->Text();
  return sj(u8"班メンバ一覧に無いパソコン");
}

// The boundary panels of the main and sub-input windows' input areas.
void ColourBoundaries(gfx::Color colour) {
  for (forms::Panel* panel :
       {talk2e->Panel1, talk2e->Panel22, talk2e->Panel23, SubInput().Panel1, SubInput().Panel2, SubInput().Panel3})
    panel->SetColor(colour);
}

}  // namespace

void TFrenraku_9i::CreateContactReceiver() {
  // In all-teams mode a datagram from a class broadcast address is another
  // team's broadcast come round, or forged.
  const auto notFromBroadcastAddress = [](const std::string&, const std::string& sender) {
    return !talk2e->CheckBox73->Checked() || talk2e->IsUnicastAddress(sender) != 0;
  };
  ContactRoute = NewRoute(IdUDPServer1, ContactPort,
                          {SenderInSearchList, SizeLimit(kContactDatagramLimit), notFromBroadcastAddress},
                          u8"ｏ）⑤連絡用（６７２７）", "renraku3");
  ContactRoute->PunchColumn = kContactPunchColumn;
  ContactRoute->Parse = [this](const std::string& text, const std::string& sender) {
    HandleContact(text, sender, true);
  };
  IdUDPServer1->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer1UDPRead(server, data, peer, port); };
}

void TFrenraku_9i::IdUDPServer1UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP,
                                       uint16_t) {
  // "連絡窓はBrg送信から除外" keeps the chat from the relay companion's copy.
  ContactRoute->RelayPort = F_DLL_main->CheckBox30->Checked() ? "" : kContactRelayPort;
  ReceiveByPattern(*ContactRoute, data, peerIP);
}

void TFrenraku_9i::HandleContact(const std::string& received, const std::string& sender, bool fromLan) {
  std::optional<std::string> plain = talk2e->ReceivedText(received, sender);
  if (!plain) return;
  std::string text = std::move(*plain);
  AnswerStatusRequest(text);
  if (talk2e->CheckBox99->Checked() && !PassContactAntiDrop(text, sender)) return;
  ForwardThroughBridge(text, fromLan);
  std::optional<std::string> filtered = TeamFiltered(std::move(text), CheckBox9->Checked());
  if (!filtered) return;
  text = std::move(*filtered);
  // Notices of other PCs go to the message log, not into the chat.
  if (Contains(text, u8"【-注意-")) return talk2e->PostMessageLog(text);
  if (text == sj(u8"$改行$")) text.clear();
  ShowReceivedContact(text, sender);
  CopyContactToPlugins(sender, text);
  FlashReception();
}

// The input team's settings check asks every PC with a no-log option how it
// is connected; the request itself is shown like any message.
void TFrenraku_9i::AnswerStatusRequest(const std::string& text) {
  if (!Contains(text, u8"【遠隔接続⑩】入力班の設定確認通信")) return;
  const std::string ownPc = talk2e->Edit30->Text() + ":" + talk2e->Edit35->Text();
  const auto disableNoLogOptions = [] {
    talk2e->CheckBox132->SetEnabled(false);
    talk2e->CheckBox133->SetEnabled(false);
  };
  if (talk2e->CheckBox132->Checked()) {
    disableNoLogOptions();
    PostContact(1, sj(u8"【VPN接続⑩】〇:") + ownPc);
  }
  if (talk2e->CheckBox133->Checked()) {
    disableNoLogOptions();
    PostContact(1, sj(u8"【Tarvik接続⑩】●:") + ownPc + ":" + Fip_listShared->Edit1->Text());
  }
}

// False when the message stops here; else its digit is gone.
bool TFrenraku_9i::PassContactAntiDrop(std::string& text, const std::string& sender) {
  if (text.empty() || text[0] < '0' || text[0] > '9') {
    talk2e->PostMessageLog(sj(u8"【-警告-⑭】") + sender + sj(u8"からの連絡は「表示落ち防止」ではない。") + "\n" +
                           sj(u8"【受信文】") + text);
    return false;
  }
  if (const int slot = talk2e->Members.Find(sender)) {
    SeatOutsideSender(slot, sender);
    // A repeat of remote mode or of the network.
    if (text == LastContactText[static_cast<size_t>(slot - 1)]) return false;
    CheckContactSequence(slot, text[0] - '0', sender, text);
  } else if (OutsideContactTexts.Repeats(sender, text)) {
    return false;
  }
  text.erase(0, 1);
  return true;
}

// A sender heard outside the slots that has taken slot since goes on there
// from its last message: the rest of that message's copies are copies still.
void TFrenraku_9i::SeatOutsideSender(int slot, const std::string& sender) {
  if (const std::optional<std::string> last = OutsideContactTexts.Take(sender)) RememberContact(slot, *last);
}

void TFrenraku_9i::ForwardThroughBridge(const std::string& text, bool fromLan) {
  if (talk2e->StartupComplete && Fip_listShared->GroupBox21->Visible()) SendContactNumbered(text, !fromLan, fromLan);
}

void TFrenraku_9i::ShowReceivedContact(const std::string& text, const std::string& sender) {
  if (talk2e->CheckBox32->Checked())
    talk2e->RichEdit3->Lines().Add(talk2e->ReceivedRecordLine(sender, sj(u8"（連絡）") + text));
  AddHistoryLine(text);
}

void TFrenraku_9i::CheckContactSequence(int slot, int digit, const std::string& sender, const std::string& text) {
  const auto k = static_cast<size_t>(slot - 1);
  if (ExpectedContactSequence[k] != digit && !Fip_listShared->CheckBox75->Checked())
    talk2e->PostMessageLog(sj(u8"【注意】連絡窓で") + MemberName(sender) + sj(u8"からの連絡番号が飛んだ。"));
  RememberContact(slot, text);
}

void TFrenraku_9i::RememberContact(int slot, const std::string& text) {
  const auto k = static_cast<size_t>(slot - 1);
  const int digit = text[0] - '0';
  ExpectedContactSequence[k] = digit == 9 ? 0 : digit + 1;
  LastContactText[k] = text;
}

// Past the ceiling the oldest lines go, down to nine tenths of it, so that a
// flood trims rarely.
void TFrenraku_9i::AddHistoryLine(const std::string& text) {
  text::Strings& history = RichEdit2->Lines();
  const text::DateTime now = forms::App()->Loop().LocalTime();
  history.Add(CheckBox6->Checked() ? "[" + std::to_string(now.Hour) + ":" + std::to_string(now.Minute) + ":" +
                                         std::to_string(now.Second) + "] " + text
                                   : text);
  const auto size = [&history] { return history.Bytes() + 2 * static_cast<size_t>(history.Count()); };
  if (size() <= kHistoryLimit) return;
  size_t kept = size();
  int oldest = 0;
  while (kept > kHistoryLimit / 10 * 9) kept -= history[oldest++].size() + 2;
  history.ReplaceShown(0, oldest, {});
}

void TFrenraku_9i::FlashReception() {
  ColourReceptionAreas(true);
  // Each reception starts the two seconds anew.
  Timer1->SetEnabled(false);
  Timer1->SetInterval(kFlashMs);
  Timer1->SetEnabled(true);
}

void TFrenraku_9i::Timer1Timer(forms::Component*) {
  ColourReceptionAreas(false);
  Timer1->SetEnabled(false);
}

void TFrenraku_9i::ColourReceptionAreas(bool flash) {
  const gfx::Color colour = flash ? ColorDialog1->SelColor : ColorDialog2->SelColor;
  RichEdit1->SetColor(colour);
  RichEdit2->SetColor(colour);
  if (!CheckBox13->Checked()) return;
  if (flash)
    PaintBoundaries();
  else
    ResetBoundaries();
}

void TFrenraku_9i::PaintBoundaries() { ColourBoundaries(ColorDialog1->SelColor); }
void TFrenraku_9i::ResetBoundaries() { ColourBoundaries(gfx::kButtonFace); }

void TFrenraku_9i::CheckBox13Click(forms::Component*) {
  if (!CheckBox13->Checked()) ResetBoundaries();
  if (Visible()) RichEdit1->SetFocus();
}
