// The callbacks the plug-in libraries call, fed arbitrary texts: the control
// and text callbacks of the two caption bridges and the speech-to-text
// library, the voice-call plug-in's log, commit, show, command and hint, and
// the web server plug-in's requests. Each goes through the callback the
// library is handed, so the text is bounded as a library's would be.
//
// Besides running without a crash, the program keeps these:
// - an open flag is cleared only by its library's exact close text, and the
//   voice-call plug-in's never by a callback;
// - the roll-1 box of the speech-to-text library changes only with its two
//   roll texts;
// - the web server plug-in's request field holds only one of its three
//   requests;
// - the message list, the speech-to-text memo and the message log stay
//   within their line limits.
//
// Input: one byte of options (bit 0 the roll-1 box ticked, bit 1 the address
// option of the bridges), then records of one byte (its value modulo 12
// chooses the callback) and a piece (two bytes of length, then the bytes).
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "external/dll_main.h"
#include "external/plugin_callbacks.h"
#include "internet/ip_list.h"
#include "main_window/message_log.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

using Handler = void (TF_DLL_main::*)(const std::string&);

struct Callback {
  Handler handler;
  Plugin library;
  const char8_t* closeText;  // null: the callback closes nothing
};

const std::array<Callback, 13> kCallbacks = {{
    {&TF_DLL_main::OnTtcControl, Plugin::kTtc, u8"ttcクローズ"},
    {&TF_DLL_main::OnTtcText, Plugin::kTtc, nullptr},
    {&TF_DLL_main::OnColControl, Plugin::kCol, u8"colクローズ"},
    {&TF_DLL_main::OnColText, Plugin::kCol, nullptr},
    {&TF_DLL_main::OnS2tControl, Plugin::kS2t, u8"s2tクローズ"},
    {&TF_DLL_main::OnS2tText, Plugin::kS2t, nullptr},
    {&TF_DLL_main::OnQuoskLog, Plugin::kQuosk, nullptr},
    {&TF_DLL_main::OnQuoskCommit, Plugin::kQuosk, nullptr},
    {&TF_DLL_main::OnQuoskShow, Plugin::kQuosk, nullptr},
    {&TF_DLL_main::OnQuoskCommand, Plugin::kQuosk, nullptr},
    {&TF_DLL_main::OnQuoskHint, Plugin::kQuosk, nullptr},
    {&TF_DLL_main::OnHttpCommand, Plugin::kHttp, u8"httpクローズ"},
    {&TF_DLL_main::OnWebcamCommand, Plugin::kWebcam, u8"webcamクローズ"},
}};

constexpr Plugin kFuzzedLibraries[] = {Plugin::kQuosk, Plugin::kHttp, Plugin::kTtc, Plugin::kCol, Plugin::kS2t,
                                       Plugin::kWebcam};

[[noreturn]] void Broken(const char* invariant) {
  std::fprintf(stderr, "plug-in callbacks: %s\n", invariant);
  std::abort();
}

// The libraries count as open; none is loaded, so an export a request needs
// is reported missing.
void SetUp(uint8_t options) {
  for (const Plugin plugin : kFuzzedLibraries) {
    F_DLL_main->FreePlugin(plugin);
    F_DLL_main->Slot(plugin).Open = true;
  }
  F_DLL_main->RichEdit2->Lines().Clear();
  F_DLL_main->Memo1->Lines().Clear();
  F_DLL_main->CheckBox2->SetChecked(options & 1);
  F_DLL_main->CheckBox1->SetChecked(options & 2);
}

// What the text did to the open flags, given the one callback it went to.
void CheckOpenFlags(const Callback& callback, const std::string& text, const std::array<bool, 9>& openBefore) {
  for (const Plugin plugin : kFuzzedLibraries) {
    const bool before = openBefore[static_cast<size_t>(plugin)];
    const bool now = F_DLL_main->PluginOpen(plugin);
    if (now && !before) Broken("a callback opened a library");
    const bool closes = callback.closeText && plugin == callback.library && text == sj(callback.closeText);
    if (before && !now && !closes) Broken("an open flag fell without its close text");
    if (before && now && closes) Broken("a close text left its library open");
  }
}

void CheckRequestField(const std::string& before) {
  const std::string field = F_DLL_main->Edit2->Text();
  if (field == before) return;
  for (const char8_t* request : {u8"httpクローズ", u8"表示設定要求", u8"IPアドレス要求"})
    if (field == sj(request)) return;
  Broken("the request field took another text");
}

void CheckRollBox(const std::string& text, bool before) {
  if (F_DLL_main->CheckBox2->Checked() == before) return;
  if (text != sj(u8"ロール1on") && text != sj(u8"ロール1off")) Broken("the roll-1 box changed without a roll text");
}

// Only a zoom report sets the camera page's zoom field: four fields of at
// most 99 bytes around the own global address.
void CheckZoomField(const std::string& text, const std::string& before) {
  const std::string field = Fip_list->Edit70->Text();
  if (field == before) return;
  if (text.rfind(sj(u8"webcam_rcvズーム位置") + ",", 0) != 0 && text != sj(u8"webcam_rcvズーム位置"))
    Broken("the zoom field changed without a zoom report");
  if (field.size() > 4 * 99 + 4 + Fip_list->Edit1->Text().size()) Broken("the zoom field outgrew its fields");
}

void CheckBounds() {
  if (F_DLL_main->RichEdit2->Lines().Count() > TF_DLL_main::kMaxPluginMessageLines)
    Broken("the message list outgrew its limit");
  if (F_DLL_main->Memo1->Lines().Count() > TF_DLL_main::kMaxPluginMessageLines)
    Broken("the speech-to-text memo outgrew its limit");
  if (F_msg_box->RichEdit1->Lines().Count() > kMaxMessageLogLines) Broken("the message log outgrew its limit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  hanaso_fuzz::FuzzApp fuzz;
  SetUp(input.Byte());
  while (!input.Done()) {
    const Callback& callback = kCallbacks[input.Byte() % kCallbacks.size()];
    const std::string piece = input.Piece();
    std::array<bool, 9> openBefore{};
    for (size_t k = 0; k < openBefore.size(); ++k) openBefore[k] = F_DLL_main->PluginOpen(static_cast<Plugin>(k));
    const std::string fieldBefore = F_DLL_main->Edit2->Text();
    const bool rollBefore = F_DLL_main->CheckBox2->Checked();
    const std::string zoomBefore = Fip_list->Edit70->Text();
    TF_DLL_main::CallOnUiThread(piece.c_str(), callback.handler);
    fuzz.loop.RunPending();
    // The library sees the text up to its first NUL, as a C string ends.
    const std::string text = piece.substr(0, piece.find('\0'));
    CheckOpenFlags(callback, text, openBefore);
    if (callback.handler == &TF_DLL_main::OnHttpCommand) CheckRequestField(fieldBefore);
    else if (F_DLL_main->Edit2->Text() != fieldBefore) Broken("the request field changed without a request");
    if (callback.handler == &TF_DLL_main::OnS2tControl) CheckRollBox(text, rollBefore);
    else if (F_DLL_main->CheckBox2->Checked() != rollBefore) Broken("the roll-1 box changed without its library");
    CheckZoomField(text, zoomBefore);
    CheckBounds();
  }
  return 0;
}
