// The speech-to-text library: its start, its roll-1 option in both
// directions and the recognised texts it delivers.
#include <string>

#include "external/dll_main.h"
#include "external/plugin_api.h"
#include "external/plugin_callbacks.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace {

const std::string& ShowS2tFirst() { return sj(u8"s2t dllを表示してください。"); }

}  // namespace

void TF_DLL_main::Button10Click(forms::Component*) {
  OpenPluginWindow(Plugin::kS2t, [](void* setFuncMainApp) {
    // The order counts: the control callback goes first, the text callback second. Swapped,
    // recognised texts would be compared with the control words and control words would be
    // delivered as speech.
    reinterpret_cast<PluginSetCallbacks>(setFuncMainApp)(&PluginCallback<&TF_DLL_main::OnS2tControl>,
                                                         &PluginCallback<&TF_DLL_main::OnS2tText>);
  });
}

void TF_DLL_main::Button11Click(forms::Component*) {
  if (!PluginOpen(Plugin::kS2t)) return forms::ShowMessage(ShowS2tFirst());
  // The first character marks the kind of message: "1" precedes free text, so "abc" goes out as
  // "1abc", while the option messages of CheckBox2Click start with "0".
  CallOpenPlugin(Plugin::kS2t, "dll_s2t_sndmsg", "1" + Edit5->Text(), true);
}

void TF_DLL_main::CheckBox2Click(forms::Component*) {
  if (PluginOpen(Plugin::kS2t))
    return CallOpenPlugin(Plugin::kS2t, "dll_s2t_sndmsg", CheckBox2->Checked() ? sj(u8"0ロール1on") : sj(u8"0ロール1off"),
                          true);
  // Also ends a repeated click event, should the untick below raise one.
  if (!CheckBox2->Checked()) return;
  talk2e->ShowOptionMessage(ShowS2tFirst());
  CheckBox2->SetChecked(false);
}

void TF_DLL_main::OnS2tControl(const std::string& text) {
  if (text == sj(u8"s2tクローズ")) {
    Slot(Plugin::kS2t).Open = false;
    Memo1->Lines().Add(sj(u8"★dllウィンドを閉じました。"));
  } else if (text == sj(u8"ロール1on")) {
    CheckBox2->SetChecked(true);
  } else if (text == sj(u8"ロール1off")) {
    CheckBox2->SetChecked(false);
  }
}

void TF_DLL_main::OnS2tText(const std::string& text) {
  Memo1->Lines().Add(text);
  // The box is read anew for each text, so a change applies from the next one on. If the chosen
  // function is not set, the text stays in Memo1 only.
  const auto& destination = CheckBox2->Checked() ? AddToRoll1Intake : CommitRecognisedText;
  if (destination) destination(text);
}
