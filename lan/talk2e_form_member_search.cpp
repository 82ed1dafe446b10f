// Form description of Ttalk2e, continued: the member search, the input team
// and the punch buttons on page "ﾊﾟｰﾄﾅ", and the options of page "補W2"
// they read and set.
#include "main_window/talk2e.h"
#include "platform/forms/designer.h"

namespace {

// At this interval each running scan makes at most 20 calls of SendNextScanRequest a second.
constexpr int kScanIntervalMs = 50;

// Hands the timer back stopped and without a handler, so nothing is sent until the caller has
// attached OnTimer and a search enables it.
forms::Timer* ScanTimer(Ttalk2e& form, const char* name) {
  forms::Timer* timer = form.Make<forms::Timer>(name);
  timer->SetEnabled(false);
  timer->SetInterval(kScanIntervalMs);
  return timer;
}

}  // namespace

// Needs GroupBox3 from CreateLanControls and the two option boxes moved at the end; without them
// it would use unset pointers.
void Ttalk2e::CreateMemberSearchControls() {
  Button47 = forms::Place(Make<forms::Button>("Button47"), partner, u8"メンバーを探す");
  Label46 = forms::Place(Make<forms::Label>("Label46"), partner, u8"ＩＰｱﾄﾞﾚｽﾘｽﾄの");
  Label47 = forms::Place(Make<forms::Label>("Label47"), partner, u8"ﾎﾞﾀﾝを使用する");
  Label46->Hide();
  Label47->Hide();
  Button50 = forms::Place(Make<forms::Button>("Button50"), GroupBox3, u8"ﾊﾟﾝﾁ");
  Button50->SetHint(sj(u8"UDP port Punching 自分のﾌｧｲｱｳｫﾙにHanasoが使うポートのみ内側から穴を開けに行きます。"));
  Button63 = forms::Place(Make<forms::Button>("Button63"), partner, u8"全ﾊﾟﾝﾁ");
  // Its click handler is attached in CreateChannelControls, which therefore runs after this
  // method.
  CheckBox130 = forms::Box(*this, "CheckBox130", TabSheet12, u8"ネットワーク遅延表示");

  GroupBox34 = forms::Group(*this, "GroupBox34", partner, u8"入力班");
  const char8_t* const teams[6] = {u8"Ａ班", u8"Ｂ班", u8"Ｃ班", u8"Ｄ班", u8"Ｅ班", u8"Ｆ班"};
  forms::RadioButton** const radios[7] = {&RadioButton6, &RadioButton7,  &RadioButton8, &RadioButton9,
                                          &RadioButton10, &RadioButton11, &RadioButton12};
  // The first six buttons take their captions from teams: i = 0 makes RadioButton6 with "Ａ班". The
  // seventh, RadioButton12, has none, because the label and ComboBox1 beside it stand for teams Ｇ
  // to Ｚ.
  for (int i = 0; i < 7; ++i)
    *radios[i] = forms::Place(Make<forms::RadioButton>("RadioButton" + std::to_string(6 + i)), GroupBox34,
                              i < 6 ? teams[i] : nullptr);
  forms::Place(Make<forms::Label>("Label_teams"), GroupBox34, u8"Ｇ班～Ｚ班");
  ComboBox1 = forms::Place(Make<forms::ComboBox>("ComboBox1"), GroupBox34);
  for (const char8_t* team : {u8"Ｇ班", u8"Ｈ班", u8"Ｉ 班", u8"Ｊ班", u8"Ｋ班", u8"Ｌ班", u8"Ｍ班", u8"Ｎ班", u8"Ｏ班", u8"Ｐ班",
                              u8"Ｑ班", u8"Ｒ班", u8"Ｓ班", u8"Ｔ班", u8"Ｕ班", u8"Ｖ班", u8"Ｗ班", u8"Ｘ班", u8"Ｙ班", u8"Ｚ班"})
    ComboBox1->Items().Add(sj(team));
  ComboBox1->SetText(sj(u8"Ｇ班"));
  // Team Ａ is the starting choice. It is set before the OnClick handlers are attached, so building
  // the form does not count as choosing a team.
  RadioButton6->SetChecked(true);

  // The scan's state and the named member share one timer, so stopping it through either stops the
  // same scan.
  Timer_scan1 = FirewallScan.Timer = ScanTimer(*this, "Timer_scan1");
  Timer_scan2 = RemoteScan.Timer = ScanTimer(*this, "Timer_scan2");
  // Each timer drives its own scan state, so the two searches advance independently; the flag
  // tells SendNextScanRequest which kind it serves.
  Timer_scan1->OnTimer = [this](forms::Component*) { SendNextScanRequest(FirewallScan, true); };
  Timer_scan2->OnTimer = [this](forms::Component*) { SendNextScanRequest(RemoteScan, false); };

  RadioButton6->OnClick = forms::Handler(this, &Ttalk2e::RadioButton6Click);
  RadioButton7->OnClick = forms::Handler(this, &Ttalk2e::RadioButton7Click);
  RadioButton8->OnClick = forms::Handler(this, &Ttalk2e::RadioButton8Click);
  RadioButton9->OnClick = forms::Handler(this, &Ttalk2e::RadioButton9Click);
  RadioButton10->OnClick = forms::Handler(this, &Ttalk2e::RadioButton10Click);
  RadioButton11->OnClick = forms::Handler(this, &Ttalk2e::RadioButton11Click);
  RadioButton12->OnClick = forms::Handler(this, &Ttalk2e::RadioButton12Click);
  ComboBox1->OnChange = forms::Handler(this, &Ttalk2e::ComboBox1Change);
  Button47->OnClick = forms::Handler(this, &Ttalk2e::Button47Click);
  Button50->OnClick = forms::Handler(this, &Ttalk2e::Button50Click);
  Button63->OnClick = forms::Handler(this, &Ttalk2e::Button63Click);
  // The settings' form description made the two options; their page is this one.
  CheckBox117->SetParent(partner);
  // CheckBox130Click ticks and unticks this box along with the delay display.
  CheckBox118->SetParent(partner);
  CheckBox117->OnClick = forms::Handler(this, &Ttalk2e::CheckBox117Click);
  CheckBox118->OnClick = forms::Handler(this, &Ttalk2e::CheckBox118Click);
}
