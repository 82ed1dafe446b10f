// The settings-send window's behaviour: blocks for the partner, the paced
// send of the whole settings text, and the window's colour, file-name, edit
// and slider handlers.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/file_names.h"
#include "base/settings_text.h"
#include "main_window/window_restore.h"
#include "settings/settei_soushin.h"

#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

constexpr int kDefaultLineIntervalMs = 50;
constexpr int kPassPhraseKey = 807;
constexpr int kFullFade = 255;
// Ten coarse steps have to reach the full value: 10 * 26 = 260, which TrackBar1Change caps at 255,
// while a factor of 25 would stop at 250.
constexpr int kFadeStepsOfTen = 26;

const std::string& BlockHeader() { return sj(u8"$set$999:＜番号付き表示設定ファイル２＞"); }

// The name after the last folder separator, walked by whole characters: a
// trail byte that looks like a separator belongs to its character.
std::string NameWithoutFolder(const std::string& path) {
  // The step is the length of the character at i, so a two-byte character whose second byte is
  // 0x5C is passed over whole. For "C:\pic\a.bmp" start becomes 3, then 7, leaving "a.bmp"; a path
  // with no separator comes back unchanged.
  size_t start = 0;
  for (size_t i = 0; i < path.size(); i += text::CharLength(path, i))
    if (path[i] == '/' || path[i] == '\\') start = i + 1;
  return path.substr(start);
}

}  // namespace

// Frames the lines as header, lines, "$end$", so a single setting travels as three lines. The
// block is built in full before the choice between sending and queueing, so a queued block carries
// the values the controls had when it was made. Memo5 on the main window is emptied on the way,
// which is why the whole-settings send must not read from it while it runs.
void TFsettei_soushin::SendSettingsBlock(const std::vector<std::string>& lines) {
  talk2e->Memo5->Lines().Clear();
  std::vector<std::string> block{BlockHeader()};
  block.insert(block.end(), lines.begin(), lines.end());
  block.push_back("$end$");
  if (SendingAllSettings())
    WaitingBlocks.push_back(std::move(block));
  else
    EmitBlock(block);
}

void TFsettei_soushin::EmitBlock(const std::vector<std::string>& block) {
  // With no handler set the block is dropped, not kept for later.
  if (!talk2e->OnSendSettingsLine) return;
  for (const std::string& line : block) talk2e->OnSendSettingsLine(line);
}

void TFsettei_soushin::SendOneSetting(const std::string& line) { SendSettingsBlock({line}); }

void TFsettei_soushin::SendMainWindowGeometry() {
  // Each line is "$set$", a key, the value and a label, parted by colons. The edits run width,
  // height, left, top but the keys run height, width, top, left, so Edit6 comes before Edit5 and
  // Edit11 before Edit10.
  SendSettingsBlock({"$set$000:" + Edit6->Text() + sj(u8":ウィンドウの高さ"),
                     "$set$001:" + Edit5->Text() + sj(u8":メインウィンドの幅"),
                     "$set$002:" + Edit11->Text() + sj(u8":メインウィンドの縦位置"),
                     "$set$003:" + Edit10->Text() + sj(u8":メインウィンドの横位置")});
}

void TFsettei_soushin::SendMonitorGeometry() {
  SendSettingsBlock({"$set$122:" + Edit18->Text() + sj(u8":８人モニターの高さ"),
                     "$set$123:" + Edit17->Text() + sj(u8":８人モニターの幅"),
                     "$set$124:" + Edit16->Text() + sj(u8":８人モニターの縦位置"),
                     "$set$125:" + Edit15->Text() + sj(u8":８人モニターの横位置"),
                     "$set$167:" + Edit19->Text() + sj(u8":８人モニターの名前枠の幅")});
}

void TFsettei_soushin::SendColourChangeOn() {
  SendSettingsBlock({sj(u8"$set$174:on:「色変わり」表示する"), sj(u8"$set$176:on:「色変わり」受信する")});
}

void TFsettei_soushin::SendColourChangeOff() {
  SendSettingsBlock({sj(u8"$set$174:off:「色変わり」表示しない"), sj(u8"$set$176:off:「色変わり」受信しない")});
}

// The timer itself is the state of the send; there is no separate flag. An interval of 0 means
// idle, and that is how FinishSendAllSettings ends it.
bool TFsettei_soushin::SendingAllSettings() const { return Timer2->Interval() > 0 && Timer2->Enabled(); }

void TFsettei_soushin::Button6Click(forms::Component*) {
  // The partner is checked only here; StartSendAllSettings itself starts without asking.
  if (!talk2e->PartnerLinkFlag) {
    talk2e->PostMessageLog(sj(u8"パートナーを指名してください。"));
    return;
  }
  StartSendAllSettings();
}

void TFsettei_soushin::StartSendAllSettings() {
  // WriteSettingsLines fills this same buffer, so whatever an earlier user left in it is cleared
  // first.
  talk2e->Memo5->Lines().Clear();
  talk2e->WriteSettingsLines();
  // The send reads its own copy: blocks sent meanwhile use the buffer too.
  AllSettingsLines = talk2e->Memo5->Lines().Lines();
  // The LAN cipher's pass phrase stays on this PC.
  std::erase_if(AllSettingsLines, [](const std::string& line) {
    // Lines that do not parse as a setting are kept and sent as they stand; only a line read with
    // key 807 is removed.
    const std::optional<SettingsLine> read = ParseSettingsLine(line);
    return read && read->key == kPassPhraseKey;
  });
  NextLineIndex = 0;
  Label6->SetCaption(sj(u8"送信中"));
  // Text that is no number, or a negative one, gives the default: "abc" and "-5" both mean 50 ms
  // per line.
  const std::optional<int> ms = text::ParseInt(Edit7->Text());
  Timer2->SetInterval(ms && *ms >= 0 ? *ms : kDefaultLineIntervalMs);
}

// Sends one line per tick and moves NextLineIndex on. With three lines the third tick sends the
// last one, finds the index at 3 and finishes in that same tick. An empty list finishes on the
// first tick, with "$end$" alone.
void TFsettei_soushin::Timer2Timer(forms::Component*) {
  const int count = static_cast<int>(AllSettingsLines.size());
  if (NextLineIndex < count) {
    const std::string line = AllSettingsLines[static_cast<size_t>(NextLineIndex++)];
    // The index has already moved on, so the label shows the line that goes next, not the one
    // going now.
    if (NextLineIndex < count) Label6->SetCaption(AllSettingsLines[static_cast<size_t>(NextLineIndex)]);
    EmitBlock({"$set$" + line});
  }
  if (NextLineIndex >= count) FinishSendAllSettings();
}

void TFsettei_soushin::FinishSendAllSettings() {
  // The closing "$end$" goes before the waiting blocks, so that none of them lands inside the
  // whole settings text. They then go out in the order they were queued.
  EmitBlock({"$end$"});
  Timer2->SetInterval(0);
  Label6->SetCaption(sj(u8"送信終了（設定が反映されるには１分くらいかかる場合があります。）"));
  while (!WaitingBlocks.empty()) {
    // Each block is taken off the queue before it is sent, so the queue never holds a block that
    // is already going out.
    const std::vector<std::string> block = std::move(WaitingBlocks.front());
    WaitingBlocks.pop_front();
    EmitBlock(block);
  }
}

// No PC answers a request for its settings: the button says so once and
// goes out of use rather than wait for ever.
void TFsettei_soushin::Button7Click(forms::Component*) {
  talk2e->PostMessageLog(sj(u8"「受信」に答えるパソコンは無いので、設定は受信できません。"
                            u8"相手の設定は、相手のパソコンで保存して読み込んでください。"));
  Button7->SetEnabled(false);
}

void TFsettei_soushin::ChooseColourFor(forms::Label* label) {
  // Cancelling leaves the label as it was. Otherwise the label holds the choice twice, as its font
  // colour and as a decimal number in its caption; nothing is sent from here.
  if (!ColorDialog1->Execute()) return;
  label->SetFontColor(ColorDialog1->SelColor);
  label->SetCaption(std::to_string(ColorDialog1->SelColor));
}

void TFsettei_soushin::Button1Click(forms::Component*) { ChooseColourFor(Label21); }
void TFsettei_soushin::Button3Click(forms::Component*) { ChooseColourFor(Label15); }
void TFsettei_soushin::Button4Click(forms::Component*) { ChooseColourFor(Label16); }
void TFsettei_soushin::Button8Click(forms::Component*) { ChooseColourFor(Label23); }

void TFsettei_soushin::ChooseFileNameFor(forms::Edit* edit, const char* extension, const char8_t* proposed,
                                         const char8_t* filter) {
  // The dialog belongs to the main window and is shared, so extension, proposed name and filter
  // are all set anew before it opens.
  forms::OpenDialog& dialog = *talk2e->OpenDialog1;
  dialog.DefaultExt = extension;
  dialog.FileName = sj(proposed);
  dialog.Filter = sj(filter);
  if (dialog.Execute()) edit->SetText(NameWithoutFolder(dialog.FileName));
}

void TFsettei_soushin::Button2Click(forms::Component*) {
  ChooseFileNameFor(Edit3, "bmp", u8"背景.jpg", kPictureFileFilter);
}

void TFsettei_soushin::Button5Click(forms::Component*) {
  ChooseFileNameFor(Edit4, "bmp", u8"背景.jpg", kPictureFileFilter);
}

void TFsettei_soushin::Button9Click(forms::Component*) {
  ChooseFileNameFor(Edit22, "html", u8"背景.html", u8"htmlファイル(*.htm,*.html)|*.html;*.htm|全てのファイル(*.*)|*.*");
}

void TFsettei_soushin::Button10Click(forms::Component*) {
  ChooseFileNameFor(Edit21, "dp9", u8"送信で保存.dp9", u8"設定保存ファイル(*.dp9)|*.dp9|全てのファイル(*.*)|*.*");
}

// An edit that is empty or half typed leaves the up-down where it was.
bool TFsettei_soushin::FollowEdit(forms::Edit* edit, forms::UpDown* upDown) {
  const std::optional<int> number = text::ParseInt(edit->Text());
  if (!number) return false;
  upDown->SetPosition(*number);
  return true;
}

void TFsettei_soushin::Edit5Change(forms::Component* Sender) {
  const std::pair<forms::Edit*, forms::UpDown*> pairs[] = {
      {Edit5, UpDown3}, {Edit6, UpDown4}, {Edit10, UpDown5}, {Edit11, UpDown9}};
  // Only the edit that changed moves its up-down, but the block sent below holds all four values.
  for (const auto& [edit, upDown] : pairs)
    if (edit == Sender) FollowEdit(edit, upDown);
  if (CheckBox2->Checked()) SendMainWindowGeometry();
}

void TFsettei_soushin::Edit15Change(forms::Component* Sender) {
  const std::pair<forms::Edit*, forms::UpDown*> pairs[] = {
      {Edit15, UpDown13}, {Edit16, UpDown14}, {Edit17, UpDown15}, {Edit18, UpDown16}, {Edit19, UpDown17}};
  for (const auto& [edit, upDown] : pairs)
    if (edit == Sender) FollowEdit(edit, upDown);
  if (CheckBox3->Checked()) SendMonitorGeometry();
}

void TFsettei_soushin::Edit12Change(forms::Component*) {
  if (!FollowEdit(Edit12, UpDown10)) return;
  // The step is read back from UpDown10, not from the text, so all four up-downs take the position
  // it actually holds.
  for (forms::UpDown* upDown : {UpDown3, UpDown4, UpDown5, UpDown9}) upDown->SetIncrement(UpDown10->Position());
}

void TFsettei_soushin::Edit20Change(forms::Component*) {
  if (!FollowEdit(Edit20, UpDown18)) return;
  for (forms::UpDown* upDown : {UpDown13, UpDown14, UpDown15, UpDown16, UpDown17})
    upDown->SetIncrement(UpDown18->Position());
}

void TFsettei_soushin::Edit13Change(forms::Component* Sender) {
  if (Sender == Edit13) FollowEdit(Edit13, UpDown11);
  if (Sender == Edit14) FollowEdit(Edit14, UpDown12);
}

void TFsettei_soushin::CheckBox1Click(forms::Component*) {
  const int steps = CheckBox1->Checked() ? kFullFade : 10;
  // The maximum is set before the position, so that 255 is within range when the finer scale is
  // switched on. Either way the slider ends at its top, which stands for 255 on both scales.
  TrackBar1->SetMax(steps);
  TrackBar1->SetPosition(steps);
}

void TFsettei_soushin::TrackBar1Change(forms::Component*) {
  const int position = TrackBar1->Position();
  // On the coarse scale position 5 gives 130 and 9 gives 234; on the fine one the position is the
  // value itself.
  const int value = CheckBox1->Checked() ? position : std::min(position * kFadeStepsOfTen, kFullFade);
  Label12->SetCaption(std::to_string(value));
  SendOneSetting("$set$402:" + std::to_string(value) + sj(u8":フェードの量"));
}

void TFsettei_soushin::FormResize(forms::Component*) {
  RestoreWhenMinimised(*this);
}
