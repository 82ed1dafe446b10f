// The UDP link on port 6725: modes, texts, probes and the partner's address.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/comma_field.h"
#include "base/time_text.h"
#include "partner/partner.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/loop/event_loop.h"
#include "platform/net/ipv4.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "platform/text/utf8.h"

namespace {

constexpr uint16_t kPartnerPort = 6725;
// Receivers refuse datagrams of 1024 bytes or more.
constexpr size_t kMaxDatagramBytes = 1023;
// The error and punch lists keep their first line and this many entries.
constexpr int kMaxListEntries = 500;
constexpr const char* kLimitedBroadcast = "255.255.255.255";
constexpr const char* kProbe = "$UPP1$";
constexpr const char* kProbeAnswer = "$UPP2$";
constexpr int kProbeIntervalMs = 30000;
// The main program's answer with a name and an address: at most this many
// fields of at most this many bytes are looked at.
constexpr size_t kMaxAnswerFields = 10;
constexpr size_t kMaxAnswerFieldBytes = 99;
// Each received speech text starts a speech-program process: one that comes
// sooner than this after the last one spoken is not spoken.
constexpr evloop::Millis kMinReceivedSpeechGapMs = 200;
constexpr int kSlowestSpeech = 50;
constexpr int kFastestSpeech = 300;

const std::string& NoPartner() { return sj(u8"パートナー無し"); }

std::string SendErrorLine(const char* tag) {
  return sj(u8"【通信エラー】【") + tag + sj(u8"】LANケーブルが外れたりルータが切れた可能性あり。");
}

std::string NowText() { return PlainClockText(forms::App()->Loop().LocalTime()); }

// Received speech arguments rebuilt as "/s:<n> /W:<text>" or "/W:<text>",
// n from 50 to 300; nothing for any other form, so that a sender cannot
// hand the speech program options of its own.
std::optional<std::string> CleanSpeechArguments(std::string_view arguments) {
  std::string speed;
  if (arguments.starts_with("/s:")) {
    const size_t space = arguments.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::optional<int> n = text::ParseInt(arguments.substr(3, space - 3));
    if (!n || *n < kSlowestSpeech || *n > kFastestSpeech) return std::nullopt;
    speed = "/s:" + std::to_string(*n) + " ";
    arguments.remove_prefix(space + 1);
  }
  if (!arguments.starts_with("/W:")) return std::nullopt;
  return speed + std::string(arguments);
}

}  // namespace

void TFpartner::AddListLine(forms::Memo& memo, const std::string& line) {
  text::Strings& lines = memo.Lines();
  lines.Add(line);
  while (lines.Count() > kMaxListEntries + 1) lines.Delete(1);
}

std::string TFpartner::PartnerAddress() const {
  const std::string& address = Edit11->Text();
  return net::ParseIPv4(address) ? address : std::string();
}

void TFpartner::OpenUdpLink() {
  try {
    IdUDPServer1->SetActive(true);
  } catch (const net::SocketError& error) {
    const std::string notice = sj(u8"【通信エラー】UDPポート6725を開けません。他のソフトが使っている可能性があります。");
    AddListLine(*Memo16, notice + text::FromUtf8(error.what()));
    forms::ShowMessage(notice + sj(u8"\n[音声]送信は使えませんが、他の機能はそのまま使えます。"));
  }
}

// Every send passes here: the datagram is cut, as encoded, to what receivers take.
void TFpartner::SendUdpTo(const std::string& host, const std::string& text, const char* tag) {
  const bool utf8 = CheckBox27->Checked();
  const std::string encoded = utf8 ? text::ToUtf8(text) : text;
  const std::string_view datagram =
      utf8 ? text::CutUtf8(encoded, kMaxDatagramBytes) : text::CutBytes(encoded, kMaxDatagramBytes);
  try {
    IdUDPServer1->SendBuffer(host, kPartnerPort, std::string(datagram));
  } catch (const net::SocketError&) {
    AddListLine(*Memo16, SendErrorLine(tag));
  }
}

void TFpartner::SendUdpText(const std::string& text) {
  if (RadioButton55->Checked()) {
    SendUdpTo(kLimitedBroadcast, text, "30");
  } else if (RadioButton54->Checked()) {
    if (const std::string partner = PartnerAddress(); !partner.empty()) SendUdpTo(partner, text, "30");
  }
}

void TFpartner::SendUdpPunch(const std::string& text) {
  if (CheckBox26->Checked()) {
    SendUdpTo(kLimitedBroadcast, text, "30");
  } else if (const std::string partner = PartnerAddress(); !partner.empty()) {
    SendUdpTo(partner, text, "30");
  }
}

void TFpartner::IdUDPServer1UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  if (data.size() > kMaxDatagramBytes) {
    AddListLine(*Memo16, sj(u8"【不整通信-⑤LAN】表示部に1024バイトを越えるデータを受信した"));
    AddListLine(*Memo16, sj(u8"発信者アドレス:") + peerIP);
    return;
  }
  if (RadioButton52->Checked()) return;
  const std::string text = CheckBox27->Checked() ? text::FromUtf8(data) : data;
  const std::string time = NowText();
  if (text == kProbe) {
    AddListLine(*Memo18, time + sj(u8"●") + peerIP);
    // To port 6725 of the prober, whatever port the probe came from.
    SendUdpTo(peerIP, kProbeAnswer, "UPP");
    return;
  }
  if (text == kProbeAnswer) {
    AddListLine(*Memo18, time + sj(u8"〇") + peerIP);
    return;
  }
  if (!RadioButton53->Checked() || text.size() < 2) return;
  ActOnReceivedText(text.substr(0, 2), text.substr(2), WallClockLogTime(), peerIP);
}

void TFpartner::ActOnReceivedText(const std::string& code, const std::string& payload, const std::string& time,
                                  const std::string& peerIP) {
  int column = -1;
  if (code == "30") column = kPartnerDisplay;
  if (code == "31") column = kPartnerInProgress;
  if (code == "33") column = kModelColumn;
  if (code == "00") {
    SpeakReceivedArguments(payload, time, peerIP);
  } else if (column >= 0) {
    SendToMainProgram(code, payload);
    AppendRawLine(time, column, RecordedText(payload));
  }
}

// A text that came too soon is still logged: it did arrive, only the
// speech program is not started for it.
void TFpartner::SpeakReceivedArguments(const std::string& arguments, const std::string& time,
                                       const std::string& peerIP) {
  const std::optional<std::string> clean = CleanSpeechArguments(arguments);
  if (!clean) {
    AddListLine(*Memo17, sj(u8"【音声引数エラー】") + std::string(text::CutBytes(arguments, kMaxAnswerFieldBytes)));
    return;
  }
  const evloop::Millis now = forms::App()->Loop().Now();
  if (LastReceivedSpeechMs && now - *LastReceivedSpeechMs < kMinReceivedSpeechGapMs) {
    AddListLine(*Memo16, sj(u8"【不整通信】音声の受信が速すぎるので読み上げません。") + peerIP);
  } else {
    LastReceivedSpeechMs = now;
    SpeakPreparedAlways(*clean);
  }
  AppendRawLine(time, kSpeechColumn, RecordedText(ExtractSpeechText(*clean)));
}

void TFpartner::StorePartnerAddress(const std::string& answer) {
  const std::vector<std::string> fields = SplitCommaFields(answer, kMaxAnswerFields, kMaxAnswerFieldBytes);
  Edit10->SetText(fields[0]);
  const std::string address = fields.size() > 1 ? fields[1] : std::string();
  Edit11->SetText(net::ParseIPv4(address) ? address : NoPartner());
}

// The list shows the last probe and the marks that came in since.
void TFpartner::RunProbeCycle() {
  Memo18->Lines().Clear();
  Memo18->Lines().Add(sj(u8"送信:") + NowText());
  if (!CheckBox26->Checked() && PartnerAddress().empty()) {
    Memo18->Lines().Add(NoPartner());
    return;
  }
  SendUdpPunch(kProbe);
}

void TFpartner::Timer5Timer(forms::Component*) { RunProbeCycle(); }

void TFpartner::CheckBox31Click(forms::Component*) {
  if (!CheckBox31->Checked()) {
    Timer5->SetInterval(0);
    return;
  }
  RunProbeCycle();
  Timer5->SetInterval(kProbeIntervalMs);
}

void TFpartner::Button44Click(forms::Component*) {
  Edit302->SetText(sj(u8"0B★パートナー名とIPアドレスの送信要求★"));
  CheckBox26->SetChecked(false);
}

void TFpartner::RadioButton52Click(forms::Component*) {
  if (!RadioButton52->Checked()) return;
  GroupBox19->SetVisible(false);
  CheckBox31->SetChecked(false);
  CheckBox26->SetChecked(true);
  for (forms::GroupBox* group : {GroupBox20, GroupBox21, GroupBox14}) group->SetVisible(false);
  CheckBox28->SetChecked(true);
  CheckBox29->SetChecked(true);
  RadioButton40->SetChecked(true);
}

void TFpartner::RadioButton53Click(forms::Component*) {
  if (!RadioButton53->Checked()) return;
  SpeakPreparedAlways(sj(u8"/s:175 /W:音声を受信します"));
  GroupBox19->SetVisible(true);
  CheckBox31->SetChecked(false);
  CheckBox26->SetChecked(true);
  for (forms::GroupBox* group : {GroupBox20, GroupBox21, GroupBox14}) group->SetVisible(false);
}

// Partner and instructor modes show every group of the sending PC.
void TFpartner::ShowSendingGroups() {
  for (forms::GroupBox* group : {GroupBox19, GroupBox20, GroupBox21, GroupBox14}) group->SetVisible(true);
}

void TFpartner::RadioButton54Click(forms::Component*) {
  if (RadioButton54->Checked()) ShowSendingGroups();
}

void TFpartner::RadioButton55Click(forms::Component*) {
  if (RadioButton55->Checked()) ShowSendingGroups();
}

void TFpartner::CheckBox26Click(forms::Component*) {
  if (!CheckBox26->Checked())
    GroupBox20->SetVisible(true);
  else if (RadioButton53->Checked())
    GroupBox20->SetVisible(false);
}

void TFpartner::Button45Click(forms::Component*) {
  const std::string sentence = Edit13->Text();
  if (sentence.empty()) return;
  SendUdpText("00/s:175 /W:" + sentence);
  SpeakPrepared("/s:175 /W:" + sentence);
}

void TFpartner::Button42Click(forms::Component*) { SendUdpText(Edit12->Text()); }

// In any mode; an address that is no dotted IPv4 fails as a send would.
void TFpartner::Button43Click(forms::Component*) {
  const std::string partner = PartnerAddress();
  if (partner.empty()) {
    AddListLine(*Memo16, SendErrorLine("30"));
    return;
  }
  SendUdpTo(partner, Edit12->Text(), "30");
}
