// The load test: the internet window types a sample into the main window's
// input box at a fixed pace, commits it and an empty line, and starts over,
// so that every step travels the way a typist's input does.
#include <string>

#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"

namespace {

constexpr int kTypingStages = 9;
// The tick after the typing is idle; the one after it commits.
constexpr int kCommitStep = kTypingStages + 2;
constexpr evloop::Millis kEmptyLinePause = 50;

void WriteToPartner(const std::string& text) { F_DLL_main->Edit11->SetText(text); }

// The first stage characters of a sample sentence.
std::string FirstCharacters(const std::string& sentence, int stage) {
  size_t end = 0;
  for (int n = 0; n < stage && end < sentence.size(); ++n) end += text::CharLength(sentence, end);
  return sentence.substr(0, end);
}

}  // namespace

evloop::Millis TFip_list::LoadTestInterval() const {
  if (RadioButton55->Checked()) return 200;
  if (RadioButton54->Checked()) return 500;
  return 1000;
}

// The chosen sample's full sentence; none for the moving dot.
std::string TFip_list::LoadTestSentence() const {
  if (RadioButton59->Checked()) return sj(u8"パソコン要約筆記が");
  if (RadioButton60->Checked()) return sj(u8"１０年くらい前です");
  if (RadioButton61->Checked()) return sj(u8"その当時は全文入力");
  return {};
}

// Stage 1 to 9: the sentence's first characters, or nine circles with the
// stage's one filled.
std::string TFip_list::LoadTestStageText(int stage) const {
  if (!RadioButton58->Checked()) return FirstCharacters(LoadTestSentence(), stage);
  std::string circles;
  for (int n = 1; n <= kTypingStages; ++n) circles += sj(n == stage ? u8"●" : u8"○");
  return circles;
}

std::string TFip_list::LoadTestNameAndTime() const {
  const text::DateTime now = forms::App()->Loop().LocalTime();
  return sj(u8"【") + talk2e->Edit30->Text() + sj(u8"】") + std::to_string(now.Hour) + ":" +
         std::to_string(now.Minute) + ":" + std::to_string(now.Second) + ":" + std::to_string(now.Millisecond) +
         LoadTestSentence();
}

void TFip_list::CheckBox70Click(forms::Component*) {
  const bool running = CheckBox70->Checked();
  Timer7->SetInterval(running ? static_cast<int>(LoadTestInterval()) : 0);
  if (running) {
    LoadTestTypedInput = talk2e->RichEdit1->Text();
    return;
  }
  // After the empty line still due, so that the typist's text is not committed.
  if (!LoadTestPacing.Add(0, [this] { GiveBackTypedInput(); })) GiveBackTypedInput();
}

void TFip_list::GiveBackTypedInput() {
  talk2e->RichEdit1->SetText(LoadTestTypedInput);
  talk2e->UpdateLiveInput(0);
}

// A speed chosen while the test is stopped waits for its start.
void TFip_list::RadioButton53Click(forms::Component*) {
  if (CheckBox70->Checked()) Timer7->SetInterval(static_cast<int>(LoadTestInterval()));
}
void TFip_list::RadioButton54Click(forms::Component* Sender) { RadioButton53Click(Sender); }
void TFip_list::RadioButton55Click(forms::Component* Sender) { RadioButton53Click(Sender); }

// The empty line follows the commit from the loop, so that the pause never
// holds up the user-interface thread.
void TFip_list::Timer7Timer(forms::Component*) {
  forms::RichEdit& input = *talk2e->RichEdit1;
  const int step = ++LoadTestStep;
  if (step <= kTypingStages) {
    input.SetText(LoadTestStageText(step));
    if (CheckBox96->Checked()) WriteToPartner("10" + input.Text());
  } else if (step >= kCommitStep) {
    if (CheckBox71->Checked()) input.SetText(LoadTestNameAndTime());
    if (CheckBox96->Checked()) {
      WriteToPartner("00" + input.Text());
      WriteToPartner(sj(u8"00$改行$"));
    }
    talk2e->CommitInput();
    LoadTestPacing.Add(kEmptyLinePause, [] { talk2e->CommitInput(); });
    LoadTestStep = 0;
  }
  talk2e->UpdateLiveInput(0);
  F_DLL_main->RelaySendPacketEncoded("2", "6712", input.Text());
}
