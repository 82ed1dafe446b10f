// "初期値に戻す": every window back to the program's built-in defaults in one
// pass. Keyed settings take the reset value of their registry row through
// the reader's own path; the rest comes from the tables below. Controls are
// found by name, so a window that lacks one simply keeps nothing of it.
#include <optional>
#include <string>

#include "main_window/talk2e.h"
#include "platform/forms/forms.h"
#include "platform/forms/layout.h"
#include "platform/text/cp932.h"
#include "settings/lowered_flag.h"
#include "settings/settings_fields.h"
#include "settings/settings_keys.h"

namespace {

constexpr gfx::Color kWindowTextColour = static_cast<gfx::Color>(0x80000008);
constexpr gfx::Color kGreen = 32768;
constexpr gfx::Color kOlive = 32896;
constexpr gfx::Color kSilver = 12632256;
constexpr int kMonitorLineMargin = 50;

// Windows the reset hides, in the order of its blocks.
constexpr const char* kHiddenWindows[] = {
    "Fwa_stop_moni", "Fmoni8_9i",     "Frenraku_9i", "Ffkey_memo_9i", "Fkaraoke",       "Ftemp_mae_9i",
    "Fsub_input_9i", "Foshirase_9i",  "F_slide_mae_9s", "Fsub_disp",   "Fpad_input",     "Flog_viewer1",
    "Fgenkou_mae",   "Fip_list",      "Fkakunin",    "F_slide_mae",   "Fshusei_moni",   "Ftemp_moni_9i",
    "F_DLL_main",    "F_teisei"};

struct CheckReset {
  const char* window;
  const char* control;
  bool checked;
};

// Boxes and buttons without a key. The internet window's connection modes
// come last of all, on their own.
constexpr CheckReset kChecks[] = {
    {"talk2e", "CheckBox85", false},        {"talk2e", "CheckBox_9s_38", false},
    {"talk2e", "CheckBox_9s_39", false},    {"talk2e", "CheckBox_9s_40", false},
    {"talk2e", "CheckBox_9s_29", false},    {"talk2e", "CheckBox74", false},
    {"Fsub_input_9i", "CheckBox1", false},  {"Frenraku_9i", "CheckBox8", false},
    {"Frenraku_9i", "CheckBox2", false},    {"Fkaraoke", "CheckBox1", false},
    {"Fkaraoke", "CheckBox7", false},       {"Ftemp_mae_9i", "CheckBox4", true},
    {"Ftemp_mae_9i", "CheckBox5", true},    {"Ftemp_mae_9i", "CheckBox6", false},
    {"Ftemp_mae_9i", "CheckBox7", false},   {"Ftemp_mae_9i", "CheckBox8", false},
    {"Ftemp_mae_9i", "CheckBox13", false},  {"Ftemp_mae_9i", "CheckBox12", false},
    {"Ftemp_mae_9i", "RadioButton1", true}, {"Fpad_input", "CheckBox3", false},
    {"Foshirase_9i", "CheckBox6", false},   {"Fip_list", "CheckBox48", false},
    {"Fip_list", "CheckBox41", false},      {"F_slide_mae", "RadioButton1", true},
};

constexpr CheckReset kConnectionModes[] = {
    {"Fip_list", "CheckBox6", false}, {"Fip_list", "CheckBox40", false},
    {"Fip_list", "CheckBox42", false}, {"Fip_list", "CheckBox43", false}};

// Text boxes that share one font, and their background where it is reset.
struct FontReset {
  const char* window;
  const char* control;
  int size;
  gfx::Color colour;
  std::optional<gfx::Color> background;
  bool clearStyle;
};

constexpr FontReset kFonts[] = {
    {"talk2e", "RichEdit11", 11, kWindowTextColour, gfx::kWindowColour, false},
    {"Fsub_input_9i", "RichEdit1", 11, kWindowTextColour, gfx::kWindowColour, false},
    {"Fsub_input_9i", "RichEdit2", 11, kWindowTextColour, gfx::kWindowColour, false},
    {"Fsub_input_9i", "Memo1", 11, kWindowTextColour, gfx::kWindowColour, false},
    {"Frenraku_9i", "RichEdit2", 12, gfx::kBlack, gfx::kWindowColour, true},
    {"Ftemp_mae_9i", "RichEdit2", 9, kWindowTextColour, gfx::kWindowColour, false},
    {"Ftemp_mae_9i", "RichEdit3", 9, kWindowTextColour, gfx::kWindowColour, false},
    {"Fgenkou_mae", "Memo1", 9, gfx::kBlack, gfx::kWhite, false},
    {"Fgenkou_mae", "Memo2", 9, gfx::kBlack, gfx::kWhite, false},
    {"Fgenkou_mae", "Memo3", 9, gfx::kBlack, gfx::kWhite, false},
    {"Fgenkou_mae", "Memo4", 9, gfx::kBlack, gfx::kWhite, false},
    {"Fgenkou_mae", "Memo5", 9, gfx::kBlack, gfx::kWhite, false},
    {"Fgenkou_mae", "Memo6", 9, gfx::kBlack, gfx::kWhite, false},
    {"Fgenkou_mae", "RichEdit9", 9, gfx::kBlack, gfx::kWhite, false},
    {"Fgenkou_mae", "RichEdit12", 9, gfx::kBlack, gfx::kWhite, false},
    {"Fgenkou_mae", "RichEdit15", 9, gfx::kBlack, gfx::kWhite, false},
    {"F_slide_mae", "RichEdit3", 9, gfx::kBlack, std::nullopt, true},
    {"F_slide_mae", "RichEdit4", 9, gfx::kBlack, std::nullopt, true},
    {"F_slide_mae", "RichEdit7", 9, gfx::kBlack, std::nullopt, true},
    {"Fkakunin", "RichEdit2", 9, kWindowTextColour, gfx::kWindowColour, false},
    {"Fkakunin", "RichEdit3", 9, kWindowTextColour, gfx::kWindowColour, false},
    {"Fkakunin", "RichEdit4", 9, kWindowTextColour, gfx::kWindowColour, false},
    {"Fkakunin", "RichEdit5", 9, kWindowTextColour, gfx::kWindowColour, false},
    {"Fkakunin", "RichEdit6", 9, kWindowTextColour, gfx::kWindowColour, false},
    {"Ftemp_moni_9i", "RichEdit1", 9, kWindowTextColour, std::nullopt, true},
    {"Ftemp_moni_9i", "RichEdit2", 9, kWindowTextColour, gfx::kWindowColour, true},
    {"Ftemp_moni_9i", "RichEdit3", 9, kWindowTextColour, gfx::kWindowColour, true},
};

// Colours of their own: splitters, colour dialogs and the three-slot
// sender's slots (slot A active, B and C inactive).
struct ColourReset {
  const char* window;
  const char* control;
  gfx::Color colour;
};

constexpr ColourReset kColours[] = {
    {"talk2e", "Splitter1", kGreen},         {"talk2e", "Splitter2", kOlive},
    {"talk2e", "ColorDialog1", gfx::kWhite}, {"Fsub_input_9i", "Splitter1", kGreen},
    {"Fsub_input_9i", "Splitter2", kOlive},  {"F_slide_mae", "ColorDialog1", gfx::kWhite},
    {"F_slide_mae", "ColorDialog2", kSilver}, {"F_slide_mae", "RichEdit3", gfx::kWhite},
    {"F_slide_mae", "RichEdit4", kSilver},   {"F_slide_mae", "RichEdit7", kSilver},
};

// Up-downs whose reset leaves the edit beside them as it is.
struct PositionReset {
  const char* window;
  const char* control;
  int position;
};

constexpr PositionReset kPositions[] = {
    {"talk2e", "UpDown10", 2},      {"Foshirase_9i", "UpDown3", 0}, {"Foshirase_9i", "UpDown1", 50},
    {"Foshirase_9i", "UpDown2", 3}, {"Frenraku_9i", "UpDown1", 5},  {"Ftemp_mae_9i", "UpDown1", 100},
};

struct TextReset {
  const char* window;
  const char* control;
  const char8_t* text;
};

constexpr TextReset kTexts[] = {
    {"talk2e", "Edit_9s_45", u8"640"}, {"talk2e", "Edit_9s_46", u8"480"}, {"talk2e", "Edit_9s_47", u8"100"},
    {"talk2e", "Edit_9s_48", u8"100"}, {"talk2e", "Edit25", u8""},        {"Fip_list", "Edit1", u8""},
};

// The eight user colours of the display.
constexpr gfx::Color kUserColours[] = {255, 16711680, 65535, 16777215, 32768, 4227327, 16776960, 16711935};

}  // namespace

void Ttalk2e::Button67Click(forms::Component*) { ResetToDefaults(); }

void Ttalk2e::ResetToDefaults() {
  Label67->SetCaption(sj(u8"初期値に戻した"));
  PostMessageLog(sj(u8"★「初期値に戻す」ボタン押した。"));
  {
    const settings::LoweredFlag quiet(StartupComplete);
    // The zoomed frameless screen keeps the display's boxes at the size it
    // gave them, whatever the keys below do to them.
    const bool zoomed = CheckBox124->Checked();
    const std::pair<int, int> displaySize{RichEdit2->Width(), RichEdit2->Height()};
    const std::pair<int, int> heldSize{Memo3->Width(), Memo3->Height()};
    for (const settings::SettingsKey& key : settings::SettingsKeys())
      if (key.resetKind == settings::ResetKind::Value) ApplySettingsKey(key.number, sj(key.reset));
    // At its reset size before its display is reset and the other windows are placed after it.
    FitMainWindow();
    if (OnFkeyMemoFontApplied) OnFkeyMemoFontApplied();
    if (OnMonitorPaneFontApplied) OnMonitorPaneFontApplied();
    if (OnMonitorPaneColourApplied) OnMonitorPaneColourApplied();
    ResetDisplayFrame();
    // Unticking relays the display out; the zoomed sizes are put back after it.
    CheckBox124->SetChecked(false);
    if (zoomed) {
      RichEdit2->SetWidth(displaySize.first);
      RichEdit2->SetHeight(displaySize.second);
      Memo3->SetWidth(heldSize.first);
      Memo3->SetHeight(heldSize.second);
    }
    ResetUnkeyedValues();
    PlaceWindowsAfterTheMainWindow();
    for (const char* window : kHiddenWindows)
      if (auto* form = dynamic_cast<forms::Form*>(settings::NamedComponent(*Owner(), window, ""))) form->Hide();
    FitPlacedWindows();
    ApplyChannel("0");
    ApplyTeam("1");
    for (const CheckReset& check : kConnectionModes)
      if (forms::Component* box = settings::NamedComponent(*Owner(), check.window, check.control))
        settings::SetSwitchOf(*box, settings::Field::Checked, check.checked);
  }
  RenderDisplay();
  RenderSecondDisplay();
}

void Ttalk2e::ResetDisplayFrame() {
  PlaceOffScreen(*RichEdit2);
  for (forms::Control* box : std::initializer_list<forms::Control*>{RichEdit2, Memo3}) {
    box->SetWidth(Panel6->Width());
    box->SetHeight(Panel6->Height());
  }
  RichEdit1->SetWidth(Panel6->Width());
  RichEdit27->SetWidth(Panel6->Width() - kMonitorLineMargin);
  for (forms::Image* surface : DisplaySurfaces()) FillWithDisplayColour(*surface);
  // The dialog and the drawing surfaces start from the system's text colour,
  // whatever the display's own font colour; the second surface keeps its face.
  for (gfx::Font* font : {&FontDialog1->Font, &Image1->Canvas().Font, &Image2->Canvas().Font}) {
    if (font != &Image2->Canvas().Font) font->Name = sj(u8"ＭＳ Ｐゴシック");
    font->Size = 36;
    font->Color = kWindowTextColour;
    font->Style = gfx::fsNone;
  }
}

void Ttalk2e::ResetUnkeyedValues() {
  forms::Component& windows = *Owner();
  for (const CheckReset& check : kChecks)
    if (forms::Component* box = settings::NamedComponent(windows, check.window, check.control))
      settings::SetSwitchOf(*box, settings::Field::Checked, check.checked);
  for (const FontReset& reset : kFonts) {
    forms::Component* box = settings::NamedComponent(windows, reset.window, reset.control);
    if (!box) continue;
    gfx::Font font = settings::FontOf(*box);
    font.Name = sj(u8"ＭＳ Ｐゴシック");
    font.Size = reset.size;
    font.Color = reset.colour;
    if (reset.clearStyle) font.Style = gfx::fsNone;
    settings::SetFontOf(*box, font);
    if (reset.background) settings::SetColourOf(*box, *reset.background);
  }
  for (const ColourReset& reset : kColours)
    if (forms::Component* target = settings::NamedComponent(windows, reset.window, reset.control))
      settings::SetColourOf(*target, reset.colour);
  for (const PositionReset& reset : kPositions)
    if (auto* upDown = dynamic_cast<forms::UpDown*>(settings::NamedComponent(windows, reset.window, reset.control)))
      upDown->SetPosition(reset.position);
  for (const TextReset& reset : kTexts)
    if (forms::Component* box = settings::NamedComponent(windows, reset.window, reset.control))
      settings::SetTextOf(*box, sj(reset.text));
  ResetMainWindowControls();
  ResetUserColourLabels();
  if (OnClearPadImages) OnClearPadImages();
  FillTelopSurface();
  ResetSearchAddressList();
  ReplaceFirstInputLine();
}

void Ttalk2e::ResetMainWindowControls() {
  Panel1->Show();
  RichEdit27->Show();
  Button14->Hide();
  Button12->SetCaption(sj(u8"ワ"));
  RichEdit2->SetTabStop(false);
  Edit77->SetTabStop(false);
  RichEdit1->SetTabStop(true);
  RichEdit11->SetHeight(23);
  CheckBox21->Show();
  if (auto* teams = dynamic_cast<forms::ComboBox*>(FindComponent("ComboBox1"))) teams->SetItemIndex(0);
  if (auto* cover = dynamic_cast<forms::Image*>(FindComponent("Image7"))) FillWithDisplayColour(*cover);
  if (auto* subInput = settings::NamedComponent(*Owner(), "Fsub_input_9i", "Memo1"))
    dynamic_cast<forms::Control&>(*subInput).SetTabStop(false);
}

void Ttalk2e::ResetUserColourLabels() {
  for (size_t k = 0; k < Label_9s_c.size(); ++k) Label_9s_c[k]->SetFontColor(kUserColours[k]);
  // The log viewer's first three colour buttons show the first three colours.
  const char* viewerButtons[] = {"RadioButton4", "RadioButton5", "RadioButton6"};
  for (size_t k = 0; k < 3; ++k) {
    forms::Component* button = settings::NamedComponent(*Owner(), "Flog_viewer1", viewerButtons[k]);
    if (auto* control = dynamic_cast<forms::Control*>(button)) control->SetFontColor(kUserColours[k]);
  }
  ClearInlinePictures();
}

void Ttalk2e::ResetSearchAddressList() {
  UntickSearchAddressRows();
  constexpr const char* kRowEdits[] = {"Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",  "Edit8", "Edit12",
                                       "Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19", "Edit20"};
  for (const char* name : kRowEdits)
    if (forms::Component* edit = settings::NamedComponent(*Owner(), "Fip_list", name)) settings::SetTextOf(*edit, "");
}

void Ttalk2e::ReplaceFirstInputLine() {
  std::vector<std::string> lines = RichEdit1->Lines().Lines();
  const std::string first =
      sj(u8"入力部　（Enter：表示に流す　Ctrl+Enter：入力部内で改行　ESC：消去　Ctrl+Z：消去取消）");
  if (lines.empty())
    lines.push_back(first);
  else
    lines[0] = first;
  RichEdit1->Lines().Assign(lines);
}

// The keys whose reset values are worked out from the main window's reset place.
void Ttalk2e::PlaceWindowsAfterTheMainWindow() {
  const int top = Top(), left = Left();
  // Half the height the reset gives the main window, whatever its content grew it to.
  const int messageSide = forms::Layout::GivenHeight(*this) / 2;
  const std::pair<int, int> places[] = {
      {162, top + 80},   {163, left + 25},   {178, top + Panel6->Height()}, {179, left + Panel6->Width() / 4},
      {429, top},        {430, left},        {748, top},                    {749, left},
      {830, messageSide}, {831, messageSide}, {833, forms::Screen().Width - messageSide}};
  for (const auto& [key, value] : places) ApplySettingsKey(key, std::to_string(value));
}
