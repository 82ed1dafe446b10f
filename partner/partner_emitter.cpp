// The row emitter: one played row to the main program, the speech program and the UDP copies.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "partner/partner.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

// The rate shown for an utterance whose length the build did not know.
constexpr int kUnknownLengthRate = 200;

// Characters per minute of text spoken over durationMs.
int SpeechRateOf(const std::string& text, int durationMs) {
  if (durationMs <= 0) return kUnknownLengthRate;
  const int64_t rate = static_cast<int64_t>(text::CharCount(text)) * 60000 / durationMs;
  return static_cast<int>(std::min<int64_t>(rate, std::numeric_limits<int>::max()));
}

}  // namespace

// Each pair has four columns: [表示a], [表示b], [経過a], [経過b].
int TFpartner::TypistDisplayColumn(int pair, bool b) { return kFirstTypistColumn + 4 * pair + (b ? 1 : 0); }
int TFpartner::TypistInProgressColumn(int pair, bool b) { return TypistDisplayColumn(pair, b) + 2; }

// The utterance length of a row; a cell that holds no number, or a negative
// one, counts as 0 rather than abandoning the row halfway.
int TFpartner::UtteranceLengthOf(int row) const {
  return std::max(text::ParseInt(Table.Cell(kDurationColumn, row)).value_or(0), 0);
}

bool TFpartner::IsPlayedPair(int pair, bool b) const { return PlayedPairs(b)[static_cast<size_t>(pair)]->Checked(); }

// "１Aさん" … "４Bさん": the typist whose texts are copied over UDP.
bool TFpartner::IsCopiedTypist(int pair, bool b) const {
  const forms::RadioButton* typists[] = {RadioButton42, RadioButton43, RadioButton44, RadioButton45,
                                         RadioButton46, RadioButton47, RadioButton48, RadioButton49};
  return typists[2 * pair + (b ? 1 : 0)]->Checked();
}

void TFpartner::EmitLogRow() {
  if (CurrentRow < 0 || CurrentRow >= LogTable::kRows) return;
  EmitSpeech();
  EmitTypistDisplays(false);
  EmitTypistDisplays(true);
  const std::string& traineeDisplay = Table.Cell(kTraineeDisplay, CurrentRow);
  if (!traineeDisplay.empty() && CheckBox_d4->Checked()) SendToMainProgram("30", traineeDisplay);
  const std::string& partnerDisplay = Table.Cell(kPartnerDisplay, CurrentRow);
  if (!partnerDisplay.empty()) {
    if (CheckBox_d7->Checked()) SendToMainProgram("30", partnerDisplay);
    if (RadioButton41->Checked()) SendUdpText("30" + partnerDisplay);
  }
  EmitEightPersonMonitor();
  EmitTypistInProgress(false);
  EmitTypistInProgress(true);
  EmitTraineeAndPartnerInProgress();
  EmitModelTexts();
  ChangePairAfterDisplays();
}

void TFpartner::EmitSpeech() {
  const std::string& speech = Table.Cell(kSpeechColumn, CurrentRow);
  if (speech.empty()) return;
  const int length = UtteranceLengthOf(CurrentRow);
  ShowSpeechRate(SpeechRateOf(speech, length));
  if (RadioButton20->Checked()) PickRandomPair();
  SpeakText(speech);
  Edit302->SetText("34" + std::to_string(length / 1000));
}

void TFpartner::EmitTypistDisplays(bool b) {
  const bool shownToAll = (CheckBox15->Checked() && RadioButton31->Checked()) || CheckBox25->Checked();
  const bool sideTicked = (b ? CheckBox_d3 : CheckBox_d2)->Checked();
  const bool noteShown = (b ? RadioButton22 : RadioButton21)->Checked();
  for (int pair = 0; pair < 4; ++pair) {
    const std::string& cell = Table.Cell(TypistDisplayColumn(pair, b), CurrentRow);
    if (cell.empty()) continue;
    if ((IsPlayedPair(pair, b) && sideTicked) || shownToAll) SendToMainProgram("30", cell);
    if (IsCopiedTypist(pair, b)) SendUdpText("30" + cell);
    if (noteShown) (b ? ShownBFlags : ShownAFlags)[static_cast<size_t>(pair)] = true;
  }
}

// The panes of the eight-person monitor, "20" ([経過a1]) to "27" ([経過b4]).
void TFpartner::EmitEightPersonMonitor() {
  if (!CheckBox8->Checked() || (RadioButton30->Checked() && CheckBox15->Checked())) return;
  for (int pane = 0; pane < 8; ++pane) {
    const std::string& cell = Table.Cell(TypistInProgressColumn(pane / 2, pane % 2 == 1), CurrentRow);
    if (!cell.empty()) SendToMainProgram("2" + std::to_string(pane), cell);
  }
}

void TFpartner::EmitTypistInProgress(bool b) {
  const bool sideTicked = (b ? CheckBox_d6 : CheckBox_d5)->Checked();
  const std::string code = (b ? CheckBox_d6_x : CheckBox_d5_x)->Checked() ? "32" : "31";
  for (int pair = 0; pair < 4; ++pair) {
    const std::string& cell = Table.Cell(TypistInProgressColumn(pair, b), CurrentRow);
    if (cell.empty()) continue;
    if (IsPlayedPair(pair, b) && sideTicked) SendToMainProgram(code, cell);
    if (IsCopiedTypist(pair, b)) SendUdpText("31" + cell);
  }
}

void TFpartner::EmitTraineeAndPartnerInProgress() {
  const std::string& trainee = Table.Cell(kTraineeInProgress, CurrentRow);
  if (!trainee.empty()) {
    if (CheckBox_d4->Checked())
      SendToMainProgram("32", trainee);
    else if (CheckBox18->Checked())
      SendToMainProgram("31", trainee);
  }
  const std::string& partner = Table.Cell(kPartnerInProgress, CurrentRow);
  if (!partner.empty()) {
    if (CheckBox_d7->Checked())
      SendToMainProgram("31", partner);
    else if (CheckBox19->Checked())
      SendToMainProgram("32", partner);
    if (RadioButton41->Checked()) SendUdpText("31" + partner);
  }
}

// The eight-person monitor's pane ("20" to "27") of typist a or b of the
// pair played on that side: an instruction for that typist goes there.
std::string TFpartner::InstructionCode(bool b) const {
  const int pair = std::max(0, ChosenPair(PlayedPairs(b)));
  return "2" + std::to_string(2 * pair + (b ? 1 : 0));
}

// Columns 2 to 9 as model text ("33"), 10 and 11 as instructions for
// typist a and typist b.
void TFpartner::EmitModelTexts() {
  constexpr int kLastModelText = 9, kInstructionA = 10, kLastInstruction = 11;
  const forms::CheckBox* boxes[] = {CheckBox_d8,  CheckBox_d9,  CheckBox_d10, CheckBox_d11, CheckBox_d12,
                                    CheckBox_d13, CheckBox_d14, CheckBox_d15, CheckBox_d16, CheckBox_d17};
  for (int column = kModelColumn; column <= kLastInstruction; ++column) {
    const std::string& cell = Table.Cell(column, CurrentRow);
    if (cell.empty()) continue;
    const std::string code = column <= kLastModelText ? "33" : InstructionCode(column != kInstructionA);
    if (boxes[column - kModelColumn]->Checked()) SendToMainProgram(code, cell);
    if (column == kModelColumn && CheckBox29->Checked()) SendUdpText("33" + cell);
  }
}

// Once every pair of the side has shown a display text since the last change.
void TFpartner::ChangePairAfterDisplays() {
  const auto allSet = [](const std::array<bool, 4>& flags) {
    return std::all_of(flags.begin(), flags.end(), [](bool set) { return set; });
  };
  if (RadioButton21->Checked() && allSet(ShownAFlags)) {
    PickRandomPair();
    ShownAFlags.fill(false);
  } else if (RadioButton22->Checked() && allSet(ShownBFlags)) {
    PickRandomPair();
    ShownBFlags.fill(false);
  }
}

void TFpartner::PickRandomPair() {
  const size_t pair = static_cast<size_t>(std::rand() % 4);
  PlayedPairs(false)[pair]->SetChecked(true);
  PlayedPairs(true)[pair]->SetChecked(true);
  Edit302->SetText("31$null$");
}
