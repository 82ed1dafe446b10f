// What a received display line goes through before it is shown: deciphering
// and cleaning, the records, the anti-drop check with the display commands
// it carries, the input-start-time prefix, and the hand-over to the display
// or to the held-text queue.
#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <regex>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/settings_text.h"
#include "base/time_text.h"
#include "external/dll_main.h"
#include "lan/display_command_words.h"
#include "lan/receive_pattern.h"
#include "main_window/feature_controls.h"
#include "main_window/ip_list_shared.h"
#include "main_window/karaoke_shared.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "main_window/wa_stop_moni.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"
#include "platform/text/file_read.h"
#include "settings/settings_text_load.h"

namespace {

// "hh:mm:ss:mmm," as the sender puts it in front with CheckBox20.
bool StartsWithTimePrefix(const std::string& text) {
  static const std::regex prefix("^[0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{3},");
  return std::regex_search(text, prefix);
}
constexpr size_t kTimePrefixLength = 13;

// What tells the two anti-drop checks apart: the warning for a line without
// its digit, the irregular-traffic headline for a sender in no member row,
// and whether the display commands inside lines are taken (on remote and
// display PCs) before the line goes to the remote follow.
struct AntiDropRoute {
  const char8_t* Warning;
  const char8_t* NonMemberHeadline;
  bool TakesDisplayCommands;
};
constexpr AntiDropRoute kLanAntiDrop{u8"【-警告-⑪】", u8"【不整通信-④LAN】表示部にメンバーページに無いIPから受信", true};
constexpr AntiDropRoute kBridgeAntiDrop{u8"【-警告-⑫】", u8"【不整通信-④WAN】表示部にメンバーページに無いIPから受信",
                                        false};

}  // namespace

std::string Ttalk2e::ReceivedRecordLine(const std::string& sender, const std::string& text) const {
  return PlainClockText(forms::App()->Loop().LocalTime()) + ",[" + sender + "]," + text;
}

int Ttalk2e::EnabledMemberSlot(const std::string& sender) const {
  for (size_t k = 0; k < Members.size(); ++k)
    if (Members[k].Enable->Checked() && Members[k].Address->Text() == sender) return static_cast<int>(k) + 1;
  return 0;
}

void Ttalk2e::ProcessDisplayText(const std::string& sender, const std::string& datagram) {
  std::optional<std::string> received = ReceivedText(datagram, sender);
  if (!received) return;
  std::string text = std::move(*received);
  if (Fip_listShared->CheckBox46->Checked()) Fip_listShared->RichEdit1->Lines().Add(ReceivedRecordLine(sender, text));
  if (CheckBox99->Checked() && !PassAntiDrop(sender, text, false)) return;
  if (F_DLL_main->CheckBox15->Checked()) {
    // The partner program records each member's lines under the slot's code.
    if (const int slot = EnabledMemberSlot(sender))
      PokePartnerProgram("3" + std::to_string(slot - 1) + text);
    else if (Fip_listShared->CheckBox47->Checked())
      F_msg_box->RichEdit1->Lines().Add(sj(u8"【不整通信-①x】表示にメンバーでは無いIPから受信"));
  }
  if (CheckBox32->Checked()) RichEdit3->Lines().Add(ReceivedRecordLine(sender, text));
  if (CheckBox20->Checked()) {
    RichEdit3->Lines().Add(PlainClockText(forms::App()->Loop().LocalTime()) + "," + text);
    if (StartsWithTimePrefix(text)) text.erase(0, kTimePrefixLength);
  }
  if (FkaraokeShared->CheckBox1->Checked()) FkaraokeShared->AddPrerollRecord(ReceivedRecordLine(sender, text));
  if (TemplatePreroll().CheckBox43->Checked()) text = CorrectedByRules(text);
  if (!LiveCaptionFlag) RestoreLiveCaptions();
  if (CheckBox85->Checked()) return Fwa_stop_moni->HoldText(sender, text);
  ShowReceivedLine(sender, text, false, false);
  if (CheckBox69->Checked()) BringToFront();
}

std::string Ttalk2e::LiveSettingsPath() const { return ProgramFolder + sj(u8"リアル・スライド切替.dp9"); }

void Ttalk2e::RestoreLiveCaptions() {
  LiveCaptionFlag = true;
  if (OnLiveCaptionsBack) OnLiveCaptionsBack();
  const std::string saved = LiveSettingsPath();
  Memo5->Lines().Clear();
  if (text::FileExists(saved) && LoadSettingsText(Memo5->Lines(), saved)) {
    // "表示ﾌﾗｯｼｭを防止" saved only the basic display keys when it was ticked on
    // entry: the file, not the box as it stands now, tells which reader it needs.
    ApplyChangedSettings(HoldsBasicDisplaySettingsOnly());
    if (CheckBox67->Checked()) AutoFitLines();
    RenderDisplay();
    if (SecondSurfaceActive) RenderSecondDisplay();
  }
  for (int row = 0; row < Scroll.VisibleLines; ++row) RichEdit2->Lines().Add("");
  Scroll.LineTotal = RichEdit2->Lines().Count();
  FillWithDisplayColour(*Image1);
}

// The saved settings in Memo5, applied where they differ from what the
// windows hold now: a setting that did not change is not set again, nor the
// start-up file it names read again. A handler may change another setting,
// so the comparison is made again after each pass.
void Ttalk2e::ApplyChangedSettings(bool basicOnly) {
  const std::vector<std::string> saved = Memo5->Lines().Lines();
  // A text of another version is refused by the reader, with its notice.
  if (saved.empty() || saved.front() != SettingsHeader()) return ApplySettingsLines();
  for (int pass = 0; pass < kChangedSettingsPasses; ++pass) {
    Memo5->Lines().Clear();
    if (basicOnly)
      WriteBasicDisplaySettings();
    else
      WriteSettingsLines();
    const std::unordered_set<std::string> now(Memo5->Lines().Lines().begin(), Memo5->Lines().Lines().end());
    std::vector<std::string> changed{saved.front()};
    std::copy_if(saved.begin() + 1, saved.end(), std::back_inserter(changed),
                 [&now](const std::string& line) { return !now.contains(line); });
    if (changed.size() == 1) return;
    Memo5->Lines().Assign(std::move(changed));
    if (basicOnly)
      ApplyBasicDisplaySettings();
    else
      ApplySettingsLines();
  }
}

// The live-settings file is replaced only when it does not hold these lines
// already: slides that take over again and again write nothing new.
void Ttalk2e::KeepLiveSettings() {
  const std::string path = LiveSettingsPath();
  text::Strings onDisk;
  if (text::LoadLinesWithin(onDisk, path, kMaxSettingsFileBytes) && onDisk.Lines() == Memo5->Lines().Lines()) return;
  SaveTextFile(Memo5->Lines(), path);
}

bool Ttalk2e::PassAntiDrop(const std::string& sender, std::string& text, bool throughBridge) {
  const AntiDropRoute& route = throughBridge ? kBridgeAntiDrop : kLanAntiDrop;
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) {
    PostMessageLog(sj(route.Warning) + sender + sj(u8"からの入力は「表示落ち防止」ではない。\n【受信文】") + text);
    return false;
  }
  const int digit = text[0] - '0';
  if (const int slot = EnabledMemberSlot(sender)) {
    const size_t k = static_cast<size_t>(slot - 1);
    AntiDrop.Seat(slot - 1, sender);
    if (text == AntiDrop.LastText[k]) return false;
    if (text == AntiDrop.PrevText[k]) {
      WarnDoubleDisplay(slot - 1, text, sender);
      return false;
    }
    UpdateAntiDropState(slot - 1, digit, text);
  } else {
    AddIrregularEntry(sj(route.NonMemberHeadline), sender);
    if (AntiDrop.RepeatsNonMember(sender, text)) return false;
  }
  text.erase(0, 1);
  // Remote and display PCs take the display commands inside display lines.
  if (route.TakesDisplayCommands && (Fip_listShared->CheckBox48->Checked() || Fip_listShared->CheckBox75->Checked())) {
    if (const DisplayCommandWord* command = CommandOfDisplayForm(text)) {
      ApplyRemoteUndo(command->word, sender, false);
      return false;
    }
  }
  FollowDisplayLine(text);
  return true;
}

void Ttalk2e::WarnDoubleDisplay(int slot, const std::string& text, const std::string& sender) {
  const size_t k = static_cast<size_t>(slot);
  if (Fip_listShared->CheckBox47->Checked()) {
    F_msg_box->RichEdit1->Lines().Add(sj(u8"【不整通信-⑧】表示部で二重表示のABABを受信した。"));
    F_msg_box->RichEdit1->Lines().Add(sj(u8"発信者アドレス:") + sender + sj(u8"／") + AntiDrop.PrevText[k] +
                                      sj(u8"／") + AntiDrop.LastText[k] + sj(u8"／") + text);
  }
  // The leading "'" keeps the report within the own team's contact windows.
  if (CheckBox100->Checked() && OnSendContactNumbered)
    OnSendContactNumbered(sj(u8"'【-注意-■二重表示回避■】") + Edit30->Text() + sj(u8"で") + sender +
                          sj(u8"からABAB通信を受けた。"));
}

// Whoever reports a lost display line also echoes the display back to the
// members, so that they can see what the audience saw.
void Ttalk2e::CheckBox100Click(forms::Component*) {
  if (!StartupComplete) return;
  const bool on = CheckBox100->Checked();
  Fip_listShared->CheckBox16->SetChecked(on);
  CheckBox126->SetChecked(on);
  PostOptionNotice(on ? sj(u8"「表示落ち連絡」チェックが入ったので「表示エコーバックする」チェックを入れた。")
                      : sj(u8"「表示落ち連絡」チェックが外れたので「表示エコーバックする」チェックを外した。"));
}

// The digit is not compared with what came before: a lost line leaves a gap
// that is accepted silently.
void Ttalk2e::UpdateAntiDropState(int slot, int, const std::string& text) {
  const size_t k = static_cast<size_t>(slot);
  AntiDrop.PrevText[k] = AntiDrop.LastText[k];
  AntiDrop.LastText[k] = text;
}
