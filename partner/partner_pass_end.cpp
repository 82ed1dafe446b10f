// The end of a pass: repetition, the A/B turns and the end of playback.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "partner/partner.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

constexpr gfx::Color kATurnColour = 15780518;  // sky blue
constexpr gfx::Color kBTurnColour = 65535;     // yellow
constexpr int kLastTurn = 7;                   // 4B
constexpr int kGapMs = 100;
constexpr int kTurnGapMs = 2000;
constexpr int kLongTurnGapMs = 10000;

// What the end of turn ABStep announces: the next turn's label and colour,
// and its long and short announcement.
struct Announcement {
  const char8_t* Label;
  gfx::Color Colour;
  const char8_t* Long;
  const char8_t* Short;
};
constexpr std::array<Announcement, kLastTurn> kAnnouncements{{
    {u8"1Bさん", kBTurnColour,
     u8"/s:175 /W:次はびいさんです。初めはモニターを見て、二つ目の発話が始まってから一つ目の発話の後半を入力します。",
     u8"/s:175 /W:いち、びい"},
    {u8"2Aさん", kATurnColour, u8"/s:175 /W:次はえいさん2回目です", u8"/s:175 /W:に、えい"},
    {u8"2Bさん", kBTurnColour, u8"/s:175 /W:次はびいさん2回目です。", u8"/s:175 /W:に、びい"},
    {u8"3Aさん", kATurnColour, u8"/s:175 /W:次はえいさん3回目です。", u8"/s:175 /W:さん、えい"},
    {u8"3Bさん", kBTurnColour, u8"/s:175 /W:次はびいさん3回目です。", u8"/s:175 /W:さん、びい"},
    {u8"4Aさん", kATurnColour, u8"/s:175 /W:次はえいさん最後です。", u8"/s:175 /W:よん、えい"},
    {u8"4Bさん", kBTurnColour, u8"/s:175 /W:次はびいさん最後です。", u8"/s:175 /W:びい、さいごです"},
}};
constexpr const char8_t* kLongClosing = u8"/s:175 /W:終わりです。";

// The channel switches of one turn. A pair is 1 to 4, 0 leaving the pair as
// it is; an input box is 1 on, 0 off, -1 as it is.
enum class Target { A, B, None };
struct TurnSwitches {
  int RecordingPair;
  Target Recording;
  int APair;
  bool AShown;  // "7 [表示a]" and "9 [経過a]"
  int AInput;   // "a入力部へ表示"
  int BPair;
  bool BShown;  // "8 [表示b]" and "10 [経過b]"
  int BInput;   // "b入力部へ表示"
};
// Turns 1A to 4B when one trainee records every turn: each turn records its
// own side and plays the other side of the turn before.
constexpr std::array<TurnSwitches, kLastTurn + 1> kOnePersonTurns{{
    {1, Target::A, 1, false, 0, 1, false, 0},
    {1, Target::B, 1, true, 0, 1, false, 0},
    {2, Target::A, 1, false, 0, 1, true, 0},
    {2, Target::B, 2, true, 0, 1, false, 0},
    {3, Target::A, 2, false, 0, 2, true, 0},
    {3, Target::B, 3, true, 0, 2, false, 0},
    {4, Target::A, 3, false, 0, 3, true, 0},
    {4, Target::B, 4, true, -1, 3, false, -1},
}};
// The same turns replayed: nothing recorded; the turn's own side goes to the
// input area.
constexpr std::array<TurnSwitches, kLastTurn + 1> kReplayTurns{{
    {0, Target::None, 1, true, 1, 1, false, 0},
    {0, Target::None, 1, true, 0, 1, true, 1},
    {0, Target::None, 2, true, 1, 1, true, 0},
    {0, Target::None, 2, true, 0, 2, true, 1},
    {0, Target::None, 3, true, 1, 2, true, 0},
    {0, Target::None, 3, true, 0, 3, true, 1},
    {0, Target::None, 4, true, 1, 3, true, 0},
    {0, Target::None, 4, true, 0, 4, true, 1},
}};

void ChoosePair(const TFpartner::PairGroup& pairs, int pair) {
  if (pair >= 1) pairs[static_cast<size_t>(pair - 1)]->SetChecked(true);
}

void SetInputBox(forms::CheckBox& box, int state) {
  if (state >= 0) box.SetChecked(state == 1);
}

}  // namespace

void TFpartner::ApplyTurnSwitches(int step) {
  const TurnSwitches& turn = (RadioButton32->Checked() ? kOnePersonTurns : kReplayTurns)[static_cast<size_t>(step)];
  ChoosePair(RecordingPairs(), turn.RecordingPair);
  (turn.Recording == Target::A ? RadioButton5 : turn.Recording == Target::B ? RadioButton10 : RadioButton9)
      ->SetChecked(true);
  ChoosePair(PlayedPairs(false), turn.APair);
  CheckBox_d2->SetChecked(turn.AShown);
  CheckBox_d5->SetChecked(turn.AShown);
  SetInputBox(*CheckBox_d5_x, turn.AInput);
  ChoosePair(PlayedPairs(true), turn.BPair);
  CheckBox_d3->SetChecked(turn.BShown);
  CheckBox_d6->SetChecked(turn.BShown);
  SetInputBox(*CheckBox_d6_x, turn.BInput);
}

void TFpartner::SendTurnClearing() {
  if (RadioButton33->Checked())
    Edit302->SetText(sj(u8"06★両方消去★"));
  else if (RadioButton32->Checked())
    Edit302->SetText(sj(u8"06★モニタ部消去★"));
}

void TFpartner::EndPass() {
  if (Table.LastSpeechRow == 0 || CurrentRow < Table.RowCount || Timer4->Interval() != 0) return;
  const bool switching = CheckBox22->Checked();
  if (CheckBox9->Checked() && CheckBox5->Checked() && switching) AnnounceNextTurn();
  SendTurnClearing();
  const bool longGap = CheckBox23->Checked() && !CheckBox24->Checked() && ABStep <= kLastTurn - 1;
  Timer4->SetInterval(!switching ? kGapMs : longGap ? kLongTurnGapMs : kTurnGapMs);
}

void TFpartner::AnnounceNextTurn() {
  const bool longTexts = CheckBox23->Checked();
  if (ABStep >= 0 && ABStep < kLastTurn) {
    const Announcement& next = kAnnouncements[static_cast<size_t>(ABStep)];
    RichEdit4->Lines().Add(sj(next.Label));
    RichEdit4->SetColor(next.Colour);
    SpeakPrepared(sj(longTexts ? next.Long : next.Short));
  } else if (longTexts) {
    SpeakPrepared(sj(kLongClosing));
  }
  if (!CheckBox24->Checked()) return;
  Label1->SetCaption(std::to_string(ABStep));
  if (ABStep < kLastTurn) {
    Timer1->SetInterval(0);
    SpeakPrepared(sj(u8"/s:175 /W:準備ができたら、再開ボタンを押してください。"));
    Edit302->SetText(sj(u8"08 $停止ShowMessage$"));
  } else {
    Label1->SetCaption(sj(u8"○終わり○"));
    SpeakPrepared(sj(u8"/s:175 /W:入力が終わりました。停止ボタンを押してください。"));
  }
}

// The raw-log view lists the turns of an A/B run; turns 1B to 4B are those
// that the announcements name.
void TFpartner::AddTurnLabel() {
  if (ABStep == 0) {
    RichEdit4->Lines().Add(sj(u8"1Aさん"));
    RichEdit4->SetColor(kATurnColour);
  } else if (ABStep >= 1 && ABStep <= kLastTurn) {
    const Announcement& turn = kAnnouncements[static_cast<size_t>(ABStep - 1)];
    RichEdit4->Lines().Add(sj(turn.Label));
    RichEdit4->SetColor(turn.Colour);
  }
}

// A pass end's timer that a stop left pending finds the start box cleared and
// does nothing: neither the end of playback nor a switch comes after a stop.
void TFpartner::Timer4Timer(forms::Component*) {
  Timer4->SetInterval(0);
  if (!CheckBox6->Checked()) return;
  if (CheckBox9->Checked() && CheckBox5->Checked() && RepeatsLeft > 0) {
    if (CheckBox22->Checked()) SwitchToNextTurn();
    if (CheckBox6->Checked()) {
      ClearPracticeChannel();
      Edit302->SetText(sj(u8"05$入力部クリア$"));
    }
    PlaybackClock = PassStartTime;
    CurrentRow = RepeatStartRow();
    StepArmed = true;
  } else {
    EndPlayback();
    SpeakText(sj(u8"おわりです。"));
  }
  if (RepeatsLeft > 0) --RepeatsLeft;
}

void TFpartner::SwitchToNextTurn() {
  SendTurnClearing();
  ++ABStep;
  if (ABStep >= 1 && ABStep <= kLastTurn) {
    ApplyTurnSwitches(ABStep);
    return;
  }
  EndPlayback();
  SpeakPrepared(sj(u8"/s:175 /W:おわりです。"));
}

void TFpartner::EndPlayback() {
  CheckBox6->SetChecked(false);
  CheckBox6->SetCaption(sj(u8"データ終わり"));
}

// The start row of the range, kept within the rows the pass plays; a field
// that holds no number starts from the first row.
int TFpartner::RepeatStartRow() const {
  return std::clamp(text::StrToInt(Edit2->Text()).value_or(0), 0, std::max(Table.RowCount - 1, 0));
}
