// Reading the settings text into the windows: every line a key and a value,
// applied through the controls so that their own handlers run.
#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/capped_lines.h"
#include "base/file_names.h"
#include "base/settings_text.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/forms/forms.h"
#include "platform/forms/layout.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "settings/settings_fields.h"
#include "settings/lowered_flag.h"
#include "settings/settings_keys.h"
#include "settings/settings_line.h"
#include "settings/settings_text_load.h"
#include "settings/shared_key_targets.h"

using settings::Field;
using settings::SettingsKey;
using settings::ValueForm;

namespace {

// A text of bad lines (a binary file, say) reports this many of them one by
// one and the rest in one closing line.
constexpr int kSkippedLinesWithNotice = 100;
// Keys kept in an edit as text whose value is a number all the same.
constexpr int kNumberTextKeys[] = {4,   5,   171, 172, 173, 275, 278, 421, 444, 445, 446, 452,
                                   453, 454, 508, 509, 510, 525, 526, 527, 528, 529, 701, 706};
// Command keys whose value is a number.
constexpr int kNumberCommandKeys[] = {620, 622, 623};
// The no-log modes (they rest this PC and lock its member list) and the LAN
// cipher's pass phrase: only this PC's own files and its user set them, never the partner.
constexpr int kOwnPcOnlyKeys[] = {807, 999, 1000};
// The input layout, the input panel's height, the monitor line's left, the
// word-processor screen and the input position marks.
constexpr int kScreenLayoutKeys[] = {11, 12, 15, 25, 128};

bool IsOneOf(std::span<const int> keys, int key) { return std::ranges::find(keys, key) != keys.end(); }

// A colour as the writer writes it: signed, or unsigned through 64 bits.
std::optional<gfx::Color> ParseColour(std::string_view value) {
  int64_t number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (value.empty() || error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  if (number < INT32_MIN || number > static_cast<int64_t>(UINT32_MAX)) return std::nullopt;
  return static_cast<gfx::Color>(static_cast<uint32_t>(number));
}

bool IsColourForm(ValueForm form) { return form == ValueForm::ColourSigned || form == ValueForm::ColourUnsigned; }

bool NeedsNumber(int number) {
  if (IsOneOf(kNumberTextKeys, number) || IsOneOf(kNumberCommandKeys, number)) return true;
  const SettingsKey* key = settings::FindSettingsKey(number);
  return key && (key->form == ValueForm::Integer || key->form == ValueForm::RadioGroup || IsColourForm(key->form));
}

// The largest font size a settings line may give: the drawing takes pixel
// heights from it, and a larger one would overflow them.
constexpr int kMaxFontSize = 1638;

bool ValueFitsKey(int number, const std::string& value) {
  if (!NeedsNumber(number)) return true;
  const SettingsKey* key = settings::FindSettingsKey(number);
  if (key && IsColourForm(key->form)) return ParseColour(value).has_value();
  const std::optional<int> parsed = text::ParseInt(value);
  if (parsed && key && key->field == Field::FontSize) return *parsed >= 1 && *parsed <= kMaxFontSize;
  return parsed.has_value();
}

void SetPosition(forms::Component& component, int position) {
  if (auto* upDown = dynamic_cast<forms::UpDown*>(&component)) return upDown->SetPosition(position);
  dynamic_cast<forms::TrackBar&>(component).SetPosition(position);
}

// A place or size read from a file stays within what a window's coordinates
// can hold, so that adding a size to a place cannot overflow.
constexpr int kFarthestCoordinate = 32767;
int Coordinate(int value) { return std::clamp(value, -kFarthestCoordinate, kFarthestCoordinate); }
int Extent(int value) { return std::clamp(value, 0, kFarthestCoordinate); }

// A window's size from a setting is only its least, as its form description's is.
void GiveLeastSize(forms::Form& window, std::optional<int> width, std::optional<int> height) {
  if (auto* main = dynamic_cast<Ttalk2e*>(&window)) return main->TakeSizeFromSettings(width, height);
  forms::Layout::GiveLeastSize(window, width, height);
}

void SetInteger(forms::Component& component, Field field, int value) {
  const auto control = [&component] { return &dynamic_cast<forms::Control&>(component); };
  auto* window = dynamic_cast<forms::Form*>(&component);
  switch (field) {
    case Field::Height:
      if (window) return GiveLeastSize(*window, std::nullopt, Extent(value));
      return control()->SetHeight(Extent(value));
    case Field::Width:
      if (window) return GiveLeastSize(*window, Extent(value), std::nullopt);
      return control()->SetWidth(Extent(value));
    case Field::Top: return control()->SetTop(Coordinate(value));
    case Field::Left: return control()->SetLeft(Coordinate(value));
    case Field::Position: return SetPosition(component, value);
    case Field::FontSize: {
      gfx::Font font = settings::FontOf(component);
      font.Size = value;
      return settings::SetFontOf(component, font);
    }
    default: return;
  }
}

void SetText(forms::Component& component, Field field, const std::string& value) {
  switch (field) {
    case Field::Caption: return dynamic_cast<forms::Control&>(component).SetCaption(value);
    case Field::FontName: {
      gfx::Font font = settings::FontOf(component);
      font.Name = value;
      return settings::SetFontOf(component, font);
    }
    default: return settings::SetTextOf(component, value);
  }
}

// Radio groups whose value of no button ticks a button all the same: the one of this value.
struct RadioFallback {
  int key;
  const char* value;
};
constexpr RadioFallback kRadioFallbacks[] = {{816, "1"}, {817, "0"}, {826, "0"}, {868, "1"}};

void ApplyRadioGroup(const forms::Component& windows, const SettingsKey& key, const std::string& value) {
  const std::vector<std::string> values = settings::KeyRadioValues(key);
  auto chosen = std::ranges::find(values, value);
  if (chosen == values.end()) {
    const auto fallback = std::ranges::find(kRadioFallbacks, key.number, &RadioFallback::key);
    if (fallback == std::end(kRadioFallbacks)) return;
    chosen = std::ranges::find(values, fallback->value);
  }
  forms::RadioButton* button = settings::KeyRadioButtons(windows, key).at(chosen - values.begin());
  if (button) button->SetChecked(true);
}

std::string WebAddressOf(const std::string& value) {
  return value.starts_with("*") ? "http://" + value.substr(1) : value;
}

// A value in the key's form on one field of a component.
void ApplyValue(forms::Component& component, const SettingsKey& key, Field field, const std::string& value) {
  switch (key.form) {
    case ValueForm::Switch: return settings::SetSwitchOf(component, field, value == settings::FirstLiteral(key.literals));
    case ValueForm::Integer: return SetInteger(component, field, *text::ParseInt(value));
    case ValueForm::ColourSigned:
    case ValueForm::ColourUnsigned: return settings::SetKeyColour(component, field, *ParseColour(value));
    case ValueForm::FreeText: return settings::SetTextOf(component, settings::WithLineBreaks(value));
    case ValueForm::WebAddress: return settings::SetTextOf(component, WebAddressOf(value));
    default: return SetText(component, field, value);
  }
}

void ShareValue(forms::Component& own, forms::Component& shared, const SettingsKey& key, settings::Takes takes,
                const std::string& value) {
  switch (takes) {
    case settings::Takes::SameField: return ApplyValue(shared, key, key.field, value);
    case settings::Takes::Colour: return settings::SetColourOf(shared, *ParseColour(value));
    case settings::Takes::WholeFont: return settings::SetFontOf(shared, settings::FontOf(own));
    case settings::Takes::WholeStyle: {
      gfx::Font font = settings::FontOf(shared);
      font.Style = settings::FontOf(own).Style;
      return settings::SetFontOf(shared, font);
    }
    case settings::Takes::CompositionColours:
      return dynamic_cast<forms::RichEdit&>(shared).SetCompositionColors(
          dynamic_cast<forms::RichEdit&>(own).CompositionColors());
  }
}

// A key as its registry row says, then on the components that share its value.
void ApplyRegisteredKey(const forms::Component& windows, const SettingsKey& key, const std::string& value) {
  if (key.form == ValueForm::FixedLine || key.form == ValueForm::SanitizedText) return;
  if (key.form == ValueForm::RadioGroup) return ApplyRadioGroup(windows, key, value);
  forms::Component* component = settings::KeyComponent(windows, key);
  if (!component) return;
  ApplyValue(*component, key, key.field, value);
  for (const settings::SharedTarget& target : settings::SharedTargetsOf(key.number))
    if (forms::Component* shared = settings::NamedComponent(windows, target.window, target.control))
      ShareValue(*component, *shared, key, target.takes, value);
}

}  // namespace

bool LoadSettingsText(text::Strings& lines, const std::string& path, const std::string& unreadableNotice) {
  const CappedRead read = LoadCappedLines(lines, path, kMaxSettingsFileBytes, kMaxSettingsFileLines);
  // A caller that gives no notice says nothing of a file it could not read.
  if (!read.Load && !read.Size.TooLarge() && unreadableNotice.empty()) return false;
  return ReportedPickedFile(path, read, unreadableNotice);
}

int Ttalk2e::ReadAutoLoadHostName() {
  Memo5->Lines().Clear();
  const std::string fileName = ProgramFolder + sj(u8"自動読込表示設定.dp9");
  // Only the name is read here; the start-up reads the file again and reports what it left out.
  if (!text::FileExists(fileName) ||
      !LoadCappedLines(Memo5->Lines(), fileName, kMaxSettingsFileBytes, kMaxSettingsFileLines).Load)
    return 0;
  const text::Strings& lines = Memo5->Lines();
  for (int i = lines.Count() - 1; i >= 1; --i) {
    const std::string& line = lines[i];
    const size_t colon = line.find(':');
    if (colon == std::string::npos || line.compare(0, colon, "166") != 0) continue;
    const size_t next = line.find(':', colon + 1);
    Edit30->SetText(line.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1));
    break;
  }
  return 0;
}

void Ttalk2e::ApplySettingsLines() {
  const std::optional<std::vector<std::string>> lines = SettingsLinesToApply();
  if (!lines) return PostMessageLog(SettingsVersionNotice());
  int skippedLines = 0;
  for (size_t i = 1; i < lines->size(); ++i)
    if (const auto read = CheckedSettingsLine(static_cast<int>(i) + 1, (*lines)[i], skippedLines)) {
      if (ApplyingPartnerSettings && IsOneOf(kOwnPcOnlyKeys, read->key)) continue;
      ApplySettingsKey(read->key, read->value);
      FollowUpKey(read->key, read->value);
    }
  FitPlacedWindows();
  ReportSkippedLines(skippedLines);
}

void Ttalk2e::TakeSizeFromSettings(std::optional<int> width, std::optional<int> height) {
  if (width) SettingsWidth = width;
  if (height) SettingsHeight = height;
}

// First exactly the size given, so that the parts of the display that follow
// the window's width (the input box, the monitor line) let go of a wider one
// before its content is measured. The display is laid out for each size but
// keeps its line count, pitch and columns: those are the pass's own keys, or
// stay as they were; they follow a person's resize.
void Ttalk2e::FitMainWindow() {
  const settings::RaisedFlag keepingLines(FittingToSettings);
  FitInputPanel();
  forms::TabSheet* const front = PageControl1->ActivePage();
  if (SettingsWidth) SetWidth(*SettingsWidth);
  if (SettingsHeight) SetHeight(*SettingsHeight);
  PageControl1->SetActivePage(front);
  forms::Layout::GiveLeastSize(*this, std::exchange(SettingsWidth, std::nullopt),
                               std::exchange(SettingsHeight, std::nullopt));
}

void Ttalk2e::FitInputPanel() {
  const int missing = Panel1->ContentHeight() - forms::Layout::ClientRect(*Panel1).Bottom;
  if (missing > 0) Panel1->SetHeight(Panel1->Height() + missing);
}

// Fitted once every key of a pass is in, not key by key: the keys after a
// size (fonts, what shows) change what the window's content needs, and a
// pass gives the same windows whatever they were before it.
void Ttalk2e::FitPlacedWindows() {
  FitMainWindow();
  std::vector<forms::Form*> fitted{this};
  for (const SettingsKey& key : settings::SettingsKeys()) {
    auto* window = settings::IsWindowBounds(key) ? dynamic_cast<forms::Form*>(settings::KeyComponent(*Owner(), key))
                                                 : nullptr;
    if (!window || std::ranges::find(fitted, window) != fitted.end()) continue;
    fitted.push_back(window);
    forms::Layout::Refit(*window);
  }
}

void Ttalk2e::ApplyPartnerSettingsLines() {
  const settings::RaisedFlag fromPartner(ApplyingPartnerSettings);
  ApplySettingsLines();
}

std::optional<std::vector<std::string>> Ttalk2e::SettingsLinesToApply() {
  // A pass reads the text as it stood at its start: commands may empty or
  // replace Memo5 on the way.
  std::vector<std::string> lines = Memo5->Lines().Lines();
  if (lines.empty() || lines[0] != SettingsHeader()) return std::nullopt;
  return lines;
}

const std::string& Ttalk2e::SettingsVersionNotice() { return sj(u8"表示設定ファイルのバージョンが違います"); }

std::optional<Ttalk2e::SettingsKeyValue> Ttalk2e::CheckedSettingsLine(int lineNumber, const std::string& line,
                                                                       int& skippedLines) {
  settings::KeyLine read = settings::ReadKeyLine(line);
  const char8_t* fault = nullptr;
  switch (read.fault) {
    case settings::LineFault::NoKey: fault = u8"行目は番号が読めないので読み飛ばしました。"; break;
    case settings::LineFault::Unreadable: fault = u8"行目は長すぎるか文字でないので読み飛ばしました。"; break;
    case settings::LineFault::None:
      if (!ValueFitsKey(read.key, read.value)) fault = u8"行目は値が数でないので読み飛ばしました。";
      break;
  }
  if (!fault) return SettingsKeyValue{read.key, std::move(read.value)};
  if (++skippedLines <= kSkippedLinesWithNotice)
    PostMessageLog(sj(u8"設定の") + std::to_string(lineNumber) + sj(fault));
  return std::nullopt;
}

void Ttalk2e::ReportSkippedLines(int skippedLines) {
  if (skippedLines <= kSkippedLinesWithNotice) return;
  PostMessageLog(sj(u8"設定の読めない行がほかに") + std::to_string(skippedLines - kSkippedLinesWithNotice) +
                 sj(u8"行あったので読み飛ばしました。"));
}

void Ttalk2e::ApplySettingsKey(int key, const std::string& value) {
  if (key >= 600 && key <= 626) return ApplySettingsCommand(key, value);
  if (IsOneOf(kScreenLayoutKeys, key) && FramelessScreenShown()) return;
  if (ApplyKeyOfItsOwn(key, value)) return;
  if (const SettingsKey* registered = settings::FindSettingsKey(key)) ApplyRegisteredKey(*Owner(), *registered, value);
}

// Before the deferred start the pages are hidden, but no screen is frameless yet.
bool Ttalk2e::FramelessScreenShown() const { return MainWindowShown && !PageControl1->Visible(); }

bool Ttalk2e::ApplyKeyOfItsOwn(int key, const std::string& value) {
  const auto number = [&value] { return *text::ParseInt(value); };
  switch (key) {
    case 6: Edit9->SetText(value); return true;
    case 7: case 8: case 9: ApplyDisplayFontKey(key, value); return true;
    case 10: ApplyDisplayBackground(*ParseColour(value)); return true;
    case 11: ApplyInputLayoutKey(number()); return true;
    case 25: ApplyWordProcessorKey(number()); return true;
    // The windows' text colour is written for the record; the explanation colour (144) sets it.
    case 136: return true;
    case 135: ColorDialog4->SelColor = *ParseColour(value); ApplyPageColour(ColorDialog4->SelColor); return true;
    case 144: ColorDialog4->SelColor = *ParseColour(value); ApplyLabelColour(ColorDialog4->SelColor); return true;
    case 67: SlideMarkerHeight = number(); return true;
    case 68: InputButtonHeight = number(); return true;
    case 166: ApplyPcName(value); return true;
    case 171: ApplyScrollStepAgain(value); return true;
    case 172: Edit6->SetText(value); UpDown1->SetPosition(number()); return true;
    case 173: Edit96->SetText(value); UpDown2->SetPosition(number()); return true;
    case 271: ApplyCoverPictureName(value); return true;
    case 275: Edit_9s_21->SetText(value); UpDown7->SetPosition(number()); return true;
    case 409: case 410: case 411: case 412: case 413: case 414: case 415: case 416:
      ApplyUserColourText(key - 409, value);
      return true;
    case 417: case 418: case 419: case 420: ApplyInlinePictureName(key - 417, value); return true;
    case 422: case 423: case 424: case 425: ApplyInlinePictureName(key - 418, value); return true;
    case 801: ApplyChannel(value); return true;
    case 802: ApplyTeam(value); return true;
    case 834: SavedVersionText = value; return true;
    case 837: ApplySpeakerColour(number()); return true;
    default: return false;
  }
}

// What the full reader does besides setting the key's own components; the
// basic display settings leave the pad and the other windows alone.
void Ttalk2e::FollowUpKey(int key, const std::string& value) {
  const bool yes = value == "true";
  const bool on = value == "on";
  switch (key) {
    case 8:
      for (forms::Image* pad : PadPictures()) pad->Canvas().Pen.Color = RichEdit2->Font().Color;
      return;
    case 10:
      for (forms::Image* pad : PadPictures()) pad->Canvas().Brush.Color = RichEdit2->Color();
      return;
    case 114: case 115: case 116: case 117: case 118: case 119:
      if (OnMonitorPaneFontApplied) OnMonitorPaneFontApplied();
      return;
    case 120:
      if (OnMonitorPaneColourApplied) OnMonitorPaneColourApplied();
      return;
    case 177: if (on) BringWindowToFront("Fkaraoke"); return;
    case 255:
      if (!on) return;
      BringWindowToFront("Fsub_input_9i");
      ResetCursors({this, Panel6});
      return;
    case 428:
      if (!yes) return;
      PageControl1->SetActivePage(TabSheet1);
      // As the slide button opens it: the first opening walks its tabs.
      if (auto* walk = dynamic_cast<forms::Timer*>(settings::NamedComponent(*Owner(), "F_slide_mae_9s", "Timer1")))
        walk->SetInterval(300);
      return;
    case 457: return Edit_9s_46->SetText(value);
    case 458: return Edit_9s_45->SetText(value);
    case 459: return Edit_9s_48->SetText(value);
    case 460: return Edit_9s_47->SetText(value);
    case 467: if (yes) ShowPadOverTheDisplay(); return;
    case 514: return FillTelopSurface();
    case 757:
    case 758:
      if (OnSlotColoursApplied) OnSlotColoursApplied();
      return;
    case 931:
    case 934:
    case 935:
      if (OnFkeyMemoFontApplied) OnFkeyMemoFontApplied();
      return;
    // === Start-up files of the template pre-roll (settings_reader.cpp) ===
    // A partner's block never replaces the rolls with this PC's start-up files.
    case 944: case 947: case 956: case 957: case 958: case 961: case 971: case 995:
      if (OnPrerollFileKeyApplied && !ApplyingPartnerSettings) OnPrerollFileKeyApplied(key, yes);
      return;
    default: return;
  }
}

void Ttalk2e::BringWindowToFront(const char* window) {
  if (auto* form = dynamic_cast<forms::Form*>(Owner()->FindComponent(window))) form->BringToFront();
}

std::vector<forms::Image*> Ttalk2e::PadPictures() {
  std::vector<forms::Image*> pictures;
  for (const char* name : {"Image1", "Image2"})
    if (auto* picture = dynamic_cast<forms::Image*>(settings::NamedComponent(*Owner(), "Fpad_input", name)))
      pictures.push_back(picture);
  return pictures;
}

// The pad's stage picture takes the size of the display and starts blank.
void Ttalk2e::ShowPadOverTheDisplay() {
  BringWindowToFront("Fpad_input");
  if (auto* stage = dynamic_cast<forms::Image*>(settings::NamedComponent(*Owner(), "Fpad_input", "Image1"))) {
    stage->SetWidth(Image1->Width());
    stage->SetHeight(Image1->Height());
    stage->Picture().SetSize(Image1->Width(), Image1->Height());
  }
  if (OnClearPadImages) OnClearPadImages();
}

// The telop's surface takes its brush colour over the telop window's client area.
void Ttalk2e::FillTelopSurface() {
  auto* window = dynamic_cast<forms::Form*>(Owner()->FindComponent("Foshirase_9i"));
  auto* surface = window ? dynamic_cast<forms::Image*>(window->FindComponent("Image2")) : nullptr;
  if (!surface) return;
  gfx::Canvas& canvas = surface->Canvas();
  canvas.Pen.Color = canvas.Brush.Color;
  canvas.Brush.Style = gfx::BrushStyle::Solid;
  canvas.FillRect({0, 0, window->ClientWidth(), window->ClientHeight()});
  surface->Invalidate();
}

void Ttalk2e::ApplyDisplayFontKey(int key, const std::string& value) {
  gfx::Font font = RichEdit2->Font();
  if (key == 7) font.Name = value;
  if (key == 8) font.Color = *ParseColour(value);
  if (key == 9) font.Size = *text::ParseInt(value);
  RichEdit2->SetFont(font);
  for (forms::Image* surface : DisplaySurfaces()) surface->Canvas().Font = font;
  FontDialog1->Font = font;
  if (key == 8) ColorDialog7->SelColor = font.Color;
  if (key == 9) TopFontSize = EndFontSize = font.Size;
}

void Ttalk2e::ApplyDisplayBackground(gfx::Color colour) {
  RichEdit2->SetColor(colour);
  for (forms::Image* surface : DisplaySurfaces()) FillWithDisplayColour(*surface);
  ColorDialog1->SelColor = colour;
}

void Ttalk2e::ApplyInputLayoutKey(int layout) {
  InputLayout = layout;
  if (layout != 0) {
    Edit77->Hide();
    Panel1->Show();
    RichEdit27->SetVisible(layout != 1);
    (layout == 1 ? RadioButton5 : RadioButton4)->SetChecked(true);
  } else {
    ShowKeyField("case 11");
    RichEdit2->SetTabStop(false);
    Panel1->Hide();
    RadioButton13->SetChecked(true);
  }
  Memo3->SetWidth(Panel6->Width());
  Memo3->SetHeight(Panel6->Height());
}

void Ttalk2e::ApplyWordProcessorKey(int screen) {
  WordProcessorStage = screen;
  Button14->SetVisible(screen == 1);
  if (screen != 0) {
    RichEdit2->SetBounds(Panel6->Left(), Panel6->Top(), Panel6->Width(), Panel6->Height());
  } else {
    PlaceOffScreen(*RichEdit2);
    RichEdit2->SetWidth(Panel6->Width());
    RichEdit2->SetHeight(Panel6->Height());
  }
  RichEdit2->SetTabStop(screen != 0);
}

void Ttalk2e::ApplyPcName(const std::string& name) {
  if (name != Edit30->Text()) {
    PostMessageLog(sj(u8"このパソコンの「名前」が変わりました。\n新しい名前を他のパソコンに表示するために\n"
                      u8"「パートナー」ページで次の操作をしてください。\n\n１）「お休み」ボタンを押す\n"
                      u8"２）「メンバーを捜す」ボタンを押す。"));
    PageControl1->SetActivePage(partner);
  }
  Edit30->SetText(name);
}

void Ttalk2e::ApplyScrollStepAgain(const std::string& value) {
  Edit9->SetText(value);
  if (Edit9->Text() != Edit12->Text()) return;
  Scroll.ScrollStep = Scroll.LinePitch = *text::ParseInt(value);
  Scroll.TicksPerLine = 1;
}

void Ttalk2e::ApplyCoverPictureName(const std::string& name) {
  if (name == sj(u8"読み込み無し")) return Label265->SetCaption(name);
  if (const std::optional<std::string> path = NamedProgramFile(name)) LoadCoverPicture(*path, name);
}

void Ttalk2e::ApplyInlinePictureName(int index, const std::string& name) {
  if (name.empty()) return;
  if (!settings::IsPlainFileName(name)) return RefuseSettingsFileName(name);
  if (!text::FileExists(ProgramFolder + name)) return;
  Label_9s_i[index]->SetCaption(name);
  LoadInlinePicture(index);
}

void Ttalk2e::ApplyChannel(const std::string& value) {
  const std::optional<int> channel = text::ParseInt(value);
  if (!channel || ((*channel < 0 || *channel > 11) && value != "12")) {
    PostMessageLog(sj(u8"チャンネルの指定「") + value + sj(u8"」は使えないので、チャンネルはそのままです。"));
    return;
  }
  if (SpeechBridgeStarted && SpeechBridgeStarted())
    PostMessageLog(sj(u8"Julius2Hanasoを起動後はチャンネルを変えられません。今CH:") +
                   std::to_string(ComboBox2->ItemIndex() + 1) + sj(u8"　指示CH:") + std::to_string(*channel + 1));
  const std::string selected = ComboBox2->Text();
  ComboBox2->SetItemIndex(value == "12" ? 0 : *channel);
  if (ComboBox2->Text() == selected && OnChannelChosen) OnChannelChosen();
}

void Ttalk2e::ApplyTeam(const std::string& value) {
  if (value.empty()) return;
  const std::optional<int> team = text::ParseInt(value);
  if (!team || *team < 1) {
    PostMessageLog(sj(u8"班の指定「") + value + sj(u8"」は使えないので、班はそのままです。"));
    return;
  }
  SelectTeamControl(*team);
}

// The team's control is selected as a user would, which moves this PC into
// the team; a number beyond the list selects team A, and the team whose
// control is already selected only sets the number.
void Ttalk2e::SelectTeamControl(int team) {
  forms::RadioButton* const lettered[] = {RadioButton6, RadioButton7, RadioButton8,
                                          RadioButton9, RadioButton10, RadioButton11};
  constexpr int kFirstListed = 7, kLastListed = 26;
  TeamNumber = team;
  if (team < kFirstListed) {
    lettered[team - 1]->SetChecked(true);
  } else if (team > kLastListed) {
    RadioButton6->SetChecked(true);
  } else {
    ComboBox1->SetItemIndex(team - kFirstListed);
    RadioButton12->SetChecked(true);
  }
}

void Ttalk2e::ApplySpeakerColour(int position) {
  UpDown8->SetPosition(position);
  const int shown = UpDown8->Position();
  Edit25->SetText(shown < 1 || shown > 9 ? std::string() : "`" + std::to_string(shown - 1));
}

void Ttalk2e::RefuseSettingsFileName(const std::string& name) {
  PostMessageLog(sj(u8"ファイル名「") + name + sj(u8"」はプログラムのフォルダの外を指すので使えません。"));
}
