// Controls of the external tools window for the relay companion: the group
// "Tarvik" on the page "DLL-1".
#include "external/dll_main.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

namespace {

// The relay servers' host; the two servers are its ports 8082 and 8083.
constexpr const char* kRelayServerHost = "tarvik-relay.hanaso.example";

std::string RelayServerAddress(int port) {
  return std::string("https://") + kRelayServerHost + ":" + std::to_string(port) + "/";
}

// A timer that is armed with an interval and stops itself at its first tick.
forms::Timer* OneShot(TF_DLL_main& form, const char* name, void (TF_DLL_main::*handler)(forms::Component*)) {
  forms::Timer* timer = form.Make<forms::Timer>(name);
  // Interval 0 leaves the timer idle, so neither timer ticks until other code sets an interval.
  timer->SetInterval(0);
  timer->OnTimer = forms::Handler(&form, handler);
  return timer;
}

}  // namespace

void TF_DLL_main::CreateRelayControls() {
  // One full-width blank, not an empty text.
  RelayConnectReport = sj(u8"　");
  GroupBox4 = forms::Group(*this, "GroupBox4", TabSheet1, u8"Tarvik");
  Button49 = forms::Place(Make<forms::Button>("Button49"), GroupBox4, u8"Tarvik起動");
  Button49->OnClick = forms::Handler(this, &TF_DLL_main::Button49Click);
  // Read for each packet received: DispatchRelayPacket runs a port's Forward step only while this
  // is ticked, but its Receive and Then steps regardless.
  CheckBox23 = forms::Box(*this, "CheckBox23", GroupBox4, u8"Brg受信(Web→このPC→LAN)");
  CheckBox23->OnClick = forms::Handler(this, &TF_DLL_main::CheckBox23Click);
  CheckBox24 = forms::Box(*this, "CheckBox24", GroupBox4, u8"Brg.送信(LAN→このPC→Web)");
  CheckBox24->OnClick = forms::Handler(this, &TF_DLL_main::CheckBox24Click);
  CheckBox30 = forms::Box(*this, "CheckBox30", GroupBox4, u8"連絡窓はBrg送信から除外");
  CheckBox30->OnClick = forms::Handler(this, &TF_DLL_main::CheckBox30Click);
  // The handler is attached after Box returns, so a state set inside Box cannot bring up the
  // explanation of CheckBox31Click during creation.
  CheckBox31 = forms::Box(*this, "CheckBox31", GroupBox4, u8"このPCの入力部を「Tarvik」の「8人モニタ」に送信", true);
  CheckBox31->OnClick = forms::Handler(this, &TF_DLL_main::CheckBox31Click);
  // Needs no handler, as SendRelayText and OnRelayData read it at each use, for both directions at
  // once.
  CheckBox22 = forms::Box(*this, "CheckBox22", GroupBox4, u8"UTF8で送受信(全部)");
  // Must match on both PCs. Ticked, sending puts two 15-byte address columns after the port and
  // receiving skips two such fields; a packet without them would lose the first 30 bytes of a
  // longer payload. It also lowers the payload limit from 2044 to 1005 bytes.
  CheckBox1 = forms::Box(*this, "CheckBox1", GroupBox4, u8"IPを追加(6712,6755以外のみ)");
  CheckBox1->OnClick = forms::Handler(this, &TF_DLL_main::CheckBox1Click);
  CheckBox29 = forms::Box(*this, "CheckBox29", GroupBox4,
                          u8"Tarvikから送られて来たCapitonと以下をチェック。タイムアウトも起動。");
  Edit23 = forms::Field(*this, "Edit23", GroupBox4, u8"Tarvik211111【LC4a】");
  // Shows a copy only: the packet header takes the address from Fip_listShared, so typing here
  // does not change it.
  Edit20 = forms::Field(*this, "Edit20", GroupBox4, u8"グローバルIPアドレス");
  ComboBox1 = forms::Place(Make<forms::ComboBox>("ComboBox1"), GroupBox4);
  ComboBox1->Items().Add(RelayServerAddress(8082));
  ComboBox1->Items().Add(RelayServerAddress(8083));
  ComboBox1->OnChange = forms::Handler(this, &TF_DLL_main::ComboBox1Change);
  Button50 = forms::Place(Make<forms::Button>("Button50"), GroupBox4, u8"名前・サーバー送信");
  Button50->OnClick = forms::Handler(this, &TF_DLL_main::Button50Click);
  Button52 = forms::Place(Make<forms::Button>("Button52"), GroupBox4, u8"ブラウザ・Zoom表示のチェック送信");
  Button52->OnClick = forms::Handler(this, &TF_DLL_main::Button52Click);
  Button54 = forms::Place(Make<forms::Button>("Button54"), GroupBox4, u8"Button54");
  Button54->OnClick = forms::Handler(this, &TF_DLL_main::Button54Click);
  Edit22 = forms::Field(*this, "Edit22", GroupBox4, u8"受信バッファ");
  Edit22->SetVisible(false);
  // Received packets are dispatched from this handler: OnRelayData only writes the text into the
  // box.
  Edit22->OnChange = forms::Handler(this, &TF_DLL_main::Edit22Change);
  Timer1 = OneShot(*this, "Timer1", &TF_DLL_main::Timer1Timer);
  Timer2 = OneShot(*this, "Timer2", &TF_DLL_main::Timer2Timer);
}
