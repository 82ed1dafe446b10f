// Form description of TFpartner: its controls and their design-time properties.
#include "partner/partner.h"

#include <string>
#include <utility>

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

using forms::Align;
using forms::Box;
using forms::Choice;
using forms::Handler;
using forms::PushButton;

// Builds the partner window in code: the constructor makes a page control, fills its five pages
// through one helper per page, then adds timers, dialogs and the form's own events. Small local
// helpers create a control, put it into its parent and bind its handler, while the TFpartner
// members keep raw pointers that the event methods work with. Order matters throughout: a parent
// is made before its children, and a control before the PlaceNamed call that finds it by its name
// string. Many controls sit on hidden panels or groups, where they still carry state and handlers.
// PlayedPairs, RecordingPairs and ChosenPair turn three of the radio groups back into a number.
TFpartner* Fpartner = nullptr;

// Returns a reference to one function-local vector, built on the first call, so callers share the
// same list and a change made through the reference is seen by later calls. Being local, it does
// not depend on the initialisation order of globals in other source files. It is empty until
// somebody fills it.
std::vector<std::string>& PartnerCommandLine() {
  static std::vector<std::string> arguments;
  return arguments;
}

namespace {

// Adjacent literals are joined by the compiler, so a line break appears in the shown text only
// where \n is written; the sentence that begins with 単独では continues the line before it. The
// constructor passes the text through sj before giving it to RichEdit3.
constexpr const char8_t* kExplanation =
    u8"Hanaso_Partner ― Hanasoの連係練習の相手をするソフトです。\n"
    u8"\n"
    u8"Hanasoの「Hanaso_Partnerを起動する。」で起動され、Hanasoを閉じると一緒に終わります。"
    u8"単独では起動できません。\n"
    u8"\n"
    u8"【連係練習】問題（連係ログ）を読み込むと、100ミリ秒ごとの表に変換し、話す速さ（毎分の文字数）を読み上げます。"
    u8"練習中は、自分と相手、LANのメンバーの入力と表示をその時刻の行に記録します。\n"
    u8"問題を読込まずに「ログ機能」で記録すると、終わったときに連係ログに変換します。\n"
    u8"\n"
    u8"【保存】連係ログは「.pt4」のファイルに保存します。メンバー名を一緒に保存するときは「.txt」にします。\n"
    u8"\n"
    u8"【音声】[音声]の行はSofTalkで読み上げます。SofTalkは「softalk」フォルダーごとHanasoのフォルダーにコピーしてください。";

// Makes the drag bar that follows a panel. Each caller creates it right after the panel it belongs
// to, with the same parent and the same alignment, so keep the pair together when panels are moved
// or added.
forms::Splitter* MakeSplitter(TFpartner& form, const char* name, forms::Control* parent, Align align,
                              void (TFpartner::*moved)(forms::Component*)) {
  forms::Splitter* splitter = forms::Place(form.Make<forms::Splitter>(name), parent);
  splitter->SetAlign(align);
  // The alignment decides which dimension is the bar's thickness. Under a top-aligned panel the
  // bar lies flat and is 5 high; beside a left-aligned one it stands upright and is 5 wide. The
  // other dimension comes from the parent.
  if (align == Align::Top)
    splitter->SetHeight(5);
  else
    splitter->SetWidth(5);
  splitter->OnMoved = Handler(&form, moved);
  return splitter;
}

// Makes a text view that takes whatever room its aligned siblings leave in the parent. Wrapping is
// off so that one row of a log stays one row on screen; the explanation page, which holds running
// prose, turns it on again afterwards.
forms::RichEdit* TextView(forms::Component& owner, const char* name, forms::Control* parent) {
  forms::RichEdit* view = forms::Place(owner.Make<forms::RichEdit>(name), parent);
  view->SetAlign(Align::Client);
  view->SetWordWrap(false);
  return view;
}

// Makes a panel that hides everything placed on it. The children remain real controls: their
// checked state, text and handlers work as usual, which is how Panel4 and Panel5 hold options and
// commands without showing them. That is also why those children are given no bounds.
forms::Panel* HiddenPanel(forms::Component& owner, const char* name, forms::Control* parent) {
  forms::Panel* panel = forms::Place(owner.Make<forms::Panel>(name), parent);
  panel->SetVisible(false);
  return panel;
}

// The 25 things a range list can show, by the index the list's choice holds.
constexpr const char8_t* kRangeListChoices[] = {
    u8"練習入力", u8"１Aさん", u8"１Bさん", u8"２Aさん", u8"２Bさん", u8"３Aさん",    u8"３Bさん",
    u8"４Aさん", u8"４Bさん", u8"[手本]",  u8"[手本a]", u8"[手本b]", u8"[手本2]",    u8"[要約]",
    u8"[要約a]", u8"[要約b]", u8"[要約2]", u8"[指示a]", u8"[指示b]", u8"[表示r]",    u8"[経過r]",
    u8"[data順番]", u8"★時刻・ミリ秒", u8"★バー時間・秒", u8"コメント行"};

// A label of one row across the top of a list's panel.
forms::Label* ListLabel(forms::Component& owner, const char* name, forms::Control* parent, const char8_t* caption) {
  forms::Label* label = forms::LabelText(owner, name, parent, caption);
  // With automatic sizing off, the height of 18 and the width given by the top alignment hold
  // whatever caption is set later, so the list below does not shift.
  label->SetAutoSize(false);
  label->SetAlign(Align::Top);
  label->SetHeight(18);
  return label;
}

// Binds the click method and hands back the same pointer in its own type, so the call can wrap a
// factory call and still be assigned to a typed member. The wrapped factory finishes before the
// binding, so an initial state that it sets comes before the handler is attached.
template <class Control>
Control* Clicking(Control* control, TFpartner& form, void (TFpartner::*click)(forms::Component*)) {
  control->OnClick = Handler(&form, click);
  return control;
}

// Fills the rest of its column, so the column's label, and for ListBox1 also Memo1, have their own
// alignment at the top or left. With a 360 wide panel and the 60 wide Memo1, ListBox1 is left with
// about 300.
forms::ListBox* RangeListBox(TFpartner& form, const char* name, forms::Control* parent,
                             void (TFpartner::*click)(forms::Component*)) {
  forms::ListBox* list = Clicking(forms::Place(form.Make<forms::ListBox>(name), parent), form, click);
  list->SetAlign(Align::Client);
  return list;
}

}  // namespace

// Each step relies on those before it: the page helpers need PageControl1, the call that picks the
// active page needs TabSheet2, and the form's events are bound last, when the members assigned
// above them are set. A new page or timer belongs before the OnCreate line.
TFpartner::TFpartner(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption("Hanaso_Partner");
  PageControl1 = forms::Place(Make<forms::PageControl>("PageControl1"), this);
  PageControl1->SetAlign(Align::Client);
  // Pages are made in the order practice, range, settings, explanation, UDP, which the TabSheet
  // numbers do not follow: TabSheet2 is made first and TabSheet1 third. Refer to a page by its
  // member, not by reading its number as a position.
  CreatePracticePage();
  CreateRangePage();
  CreateSettingsPage();
  TabSheet4 = forms::Page(*this, "TabSheet4", PageControl1, u8"説明");
  RichEdit3 = TextView(*this, "RichEdit3", TabSheet4);
  // Undoes the unwrapped default of TextView, because the explanation has long sentences that
  // would otherwise run past the right edge.
  RichEdit3->SetWordWrap(true);
  // Read-only stops typing by the user, not changes by code, so the text can still be set on the
  // next line.
  RichEdit3->SetReadOnly(true);
  RichEdit3->SetText(sj(kExplanation));
  CreateUdpPage();
  // Chosen after the last page exists, so the window opens on the practice page whatever the page
  // control selected while pages were being added.
  PageControl1->SetActivePage(TabSheet2);

  Timer100 = Make<forms::Timer>("Timer100");
  // Unlike the other timers this one starts with an interval that is not zero, so it is not off at
  // the start. The value is 1000; the 100 in the name is not its interval.
  Timer100->SetInterval(1000);
  Timer100->OnTimer = Handler(this, &TFpartner::Timer100Timer);
  Timer3 = Make<forms::Timer>("Timer3");
  // Zero keeps the timer off, as with the six in the table below; it ticks once some code gives it
  // an interval.
  Timer3->SetInterval(0);
  Timer3->OnTimer = Handler(this, &TFpartner::Timer3Timer);
  // Timers of the playback, the pass end, the probe and the speed
  // measurement: all off until their handlers set an interval.
  struct StoppedTimer {
    const char* name;
    // Points at the member variable and not at a timer, because the timers do not exist yet when
    // the table is filled. Through this address the loop can store the new object in the member
    // itself; a plain Timer pointer would merely copy the member's old value.
    forms::Timer** timer;
    void (TFpartner::*handler)(forms::Component*);
  };
  // Each row ties a component name, a member and a handler together, so the three have to agree:
  // Timer4 goes with the name Timer4 and with Timer4Timer. A wrong pairing still compiles, since
  // the rows share the same types.
  const StoppedTimer stoppedTimers[] = {
      {"Timer1", &Timer1, &TFpartner::Timer1Timer}, {"Timer2", &Timer2, &TFpartner::Timer2Timer},
      {"Timer4", &Timer4, &TFpartner::Timer4Timer}, {"Timer5", &Timer5, &TFpartner::Timer5Timer},
      {"Timer6", &Timer6, &TFpartner::Timer6Timer}, {"Timer7", &Timer7, &TFpartner::Timer7Timer}};
  for (const StoppedTimer& stopped : stoppedTimers) {
    // The chained assignment writes the new timer to the form's member through the row's address
    // and also to the local pointer, which the next two lines use.
    forms::Timer* timer = *stopped.timer = Make<forms::Timer>(stopped.name);
    timer->SetInterval(0);
    timer->OnTimer = Handler(this, stopped.handler);
  }
  // Dialogs, like timers, are made without Place, since they are not laid out inside a parent
  // control.
  OpenDialog1 = Make<forms::OpenDialog>("OpenDialog1");
  SaveDialog1 = Make<forms::SaveDialog>("SaveDialog1");

  OnCreate = Handler(this, &TFpartner::FormCreate);
  OnShow = Handler(this, &TFpartner::FormShow);
  // FormClose takes a second argument, so a lambda forwards the call where the one-argument events
  // use Handler. The action is passed by reference, so a value that FormClose writes to it reaches
  // the code that raised the event.
  OnClose = [this](forms::Component* sender, forms::CloseAction& action) { FormClose(sender, action); };
}

// The members assigned in this code are raw pointers, and a defaulted destructor deletes nothing
// through them. The controls are made through an owner's Make, so do not add deletes here for
// single controls.
TFpartner::~TFpartner() = default;

// Stacks the page from the top: a strip 30 high for speed and file name, a splitter, the log area
// 420 high, another splitter, and Panel2 with the remaining height. GroupBox8 takes the left 1100
// of the log area and GroupBox2 the rest, so a narrow window squeezes the input log first.
void TFpartner::CreatePracticePage() {
  TabSheet2 = forms::Page(*this, "TabSheet2", PageControl1, u8"連係練習");
  Panel7 = forms::AlignedPanel(*this, "Panel7", TabSheet2, Align::Top);
  Panel7->SetHeight(30);
  Label15 = forms::LabelText(*this, "Label15", Panel7, u8"発話速度");
  Label15->SetBounds(8, 6, 300, 18);
  Label9 = forms::LabelText(*this, "Label9", Panel7, u8"保存・読込なし");
  Label9->SetBounds(320, 6, 900, 18);
  Splitter4 = MakeSplitter(*this, "Splitter4", TabSheet2, Align::Top, &TFpartner::Splitter4Moved);

  Panel1 = forms::AlignedPanel(*this, "Panel1", TabSheet2, Align::Top);
  Panel1->SetHeight(420);
  GroupBox8 = forms::Group(*this, "GroupBox8", Panel1, u8"連係ログ （サンプリングレート：100ミリ秒）");
  GroupBox8->SetAlign(Align::Left);
  GroupBox8->SetWidth(1100);
  Panel3 = forms::AlignedPanel(*this, "Panel3", GroupBox8, Align::Top);
  Panel3->SetHeight(34);
  Button4 = Clicking(PushButton(*this, "Button4", Panel3, u8"保存"), *this, &TFpartner::Button4Click);
  Button5 = Clicking(PushButton(*this, "Button5", Panel3, u8"読込"), *this, &TFpartner::Button5Click);
  Button6 = Clicking(PushButton(*this, "Button6", Panel3, u8"連係ログの再生準備処理"), *this, &TFpartner::Button6Click);
  Button9 = Clicking(PushButton(*this, "Button9", Panel3, u8"無入力削除"), *this, &TFpartner::Button9Click);
  Button11 = Clicking(PushButton(*this, "Button11", Panel3, u8"100m秒2000行の空行作成"), *this, &TFpartner::Button11Click);
  Button22 = Clicking(PushButton(*this, "Button22", Panel3, u8"ファイル読込→textコピー時間"), *this,
                      &TFpartner::Button22Click);
  Button41 = Clicking(PushButton(*this, "Button41", Panel3, u8"1行目挿入時間"), *this, &TFpartner::Button41Click);
  Button16 = Clicking(PushButton(*this, "Button16", Panel3, u8"消去"), *this, &TFpartner::Button16Click);
  // These four tools keep their handlers but are hidden, and the table below gives them no bounds.
  // To bring one back, make it visible and also give it a place in the row.
  for (forms::Button* tool : {Button9, Button11, Button22, Button41}) tool->SetVisible(false);
  // Each entry is a name followed by left, top, width and height within the control's own parent.
  // The name must equal the string used when the control was made. The row keeps gaps of 6:
  // Button4 ends at 8 + 90 = 98 and Button5 starts at 104; Button6 ends at 420 and Button16 starts
  // at 426.
  forms::PlaceNamed(*this, {{"Button4", 8, 4, 90, 26},
                            {"Button5", 104, 4, 90, 26},
                            {"Button6", 200, 4, 220, 26},
                            {"Button16", 426, 4, 90, 26}});
  RichEdit9 = TextView(*this, "RichEdit9", GroupBox8);
  RichEdit9->SetHideSelection(false);  // the range page's highlights show on it
  RichEdit9->OnChange = Handler(this, &TFpartner::RichEdit9Change);

  GroupBox2 = forms::Group(*this, "GroupBox2", Panel1, u8"入力ログ");
  GroupBox2->SetAlign(Align::Client);
  // This panel is kept in a local variable alone, since it is needed just as the parent of
  // Button2. Later code has no member for it and would have to find it by the name Panel6.
  forms::Panel* rawButtons = forms::AlignedPanel(*this, "Panel6", GroupBox2, Align::Top);
  rawButtons->SetHeight(34);
  Button2 = Clicking(PushButton(*this, "Button2", rawButtons, u8"連係ログに変換"), *this, &TFpartner::Button2Click);
  Button2->SetBounds(8, 4, 160, 26);
  RichEdit4 = TextView(*this, "RichEdit4", GroupBox2);
  Splitter1 = MakeSplitter(*this, "Splitter1", TabSheet2, Align::Top, &TFpartner::Splitter1Moved);

  Panel2 = forms::AlignedPanel(*this, "Panel2", TabSheet2, Align::Client);
  GroupBox3 = forms::Group(*this, "GroupBox3", Panel2, u8"Softalk");
  CheckBox12 = Clicking(Box(*this, "CheckBox12", GroupBox3, u8"Softalkで再生"), *this, &TFpartner::CheckBox12Click);
  CheckBox14 = Box(*this, "CheckBox14", GroupBox3, u8"Softalk速度自動調整", true);
  // The version choice has its own group inside the Softalk group, because radio buttons exclude
  // each other within one parent. Buttons moved to another parent would no longer switch these two
  // off.
  GroupBox4 = forms::Group(*this, "GroupBox4", GroupBox3, u8"Softalkのバージョン");
  RadioButton38 = Choice(*this, "RadioButton38", GroupBox4, u8"新バージョン(Ver.1.93.60以降)");
  RadioButton39 = Choice(*this, "RadioButton39", GroupBox4, u8"古いバージョン(2022年7月以前)");
  RadioButton38->SetChecked(true);
  forms::PlaceNamed(*this, {{"GroupBox3", 8, 8, 300, 150},
                            {"CheckBox12", 10, 20, 200, 20},
                            {"CheckBox14", 10, 42, 200, 20},
                            {"GroupBox4", 10, 66, 280, 76},
                            {"RadioButton38", 10, 20, 260, 20},
                            {"RadioButton39", 10, 44, 260, 20}});
  GroupBox5 = forms::Group(*this, "GroupBox5", Panel2, u8"再生");
  CheckBox_d1 = Clicking(Box(*this, "CheckBox_d1", GroupBox5, u8"1 [音声]"), *this, &TFpartner::CheckBox_d1Click);
  CheckBox6 = Clicking(Box(*this, "CheckBox6", GroupBox5, u8"タイマ再生開始・連係ログ"), *this, &TFpartner::CheckBox6Click);
  CheckBox13 = Clicking(Box(*this, "CheckBox13", GroupBox5, u8"パソコン速度補正→"), *this, &TFpartner::CheckBox13Click);
  Edit5 = forms::Field(*this, "Edit5", GroupBox5, u8"0");
  Edit5->OnChange = Handler(this, &TFpartner::Edit5Change);
  UpDown2 = forms::Arrows(*this, "UpDown2", Edit5, -50, 100);
  UpDown2->OnClick = Handler(this, &TFpartner::UpDown2Click);
  // The mouse-up event carries the button, the shift state and a position, so a lambda passes on
  // all the arguments; Handler is used here for methods that take just the sender.
  UpDown2->OnMouseUp = [this](forms::Component* sender, forms::MouseButton button, forms::ShiftState shift, int x,
                              int y) { UpDown2MouseUp(sender, button, shift, x, y); };
  Label16 = forms::LabelText(*this, "Label16", GroupBox5, u8"調整値");
  Label17 = forms::LabelText(*this, "Label17", GroupBox5,
                             u8"● 補正係数を操作して、調整値を100%にできるだけ近くなるように調整します。");
  // The list's type is spelled out because its members are an edit, an arrow control and a label,
  // from which the compiler cannot deduce one common element type. The three start hidden but get
  // bounds just below, so making them visible is enough to show them in place.
  for (forms::Control* measuring : std::initializer_list<forms::Control*>{Edit5, UpDown2, Label17})
    measuring->SetVisible(false);
  // Coordinates count from each parent, so Edit5 at 186 is measured inside GroupBox5 and not in
  // the window. UpDown2 starts at 236 = 186 + 50, flush with the right edge of Edit5; widening the
  // field means moving the arrows and Label16 as well.
  forms::PlaceNamed(*this, {{"GroupBox5", 320, 8, 640, 124},
                            {"CheckBox_d1", 10, 20, 200, 20},
                            {"CheckBox6", 10, 44, 240, 20},
                            {"CheckBox13", 10, 70, 170, 20},
                            {"Edit5", 186, 68, 50, 24},
                            {"UpDown2", 236, 68, 17, 24},
                            {"Label16", 262, 72, 120, 18},
                            {"Label17", 10, 98, 620, 18}});
  // Runs near the end because the hidden options panel is made as a child of Panel2, which has to
  // exist by then.
  CreatePracticeOptions();
}

// Makes the options on the hidden Panel4. They get no layout and act as a store of settings. At
// the start neither typed input nor sent problem text is logged, because the 残さない buttons are
// checked, and the recording pair is 1. No button of the mode and practice groups is chosen here.
void TFpartner::CreatePracticeOptions() {
  Panel4 = HiddenPanel(*this, "Panel4", Panel2);
  CheckBox2 = Clicking(Box(*this, "CheckBox2", Panel4, u8"問題読込なしで入力ログを記録"), *this, &TFpartner::CheckBox2Click);
  CheckBox4 = Clicking(Box(*this, "CheckBox4", Panel4, u8"コメント文をRE4に追記する"), *this, &TFpartner::CheckBox4Click);
  CheckBox1 = Clicking(Box(*this, "CheckBox1", Panel4, u8"再生速度変更"), *this, &TFpartner::CheckBox1Click);
  Edit1 = forms::Field(*this, "Edit1", Panel4, u8"100");
  UpDown1 = forms::Arrows(*this, "UpDown1", Edit1, 50, 200);
  // Repeats the number given to Edit1 as text. Change the two together, so that the field and the
  // arrows start from the same value; the same goes for the 300 of Edit4 and UpDown4 on the range
  // page.
  UpDown1->SetPosition(100);
  UpDown1->OnClick = Handler(this, &TFpartner::UpDown1Click);
  UpDown1->OnMouseUp = [this](forms::Component* sender, forms::MouseButton button, forms::ShiftState shift, int x,
                              int y) { UpDown1MouseUp(sender, button, shift, x, y); };
  CheckBox11 = Clicking(Box(*this, "CheckBox11", Panel4, u8"3秒遅延スタート"), *this, &TFpartner::CheckBox11Click);
  CheckBox3 = Box(*this, "CheckBox3", Panel4, u8"表示している行を反転表示する", true);
  CheckBox15 = Box(*this, "CheckBox15", Panel4, u8"LANの記録・再生");
  // Adds its groups to Panel4, so it has to come after that panel is made; where it stands among
  // the other options does not matter otherwise.
  CreateChannelOptions();

  GroupBox6 = forms::Group(*this, "GroupBox6", Panel4, u8"入力部入力のログの残し方の指定");
  RadioButton5 = Choice(*this, "RadioButton5", GroupBox6, u8"表示→[表示a]、経過→[経過a]");
  RadioButton10 = Choice(*this, "RadioButton10", GroupBox6, u8"表示→[表示b]、経過→[経過b]");
  RadioButton7 = Choice(*this, "RadioButton7", GroupBox6, u8"表示→[表示t]、経過→[経過t]");
  forms::LabelText(*this, "Label3", GroupBox6, u8"[t]時は、ﾊﾟｰﾄﾅ入力は[r]に入る");
  RadioButton6 = Choice(*this, "RadioButton6", GroupBox6, u8"表示→[音声]");
  RadioButton8 = Choice(*this, "RadioButton8", GroupBox6, u8"表示→[手本]");
  RadioButton1 = Choice(*this, "RadioButton1", GroupBox6, u8"表示→[音声][手本]");
  RadioButton9 = Choice(*this, "RadioButton9", GroupBox6, u8"残さない");
  RadioButton9->SetChecked(true);

  GroupBox7 = forms::Group(*this, "GroupBox7", Panel4, u8"[a][b]の表示・経過の1,2,3,4");
  RadioButton16 = Choice(*this, "RadioButton16", GroupBox7, u8"１");
  RadioButton17 = Choice(*this, "RadioButton17", GroupBox7, u8"２");
  RadioButton18 = Choice(*this, "RadioButton18", GroupBox7, u8"３");
  RadioButton19 = Choice(*this, "RadioButton19", GroupBox7, u8"４");
  RadioButton16->SetChecked(true);

  GroupBox9 = forms::Group(*this, "GroupBox9", Panel4, u8"練習リモコンで流した問題文の残し方");
  RadioButton2 = Clicking(Choice(*this, "RadioButton2", GroupBox9, u8"問題文→[音声]"), *this, &TFpartner::RadioButton2Click);
  RadioButton3 = Clicking(Choice(*this, "RadioButton3", GroupBox9, u8"問題文→[手本]"), *this, &TFpartner::RadioButton3Click);
  RadioButton4 =
      Clicking(Choice(*this, "RadioButton4", GroupBox9, u8"問題文→[音声][手本]"), *this, &TFpartner::RadioButton4Click);
  // Its three neighbours in the group have click handlers and this one has none, so choosing it
  // runs no code at that moment. Code that needs to know about it has to read its checked state.
  RadioButton11 = Choice(*this, "RadioButton11", GroupBox9, u8"残さない");
  RadioButton11->SetChecked(true);

  GroupBox10 = forms::Group(*this, "GroupBox10", Panel4, u8"動作モード");
  RadioButton28 =
      Clicking(Choice(*this, "RadioButton28", GroupBox10, u8"問題を読込んで練習する。"), *this, &TFpartner::RadioButton28Click);
  RadioButton29 = Clicking(Choice(*this, "RadioButton29", GroupBox10, u8"問題読込なしで練習入力する。(ログ機能)"), *this,
                           &TFpartner::RadioButton29Click);

  GroupBox11 = forms::Group(*this, "GroupBox11", Panel4, u8"練習の指定");
  RadioButton30 = Choice(*this, "RadioButton30", GroupBox11, u8"練習入力。");
  RadioButton31 = Choice(*this, "RadioButton31", GroupBox11, u8"練習再生。");
  RadioButton32 = Choice(*this, "RadioButton32", GroupBox11, u8"１人連携");
  RadioButton33 = Choice(*this, "RadioButton33", GroupBox11, u8"1人連携再生");
  RadioButton34 =
      Clicking(Choice(*this, "RadioButton34", GroupBox11, u8"問題を作る。"), *this, &TFpartner::RadioButton34Click);
  RadioButton35 = Choice(*this, "RadioButton35", GroupBox11, u8"再生速度変更");

  // The three rich edits and the memo below get neither alignment nor bounds. While Panel4 is
  // hidden they can hold text that the user does not see.
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), Panel4);
  RichEdit5 = forms::Place(Make<forms::RichEdit>("RichEdit5"), Panel4);
  RichEdit7 = forms::Place(Make<forms::RichEdit>("RichEdit7"), Panel4);
  Memo2 = forms::Place(Make<forms::Memo>("Memo2"), Panel4);
  // Element i is named "Memo" plus 6 + i, so element 0 is Memo6 and element 9 is Memo15. The UDP
  // page makes Memo16, Memo17 and Memo18, so an array longer than ten would give the same name
  // twice.
  for (size_t i = 0; i < SampleMemos.size(); ++i)
    SampleMemos[i] = forms::Place(Make<forms::Memo>("Memo" + std::to_string(6 + i)), Panel4);
  // Comes after the loop, once each element of SampleMemos points to a memo.
  FillSampleMemos();
}

// Makes the switches for what Hanaso is shown, and the groups that choose a pair for [a] and [b].
// None of them has a handler, so a change takes effect when other code reads the state. The digits
// in the captions do not follow the member names: CheckBox_d2 reads 7 and CheckBox_d8 reads 2. Go
// by the member when looking for a row's switch.
void TFpartner::CreateChannelOptions() {
  GroupBox1 = forms::Group(*this, "GroupBox1", Panel4, u8"Hanasoに表示するデータ");
  CheckBox_d2 = Box(*this, "CheckBox_d2", GroupBox1, u8"7 [表示a]");
  CheckBox_d3 = Box(*this, "CheckBox_d3", GroupBox1, u8"8 [表示b]");
  CheckBox_d4 = Box(*this, "CheckBox_d4", GroupBox1, u8"5[表示t][経過t]を入力部");
  CheckBox18 = Box(*this, "CheckBox18", GroupBox1, u8"[表示t][経過t]をモニタ部");
  CheckBox_d5 = Box(*this, "CheckBox_d5", GroupBox1, u8"9 [経過a]");
  CheckBox_d5_x = Box(*this, "CheckBox_d5_x", GroupBox1, u8"a入力部へ表示");
  CheckBox_d6 = Box(*this, "CheckBox_d6", GroupBox1, u8"10 [経過b]");
  CheckBox_d6_x = Box(*this, "CheckBox_d6_x", GroupBox1, u8"b入力部へ表示");
  CheckBox_d7 = Box(*this, "CheckBox_d7", GroupBox1, u8"6 [表示r][経過r]をモニタ部");
  CheckBox19 = Box(*this, "CheckBox19", GroupBox1, u8"[表示r][経過r]を入力部");
  CheckBox_d8 = Box(*this, "CheckBox_d8", GroupBox1, u8"2[手本]");
  CheckBox_d9 = Box(*this, "CheckBox_d9", GroupBox1, u8"3 [手本a]");
  CheckBox_d10 = Box(*this, "CheckBox_d10", GroupBox1, u8"4[手本b]");
  CheckBox_d11 = Box(*this, "CheckBox_d11", GroupBox1, u8"5[手本2]");
  CheckBox_d12 = Box(*this, "CheckBox_d12", GroupBox1, u8"6[要約]");
  CheckBox_d13 = Box(*this, "CheckBox_d13", GroupBox1, u8"7[要約a]");
  CheckBox_d14 = Box(*this, "CheckBox_d14", GroupBox1, u8"8[要約b]");
  CheckBox_d15 = Box(*this, "CheckBox_d15", GroupBox1, u8"9[要約2]");
  CheckBox_d16 = Box(*this, "CheckBox_d16", GroupBox1, u8"10[指示a]");
  CheckBox_d17 = Box(*this, "CheckBox_d17", GroupBox1, u8"11[指示b]");
  CheckBox25 = Box(*this, "CheckBox25", GroupBox1, u8"表示[a][b]を全員を表示する");
  CheckBox8 = Box(*this, "CheckBox8", GroupBox1, u8"経過[a][b]を8人モニタに表示");

  // The [a] and [b] choices have separate groups, so picking a pair for one leaves the other
  // alone. Both start at pair 1, and the random change of pairs below starts at なし, that is, off.
  GroupBox16 = forms::Group(*this, "GroupBox16", Panel4, u8"[a]の表示・経過の1,2,3,4");
  RadioButton12 = Choice(*this, "RadioButton12", GroupBox16, u8"１");
  RadioButton13 = Choice(*this, "RadioButton13", GroupBox16, u8"２");
  RadioButton14 = Choice(*this, "RadioButton14", GroupBox16, u8"３");
  RadioButton15 = Choice(*this, "RadioButton15", GroupBox16, u8"４");
  RadioButton12->SetChecked(true);
  GroupBox17 = forms::Group(*this, "GroupBox17", Panel4, u8"[b]の表示・経過の1,2,3,4");
  RadioButton24 = Choice(*this, "RadioButton24", GroupBox17, u8"１");
  RadioButton25 = Choice(*this, "RadioButton25", GroupBox17, u8"２");
  RadioButton26 = Choice(*this, "RadioButton26", GroupBox17, u8"３");
  RadioButton27 = Choice(*this, "RadioButton27", GroupBox17, u8"４");
  RadioButton24->SetChecked(true);
  GroupBox18 = forms::Group(*this, "GroupBox18", Panel4, u8"[a][b]1234を乱数で変更(4ﾃﾞｰﾀ必要)");
  RadioButton20 = Choice(*this, "RadioButton20", GroupBox18, u8"音声時");
  RadioButton21 = Choice(*this, "RadioButton21", GroupBox18, u8"表示a後");
  RadioButton22 = Choice(*this, "RadioButton22", GroupBox18, u8"表示b後");
  RadioButton23 = Choice(*this, "RadioButton23", GroupBox18, u8"なし");
  RadioButton23->SetChecked(true);
}

// Gives the four buttons of the [b] group for true and of the [a] group for false, in caption
// order １ to ４, because ChosenPair turns the position into the pair number. The array holds the
// pointers as they are at the time of the call, so call it after CreateChannelOptions has run.
TFpartner::PairGroup TFpartner::PlayedPairs(bool b) const {
  return b ? PairGroup{RadioButton24, RadioButton25, RadioButton26, RadioButton27}
           : PairGroup{RadioButton12, RadioButton13, RadioButton14, RadioButton15};
}

// The counterpart of PlayedPairs for the group that decides under which pair input is recorded.
// The order again has to match the captions. The buttons are made in CreatePracticeOptions, so
// this is usable after that.
TFpartner::PairGroup TFpartner::RecordingPairs() const {
  return {RadioButton16, RadioButton17, RadioButton18, RadioButton19};
}

// Returns the zero-based position of the first checked button. With RadioButton26 checked,
// PlayedPairs(true) holds it at position 2, so the result is 2 although the caption says ３. Add 1
// before showing it to the user.
int TFpartner::ChosenPair(const PairGroup& group) {
  for (size_t pair = 0; pair < group.size(); ++pair)
    if (group[pair]->Checked()) return static_cast<int>(pair);
  // Reached when no button of the group is checked. A caller that uses the result as an index has
  // to test for -1 first.
  return -1;
}

// Builds a control strip 132 high, a row of four columns 420 high, and a filler below. The columns
// are the log, two lists and a third list that takes the remaining width; each of the first three
// is followed by its own splitter.
void TFpartner::CreateRangePage() {
  TabSheet3 = forms::Page(*this, "TabSheet3", PageControl1, u8"範囲・繰返指定");
  Panel10 = forms::AlignedPanel(*this, "Panel10", TabSheet3, Align::Top);
  Panel10->SetHeight(132);
  ComboBox1 = forms::Place(Make<forms::ComboBox>("ComboBox1"), Panel10);
  ComboBox2 = forms::Place(Make<forms::ComboBox>("ComboBox2"), Panel10);
  // Chosen before the change handlers exist: only a later choice rebuilds a list.
  for (forms::ComboBox* choices : {ComboBox1, ComboBox2}) {
    // Both boxes get the same entries in the same order, so an index means the same thing in
    // either: 0 is 練習入力, 9 is [手本] and 24 is コメント行. An entry inserted in the middle would shift
    // the meaning of the later indexes; append new ones, or adapt the code that reads the index.
    for (const char8_t* choice : kRangeListChoices) choices->Items().Add(sj(choice));
    choices->SetItemIndex(0);
  }
  ComboBox1->OnChange = Handler(this, &TFpartner::ComboBox1Change);
  ComboBox2->OnChange = Handler(this, &TFpartner::ComboBox2Change);
  CheckBox10 = Box(*this, "CheckBox10", Panel10, u8"[経過]を非表示");
  CheckBox20 = Box(*this, "CheckBox20", Panel10, u8"[経過]を非表示");
  Button35 = Clicking(PushButton(*this, "Button35", Panel10, u8"リスト2再表示"), *this, &TFpartner::Button35Click);
  Button36 = Clicking(PushButton(*this, "Button36", Panel10, u8"リスト3再表示"), *this, &TFpartner::Button36Click);
  Edit3 = forms::Field(*this, "Edit3", Panel10, u8"2");
  Edit3->OnChange = Handler(this, &TFpartner::Edit3Change);
  // Made directly, not through Arrows, and given no edit field here. Its position 2 and the text 2
  // of Edit3 are two separate settings to be kept equal. The limits are set before the position,
  // so that 2 is already within the range when it is assigned.
  UpDown3 = forms::Place(Make<forms::UpDown>("UpDown3"), Panel10);
  UpDown3->SetMin(2);
  UpDown3->SetMax(100);
  UpDown3->SetPosition(2);
  UpDown3->OnClick = Handler(this, &TFpartner::UpDown3Click);
  CheckBox5 = Clicking(Box(*this, "CheckBox5", Panel10, u8"繰返す。"), *this, &TFpartner::CheckBox5Click);
  CheckBox22 = Box(*this, "CheckBox22", Panel10, u8"繰返し時AB切替");
  Label1 = forms::LabelText(*this, "Label1", Panel10, u8"AB切替のカウンター");
  CheckBox23 = Box(*this, "CheckBox23", Panel10, u8"AB切替時間を長く", true);
  CheckBox24 = Box(*this, "CheckBox24", Panel10, u8"AB切替時に一時停止", true);
  CheckBox9 = Clicking(Box(*this, "CheckBox9", Panel10, u8"範囲指定再生"), *this, &TFpartner::CheckBox9Click);
  CheckBox7 = Box(*this, "CheckBox7", Panel10, u8"リストに時刻を入れる");
  CheckBox21 = Box(*this, "CheckBox21", Panel10, u8"入力なしも表示する。");
  // The start and end choices stand directly on Panel10 without a group box, so they exclude each
  // other across the whole panel. Another radio button placed on this panel would join the same
  // set.
  RadioButton36 =
      Clicking(Choice(*this, "RadioButton36", Panel10, u8"開始行指定"), *this, &TFpartner::RadioButton36Click);
  RadioButton37 =
      Clicking(Choice(*this, "RadioButton37", Panel10, u8"終了行指定"), *this, &TFpartner::RadioButton37Click);
  Edit2 = forms::Field(*this, "Edit2", Panel10, u8"0");
  Edit2->OnChange = Handler(this, &TFpartner::Edit2Change);
  Edit7 = forms::Field(*this, "Edit7", Panel10, u8"0");
  Edit7->OnChange = Handler(this, &TFpartner::Edit7Change);
  Button10 = Clicking(PushButton(*this, "Button10", Panel10, u8"0に戻す"), *this, &TFpartner::Button10Click);
  Button37 = Clicking(PushButton(*this, "Button37", Panel10, u8"入力先の指定範囲のメモリ内容を消す"), *this,
                      &TFpartner::Button37Click);
  Button19 = Clicking(PushButton(*this, "Button19", Panel10, u8"開始行反転"), *this, &TFpartner::Button19Click);
  Button20 = Clicking(PushButton(*this, "Button20", Panel10, u8"終了行反転"), *this, &TFpartner::Button20Click);
  Edit8 = forms::Field(*this, "Edit8", Panel10, u8"0");
  Edit9 = forms::Field(*this, "Edit9", Panel10, u8"0");
  // Places the controls of the strip, which has to hold the lowest row: the buttons at top 100
  // with height 26 end at 126, inside the panel's 132. Another row would need a higher Panel10.
  forms::PlaceNamed(*this, {{"ComboBox1", 8, 8, 200, 24},       {"ComboBox2", 220, 8, 200, 24},
                            {"CheckBox10", 8, 38, 200, 20},     {"CheckBox20", 220, 38, 200, 20},
                            {"Button35", 8, 62, 140, 26},       {"Button36", 220, 62, 140, 26},
                            {"Edit3", 440, 8, 50, 24},          {"UpDown3", 490, 8, 17, 24},
                            {"CheckBox9", 530, 38, 180, 20},    {"CheckBox7", 530, 62, 180, 20},
                            {"CheckBox21", 530, 86, 180, 20},   {"RadioButton36", 730, 38, 120, 20},
                            {"Edit2", 860, 36, 70, 24},         {"Button19", 940, 35, 110, 26},
                            {"Edit8", 1060, 36, 50, 24},        {"RadioButton37", 730, 72, 120, 20},
                            {"Edit7", 860, 70, 70, 24},         {"Button20", 940, 69, 110, 26},
                            {"Edit9", 1060, 70, 50, 24},        {"CheckBox23", 1130, 38, 200, 20},
                            {"CheckBox24", 1130, 62, 200, 20},  {"CheckBox5", 530, 10, 100, 20},
                            {"CheckBox22", 640, 10, 170, 20},   {"Label1", 1130, 12, 200, 18},
                            {"Button10", 860, 100, 90, 26},     {"Button37", 960, 100, 300, 26}});
  RadioButton36->SetChecked(true);
  Splitter2 = MakeSplitter(*this, "Splitter2", TabSheet3, Align::Top, &TFpartner::Splitter2Moved);

  Panel11 = forms::AlignedPanel(*this, "Panel11", TabSheet3, Align::Top);
  // Together the first three columns and their splitters take 700 + 5 + 360 + 5 + 360 + 5 = 1435,
  // and Panel12 gets what the window has beyond that. In a narrower window the third list has no
  // room until a splitter is dragged.
  Panel11->SetHeight(420);
  Panel13 = forms::AlignedPanel(*this, "Panel13", Panel11, Align::Left);
  Panel13->SetWidth(700);
  Label23 = ListLabel(*this, "Label23", Panel13, u8"反転行の行番号");
  RichEdit2 = TextView(*this, "RichEdit2", Panel13);
  // Keeps the selection painted when the focus is elsewhere, so a row marked in this view stays
  // visible while the user works in one of the lists.
  RichEdit2->SetHideSelection(false);
  RichEdit2->OnMouseDown = [this](forms::Component* sender, forms::MouseButton button, forms::ShiftState shift, int x,
                                  int y) { RichEdit2MouseDown(sender, button, shift, x, y); };
  Splitter6 = MakeSplitter(*this, "Splitter6", Panel11, Align::Left, &TFpartner::Splitter6Moved);
  Panel14 = forms::AlignedPanel(*this, "Panel14", Panel11, Align::Left);
  Panel14->SetWidth(360);
  Label13 = ListLabel(*this, "Label13", Panel14, u8"[音声]の反転行の行番号");
  Memo1 = forms::Place(Make<forms::Memo>("Memo1"), Panel14);
  // A narrow column to the left of ListBox1. It is aligned left so that the list, which fills the
  // remaining space, starts beside it and is not covered by it.
  Memo1->SetAlign(Align::Left);
  Memo1->SetWidth(60);
  ListBox1 = RangeListBox(*this, "ListBox1", Panel14, &TFpartner::ListBox1Click);
  Splitter7 = MakeSplitter(*this, "Splitter7", Panel11, Align::Left, &TFpartner::Splitter7Moved);
  Panel15 = forms::AlignedPanel(*this, "Panel15", Panel11, Align::Left);
  Panel15->SetWidth(360);
  Label22 = ListLabel(*this, "Label22", Panel15, u8"反転行の行番号");
  ListBox2 = RangeListBox(*this, "ListBox2", Panel15, &TFpartner::ListBox2Click);
  // Memo3, and likewise Memo4 in the next column, is hidden and left without alignment, so the
  // list fills its column under the label. Showing it would also need an alignment and a width, as
  // Memo1 has.
  Memo3 = forms::Place(Make<forms::Memo>("Memo3"), Panel15);
  Memo3->SetVisible(false);
  Splitter8 = MakeSplitter(*this, "Splitter8", Panel11, Align::Left, &TFpartner::Splitter8Moved);
  Panel12 = forms::AlignedPanel(*this, "Panel12", Panel11, Align::Client);
  Label24 = ListLabel(*this, "Label24", Panel12, u8"反転行の行番号");
  ListBox3 = RangeListBox(*this, "ListBox3", Panel12, &TFpartner::ListBox3Click);
  Memo4 = forms::Place(Make<forms::Memo>("Memo4"), Panel12);
  Memo4->SetVisible(false);
  Splitter5 = MakeSplitter(*this, "Splitter5", TabSheet3, Align::Top, &TFpartner::Splitter5Moved);
  // Takes the height left under the last splitter, which gives the user something to trade against
  // when dragging Panel11 higher or lower.
  Panel16 = forms::AlignedPanel(*this, "Panel16", TabSheet3, Align::Client);

  // Holds commands that are not offered on screen. Their click methods are bound as for visible
  // buttons, so showing the panel would make them usable, but the buttons have no bounds and would
  // need a layout first.
  Panel5 = HiddenPanel(*this, "Panel5", TabSheet3);
  Button7 = Clicking(PushButton(*this, "Button7", Panel5, u8"〇RichEdit9を100m秒ごと"), *this, &TFpartner::Button7Click);
  Button40 = Clicking(PushButton(*this, "Button40", Panel5, u8"RE4_100ミリ秒を挿入"), *this, &TFpartner::Button40Click);
  Button34 =
      Clicking(PushButton(*this, "Button34", Panel5, u8"メモリー内容をRE4に書き戻す"), *this, &TFpartner::Button34Click);
  Edit4 = forms::Field(*this, "Edit4", Panel5, u8"300");
  Edit4->OnChange = Handler(this, &TFpartner::Edit4Change);
  UpDown4 = forms::Arrows(*this, "UpDown4", Edit4, 50, 1000);
  UpDown4->SetPosition(300);
  UpDown4->OnClick = Handler(this, &TFpartner::UpDown4Click);
  Button39 = Clicking(PushButton(*this, "Button39", Panel5, u8"上の発話速度に配列時間を変更する"), *this,
                      &TFpartner::Button39Click);
  Button15 = Clicking(PushButton(*this, "Button15", Panel5, u8"発話速度を上の速度に変更しRE4へ"), *this,
                      &TFpartner::Button15Click);
  Button38 =
      Clicking(PushButton(*this, "Button38", Panel5, u8"RE4を100m秒ごとにまとめRE9へ"), *this, &TFpartner::Button38Click);
  Button8 = Clicking(PushButton(*this, "Button8", Panel5, u8"【★復活】生ログ→RichEdit9へ連携ログ形式"), *this,
                     &TFpartner::Button8Click);
  Button31 = Clicking(PushButton(*this, "Button31", Panel5, u8"〇RichEdit9を配列に読み込む"), *this,
                      &TFpartner::Button31Click);
  Button32 = Clicking(PushButton(*this, "Button32", Panel5, u8"RE4のデータ無し行を削除して、RE1にコピーする。"), *this,
                      &TFpartner::Button32Click);
  Button33 = Clicking(PushButton(*this, "Button33", Panel5, u8"行を下の枠に表示"), *this, &TFpartner::Button33Click);
  Button1 = Clicking(PushButton(*this, "Button1", Panel5, u8"「連携ログ」を検索"), *this, &TFpartner::Button1Click);
  Button12 =
      Clicking(PushButton(*this, "Button12", Panel5, u8"最終音声の後に行を追加する"), *this, &TFpartner::Button12Click);
  Button14 = Clicking(PushButton(*this, "Button14", Panel5, u8"問題なしログ機能のメモリー取り込み"), *this,
                      &TFpartner::Button14Click);
  FindDialog1 = Make<forms::FindDialog>("FindDialog1");
  FindDialog1->OnFind = Handler(this, &TFpartner::FindDialog1Find);
}

// Shows a single group, for saving and loading the display settings. The settings memo and the DDE
// group are made as well but hidden, with the handlers in that group bound all the same.
void TFpartner::CreateSettingsPage() {
  TabSheet1 = forms::Page(*this, "TabSheet1", PageControl1, u8"設定");
  GroupBox25 = forms::Group(*this, "GroupBox25", TabSheet1, u8"表示設定などの保存・読込");
  Label18 = forms::LabelText(*this, "Label18", GroupBox25, u8"読み込み無し");
  Button26 = Clicking(PushButton(*this, "Button26", GroupBox25, u8"保存"), *this, &TFpartner::Button26Click);
  Button27 = Clicking(PushButton(*this, "Button27", GroupBox25, u8"読込"), *this, &TFpartner::Button27Click);
  Button28 = Clicking(PushButton(*this, "Button28", GroupBox25, u8"起動時設定にする"), *this, &TFpartner::Button28Click);
  Button29 = Clicking(PushButton(*this, "Button29", GroupBox25, u8"初期値に戻す"), *this, &TFpartner::Button29Click);
  CheckBox16 = Clicking(Box(*this, "CheckBox16", GroupBox25, u8"Hanasoより前面に表示"), *this, &TFpartner::CheckBox16Click);
  CheckBox17 = Clicking(Box(*this, "CheckBox17", GroupBox25, u8"ウィンドウ幅・高さの保存時に以下の補正係数を掛ける"), *this,
                        &TFpartner::CheckBox17Click);
  // The factor is kept as text with a decimal point, so code that calculates with it has to
  // convert it and cope with whatever the user types. The label beside it gives the example: main
  // screen at 150 percent and external one at 100 percent, so 150 / 100 = 1.5.
  Edit6 = forms::Field(*this, "Edit6", GroupBox25, u8"1.5");
  Edit6->OnChange = Handler(this, &TFpartner::Edit6Change);
  forms::LabelText(*this, "Label25", GroupBox25, u8"メイン150%で外付け100%の時、補正係数1.5");
  forms::PlaceNamed(*this, {{"GroupBox25", 8, 8, 560, 190},
                            {"Label18", 10, 22, 540, 18},
                            {"Button26", 10, 46, 90, 26},
                            {"Button27", 106, 46, 90, 26},
                            {"Button28", 202, 46, 160, 26},
                            {"Button29", 368, 46, 120, 26},
                            {"CheckBox16", 10, 84, 300, 20},
                            {"CheckBox17", 10, 110, 420, 20},
                            {"Edit6", 28, 134, 60, 24},
                            {"Label25", 96, 138, 440, 18}});
  Memo5_settei = forms::Place(Make<forms::Memo>("Memo5_settei"), TabSheet1);
  Memo5_settei->SetVisible(false);
  GroupBox12 = forms::Group(*this, "GroupBox12", TabSheet1, u8"DDE通信");
  GroupBox12->SetVisible(false);
  Edit302 = forms::Field(*this, "Edit302", GroupBox12, u8"");
  Edit302->OnChange = Handler(this, &TFpartner::Edit302Change);
  Edit306 = forms::Field(*this, "Edit306", GroupBox12, u8"31★Partnerからの送信テスト");
  Button3 = Clicking(PushButton(*this, "Button3", GroupBox12, u8"送信"), *this, &TFpartner::Button3Click);
  Label4 = forms::LabelText(*this, "Label4", GroupBox12, u8"Status:");
}

// Builds the mode group first, then the groups that depend on the mode, then a hidden message
// group and the UDP component. The page starts in the mode なし with just the mode group in view.
void TFpartner::CreateUdpPage() {
  TabSheet5 = forms::Page(*this, "TabSheet5", PageControl1, u8"[音声]送信");
  GroupBox13 = forms::Group(*this, "GroupBox13", TabSheet5, u8"送受信モード");
  // Chosen before its handler is bound: the handler works on groups made below.
  RadioButton52 = Choice(*this, "RadioButton52", GroupBox13, u8"なし");
  RadioButton52->SetChecked(true);
  Clicking(RadioButton52, *this, &TFpartner::RadioButton52Click);
  RadioButton53 = Clicking(Choice(*this, "RadioButton53", GroupBox13, u8"[音声]などを受信する"), *this,
                           &TFpartner::RadioButton53Click);
  RadioButton54 =
      Clicking(Choice(*this, "RadioButton54", GroupBox13, u8"パートナーに送信"), *this, &TFpartner::RadioButton54Click);
  RadioButton55 = Clicking(Choice(*this, "RadioButton55", GroupBox13, u8"【講師用】一斉配信　(全入力班、全ch)"), *this,
                           &TFpartner::RadioButton55Click);

  GroupBox19 = forms::Group(*this, "GroupBox19", TabSheet5, u8"UDPポートパンチ");
  // The true is passed to the box's factory, which returns before Clicking attaches
  // CheckBox26Click. Setting the state later on would come with the handler already bound.
  CheckBox26 =
      Clicking(Box(*this, "CheckBox26", GroupBox19, u8"一斉送信(無はﾊﾟｰﾄﾅのみ)", true), *this, &TFpartner::CheckBox26Click);
  CheckBox31 = Clicking(Box(*this, "CheckBox31", GroupBox19, u8"自動パンチ(30秒に1回)"), *this, &TFpartner::CheckBox31Click);
  Memo18 = forms::Place(Make<forms::Memo>("Memo18"), GroupBox19);
  // These lines are a legend at the top of the list: the column heading, then the meaning of the
  // two marks. Clearing the memo removes the legend too, so it has to be added again after that.
  for (const char8_t* line : {u8"時刻、マーク、IPアドレス", u8"●：他PCからパンチされた", u8"〇：他PCから応答があった"})
    Memo18->Lines().Add(sj(line));

  GroupBox20 = forms::Group(*this, "GroupBox20", TabSheet5, u8"パートナーIPのセット");
  Edit10 = forms::Field(*this, "Edit10", GroupBox20, u8"パートナー無し");
  Edit11 = forms::Field(*this, "Edit11", GroupBox20, u8"パートナー無し");
  // The user cannot type into either field; their contents change through code alone.
  for (forms::Edit* field : {Edit10, Edit11}) field->SetReadOnly(true);
  Button44 = Clicking(PushButton(*this, "Button44", GroupBox20, u8"セット"), *this, &TFpartner::Button44Click);

  GroupBox14 = forms::Group(*this, "GroupBox14", TabSheet5, u8"送信するデーター");
  CheckBox28 = Box(*this, "CheckBox28", GroupBox14, u8"[音声」", true);
  CheckBox29 = Box(*this, "CheckBox29", GroupBox14, u8"[手本]", true);
  GroupBox23 = forms::Group(*this, "GroupBox23", GroupBox14, u8"入力ログをモニター部に送信");
  RadioButton40 = Choice(*this, "RadioButton40", GroupBox23, u8"なし");
  RadioButton41 = Choice(*this, "RadioButton41", GroupBox23, u8"練習時ﾊﾟｰﾄﾅ");
  // Holds the addresses of eight members so that the loop can assign the new buttons to them. The
  // order must match typistCaptions: position 0 is RadioButton42 with １Aさん and position 7 is
  // RadioButton49 with ４Bさん.
  forms::RadioButton** typists[] = {&RadioButton42, &RadioButton43, &RadioButton44, &RadioButton45,
                                    &RadioButton46, &RadioButton47, &RadioButton48, &RadioButton49};
  const char8_t* typistCaptions[] = {u8"１Aさん", u8"１Bさん", u8"２Aさん", u8"２Bさん",
                                     u8"３Aさん", u8"３Bさん", u8"４Aさん", u8"４Bさん"};
  // The count comes from typists alone, so typistCaptions must have at least as many entries. The
  // name is built from a temporary string that lives until the statement ends, so the pointer from
  // c_str is valid during the Choice call and not after it.
  for (size_t i = 0; i < std::size(typists); ++i)
    *typists[i] = Choice(*this, ("RadioButton" + std::to_string(42 + i)).c_str(), GroupBox23, typistCaptions[i]);
  RadioButton40->SetChecked(true);
  // Label26 and Label27 have no member; the placement table below reaches them through their names
  // alone.
  forms::LabelText(*this, "Label26", GroupBox14, u8"「LAN記録」ﾁｪｯｸで読込ﾃﾞｰﾀ");
  forms::LabelText(*this, "Label27", GroupBox14, u8"のログは消去している事に注意");

  GroupBox21 = forms::Group(*this, "GroupBox21", TabSheet5, u8"送信テスト");
  Edit13 = forms::Field(*this, "Edit13", GroupBox21, u8"送信テスト。聞こえたら手を上げてください。");
  Button45 = Clicking(PushButton(*this, "Button45", GroupBox21, u8"下の文を送信する"), *this, &TFpartner::Button45Click);
  // Hides the groups to match the mode chosen at the start. They already get their bounds below,
  // so a mode handler only has to make them visible.
  for (forms::GroupBox* shownByMode : {GroupBox19, GroupBox20, GroupBox14, GroupBox21}) shownByMode->SetVisible(false);
  // Lays the groups out in three columns with gaps of 12: the first ends at 8 + 360 = 368 and the
  // next starts at 380; that one ends at 740 and the last starts at 752. The second row starts at
  // 140, 8 below the end of the first at 8 + 124 = 132.
  forms::PlaceNamed(*this, {{"GroupBox13", 8, 8, 360, 124},   {"RadioButton52", 10, 22, 340, 20},
                            {"RadioButton53", 10, 46, 340, 20}, {"RadioButton54", 10, 70, 340, 20},
                            {"RadioButton55", 10, 94, 340, 20}, {"GroupBox19", 8, 140, 360, 300},
                            {"CheckBox26", 10, 22, 340, 20},    {"CheckBox31", 10, 46, 340, 20},
                            {"Memo18", 10, 72, 340, 218},       {"GroupBox20", 380, 8, 360, 124},
                            {"Edit10", 10, 24, 200, 24},        {"Edit11", 10, 54, 200, 24},
                            {"Button44", 220, 54, 90, 26},      {"GroupBox14", 380, 140, 360, 330},
                            {"CheckBox28", 10, 22, 150, 20},    {"CheckBox29", 170, 22, 150, 20},
                            {"GroupBox23", 10, 48, 340, 230},   {"Label26", 10, 284, 340, 18},
                            {"Label27", 10, 304, 340, 18},      {"GroupBox21", 752, 8, 480, 90},
                            {"Edit13", 10, 24, 460, 24},        {"Button45", 10, 54, 160, 26}});

  // Stays hidden, yet its two memos can collect messages and received text while the page is in
  // use. The first line of each is a heading.
  GroupBox22 = forms::Group(*this, "GroupBox22", TabSheet5, u8"受信の記録");
  GroupBox22->SetVisible(false);
  Edit12 = forms::Field(*this, "Edit12", GroupBox22, u8"00/s:175 /W:送信文「こんにちは」");
  Button42 = Clicking(PushButton(*this, "Button42", GroupBox22, u8"BC通信"), *this, &TFpartner::Button42Click);
  Button43 = Clicking(PushButton(*this, "Button43", GroupBox22, u8"mnudp_send"), *this, &TFpartner::Button43Click);
  CheckBox27 = Box(*this, "CheckBox27", GroupBox22, u8"UTF8で通信する。(無はs-jis)");
  Memo16 = forms::Place(Make<forms::Memo>("Memo16"), GroupBox22);
  Memo16->Lines().Add(sj(u8"エラーメッセージなど"));
  Memo17 = forms::Place(Make<forms::Memo>("Memo17"), GroupBox22);
  Memo17->Lines().Add(sj(u8"★受信文"));

  // The lines below set the component up; none of them starts it, so the settings are in place
  // before other code opens the connection.
  IdUDPServer1 = Make<net::UdpServer>("IdUDPServer1");
  // A peer has to send to this same port to be heard, so changing the number on one side alone
  // cuts the two off from each other.
  IdUDPServer1->DefaultPort = 6725;
  // Sockets refuse to send to a broadcast address unless broadcasting has been allowed first;
  // without this flag, sending to the whole network at once would fail.
  IdUDPServer1->BroadcastEnabled = true;
  // Forwards each received packet with the sender's address and port. The data and the address are
  // references, so a handler that needs them after it returns should keep its own copy.
  IdUDPServer1->OnUDPRead = [this](net::UdpServer* sender, const std::string& data, const std::string& peerIP,
                                   uint16_t peerPort) { IdUDPServer1UDPRead(sender, data, peerIP, peerPort); };
}
