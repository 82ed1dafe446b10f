// Controls of the external tools window for this topic.
#include "external/dll_main.h"

#include "main_window/talk2e.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

// Builds the feed options, the two manual send buttons and the send buffer, then hooks the feeds
// to display changes. TabSheet1, GroupBox26 and talk2e must exist before it runs.
void TF_DLL_main::CreateRelayFeedControls() {
  GroupBox27 = forms::Group(*this, "GroupBox27", TabSheet1, u8"ブラウザ・Zoom表示");
  CheckBox25 = forms::Box(*this, "CheckBox25", GroupBox27, u8"ブラウザー表示用の送信をする(1台のみ)");
  CheckBox25->OnClick = forms::Handler(this, &TF_DLL_main::CheckBox25Click);
  CheckBox28 = forms::Box(*this, "CheckBox28", GroupBox27, u8"Zoomクローズドキャプションに字幕を送信する。");
  CheckBox28->OnClick = forms::Handler(this, &TF_DLL_main::CheckBox28Click);
  CheckBox26 = forms::Box(*this, "CheckBox26", GroupBox26, u8"色をhtml、ルビはカッコ");
  Button51 = forms::Place(Make<forms::Button>("Button51"), GroupBox26, u8"表示部を6755で送信");
  Button51->OnClick = forms::Handler(this, &TF_DLL_main::Button51Click);
  Button53 = forms::Place(Make<forms::Button>("Button53"), GroupBox26, u8"表示部を6757でZoom用に送信");
  Button53->OnClick = forms::Handler(this, &TF_DLL_main::Button53Click);
  RichEdit3 = forms::Place(Make<forms::RichEdit>("RichEdit3"), GroupBox26);
  RichEdit3->SetWordWrap(false);
  // Placeholder lines; the first send of either feed clears them.
  RichEdit3->Lines().Add(sj(u8"表示部の固定桁での折り返しなし表示"));
  RichEdit3->Lines().Add(sj(u8"送信用のバッファ"));
  talk2e->OnDisplayChangedForRelayFeeds = [this] {
    // Followed even while the relay is closed, so that a start no longer on text is reset at once
    // and not carried into the next session.
    FollowDisplayWithFeedStart();
    if (RelayOpen()) SendDisplayFeeds();
  };
}
