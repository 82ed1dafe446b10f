// The command keys of a settings text: applying one does something once
// (answer the partner, save, load, hold the display, set a picture) rather
// than keep a setting. The partner PC sends them in settings blocks.
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/file_names.h"
#include "base/picture_notice.h"
#include "base/settings_text.h"
#include "main_window/cover_1st.h"
#include "main_window/talk2e.h"
#include "platform/forms/forms.h"
#include "platform/graphics/bitmap.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "settings/lowered_flag.h"
#include "settings/settei_soushin.h"
#include "settings/settings_line.h"
#include "settings/settings_text_load.h"

namespace {

// Takes what follows the last dot, without the dot and with its case kept: "a.old.BMP" gives
// "BMP". A name without a dot, or with nothing after it, gives an empty string.
std::string ExtensionOf(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// The partner may replace settings files only, never the program's other files.
bool IsSettingsFileName(const std::string& name) { return name.ends_with(".dp9") || name.ends_with(".dpk"); }

// The buttons of the handwriting pad that commands 622 and 623 tick, by value.
struct PadButton {
  int value;
  // Component name under which TickPadButtonFromAfar looks the button up in the pad form.
  const char* name;
};
constexpr PadButton kPadWidthButtons[] = {{1, "RadioButton6"},  {2, "RadioButton7"},  {4, "RadioButton8"},
                                          {8, "RadioButton9"},  {16, "RadioButton10"}, {32, "RadioButton11"},
                                          {64, "RadioButton12"}, {128, "RadioButton13"}};
// The names jump from RadioButton5 to RadioButton14 because 6 to 13 belong to the widths above.
constexpr PadButton kPadColourButtons[] = {{1, "RadioButton1"},  {2, "RadioButton2"},  {3, "RadioButton3"},
                                           {4, "RadioButton4"},  {5, "RadioButton5"},  {6, "RadioButton14"},
                                           {7, "RadioButton15"}, {8, "RadioButton16"}};

// A value that is not in the table gives a null pointer, which the caller passes on and
// TickPadButtonFromAfar accepts. For the widths, 4 gives "RadioButton8" and 3 gives null.
const char* PadButtonName(std::span<const PadButton> buttons, int value) {
  const auto found = std::ranges::find(buttons, value, &PadButton::value);
  return found == buttons.end() ? nullptr : found->name;
}

}  // namespace

void Ttalk2e::ApplySettingsCommand(int key, const std::string& value) {
  // Only the exact text "true" counts. For commands guarded by it another value does nothing,
  // while 601, 605 and 606 take it as off.
  const bool yes = value == "true";
  switch (key) {
    case 600: if (yes) EndScrollAccelerationFromAfar(); return;
    case 601: return PutCoverInFront(yes);
    case 602: return ApplyBackgroundPicture1(value);
    case 603: return PostMessageLog(value);
    // Shows a text sent by the partner, such as the missing-file notice from
    // SendMissingBackgroundNotice.
    case 604: return CheckBox_9s_15->SetChecked(!CheckBox_9s_15->Checked());
    case 605: return CheckBox_9s_15->SetChecked(yes);
    case 606: return CheckBox_9s_19->SetChecked(yes);
    case 607: if (yes) SendLineGeometryReply(); return;
    case 608: if (yes) RecomputeLineGeometry(); return;
    case 609: if (yes) SendWindowGeometryReply(); return;
    case 610: if (yes) SendLineSpacingReply(); return;
    // The answer to a 610 this side sent earlier; it fills the sending form's field and leaves
    // this program's own spacing alone.
    case 611: return Fsettei_soushin->Edit14->SetText(value);
    // Commands 612 to 614 stand for F1 to F3 on the display and are dropped while another page is
    // active.
    case 612: if (yes && DisplayPageShowing()) ToggleFramelessFromAfar(); return;
    case 613: if (yes && DisplayPageShowing()) ShowLatestLines(); return;
    case 614: if (yes && DisplayPageShowing()) AutoLinesFromHeight(); return;
    case 615: if (!value.empty()) SaveSettingsFileFromAfar(value); return;
    case 616: if (yes) SaveStartupFileFromAfar(); return;
    case 617: if (!value.empty()) LoadSettingsFileFromAfar(value); return;
    case 618: return ApplyCoverAddress(value);
    case 619: RenderDisplay(); RenderSecondDisplay(); return;
    case 620: return ApplyScrollStepFromAfar(*text::ParseInt(value));
    case 621: if (yes && OnClearPadImages) OnClearPadImages(); return;
    case 622: return TickPadButtonFromAfar(PadButtonName(kPadWidthButtons, *text::ParseInt(value)));
    case 623: return TickPadButtonFromAfar(PadButtonName(kPadColourButtons, *text::ParseInt(value)));
    case 624: if (yes) HoldDisplay(); return;
    case 625: if (yes) ReleaseDisplay(); return;
    case 626: if (yes) RefreshCoverPicture(); return;
    default: return;
  }
}

void Ttalk2e::EndScrollAccelerationFromAfar() {
  ReturnToBaseScrollStep();
  if (DisplayPageShowing()) AutoLinesFromHeight();
}

// The keys go on to the key field, unless the captions show on the second
// monitor; a refused toggle leaves the focus where it is.
void Ttalk2e::ToggleFramelessFromAfar() {
  if (ToggleFrameless() != 0) return;
  if (!CheckBox_9s_38->Checked()) FocusKeyField("case 612");
}

bool Ttalk2e::DisplayPageShowing() const { return PageControl1->ActivePage() == TabSheet1; }

void Ttalk2e::PutCoverInFront(bool coverOnTop) {
  Fcover_1st->SetFormStyle(coverOnTop ? forms::FormStyle::StayOnTop : forms::FormStyle::Normal);
  if (coverOnTop) return;
  // Raising the main window once brings it in front of the cover.
  SetFormStyle(forms::FormStyle::StayOnTop);
  // Going back to normal at once keeps the window from staying above the others for good.
  SetFormStyle(forms::FormStyle::Normal);
}

void Ttalk2e::ApplyBackgroundPicture1(const std::string& name) {
  // This word is an order to clear the picture, so it must be tested before the value is looked up
  // as a file name.
  if (name == sj(u8"消去")) return ClearBackgroundPicture1();
  // NamedProgramFile has already reported a bad or missing name, so nothing more is said here.
  const std::optional<std::string> path = NamedProgramFile(name);
  if (!path) return;
  const std::string extension = ExtensionOf(name);
  // Loading into a local bitmap first means that a failed load leaves both images and the label as
  // they were.
  gfx::Bitmap picture;
  if (extension == "bmp" || extension == "BMP" || extension == "jpg" || extension == "JPG") {
    if (const gfx::PictureLoad load = gfx::LoadPictureFile(*path, picture); !load) {
      PostMessageLog(PictureNotLoadedNotice(
          name, load, sj(u8"画ファイル「") + name + sj(u8"」を読み込めませんでした。画は前のままです。")));
      return;
    }
    for (forms::Image* image : {Image3, Image5}) {
      image->Picture() = picture;
      image->Invalidate();
    }
    // The label names the picture, so that scaling keeps it.
    Label232->SetCaption(name);
  }
  if (Timer1->Interval() == 0) {
    RenderDisplay();
    RenderSecondDisplay();
  }
}

// False means that nothing was handed over: there is neither a partner link nor an open relay, or
// no line sender is attached. True says that the form was given the block, not that it arrived.
bool Ttalk2e::SendSettingsBlock(const std::vector<std::string>& lines) {
  const bool relayOpen = OnRelayOpen && OnRelayOpen();
  if ((!PartnerLinkFlag && !relayOpen) || !OnSendSettingsLine) return false;
  Fsettei_soushin->SendSettingsBlock(lines);
  return true;
}

// Answers 607. The 608 comes last because it makes the asking side recompute its line geometry,
// for which the width, line count, font size and column count should already be there.
void Ttalk2e::SendLineGeometryReply() {
  SendSettingsBlock({"$set$001:" + std::to_string(Width()) + sj(u8":メインウィンドの幅"),
                     "$set$004:" + Edit8->Text() + sj(u8":マニュアル調整の表示行数"),
                     "$set$009:" + std::to_string(RichEdit2->Font().Size) + sj(u8":表示部のフォントサイズ"),
                     "$set$822:" + Edit_sub_20->Text() + sj(u8":１行の桁数(822)"),
                     sj(u8"$set$608:true:行数から行間を調整するのボタン")});
}

void Ttalk2e::SendWindowGeometryReply() {
  SendSettingsBlock({"$set$000:" + std::to_string(Height()) + sj(u8":ウィンドウの高さ"),
                     "$set$001:" + std::to_string(Width()) + sj(u8":メインウィンドの幅"),
                     "$set$002:" + std::to_string(Top()) + sj(u8":メインウィンドの縦位置"),
                     "$set$003:" + std::to_string(Left()) + sj(u8":メインウィンドの横位置"),
                     "$set$004:" + Edit8->Text() + sj(u8":マニュアル調整の表示行数"),
                     "$set$005:" + Edit12->Text() + sj(u8":マニュアル調整の行間"),
                     "$set$009:" + std::to_string(RichEdit2->Font().Size) + sj(u8":表示部のフォントサイズ")});
}

// Uses 611 rather than 005, so the asking side gets the number in its form field and not as its
// own spacing.
void Ttalk2e::SendLineSpacingReply() {
  SendSettingsBlock({"$set$611:" + Edit12->Text() + sj(u8":マニュアル調整の行間")});
}

// Arrives as 603, which the partner's program writes to its message log. NamedProgramFile also
// sends it for missing settings and cover files.
void Ttalk2e::SendMissingBackgroundNotice() {
  // The notice goes whenever a partner may hear it; the relay decides for itself.
  Fsettei_soushin->SendOneSetting(sj(u8"$set$603:指定されたファイルが無い:ビットマップ背景読み込み時のエラー"));
}

// Needs the partner link itself; an open relay, which SendSettingsBlock would accept, is not
// enough here. The partner answers with SendLineGeometryReply.
void Ttalk2e::Button18Click(forms::Component*) {
  if (!PartnerLinkFlag) {
    PostMessageLog(sj(u8"パートナーが指名されていません。"));
    return;
  }
  CheckBox67->SetChecked(false);
  SendSettingsBlock({sj(u8"$set$607:true:ウィンドの大きさなど送れの指示")});
}

void Ttalk2e::SaveSettingsFileFromAfar(const std::string& name) {
  // The name is checked before it is joined to the folder: first that it is a plain file name,
  // then that it has a settings ending. The join adds no separator, so ProgramFolder must end with
  // one.
  if (!settings::IsPlainFileName(name)) return RefuseSettingsFileName(name);
  if (!IsSettingsFileName(name)) {
    PostMessageLog(sj(u8"ファイル名「") + name +
                   sj(u8"」は設定ファイル（.dp9か.dpk）の名前ではないので、設定を保存しませんでした。"));
    return;
  }
  SaveOwnSettingsAs(ProgramFolder + name);
}

void Ttalk2e::SaveStartupFileFromAfar() {
  const std::string& name = DisplayOnlyEdition() ? sj(u8"自動読込表示設定.dpk") : sj(u8"自動読込表示設定.dp9");
  SaveOwnSettingsAs(ProgramFolder + name);
}

// Memo5 is a shared work area that loading uses as well, so its former lines are lost. The host
// name is added after WriteSettingsLines to make it the last line of the file.
void Ttalk2e::SaveOwnSettingsAs(const std::string& path) {
  Memo5->Lines().Clear();
  WriteSettingsLines();
  Memo5->Lines().Add("00166:" + Edit30->Text() + sj(u8":自分のパソコンのホスト名（最後に書く）"));
  SaveTextFile(Memo5->Lines(), path);
}

void Ttalk2e::LoadSettingsFileFromAfar(const std::string& name) {
  const std::optional<std::string> path = NamedProgramFile(name);
  if (!path) return;
  // A settings file may itself hold a 617 line. Without this test a file naming itself, or two
  // files naming one another, would load without end.
  if (std::ranges::find(SettingsFilesInApply, *path) != SettingsFilesInApply.end()) {
    PostMessageLog(sj(u8"設定ファイル「") + name + sj(u8"」は読込中なので、もう一度は読み込みません。"));
    return;
  }
  // The guard lives to the end of the function, so it covers the redraws as well as the applying.
  const settings::QuietPass quiet(StartupComplete);
  ApplySettingsFile(*path, name);
  RenderDisplay();
  RenderSecondDisplay();
}

void Ttalk2e::ApplySettingsFile(const std::string& path, const std::string& name) {
  Memo5->Lines().Clear();
  if (!LoadSettingsText(Memo5->Lines(), path, sj(u8"設定ファイル「") + name + sj(u8"」を読み込めませんでした。"))) return;
  // The path is on the list just while its lines are applied, which is when a nested load can ask
  // for it. A file that could not be read returns earlier and is not listed.
  SettingsFilesInApply.push_back(path);
  ApplySettingsLines();
  SettingsFilesInApply.pop_back();
}

std::optional<std::string> Ttalk2e::NamedProgramFile(const std::string& name) {
  // An empty name skips the refusal and is reported below as a missing file.
  if (!name.empty() && !settings::IsPlainFileName(name)) {
    RefuseSettingsFileName(name);
    return std::nullopt;
  }
  // An empty name names the folder itself, which is no file.
  const std::string path = ProgramFolder + name;
  if (name.empty() || !text::FileExists(path)) {
    SendMissingBackgroundNotice();
    return std::nullopt;
  }
  return path;
}

void Ttalk2e::ApplyCoverAddress(const std::string& value) {
  if (value.starts_with("*")) return Edit_9s_16->SetText("http://" + value.substr(1));
  // A web address is accepted without a file check, and the short circuit then keeps a
  // missing-file notice from being sent. A rejected name leaves the address field unchanged.
  if (IsWebAddress(value) || NamedProgramFile(value)) Edit_9s_16->SetText(value);
}

void Ttalk2e::ApplyScrollStepFromAfar(int step) {
  // The lower limit of 1 also protects the division below. With a pitch of 60 and a step of 4, a
  // line takes 15 ticks.
  step = std::clamp(step, 1, kDisplayLimit);
  Scroll.ScrollStep = step;
  Scroll.LinePitch = PitchFieldValue();
  Scroll.TicksPerLine = Scroll.LinePitch / step;
  // The current values are set along with the base ones, so the new speed holds at once and a
  // running acceleration ends.
  Scroll.LineTicksNow = Scroll.TicksPerLine;
  Scroll.LinePitchNow = Scroll.LinePitch;
  Scroll.ScrollStepNow = Scroll.ScrollStep;
  Edit9->SetText(std::to_string(step));
  Scroll.ScrollAccelerated = false;
  Scroll.BaseScrollStep = step;
}

void Ttalk2e::TickPadButtonFromAfar(const char* buttonName) {
  // The flag is up exactly while the pen button's click runs for the
  // partner, so that the click is not sent back; a value that ticks nothing
  // leaves it down for the user's next choice.
  PadRemoteSelect = true;
  // The pad form is looked up by name and may be absent; then, as with a null button name, nothing
  // is ticked and the flag is still lowered.
  forms::Component* pad = Owner()->FindComponent("Fpad_input");
  auto* button = pad && buttonName ? dynamic_cast<forms::RadioButton*>(pad->FindComponent(buttonName)) : nullptr;
  if (button) button->SetChecked(true);
  PadRemoteSelect = false;
}

