// The timed contact, the personal reminder and the shift-change buttons.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/forms/application.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"
#include "platform/text/numbers.h"
#include "side_channels/renraku_9i.h"

namespace {

constexpr int64_t kMsPerMinute = 60'000;
constexpr int64_t kMsPerDay = 86'400'000;
constexpr int64_t kWarningLead = 30'000;

// Times are signed 64-bit milliseconds of the day throughout: a target runs
// past midnight until the midnight rule brings it back, and a target just
// after midnight minus the warning's lead is below zero, which an unsigned
// comparison would take for a time far ahead.
int64_t NowOfDay() { return text::MillisSinceMidnight(forms::App()->Loop().LocalTime()); }

// "（<h>時<m>分<s>秒)": a full-width opening parenthesis, a half-width closing one.
std::string TimeOfPosting() {
  const text::DateTime t = forms::App()->Loop().LocalTime();
  return sj(u8"（") + std::to_string(t.Hour) + sj(u8"時") + std::to_string(t.Minute) + sj(u8"分") +
         std::to_string(t.Second) + sj(u8"秒") + ")";
}

std::string CountdownText(int64_t left) {
  left = std::max<int64_t>(left, 0);
  return sj(u8"残り時間：　") + std::to_string(left / kMsPerMinute) + sj(u8"分　") +
         std::to_string(left / 1000 % 60) + sj(u8"秒");
}

// One tick of a clock that falls due every period: a target still on the
// clock of the day before midnight moves back a day; a target reached moves
// on by a period, and the tick says it fell due.
bool FallsDue(int64_t& target, int64_t period, int64_t now) {
  if (target - now >= period) target -= kMsPerDay;
  if (now < target) return false;
  target += period;
  return true;
}

// A shift-change row: the pair's members as the internet window names them,
// the extra text of its change message, and its mark.
struct ShiftRow {
  forms::Label* TFrenraku_9i::*MemberA;
  forms::Label* TFrenraku_9i::*MemberB;
  forms::Edit* TFrenraku_9i::*Extra;
  const char8_t* Mark;
};

constexpr std::array<ShiftRow, 4> kShiftRows = {{
    {&TFrenraku_9i::Label8, &TFrenraku_9i::Label9, &TFrenraku_9i::Edit6, u8"①"},
    {&TFrenraku_9i::Label10, &TFrenraku_9i::Label11, &TFrenraku_9i::Edit7, u8"②"},
    {&TFrenraku_9i::Label12, &TFrenraku_9i::Label13, &TFrenraku_9i::Edit8, u8"③"},
    {&TFrenraku_9i::Label14, &TFrenraku_9i::Label15, &TFrenraku_9i::Edit9, u8"④"},
}};

}  // namespace

// === Posting ===

// PostContact leaves the input box alone for any text but the box's own, so
// what the user is typing stays where it is.
void TFrenraku_9i::PostTimedMessage(const std::string& text, bool send) {
  FlashReception();
  PostContact(send ? 1 : 0, CheckBox5->Checked() ? text + TimeOfPosting() : text);
}

bool TFrenraku_9i::TakePeriod(forms::Edit& edit, forms::UpDown& arrows, int& period) {
  const std::optional<int> minutes = text::ParseInt(edit.Text());
  if (!minutes) {
    edit.SetText(edit.Text().empty() ? "0" : "5");  // runs the change handler again
    return false;
  }
  // A period under a minute would post at every tick; the last valid one stays.
  if (*minutes < 1) return false;
  period = *minutes;
  if (edit.Text() != std::to_string(arrows.Position())) arrows.SetPosition(period);
  return true;
}

// === The timed contact ===

void TFrenraku_9i::CheckBox2Click(forms::Component*) {
  const bool on = CheckBox2->Checked();
  if (on) {
    TimedContactTarget = NowOfDay() + TimedContactPeriod * kMsPerMinute;
  } else {
    Label3->SetCaption(sj(u8"定時連絡：＜停止中＞"));
    // Unticked while paused (closing the window does that): the switches
    // come back, so that it can be ticked again.
    Button5->SetCaption(sj(u8"停止"));
    ShowTimedContactSwitches(true);
  }
  Timer2->SetEnabled(on);
  WarningArmed = on;
  Button5->SetVisible(on);
}

void TFrenraku_9i::Edit2Change(forms::Component*) {
  if (!TakePeriod(*Edit2, *UpDown1, TimedContactPeriod)) return;
  if (!Timer2->Enabled()) return;  // off, or paused with the period hidden
  TimedContactTarget = NowOfDay() + TimedContactPeriod * kMsPerMinute;
  WarningArmed = true;  // the restarted countdown warns again
}

void TFrenraku_9i::UpDown1Click(forms::Component*) { Edit2->SetText(std::to_string(UpDown1->Position())); }

void TFrenraku_9i::Timer2Timer(forms::Component*) {
  const int64_t now = NowOfDay();
  if (FallsDue(TimedContactTarget, TimedContactPeriod * kMsPerMinute, now)) {
    PostTimedMessage(Edit3->Text(), CheckBox4->Checked());
    WarningArmed = true;
  }
  if (CheckBox3->Checked() && WarningArmed && now >= TimedContactTarget - kWarningLead) {
    WarningArmed = false;
    PostTimedMessage(Edit4->Text(), CheckBox4->Checked());
  }
  Label3->SetCaption(CountdownText(TimedContactTarget - now));
}

// Pauses ("停止") and resumes ("再開"); while paused the target holds the
// time left, and Label3 keeps its last countdown.
void TFrenraku_9i::Button5Click(forms::Component*) {
  const bool pausing = Timer2->Enabled();
  TimedContactTarget += pausing ? -NowOfDay() : NowOfDay();
  Timer2->SetEnabled(!pausing);
  Button5->SetCaption(sj(pausing ? u8"再開" : u8"停止"));
  ShowTimedContactSwitches(!pausing);
}

void TFrenraku_9i::ShowTimedContactSwitches(bool shown) {
  for (forms::Control* control : std::initializer_list<forms::Control*>{UpDown1, Edit2, CheckBox2, Label4})
    control->SetVisible(shown);
}

// === The personal reminder: only into the own history, with or without the window ===

void TFrenraku_9i::CheckBox8Click(forms::Component*) {
  const bool on = CheckBox8->Checked();
  if (on)
    OwnReminderTarget = NowOfDay() + OwnReminderPeriod * kMsPerMinute;
  else
    Label7->SetCaption(sj(u8"自分連絡：＜停止中＞"));
  Timer3->SetEnabled(on);
}

void TFrenraku_9i::Edit5Change(forms::Component*) {
  if (TakePeriod(*Edit5, *UpDown2, OwnReminderPeriod) && CheckBox8->Checked())
    OwnReminderTarget = NowOfDay() + OwnReminderPeriod * kMsPerMinute;
}

void TFrenraku_9i::UpDown2Click(forms::Component*) { Edit5->SetText(std::to_string(UpDown2->Position())); }

void TFrenraku_9i::Timer3Timer(forms::Component*) {
  const int64_t now = NowOfDay();
  if (FallsDue(OwnReminderTarget, OwnReminderPeriod * kMsPerMinute, now)) PostTimedMessage(Edit11->Text(), false);
  Label7->SetCaption(CountdownText(OwnReminderTarget - now));
}

// === The shift-change rows ===

void TFrenraku_9i::PostPrepare(size_t pair) {
  const ShiftRow& row = kShiftRows[pair];
  PostContact(1, sj(u8"　"));
  PostContact(1, sj(u8"準備(") + (this->*row.MemberA)->Caption() + sj(u8"／") + (this->*row.MemberB)->Caption() + ")");
}

void TFrenraku_9i::PostChange(size_t pair) {
  const ShiftRow& row = kShiftRows[pair];
  PostContact(1, sj(u8"【交代】") + sj(row.Mark) + (this->*row.MemberA)->Caption() + sj(u8"／") +
                     (this->*row.MemberB)->Caption() + (this->*row.Extra)->Text());
  RequestPair(pair);
}

void TFrenraku_9i::RequestPair(size_t pair) {
  if (PairRequests[pair]) PairRequests[pair]();
}

void TFrenraku_9i::Button6Click(forms::Component*) { PostPrepare(0); }
void TFrenraku_9i::Button7Click(forms::Component*) { PostPrepare(1); }
void TFrenraku_9i::Button8Click(forms::Component*) { PostPrepare(2); }
void TFrenraku_9i::Button9Click(forms::Component*) { PostPrepare(3); }
void TFrenraku_9i::Button13Click(forms::Component*) { PostChange(0); }
void TFrenraku_9i::Button14Click(forms::Component*) { PostChange(1); }
void TFrenraku_9i::Button15Click(forms::Component*) { PostChange(2); }
void TFrenraku_9i::Button16Click(forms::Component*) { PostChange(3); }
void TFrenraku_9i::Button17Click(forms::Component*) { RequestPair(0); }
void TFrenraku_9i::Button18Click(forms::Component*) { RequestPair(1); }
void TFrenraku_9i::Button19Click(forms::Component*) { RequestPair(2); }
void TFrenraku_9i::Button20Click(forms::Component*) { RequestPair(3); }

void TFrenraku_9i::Button10Click(forms::Component*) { PostContact(1, Edit10->Text()); }

void TFrenraku_9i::FormCanResize(forms::Component*) {
  for (forms::Edit* edit : {Edit6, Edit7, Edit8, Edit9, Edit10, Edit12, Edit13}) edit->SetWidth(std::max(Width() - 65, 0));
  Edit11->SetWidth(std::max(Width() - 150, 0));
}
