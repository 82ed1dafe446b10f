// The eight user colours of the markup, and the page and explanation-text
// colours of the windows.
#include <array>
#include <string>
#include <typeinfo>
#include <vector>

#include "correction/kakunin.h"
#include "correction/shusei_moni.h"
#include "correction/teisei.h"
#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "input/fkey_memo_9i.h"
#include "input/sub_input_9i.h"
#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "main_window/wa_stop_moni.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "preroll/genkou_mae.h"
#include "preroll/temp_mae_9i.h"
#include "preroll/temp_moni_9i.h"
#include "settings/settei_soushin.h"
#include "side_channels/karaoke.h"
#include "side_channels/moni8_9i.h"
#include "side_channels/oshirase_9i.h"
#include "side_channels/pad_input.h"
#include "side_channels/renraku_9i.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_mae.h"
#include "slide_player/slide_mae_9s.h"
#include "web_and_logs/log_viewer1.h"

namespace {

constexpr gfx::Color kUserColourDefaults[8] = {255, 16711680, 65535, 16777215, 32768, 4227327, 16776960, 16711935};

// The windows that follow the page and explanation-text colours.
std::vector<forms::Form*> ColouredWindows() {
  return {talk2e,         Fmoni8_9i,      F_slide_mae_9s, Ffkey_memo_9i, Frenraku_9i,  Fwa_stop_moni,
          Fsub_input_9i,  Foshirase_9i,   Fkaraoke,       Fip_list,      Fkakunin,     F_slide_mae,
          Fshusei_moni,   F_teisei,       Fpad_input,     Fsettei_soushin, Fgenkou_mae, Ftabletennis2,
          Ftabletennis1,  F_slide_editer, Flog_viewer1,   F_msg_box,     Ftemp_mae_9i, Ftemp_moni_9i};
}

// Labels that keep their warning colour whatever explanation colour is chosen.
struct FixedLabels {
  forms::Form* window;
  std::vector<const char*> red, maroon;
};

std::vector<FixedLabels> FixedColourLabels() {
  return {
      {talk2e,
       {"Label18", "Label47", "Label38", "Label50", "Label51", "Label5", "Label100", "Label122", "Label101", "Label45"},
       {"Label67", "Label68"}},
      {F_slide_mae_9s,
       {"Label2", "Label3", "Label21", "Label15", "Label53", "Label54", "Label91"},
       {"Label1", "Label19", "Label44", "Label70"}},
      {Fsettei_soushin,
       {"Label5",  "Label25", "Label37", "Label38", "Label102", "Label31", "Label48", "Label49",
        "Label50", "Label103", "Label111", "Label14", "Label97", "Label101", "Label88", "Label66",
        "Label89", "Label83", "Label85", "Label86", "Label87", "Label91", "Label92", "Label105"},
       {}},
      {Fkaraoke, {"Label9", "Label16"}, {"Label6"}},
      {Foshirase_9i, {"Label9", "Label4"}, {}},
      {Fsub_input_9i, {"Label2"}, {}},
      {F_teisei, {"Label2"}, {}},
  };
}

void SetNamedFontColour(forms::Form& window, const char* name, gfx::Color colour) {
  if (auto* control = dynamic_cast<forms::Control*>(window.FindComponent(name)))
    Ttalk2e::SetFontColour(*control, colour);
}

bool IsPlainLabel(const forms::Component& component) { return typeid(component) == typeid(forms::Label); }

}  // namespace

gfx::Color Ttalk2e::DefaultUserColour(int index) { return kUserColourDefaults[index]; }

void Ttalk2e::SetFontColour(forms::Control& control, gfx::Color colour) {
  control.SetFontColor(colour);
}

// The label shows its colour as a number in that colour; the renderer uses
// the value kept here, so a caption is parsed once, when it is written.
void Ttalk2e::SetUserColour(int index, gfx::Color colour) {
  UserColours[index] = colour;
  Label_9s_c[index]->SetCaption(std::to_string(colour));
  SetFontColour(*Label_9s_c[index], colour);
  // The log viewer does not exist yet while the main window starts; it takes its markers' colours itself.
  if (index >= 3 || !Flog_viewer1) return;
  const std::array<forms::RadioButton*, 3> markers = {Flog_viewer1->RadioButton4, Flog_viewer1->RadioButton5,
                                                      Flog_viewer1->RadioButton6};
  SetFontColour(*markers[index], colour);
}

void Ttalk2e::ApplyUserColourText(int index, const std::string& text) {
  if (const auto colour = text::ParseInt(text)) {
    SetUserColour(index, *colour);
    return;
  }
  PostMessageLog(sj(u8"文字色") + std::to_string(index + 1) + sj(u8"の「") + QuotedText(text) +
                 sj(u8"」は色の数値ではないので、前の色（") + std::to_string(UserColours[index]) +
                 sj(u8"）のままです。"));
}

void Ttalk2e::UserColourButtonClick(forms::Component* Sender) {
  for (size_t k = 0; k < UserColourButton.size(); ++k) {
    if (UserColourButton[k] != Sender) continue;
    if (ColorDialog3->Execute()) SetUserColour(static_cast<int>(k), ColorDialog3->SelColor);
    return;
  }
}

void Ttalk2e::Button_9s_65Click(forms::Component*) {
  for (int k = 0; k < 8; ++k) SetUserColour(k, FontDialog1->Font.Color);
}

int Ttalk2e::ApplyPageColour(gfx::Color colour) {
  if (colour == Color()) return 1;
  for (forms::Form* window : ColouredWindows())
    if (window) window->SetColor(colour);
  return 0;
}

int Ttalk2e::ApplyLabelColour(gfx::Color colour) {
  if (colour == Label34->Font().Color) return 1;
  for (forms::Form* window : ColouredWindows()) {
    if (!window) continue;
    SetFontColour(*window, colour);
    for (const auto& component : window->Components())
      if (IsPlainLabel(*component)) SetFontColour(static_cast<forms::Label&>(*component), colour);
  }
  for (const FixedLabels& fixed : FixedColourLabels()) {
    if (!fixed.window) continue;
    for (const char* name : fixed.red) SetNamedFontColour(*fixed.window, name, gfx::kRed);
    for (const char* name : fixed.maroon) SetNamedFontColour(*fixed.window, name, gfx::kMaroon);
  }
  for (int k = 0; k < 8; ++k) SetUserColour(k, UserColours[k]);
  return 0;
}

void Ttalk2e::Button_9s_69Click(forms::Component*) {
  if (!ColorDialog4->Execute()) return;
  ApplyPageColour(ColorDialog4->SelColor);
  Hide();
  Show();
}

void Ttalk2e::Button_9s_70Click(forms::Component*) {
  if (ColorDialog4->Execute()) ApplyLabelColour(ColorDialog4->SelColor);
}
