// The periodic punch: every enabled member punched on Timer4, the delay
// monitor that colours the eight-person monitor's name boxes by how soon
// each member answered (Timer5, seven ticks of a second a cycle), the punch
// record, and in remote mode the members that get no display or
// eight-person-monitor traffic.
#include <string>

#include "internet/ip_list.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "platform/graphics/types.h"
#include "platform/text/cp932.h"
#include "side_channels/moni8_9i.h"

namespace {

constexpr int kFastPunchMs = 30000;
constexpr int kSlowPunchMs = 60000;
constexpr int kDelayTickMs = 1000;
// Ticks 1 to 7 run; from tick 5 on a member without colour is late.
constexpr int kLastDelayTick = 7;
constexpr int kLateTick = 5;
// The columns the punch record prints: display, eight-person monitor, undo,
// contact, inquiry and echo-back.
constexpr int kRecordedColumns[] = {0, 2, 3, 4, 9, 10};

forms::Edit* MonitorNameBox(int k) { return Fmoni8_9i->NameBoxes()[static_cast<size_t>(k - 1)]; }

void ResetDelayColours() {
  for (int k = 1; k <= 8; ++k) MonitorNameBox(k)->SetColor(gfx::kWindowColour);
}

// The colour of an answer within the given tick, 1 to 4.
gfx::Color AnswerColour(int tick) {
  switch (tick) {
    case 1: return gfx::RGB(0, 255, 255);
    case 2: return gfx::RGB(0, 128, 0);
    case 3: return gfx::RGB(255, 255, 0);
    default: return gfx::RGB(255, 0, 255);
  }
}


const MemberSlot& Member(int k) { return talk2e->Members[static_cast<size_t>(k - 1)]; }

}  // namespace

int TFip_list::PunchIntervalRule() const {
  return talk2e->Edit35->Text() == OnSitePcAddress() || CheckBox75->Checked() ? kFastPunchMs : kSlowPunchMs;
}

// Coupled with its twin and the main window's "自動ﾊﾟﾝﾁ"; a box set to the
// state it has runs no handler, so one change settles in one pass.
void TFip_list::CheckBox41Click(forms::Component*) {
  const bool on = CheckBox41->Checked();
  CheckBox49->SetChecked(on);
  talk2e->CheckBox118->SetChecked(on);
  if (!on) {
    Timer4->SetInterval(0);
    return;
  }
  PunchReplyFlags.fill(false);
  ResetDelayColours();
  DelayTickCount = 0;
  Timer5->SetInterval(kDelayTickMs);
  talk2e->PunchAllMembers();
  Timer4->SetInterval(PunchIntervalRule());
  talk2e->PostOptionNotice(Timer4->Interval() == kFastPunchMs ? sj(u8"「定期的なパンチ」を30秒おきに設定した。")
                                                              : sj(u8"「定期的なパンチ」を60秒おきに設定した。"));
}

void TFip_list::CheckBox49Click(forms::Component*) { CheckBox41->SetChecked(CheckBox49->Checked()); }

void TFip_list::Timer4Timer(forms::Component*) {
  if (CheckBox48->Checked()) {
    MemberSendSuppression& suppression = talk2e->SendSuppression;
    for (int k = 1; k <= 8; ++k) {
      const std::string& name = Member(k).Name->Text();
      const size_t row = static_cast<size_t>(k - 1);
      const bool onSite = CheckBox79->Checked() && name == Edit75->Text();
      const std::string& displayText = Edit76->Text();
      suppression.NoDisplay[row] = onSite;
      suppression.NoEightMonitor[row] =
          onSite || (CheckBox80->Checked() && !displayText.empty() && name.find(displayText) != std::string::npos);
    }
  }
  PunchReplyFlags.fill(false);
  ResetDelayColours();
  if (CheckBox31->Checked()) {
    talk2e->PostMessageLog(sj(u8"ポートパンチの受信状況"));
    for (int k = 1; k <= 8; ++k) {
      if (!Member(k).Enable->Checked()) continue;
      std::string line = Member(k).Name->Text();
      for (const int column : kRecordedColumns) line += PunchStatus.Cell(k - 1, column);
      AddBareLogLine(line);
    }
    InitPunchStatus();
  }
  DelayTickCount = 0;
  Timer5->SetInterval(kDelayTickMs);
  // The punch senders report their own socket errors.
  talk2e->PunchAllMembers();
}

// Each member is coloured, and logged, once a cycle: a box that has a colour
// waits for the next cycle.
void TFip_list::Timer5Timer(forms::Component*) {
  const int tick = ++DelayTickCount;
  if (tick >= kLastDelayTick) Timer5->SetInterval(0);
  const bool record = CheckBox15->Checked();
  if (record && tick == 1) talk2e->PostMessageLog(sj(u8"---遅延時間---"));
  for (int k = 1; k <= 8; ++k) {
    forms::Edit* box = MonitorNameBox(k);
    if (!Member(k).Enable->Checked() || box->Color() != gfx::kWindowColour) continue;
    const std::string digit = std::to_string(k);
    if (tick >= kLateTick) {
      box->SetColor(gfx::RGB(255, 0, 0));
      if (record) AddBareLogLine(box->Text() + sj(u8"■#") + digit + sj(u8"遅延：5秒以上"));
    } else if (PunchReplyFlags[static_cast<size_t>(k)]) {
      if (record) AddBareLogLine(box->Text() + sj(u8"□#") + digit + sj(u8"遅延：") + std::to_string(tick) + sj(u8"秒以内"));
      box->SetColor(AnswerColour(tick));
    }
  }
}

void TFip_list::CheckBox67Click(forms::Component*) {
  if (CheckBox67->Checked()) {
    talk2e->PostOptionNotice(
        sj(u8"「ﾘﾓｰﾄ時の自動IP読込・ﾒﾝﾊﾞ探索」チェックを入れたので、「定期的なパンチ」チェックも入れた。"));
    CheckBox41->SetChecked(true);
    talk2e->CheckBox130->SetChecked(true);
    return;
  }
  talk2e->CheckBox130->SetChecked(false);
  // Only a running cycle goes back to its interval: unticking "自動ﾊﾟﾝﾁ"
  // unticks this box too, after it stopped the cycle.
  if (CheckBox41->Checked()) Timer4->SetInterval(PunchIntervalRule());
  talk2e->PostOptionNotice(PunchIntervalRule() == kFastPunchMs
                               ? sj(u8"「ﾘﾓｰﾄ時の自動IP読込・ﾒﾝﾊﾞ探索」チェックが外した。パンチを30秒おきに戻した。")
                               : sj(u8"「ﾘﾓｰﾄ時の自動IP読込・ﾒﾝﾊﾞ探索」チェックが外した。パンチを60秒おきに戻した。"));
}

void TFip_list::CheckBox75Click(forms::Component*) {
  const bool display = CheckBox75->Checked();
  Timer4->SetInterval(display ? kFastPunchMs : kSlowPunchMs);
  talk2e->PostOptionNotice(display ? sj(u8"「このパソコンは表示機」チェックが入った。パンチを30秒おきにセットした。")
                                   : sj(u8"「このパソコンは表示機」チェックが外した。パンチを60秒おきに戻した。"));
}

void TFip_list::CheckBox94Click(forms::Component*) {
  talk2e->PostOptionNotice(CheckBox94->Checked() ? sj(u8"【VPN接続先】192.168.123.*にした")
                                                 : sj(u8"【VPN接続先】192.168.100.*に戻した"));
}

void TFip_list::CheckBox95Click(forms::Component*) {
  talk2e->PostOptionNotice(CheckBox95->Checked()
                               ? sj(u8"「IPアドレス50個探索」チェックが入った。3～50の範囲を探索する。")
                               : sj(u8"「IPアドレス50個探索」チェックが外れた。3～20の範囲を探索する。"));
}
