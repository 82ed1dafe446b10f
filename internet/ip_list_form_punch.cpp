// Form description of TFip_list, continued: the punch buttons, the periodic
// punch with its twin and timers, and the load test's group.
#include <string>

#include "internet/ip_list.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

// Builds the controls for punching, member search and the load test, and ties their events to
// handlers of TFip_list. The group boxes and panels used as parents must exist before these
// methods run. The buttons made here lead to sends queued through ProbePacing or to the main
// window's member search, while the load test's checkbox sets Timer7 going, whose ticks read the
// radio buttons and checkboxes to decide what to type.
void TFip_list::CreateMemberPunchControls() {
  Edit1 = forms::Field(*this, "Edit1", GroupBox1, u8"");
  const auto button = [this](const char* name, forms::Control* parent, const char8_t* caption,
                             void (TFip_list::*handler)(forms::Component*)) {
    forms::Button* made = forms::Place(Make<forms::Button>(name), parent, caption);
    made->OnClick = forms::Handler(this, handler);
    return made;
  };
  // Both punch buttons share this hint, though Button26 punches the ticked search rows and
  // Button27 the ticked bridge rows.
  const std::string punchHint =
      sj(u8"UDP port Punching 自分のﾌｧｲｱｳｫﾙにHanasoが使うポートのみ内側から穴を開けに行きます。");
  Button26 = button("Button26", GroupBox7, u8"ﾊﾟﾝﾁ", &TFip_list::Button26Click);
  Button26->SetHint(punchHint);
  Button27 = button("Button27", GroupBox6, u8"ﾊﾟﾝﾁ", &TFip_list::Button27Click);
  Button27->SetHint(punchHint);
  // Button8 and Button25 go on only if Edit1 passes CheckInternetAddress; the adding buttons
  // beside them skip that check and keep the members already found.
  Button8 = button("Button8", GroupBox5, u8"クリアして探索", &TFip_list::Button8Click);
  Button1 = button("Button1", GroupBox5, u8"追加探索", &TFip_list::Button1Click);
  Button25 = button("Button25", GroupBox21, u8"クリアして探索", &TFip_list::Button25Click);
  Button2 = button("Button2", GroupBox21, u8"追加探索", &TFip_list::Button2Click);
  Button85 = button("Button85", GroupBox15, u8"消・探", &TFip_list::Button85Click);
  Button86 = button("Button86", GroupBox15, u8"追・探", &TFip_list::Button86Click);
}

void TFip_list::CreatePeriodicPunchControls() {
  CheckBox41 = forms::Box(*this, "CheckBox41", Panel6, u8"定期的なパンチ");
  CheckBox41->OnClick = forms::Handler(this, &TFip_list::CheckBox41Click);
  CheckBox49 = forms::Box(*this, "CheckBox49", GroupBox37, u8"定期的なﾊﾟﾝﾁ");
  CheckBox49->OnClick = forms::Handler(this, &TFip_list::CheckBox49Click);
  Timer4 = Make<forms::Timer>("Timer4");
  Timer4->SetInterval(0);
  Timer4->OnTimer = forms::Handler(this, &TFip_list::Timer4Timer);
  Timer5 = Make<forms::Timer>("Timer5");
  Timer5->SetInterval(0);
  Timer5->OnTimer = forms::Handler(this, &TFip_list::Timer5Timer);
  // These four boxes are only wired here, so they must have been created earlier.
  CheckBox67->OnClick = forms::Handler(this, &TFip_list::CheckBox67Click);
  CheckBox75->OnClick = forms::Handler(this, &TFip_list::CheckBox75Click);
  CheckBox94->OnClick = forms::Handler(this, &TFip_list::CheckBox94Click);
  CheckBox95->OnClick = forms::Handler(this, &TFip_list::CheckBox95Click);
}

void TFip_list::CreateLoadTestControls() {
  GroupBox52->SetCaption(sj(u8"負荷テスト用"));
  CheckBox70 = forms::Box(*this, "CheckBox70", GroupBox52, u8"負荷テスト開始");
  CheckBox70->OnClick = forms::Handler(this, &TFip_list::CheckBox70Click);
  // LoadTestInterval falls back to 1000 ms when neither of the other two speeds is checked; those
  // give 500 and 200.
  RadioButton53 = forms::Place(Make<forms::RadioButton>("RadioButton53"), GroupBox52, u8"ゆっくり");
  RadioButton53->SetChecked(true);
  RadioButton53->OnClick = forms::Handler(this, &TFip_list::RadioButton53Click);
  RadioButton54 = forms::Place(Make<forms::RadioButton>("RadioButton54"), GroupBox52, u8"ふつう");
  RadioButton54->OnClick = forms::Handler(this, &TFip_list::RadioButton54Click);
  RadioButton55 = forms::Place(Make<forms::RadioButton>("RadioButton55"), GroupBox52, u8"はやく");
  RadioButton55->OnClick = forms::Handler(this, &TFip_list::RadioButton55Click);
  CheckBox71 = forms::Box(*this, "CheckBox71", GroupBox52, u8"時間と名前を表示に流す");
  CheckBox96 = forms::Box(*this, "CheckBox96", GroupBox52,
                          u8"Partnerを立ち上げている時、PartnerのログにDDE送信する([表示t][経過t])");
  // A parent of its own keeps the sample choice apart from the speed choice, as each set starts
  // with one button checked.
  GroupBox57 = forms::Group(*this, "GroupBox57", GroupBox52, nullptr);
  RadioButton58 = forms::Place(Make<forms::RadioButton>("RadioButton58"), GroupBox57, u8"●○○○○○○○○○");
  RadioButton58->SetChecked(true);
  // The captions are labels only: the typed text comes from LoadTestSentence, so a new sample has
  // to be changed there too.
  RadioButton59 = forms::Place(Make<forms::RadioButton>("RadioButton59"), GroupBox57, u8"パソコン要約筆記が始");
  RadioButton60 = forms::Place(Make<forms::RadioButton>("RadioButton60"), GroupBox57, u8"１０年くらい前です");
  RadioButton61 = forms::Place(Make<forms::RadioButton>("RadioButton61"), GroupBox57, u8"その当時は全文入力が");
  Timer7 = Make<forms::Timer>("Timer7");
  // Zero is also what CheckBox70Click sets to stop the test, so nothing is typed until the box is
  // ticked.
  Timer7->SetInterval(0);
  Timer7->OnTimer = forms::Handler(this, &TFip_list::Timer7Timer);
}
