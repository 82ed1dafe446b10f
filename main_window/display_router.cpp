// The display router: every line shown as coming from elsewhere, the change
// handling of DisplayBuffer, its capacity, and the display-mode options.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "base/notice_text.h"
#include "main_window/display_scroll_mute.h"
#include "main_window/feature_controls.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"

namespace {

constexpr int kBlankLineBreakBytes = 4000;
constexpr int kEchoRepeatMs = 100;
constexpr int kPasdorLinkAttemptCount = 20;
constexpr evloop::Millis kPasdorLinkPauseMs = 100;

// A caption must not end the macro or start a second one.
std::string MacroArgument(const std::string& line) {
  const std::string closed = text::ReplaceAll(line, ")]", sj(u8")］"));
  return text::ReplaceAll(closed, "][", sj(u8"］["));
}

}  // namespace

const std::string& Ttalk2e::EmptyEntryWord() {
  static const std::string& word = sj(u8"$改行$");
  return word;
}

void Ttalk2e::ShowReceivedLine(const std::string& sender, const std::string& received, bool fromQuosk,
                               bool fromBridge) {
  UndoInProgress = false;
  const int slot = FindMemberSlot(sender);
  Typist(slot).EraseActive = false;
  if (OnReceivedLineToPlugins) OnReceivedLineToPlugins(sender, received, fromQuosk);
  // Lines from the bridge came from the bridged members; the own line that
  // an all-teams broadcast brings back was relayed at its commit.
  const bool relayed = fromBridge || sender == Edit35->Text();
  if (!relayed && Fip_listShared->CheckBox40->Checked() && OnRelayDisplayText) OnRelayDisplayText(received);
  const std::string line = WithCrLf(received);
  const std::string entry = IsEmptyEntry(line) ? std::string() : line;
  if (TemplatePreroll().CheckBox25->Checked() && !entry.empty()) TemplatePreroll().Memo5->Lines().Add(entry);
  ShowOnDisplay(entry, slot);
  if (CheckBox24->Checked() && !entry.empty()) sys::TheClipboard().SetText(entry);
  if (CheckBox_9g_21->Checked()) ForwardLineByDde(entry);
  if (OnLineShown) OnLineShown(entry);
}

void Ttalk2e::ShowOnDisplay(const std::string& entry, int slot) {
  OwnLineLast = false;
  if (FixedColumnMode()) {
    if (!ParallelMode()) return ShowFixedColumn(entry, slot);
    EndTypistProcessRows(entry, slot);
    return ShowTypistFixedColumn(entry, slot);
  }
  // The forced break resets the histories, so it comes before this entry is recorded.
  if (BlankLineMode()) BreakLongBlankLine(entry);
  AppendTypistLine(entry, slot);
}

void Ttalk2e::BreakLongBlankLine(const std::string& text) {
  BlankLineByteCount = text.empty() ? 0 : BlankLineByteCount + static_cast<int>(text.size());
  if (BlankLineByteCount <= kBlankLineBreakBytes) return;
  AddDisplayLine("");
  PostMessageLog(sj(u8"4000Byte以上になったので改行しました。") + std::to_string(BlankLineByteCount));
  BlankLineByteCount = 0;
  ResetLineState();
}

void Ttalk2e::ForwardLineByDde(const std::string& line) {
  const std::string entry = IsEmptyEntry(line) ? std::string() : MacroArgument(line);
  const bool blank = BlankLineMode();
  const std::string argument = blank && !entry.empty() ? entry : entry + "\r\n";
  const std::string macro = "[Send(" + argument + ")]";
  if (PasdorLinkAttempts.Busy()) {
    if (PasdorWaitingMacros.size() < kMaxWaitingPasdorMacros) PasdorWaitingMacros.push_back(macro);
    return;
  }
  if (DdeClientConv1.Linked()) DdeClientConv1.ExecuteMacro(macro);
}

bool& DisplayScrollMuted() {
  static bool muted = false;
  return muted;
}

void Ttalk2e::RichEdit2Change(forms::Component*) {
  if (DisplayChangeMuted) return;
  if (!DisplayScrollMuted()) {
    if (ScrollHold)
      ScrollHoldPending = true;
    else
      AfterDisplayAppend();
  }
  if (CheckBox88->Checked() && !CheckBox89->Checked() && OnDisplayChangedForBrowsers) OnDisplayChangedForBrowsers();
  if (StartupComplete && OnDisplayChangedForHttpPlugin) OnDisplayChangedForHttpPlugin();
  if (StartupComplete && OnDisplayChangedForRelayFeeds) OnDisplayChangedForRelayFeeds();
  if (StartupComplete && Fip_listShared->CheckBox16->Checked()) EchoDisplayBack();
}

void Ttalk2e::EchoDisplayBack() {
  // The rows on screen and the empty line after the newest.
  std::string echo;
  for (int line = Scroll.LineTotal - Scroll.VisibleLines; line <= Scroll.LineTotal; ++line)
    echo += DisplayLine(line) + '\n';
  if (!OnEchoBack) return;
  if (!CheckBox99->Checked()) return OnEchoBack(echo);
  // Anti-drop: a sequence digit in front, and the same echo once more shortly after.
  EchoSequence = (EchoSequence + 1) % 10;
  LastEchoText = std::to_string(EchoSequence) + echo;
  OnEchoBack(LastEchoText);
  Fip_listShared->Timer1->SetInterval(kEchoRepeatMs);
}

void Ttalk2e::JumpDisplayToNewest() {
  Scroll.LineTotal = Scroll.BottomLine = Display->LineCount();
  RenderDisplay();
  if (SecondSurfaceActive) RenderSecondDisplay();
}

int Ttalk2e::AppendHeldCorrectionPage() {
  const text::Strings& held = Memo3->Lines();
  std::string page;
  int added = 0;
  auto addLine = [&](const std::string& line) {
    page += (added++ > 0 ? "\r\n" : "") + line;
  };
  for (int i = 0; i < Scroll.VisibleLines; ++i) addLine("");
  for (int i = 0; i + 1 < held.Count(); ++i) addLine(held[i] == "$null$" ? std::string() : held[i]);
  if (added > 0) AddDisplayLine(page);
  Memo3->Lines().Clear();
  return added;
}

void Ttalk2e::ShowCorrectedPage() {
  const int added = AppendHeldCorrectionPage();
  const int visible = Scroll.VisibleLines;
  Scroll.VisibleLines = added;
  JumpDisplayToNewest();
  Scroll.VisibleLines = visible;
}

void Ttalk2e::KeepDisplayWithinCapacity(int incoming) {
  // The end mark and the typists' position marks follow an entry without a
  // check of their own: the room made holds them too.
  constexpr int kMarkRoom = 32;
  incoming += kMarkRoom;
  if (Display->Length() + incoming <= DisplayBuffer::kCapacity) return;
  const bool muted = DisplayChangeMuted;
  DisplayChangeMuted = true;
  const bool parallel = ParallelMode();
  if (parallel) RemovePositionMarks(Parallel.RecentTypist);
  const DisplayBuffer::Trim trim = Display->MakeRoom(incoming);
  MoveDisplayPositions(-trim.lines, -trim.bytes);
  if (parallel) InsertPositionMarks(Parallel.RecentTypist);
  DisplayChangeMuted = muted;
  PostMessageLog(sj(u8"表示部の行が上限に達したので、古い行から") + std::to_string(trim.lines) +
                 sj(u8"行を表示部から外しました。外した行も表示の記録には残っています。"));
}

void Ttalk2e::MoveDisplayPositions(int lines, int bytes) {
  for (TypistEntry& typist : Parallel.Typists)
    for (int* position : {&typist.InsertPos, &typist.ClosedPos, &typist.EraseAnchor, &typist.EraseStart})
      if (*position > 0) *position = std::max(0, *position + bytes);  // 0: no block
  LastTextLength = std::max(0, LastTextLength + bytes);
  Parallel.LineCountBeforeRewrite = std::max(0, Parallel.LineCountBeforeRewrite + lines);
  Scroll.LineTotal = std::max(0, Scroll.LineTotal + lines);
  Scroll.BottomLine = std::max(0, Scroll.BottomLine + lines);
}

void Ttalk2e::CheckBox8Click(forms::Component*) {
  if (CheckBox8->Checked()) {
    CheckBox84->SetChecked(false);
    if (Scroll.LineTotal > 19) return;
    std::string lines = sj(u8"＜空行のみ改行のための行追加しました＞");
    for (int i = 0; i < 20; ++i) lines += "\r\n";
    AddDisplayLine(lines);
    UndoInProgress = false;
    Scroll.ScrollPhase = 0;
    Scroll.LineTotal = Scroll.BottomLine = Display->LineCount();
    RenderBothSurfaces();
    return;
  }
  UntickWithNotice(CheckBox9, {u8"「平行表示」のチェックを外しました。"});
  UntickWithNotice(CheckBox64, {u8"「。」で自動改行は、「空行のみ改行」の時に有効です。",
                                u8"「入力２」ページの『「。」で自動改行する』のチェックを外しました。"});
  UntickWithNotice(CheckBox50, {u8"「空行のみ改行」のチェックを外したのに「行末マークの表示」が入っていたのでチェックを外しました。"});
}

void Ttalk2e::CheckBox84Click(forms::Component*) {
  if (CheckBox84->Checked()) {
    CheckBox8->SetChecked(false);
    CheckBox50->SetChecked(false);
    return;
  }
  // The static display changed these with every entry; a field that holds
  // no count of at least 1 leaves its value as it is.
  auto reread = [this](const forms::Edit& field, const char8_t* label, int& value) {
    if (const std::optional<int> number = SettingValue(field, label, value, 1)) value = *number;
  };
  reread(*Edit8, u8"表示行数", Scroll.VisibleLines);
  reread(*Edit12, u8"行間", Scroll.LinePitch);
  reread(*Edit9, u8"ｽｸﾛｰﾙ・移動量", Scroll.ScrollStep);
  reread(*Edit10, u8"loop停止までの回数", Scroll.TicksPerLine);
}

void Ttalk2e::CheckBox50Click(forms::Component*) {
  if (CheckBox50->Checked()) {
    CheckBox84->SetChecked(false);
    if (ParallelMode()) Button12->SetCaption(sj(u8"■"));
    TickWithNotice(CheckBox8, {u8"「行末マークの表示」が指定されたので「空行のみ改行」のチェックを入れました。"});
    return;
  }
  Button12->SetCaption(sj(u8"ワ"));
  UntickWithNotice(CheckBox9, {u8"「平行表示」のチェックを外しました。"});
}

void Ttalk2e::CheckBox_9g_21Click(forms::Component*) {
  if (!CheckBox_9g_21->Checked()) return StopPasdorLinkAttempts();
  CheckBox_sub_45->SetChecked(false);
  if (DdeClientConv1.SetLink("Pasdor", "Command")) return;
  // Not running: start it from the program folder and give it time to open
  // its conversation, as opening a link to a program that is not running does.
  const std::string program = text::ToUtf8(ProgramFolder) + "Pasdor";
  if (!sys::StartProgram(program, {})) {
    PostOptionNotice(sj(u8"Hanasoが入っているフォルダーにPasdor.exeが見つかりません。"));
    CheckBox_9g_21->SetChecked(false);
    return;
  }
  TryPasdorLink(1);
}

// The attempts wait on the loop's clock; the lines shown meanwhile go out
// once the link stands.
void Ttalk2e::TryPasdorLink(int attempt) {
  PasdorLinkAttempts.Then(kPasdorLinkPauseMs, [this, attempt] {
    if (DdeClientConv1.SetLink("Pasdor", "Command")) {
      for (const std::string& macro : PasdorWaitingMacros) DdeClientConv1.ExecuteMacro(macro);
      PasdorWaitingMacros.clear();
      return;
    }
    if (attempt < kPasdorLinkAttemptCount) return TryPasdorLink(attempt + 1);
    PostMessageLog("DDE SetLink Error!");
    CheckBox_9g_21->SetChecked(false);
  });
}

void Ttalk2e::StopPasdorLinkAttempts() {
  PasdorLinkAttempts.Clear();
  PasdorWaitingMacros.clear();
}

// === Display characters (display_router.cpp) ===

int Ttalk2e::DisplayChars() const {
  return static_cast<int>(std::min<int64_t>(Display->ShownBytes() / 2, INT_MAX));
}
