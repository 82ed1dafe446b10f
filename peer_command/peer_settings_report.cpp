// The settings report: what this PC tells another PC that asks ("Req").
// The settings part (only from a PC in remote
// mode or a display PC) goes out in stretches 50 ms apart through the
// report's own paced queue, so the receive event returns at once and the
// display keeps scrolling; the member rows and the bridge or search rows
// follow without pauses.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/comma_field.h"
#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "peer_command/address_rows.h"
#include "peer_command/own_identity.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "side_channels/renraku_9i.h"

namespace {

constexpr evloop::Millis kReportPause = 50;

// Readers of the table below: a control of one of the windows, found
// through the window's global reference when the line is built.
template <auto* Window, auto Box>
bool Ticked() {
  return ((*Window)->*Box)->Checked();
}
template <auto* Window, auto Control>
bool Shown() {
  return ((*Window)->*Control)->Visible();
}
template <auto* Window, auto Field>
std::string TextOf() {
  return ((*Window)->*Field)->Text();
}
// A secret field (a pass phrase or a room's pass-code) is reported only as
// filled or not: the report travels in clear to whoever asks.
template <auto* Window, auto Field>
std::string SetOrEmpty() {
  return ((*Window)->*Field)->Text().empty() ? "empty" : "set";
}
bool ContactWindowShown() { return Frenraku_9i->Visible(); }

std::string SelectedItem(const forms::ComboBox& box) {
  const int index = box.ItemIndex();
  return index >= 0 && index < box.Items().Count() ? box.Items()[index] : std::string();
}

std::string AddressesLine() {
  return OwnLanAddress() + sj(u8": グローバルIP=") + OwnGlobalAddress() + sj(u8"　");
}
std::string CaptionLine() { return talk2e->Caption() + sj(u8"　"); }
std::string CommunicationRoom() {
  if (Fip_list->RadioButton4->Checked()) return "Hanaso-ML";
  if (Fip_list->RadioButton5->Checked()) return "Ruv";
  return SelectedItem(*Fip_list->ComboBox1);
}
std::string RemoteRoom() { return SelectedItem(*Fip_list->ComboBox2); }

// A status line shows its text after the name and "：,"; a value line's
// text is its label, which brings its own colon and comma, and a value.
enum class Line { Status, Value };

// One entry of the settings part: the text picked by the state of the
// control it reads (always the first text when it reads none; nothing when
// the state is false and there is no second text), the value that follows
// the first text, and whether the report pauses after it.
struct SettingsEntry {
  Line kind;
  bool (*state)();
  const char8_t* on;
  const char8_t* off;
  std::string (*value)();
  bool pause;
};

using W = TFip_list;
using M = Ttalk2e;
using C = TFrenraku_9i;
using B = TF_msg_box;
constexpr auto* kIp = &Fip_list;
constexpr auto* kMain = &talk2e;
constexpr auto* kMsg = &F_msg_box;
constexpr auto* kContact = &Frenraku_9i;
constexpr Line S = Line::Status;
constexpr Line V = Line::Value;
constexpr bool P = true;

const SettingsEntry kSettingsPart[] = {
    {S, nullptr, u8"メンバページIP=", nullptr, AddressesLine, false},
    {S, nullptr, u8"", nullptr, CaptionLine, false},
    {S, Ticked<kMain, &M::RadioButton6>, u8"□A班", u8"■A班ではない", nullptr, false},
    {S, Ticked<kMain, &M::CheckBox7>, u8"■ﾊﾟｰﾄﾅｰ固定のﾁｪｯｸon", u8"□ﾊﾟｰﾄﾅｰ固定のﾁｪｯｸoff", nullptr, P},
    {S, Ticked<kMain, &M::CheckBox86>, u8"■クラス標準のサブネットマスクではない時のﾁｪｯｸon", u8"□クラス標準off", nullptr, false},
    {S, Ticked<kContact, &C::CheckBox12>, u8"□エコーバックで表示落ちを監視ﾁｪｯｸon", u8"■エコーバック監視ﾁｪｯｸoff", nullptr, P},
    {S, Shown<kIp, &W::GroupBox15>, u8"■ruv-ab方式のｱﾄﾞﾚｽﾘｽﾄ表示on", u8"□ruv-ab方式のｱﾄﾞﾚｽﾘｽﾄ表示off", nullptr, false},
    {V, Shown<kIp, &W::GroupBox15>, u8"：【ruv-abの部屋の枠】:,", nullptr, CommunicationRoom, false},
    {V, Shown<kIp, &W::GroupBox15>, u8"：【ruv-abのﾊﾟｽﾜｰﾄﾞ枠】:,", nullptr, SetOrEmpty<kIp, &W::Edit29>, false},
    {V, nullptr, u8"：【ｸﾞﾛｰﾊﾞﾙIPｱﾄﾞﾚｽ枠】:,", nullptr, OwnGlobalAddress, false},
    {S, Shown<kIp, &W::GroupBox37>, u8"□ruv-c方式のｱﾄﾞﾚｽﾘｽﾄ表示on", u8"■ruv-c方式のｱﾄﾞﾚｽﾘｽﾄ表示off", nullptr, false},
    {V, Shown<kIp, &W::GroupBox37>, u8"：【ruv-cの部屋の枠】:,", nullptr, RemoteRoom, false},
    {V, Shown<kIp, &W::GroupBox37>, u8"：【ruv-cのﾊﾟｽﾜｰﾄﾞ枠】:,", nullptr, SetOrEmpty<kIp, &W::Edit73>, P},
    {S, Ticked<kIp, &W::CheckBox45>, u8"■全パンチon", u8"□全パンチoff", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox51>, u8"□遅延記録on", u8"■遅延記録off", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox53>, u8"□ﾊﾟﾝﾁ記録on", u8"■ﾊﾟﾝﾁ記録off", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox42>, u8"■詳細on", u8"□詳細off", nullptr, P},
    {S, Ticked<kIp, &W::CheckBox56>, u8"□不整通信ﾁｪｯｸon", u8"■不整通信ﾁｪｯｸoff", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox46>, u8"■2重表示ﾁｪｯｸon", u8"□2重表示ﾁｪｯｸoff", nullptr, P},
    {S, nullptr, u8"---【共通の設定】---", nullptr, nullptr, false},
    {S, Ticked<kIp, &W::CheckBox48>, u8"□リモート接続で通信するﾁｪｯｸon", u8"■■リモート接続で通信するﾁｪｯｸoff", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox49>, u8"□定期的なﾊﾟﾝﾁon", u8"■定期的なﾊﾟﾝﾁoff", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox67>, u8"□ﾘﾓｰﾄ時の自動IP読込・ﾒﾝﾊﾞ探索on", u8"■ﾘﾓｰﾄ時の自動IP読込・ﾒﾝﾊﾞ探索off", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox94>, u8"■■ＶＰＮ接続先123のチェックon", u8"□ＶＰＮ接続先123のチェックoff", nullptr, P},
    {S, Ticked<kMain, &M::CheckBox42>, u8"□通信を暗号化するon", u8"■通信を暗号化するoff", nullptr, false},
    {V, nullptr, u8"：【暗号枠】:,", nullptr, SetOrEmpty<kMain, &M::Edit1>, false},
    {S, Ticked<kMain, &M::CheckBox99>, u8"□表示落ち防止on", u8"■表示落ち防止off", nullptr, P},
    {S, nullptr, u8"---【表示機の設定】---", nullptr, nullptr, false},
    {S, Ticked<kIp, &W::CheckBox16>, u8"■ﾃﾝﾌﾟﾚｰﾄ前ﾛｰﾙﾓﾆﾀに表示をエコーバックするon", u8"□エコーバックするoff", nullptr, false},
    {S, Ticked<kMain, &M::CheckBox100>, u8"■表示落ち連絡on", u8"□表示落ち連絡off", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox52>, u8"■ﾘｽﾄ追加を名前でﾁｪｯｸon", u8"□ﾘｽﾄ追加を名前でﾁｪｯｸoff", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox75>, u8"■このパソコンは表示機ﾁｪｯｸon", u8"□このパソコンは表示機ﾁｪｯｸoff", nullptr, P},
    {S, nullptr, u8"---【その他の設定】---", nullptr, nullptr, false},
    {S, Ticked<kMain, &M::CheckBox6>, u8"■ﾒﾝﾊﾞｰ固定のﾁｪｯｸon", u8"□ﾒﾝﾊﾞｰ固定のﾁｪｯｸoff", nullptr, false},
    {S, ContactWindowShown, u8"□連絡窓表示中on", u8"■連絡窓非表示中off", nullptr, false},
    {S, Ticked<kContact, &C::CheckBox9>, u8"□入力班内のみ連絡ﾁｪｯｸon", u8"■入力班内のみ連絡ﾁｪｯｸoff", nullptr, P},
    {S, nullptr, u8"---【いろいろな設定】---", nullptr, nullptr, false},
    {S, Ticked<kMain, &M::CheckBox107>, u8"□行頭が下の文の時は表示に流さない。on　", u8"■行頭が下の文の時は表示に流さない。off", TextOf<kMain, &M::Edit42>, P},
    {S, Ticked<kMain, &M::CheckBox112>, u8"□モニター部の上に表示。on　", u8"■モニター部の上に表示。off", TextOf<kMain, &M::Edit45>, false},
    {S, Ticked<kMsg, &B::CheckBox1>, u8"□メッセージウィンドの表示する。on　", u8"■メッセージウィンドの表示する。off", nullptr, false},
    {S, Ticked<kMsg, &B::CheckBox2>, u8"□メッセージウィンドのHanaso終了時自動保存。on　", u8"■メッセージウィンドのHanaso終了時自動保存。off", nullptr, false},
    {S, Ticked<kMsg, &B::CheckBox3>, u8"□メッセージウィンドの色で知らせる。on　", u8"■メッセージウィンドの色で知らせる。off", nullptr, P},
    {S, nullptr, u8"---【通信コリジョン対策】---", nullptr, nullptr, false},
    {S, Ticked<kIp, &W::CheckBox77>, u8"■①班内表示。on　", u8"□①班内表示。off", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox78>, u8"■①班内表示・速く。on　", u8"□①班内表示・速く。off", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox82>, u8"■②班内8人。on　", u8"□②班内8人。off", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox83>, u8"■②班内8人・ゆっくり1。on　", u8"□②班内8人・ゆっくり1。off", nullptr, P},
    {S, Ticked<kIp, &W::CheckBox84>, u8"■②班内8人・ゆっくり2。on　", u8"□②班内8人・ゆっくり2。off", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox79>, u8"■③現場機に表示・8人送信しない。on　", u8"□③現場機に表示・8人送信しない。off", nullptr, false},
    {V, nullptr, u8"：【現場機】:,", nullptr, TextOf<kIp, &W::Edit75>, false},
    {S, Ticked<kIp, &W::CheckBox80>, u8"■④表示機に8人送信しない。on　", u8"□④表示機に8人送信しない。off", nullptr, P},
    {V, nullptr, u8"：【表示機】:,", nullptr, TextOf<kIp, &W::Edit76>, false},
    {S, Ticked<kIp, &W::CheckBox87>, u8"■⑤消去・通信。on　", u8"□⑤消去・通信。off", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox72>, u8"■⑩追加・表示。on　", u8"□⑩追加・表示。off", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox81>, u8"■⑩追加・表示・ハーフ。on　", u8"□⑩追加・表示・ハーフ。off", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox74>, u8"■⑩追加・表示・速く。on　", u8"□⑩追加・表示・速く。off", nullptr, P},
    {S, Ticked<kIp, &W::CheckBox73>, u8"■⑪追加・8人空白。on　", u8"□⑪追加・8人空白。off", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox76>, u8"■⑪追加・8人空白・間隔をおく。on　", u8"□⑪追加・8人空白・間隔をおく。off", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox85>, u8"■⑫追加・ﾓﾆﾀ空白。on　", u8"□⑫追加・ﾓﾆﾀ空白。off", nullptr, false},
    {S, Ticked<kIp, &W::CheckBox86>, u8"■⑫追加・ﾓﾆﾀ空白・間隔をお。on　", u8"□⑫追加・ﾓﾆﾀ空白・間隔をお。off", nullptr, P},
    {S, nullptr, u8"---以下はメンバーページ---", nullptr, nullptr, false},
};

// The line's text after "Ans," and the own name; none when the entry sends nothing.
std::optional<std::string> EntryText(const SettingsEntry& entry) {
  const bool on = !entry.state || entry.state();
  if (!on && !entry.off) return std::nullopt;
  std::string text = sj(on ? entry.on : entry.off);
  if (on && entry.value) text += CommaFieldText(entry.value());
  return entry.kind == Line::Status ? sj(u8"：,") + text : text;
}

std::string ReportLine(const std::string& text) { return "Ans," + OwnPcName() + text; }

// One report under way: to whom, by which route and the next settings
// entry (past the table once the settings part has ended).
struct ReportRun {
  std::string name, address;
  bool throughBridge = false;
  size_t next = 0;
};

constexpr size_t kSettingsEntries = std::size(kSettingsPart);

// The settings entries up to the next pause; false when a send failed.
bool SendSettingsStretch(ReportRun& run) {
  while (run.next < kSettingsEntries) {
    const SettingsEntry& entry = kSettingsPart[run.next++];
    if (const auto text = EntryText(entry))
      if (Fip_list->SendToPeer(*Fip_list->IdUDPServer2, run.address, ReportLine(*text), "ip5") !=
          TFip_list::PeerSend::Sent)
        return false;
    if (entry.pause) return true;
  }
  return true;
}

// One line per ticked row (of a bridged member only, when bridgedOnly);
// the first failure ends the rows.
void SendRowLines(const MemberSlots& rows, bool bridgedOnly, const char8_t* mark, net::UdpServer& server,
                  const std::string& address, std::string_view tag) {
  for (const MemberSlot& row : rows) {
    if (!row.Enable->Checked() || (bridgedOnly && !row.Bridge->Checked())) continue;
    const std::string line =
        ReportLine(sj(mark) + CommaFieldText(row.Name->Text()) + "," + CommaFieldText(row.Address->Text()));
    if (Fip_list->SendToPeer(server, address, line, tag) != TFip_list::PeerSend::Sent) return;
  }
}

void SendReportRows(const ReportRun& run) {
  net::UdpServer& server = Fip_list->InquiryServerFor(run.throughBridge);
  SendRowLines(talk2e->Members, run.throughBridge, u8"：ﾒﾝﾊﾞ：", server, run.address, "ip6");
  if (run.throughBridge)
    SendRowLines(BridgeRows(*Fip_list), false, u8"：ﾌﾞﾘｯｼﾞ：", server, run.address, "ip7");
  else
    SendRowLines(SearchRows(*Fip_list), false, u8"：探索IP：", server, run.address, "ip8");
}

bool AskedFromSettingsPart() { return Fip_list->CheckBox48->Checked() || Fip_list->CheckBox75->Checked(); }

bool UserAgrees(const std::string& name, const std::string& address) {
  const std::string question = address + sj(u8"の") + name +
                               sj(u8"さんから、「メンバー一覧」や「探索するＩＰアドレス」などを\n"
                                  u8"教えて欲しいと言われています。教えますか？");
  return forms::MessageDlg(question, forms::MsgDlgType::Confirmation, forms::mbYes | forms::mbNo) == forms::mrYes;
}

void ContinueReport(ReportRun run);

// A stretch the queue refuses ends its report, so that its asker may ask again.
void QueueReport(const ReportRun& run, evloop::Millis gap) {
  if (!Fip_list->ReportPacing.Add(gap, [run] { ContinueReport(run); })) std::erase(Fip_list->ReportAskers, run.address);
}

// The report goes on stretch by stretch: each queues the next one a pause
// later, so that several reports share the queue and none blocks the loop.
void ContinueReport(ReportRun run) {
  if (run.next < kSettingsEntries && !SendSettingsStretch(run)) run.next = kSettingsEntries;
  if (run.next < kSettingsEntries) {
    QueueReport(run, kReportPause);
    return;
  }
  SendReportRows(run);
  std::erase(Fip_list->ReportAskers, run.address);
}

}  // namespace

void TFip_list::SendPeerSettingsReport(const std::string& name, const std::string& address, bool throughBridge) {
  if (ReportAskers.size() >= kMaxPendingReports || std::ranges::find(ReportAskers, address) != ReportAskers.end()) {
    talk2e->PostMessageLog(sj(u8"【問合せ】報告の送信中なので、次の問合せには答えない⇒") + name + ":" + address);
    return;
  }
  // Held while the user is asked, so that the same asker is not asked twice.
  ReportAskers.push_back(address);
  if (CheckBox12->Checked() && !UserAgrees(name, address)) {
    std::erase(ReportAskers, address);
    return;
  }
  const ReportRun run{name, address, throughBridge, AskedFromSettingsPart() ? 0 : kSettingsEntries};
  QueueReport(run, 0);
}
