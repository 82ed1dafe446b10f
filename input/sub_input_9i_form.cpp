// Form description of TFsub_input_9i: its controls and their design-time properties.
#include "input/sub_input_9i.h"

#include "main_window/feature_controls.h"
#include "main_window/talk2e_designer.h"
#include "main_window/udp_endpoint.h"
#include "main_window/window_lists.h"
#include "platform/forms/designer.h"

using forms::Handler;
using forms::Place;

namespace {

// As the main input box's 254 characters.
constexpr int kUpperFieldChars = 254;
// Starting height; dragging Splitter3 changes it afterwards, so code elsewhere can't count on the
// upper field staying 81 high.
constexpr int kUpperFieldHeight = 81;
constexpr int kMarkerStripHeight = 6;
// Starting width of both marker panels. It is a layout default, since dragging Splitter1 or
// Splitter2 gives the panel beside it another width.
constexpr int kMarkerPanelWidth = 200;

// The sheet is owned by the form but sits in PageControl1, so PageControl1 must already be set
// when this is called. The constructor's call order is also the order of the tabs, which is why
// TabSheet4 comes second although its name suggests otherwise.
forms::TabSheet* Page(TFsub_input_9i& form, const char* name, const char8_t* caption) {
  return Place(form.Make<forms::TabSheet>(name, form.PageControl1), form.PageControl1, caption);
}

// Replaces the box's whole text, one entry per line. The constructor uses it before the change
// handlers are attached.
void SetLines(forms::CustomMemo& box, std::initializer_list<const char8_t*> lines) {
  box.Lines().Clear();
  for (const char8_t* line : lines) box.Lines().Add(sj(line));
}

}  // namespace

// Order matters throughout: a container must exist before what is placed in it, the controls
// before the handlers and the Fields table, and all pages before SubInput() is filled. A control
// created too late would be copied or dereferenced as a null pointer.
TFsub_input_9i::TFsub_input_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"サブ入力ウィンド(ctrl+i)"));
  SetLeft(532);
  SetTop(465);
  SetClientSize(660, 464);
  PageControl1 = Place(Make<forms::PageControl>("PageControl1"), this);
  PageControl1->SetAlign(forms::Align::Client);
  TabSheet1 = Page(*this, "TabSheet1", u8"入力");
  TabSheet4 = Page(*this, "TabSheet4", u8"音声入力");
  TabSheet2 = Page(*this, "TabSheet2", u8"メモ");
  TabSheet3 = Page(*this, "TabSheet3", u8"ルビ送信");
  TabSheet5 = Page(*this, "TabSheet5", u8"表示設定");
  PageControl1->SetActivePage(TabSheet1);

  // Page "入力".
  RichEdit1 = Place(Make<forms::RichEdit>("RichEdit1"), TabSheet1);
  RichEdit1->SetAlign(forms::Align::Top);
  RichEdit1->SetHeight(kUpperFieldHeight);
  RichEdit1->SetMaxLength(kUpperFieldChars);
  SetLines(*RichEdit1, {u8"・フォントの指定は　「表示１」の「モニター部　入力部」で行います　",
                        u8"・Ｅｎｔｅｒ：表示に流す　Ｃｔｒｌ＋Ｅｎｔｅｒ：入力部内で改行", u8"・ESC：消去　Ctrl+Z：消去取消"});
  // Placed straight after RichEdit1 with the same top alignment, so that it lies under that field
  // and dragging it resizes the field. The marker strip follows, and RichEdit2 takes the height
  // that is left.
  Splitter3 = Place(Make<forms::Splitter>("Splitter3"), TabSheet1);
  Splitter3->SetAlign(forms::Align::Top);
  Splitter3->SetHeight(kSplitterThickness);
  Splitter3->SetColor(gfx::RGB(0, 128, 0));
  Panel1 = Place(Make<forms::Panel>("Panel1"), TabSheet1);
  Panel1->SetAlign(forms::Align::Top);
  Panel1->SetHeight(kMarkerStripHeight);
  // Each panel's width is the column its marker stands at; dragging a marker moves it.
  const auto marker = [this](const char* panelName, forms::Panel*& panel, const char* splitterName,
                             forms::Splitter*& splitter, gfx::Color colour) {
    // The panel and splitter parameters are references to the class's pointers, so the lambda
    // fills the members themselves. The panel goes in before its splitter, both aligned left,
    // which puts the handle on the panel's right edge.
    panel = Place(Make<forms::Panel>(panelName), Panel1);
    panel->SetAlign(forms::Align::Left);
    panel->SetWidth(kMarkerPanelWidth);
    splitter = Place(Make<forms::Splitter>(splitterName), Panel1);
    splitter->SetAlign(forms::Align::Left);
    splitter->SetWidth(kSplitterThickness);
    splitter->SetColor(colour);
  };
  // The two pairs stand side by side in the strip. At the start Panel2 covers 0 to 200, Splitter1
  // takes the next 3, Panel3 runs from 203 to 403 and Splitter2 follows. Moving the first marker
  // therefore shifts the second along with it, unless Panel3's width is corrected.
  marker("Panel2", Panel2, "Splitter1", Splitter1, gfx::RGB(0, 128, 0));
  marker("Panel3", Panel3, "Splitter2", Splitter2, gfx::RGB(128, 128, 0));
  // Client alignment gives this field the space the top-aligned controls leave, so it needs no
  // height of its own and shrinks as the upper field grows.
  RichEdit2 = Place(Make<forms::RichEdit>("RichEdit2"), TabSheet1);
  RichEdit2->SetAlign(forms::Align::Client);
  RichEdit2->SetText(sj(u8"Tabで上下を移動。"));

  // Page "音声入力".
  Panel4 = Place(Make<forms::Panel>("Panel4"), TabSheet4);
  Panel4->SetAlign(forms::Align::Top);
  CheckBox1 = forms::Box(*this, "CheckBox1", Panel4, u8"確定で自動表示(ドラゴンスピーチ)");
  Memo1 = Place(Make<forms::Memo>("Memo1"), TabSheet4);
  Memo1->SetAlign(forms::Align::Client);
  // Takes the voice field out of the Tab order; it still gets the focus from a click or from code.
  Memo1->SetTabStop(false);
  SetLines(*Memo1, {u8"・ドラゴンスピーチの音声認識入力は、この枠で", u8"します。", u8"・通常のキーボード入力もできます。", u8""});
  Timer1 = Make<forms::Timer>("Timer1");
  // Keeps the timer silent after start-up. Timer1Timer is attached further down but does not run
  // until some code sets an interval above zero.
  Timer1->SetInterval(0);

  // Page "メモ".
  RichEdit3 = Place(Make<forms::RichEdit>("RichEdit3"), TabSheet2);
  RichEdit3->SetAlign(forms::Align::Client);
  SetLines(*RichEdit3, {u8"自由に使えるメモです。ここに書いた文は表示に流れません。"});

  // Page "ルビ送信".
  CheckBox2 = forms::Box(*this, "CheckBox2", TabSheet3, u8"読みを( )で囲って表示");
  // Must come before CreateRubyPage, which attaches the read handler through this pointer. The
  // endpoint is handed the address of RubySendPort, which is still 0 at this point, so the member
  // has to stay at a fixed place for as long as the address is used.
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &RubySendPort);
  CreateRubyPage();

  // Has to run before SubInput() is filled below, because CheckBox3, Edit10, Edit12, Edit18 and
  // Edit19 are created in it.
  CreateDisplayFittingPage();
  // Runs after the three text boxes have their introductory text. Their change handlers are still
  // unset while that text is loaded, so the instructions are not treated as input.
  CreateFields();
  OnActivate = Handler(this, &TFsub_input_9i::FormActivate);
  OnResize = Handler(this, &TFsub_input_9i::FormResize);
  Splitter3->OnMoved = Handler(this, &TFsub_input_9i::Splitter3Moved);
  CheckBox1->OnClick = Handler(this, &TFsub_input_9i::CheckBox1Click);
  CheckBox2->OnClick = Handler(this, &TFsub_input_9i::CheckBox2Click);
  Timer1->OnTimer = Handler(this, &TFsub_input_9i::Timer1Timer);
  KeepKeyboardIn(*this, {RichEdit1, RichEdit2, Memo1});
  // The string is the component name CreateRubyPage gives the label, not the C++ member, so
  // renaming the component there needs the same change here.
  FollowWindowColours(*this, {"Label2"});
  // Hands the control pointers to the record shared with the main window's code. They are copied
  // at this moment, so a control created or replaced later would not show up in it. The
  // initializers have to keep the order in which the record declares its members, and members left
  // out get their defaults.
  SubInput() = {.Window = this,
                .PageControl1 = PageControl1,
                .TabSheet1 = TabSheet1,
                .RichEdit1 = RichEdit1,
                .RichEdit2 = RichEdit2,
                .Memo1 = Memo1,
                .Panel1 = Panel1,
                .Panel2 = Panel2,
                .Panel3 = Panel3,
                .CheckBox2 = CheckBox2,
                .CheckBox3 = CheckBox3,
                .Edit10 = Edit10,
                .Edit12 = Edit12,
                .Edit18 = Edit18,
                .Edit19 = Edit19};
}

void TFsub_input_9i::CreateFields() {
  // The values are positional: box, UpperField, BlankLineFocusVia, VoiceOptionCommits,
  // RelaysLiveInput, UndoRecord. The flags are all bool, so swapping two still compiles but
  // changes the field's behaviour. The upper and lower fields name each other as the focus detour,
  // while the voice field has none.
  Fields[kUpperField] = {RichEdit1, true, RichEdit2, false, true, u8"（Ｕｎｄｏ：サブ入力Ｗ１）"};
  Fields[kLowerField] = {RichEdit2, false, RichEdit1, true, true, u8"（Ｕｎｄｏ：サブ入力Ｗ２）"};
  Fields[kVoiceField] = {Memo1, false, nullptr, true, false, u8"（Ｕｎｄｏ：サブ入力Ｗ２）"};

  // The key is passed on by reference, so a handler that changes it changes what the caller sees.
  // Taking it by value in the lambda would lose that.
  RichEdit1->OnKeyDown = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit1KeyDown(s, k, sh); };
  RichEdit1->OnKeyPress = [this](forms::Component* s, char& k) { RichEdit1KeyPress(s, k); };
  RichEdit1->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit1KeyUp(s, k, sh); };
  RichEdit1->OnChange = Handler(this, &TFsub_input_9i::RichEdit1Change);
  RichEdit1->OnEnter = Handler(this, &TFsub_input_9i::RichEdit1Enter);
  RichEdit1->OnExit = Handler(this, &TFsub_input_9i::RichEdit1Exit);
  // A click runs the same code as gaining the focus. One click into an unfocused field can
  // therefore run RichEdit1Enter twice, and it also runs when the focus was already there, so it
  // must tolerate repeats. The other two fields are wired the same way.
  RichEdit1->OnClick = Handler(this, &TFsub_input_9i::RichEdit1Enter);
  RichEdit1->OnMouseUp = [this](forms::Component* s, forms::MouseButton b, forms::ShiftState sh, int x, int y) {
    RichEdit1MouseUp(s, b, sh, x, y);
  };
  RichEdit2->OnKeyDown = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit2KeyDown(s, k, sh); };
  RichEdit2->OnKeyPress = [this](forms::Component* s, char& k) { RichEdit2KeyPress(s, k); };
  RichEdit2->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit2KeyUp(s, k, sh); };
  RichEdit2->OnChange = Handler(this, &TFsub_input_9i::RichEdit2Change);
  RichEdit2->OnEnter = Handler(this, &TFsub_input_9i::RichEdit2Enter);
  RichEdit2->OnExit = Handler(this, &TFsub_input_9i::RichEdit2Exit);
  RichEdit2->OnClick = Handler(this, &TFsub_input_9i::RichEdit2Enter);
  RichEdit2->OnMouseUp = [this](forms::Component* s, forms::MouseButton b, forms::ShiftState sh, int x, int y) {
    RichEdit2MouseUp(s, b, sh, x, y);
  };
  Memo1->OnKeyDown = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { Memo1KeyDown(s, k, sh); };
  Memo1->OnKeyPress = [this](forms::Component* s, char& k) { Memo1KeyPress(s, k); };
  Memo1->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { Memo1KeyUp(s, k, sh); };
  Memo1->OnChange = Handler(this, &TFsub_input_9i::Memo1Change);
  Memo1->OnEnter = Handler(this, &TFsub_input_9i::Memo1Enter);
  Memo1->OnExit = Handler(this, &TFsub_input_9i::Memo1Exit);
  Memo1->OnClick = Handler(this, &TFsub_input_9i::Memo1Enter);
  Memo1->OnMouseUp = [this](forms::Component* s, forms::MouseButton b, forms::ShiftState sh, int x, int y) {
    Memo1MouseUp(s, b, sh, x, y);
  };
}

// === Page "表示設定" (display_fitting.cpp) ===

void TFsub_input_9i::CreateDisplayFittingPage() {
  using forms::Field;
  using forms::Group;
  CheckBox3 = forms::Box(*this, "CheckBox3", TabSheet5, u8"行桁固定で拡大表示(枠なし画面)");
  Button4 = Place(Make<forms::Button>("Button4"), TabSheet5, u8"全画面");
  Button7 = Place(Make<forms::Button>("Button7"), TabSheet5, u8"元の大きさ");
  Button5 = Place(Make<forms::Button>("Button5"), TabSheet5, u8"「Ｆ１」キー");
  Button8 = Place(Make<forms::Button>("Button8"), TabSheet5, u8"「F2」キー、「再」ボタン");
  GroupBoxFitting = Group(*this, "GroupBoxFitting", TabSheet5,
                          u8"「2人入力」「1人入力」のスムース画面・「表示用」の「枠あり」画面の調整");

  GroupBoxMethodA = Group(*this, "GroupBoxMethodA", GroupBoxFitting, u8"A) 「ポ数」「１行文」→「ウィンドウ幅」調整");
  Label8 = Place(Make<forms::Label>("Label8"), GroupBoxMethodA, u8"フォント種類");
  Edit9 = Field(*this, "Edit9", GroupBoxMethodA, u8"36");
  // Edit9 has to exist first, as the spin control is tied to it. The range is 1 to 999, and the
  // starting text 36 lies inside it.
  UpDown1 = Spin(*this, "UpDown1", GroupBoxMethodA, Edit9, 1, 999);
  Edit11 = Field(*this, "Edit11", GroupBoxMethodA, u8"あいうえおかきくけこさしすせそたちつけてと");
  Button12 = Place(Make<forms::Button>("Button12"), GroupBoxMethodA, u8"下の文を一行になるように幅を調整");
  Button10 = Place(Make<forms::Button>("Button10"), GroupBoxMethodA, u8"下の文を表示に流す");

  GroupBoxMethodB = Group(*this, "GroupBoxMethodB", GroupBoxFitting,
                          u8"B)　「ウィンドウ幅」「一行文」→「ポ数」調整、「ウィンド幅」縮小調整");
  GroupBoxWindowSize = Group(*this, "GroupBoxWindowSize", GroupBoxMethodB, u8"ウィンドの大きさ");
  // Starting texts for the main window's size; nothing here resizes that window.
  Edit18 = Field(*this, "Edit18", GroupBoxWindowSize, u8"640");
  Edit19 = Field(*this, "Edit19", GroupBoxWindowSize, u8"480");
  // No member keeps this label, nor LabelPointLimit below, since the class has no need to change
  // them; the form still owns both.
  Place(Make<forms::Label>("LabelEnterResizes"), GroupBoxWindowSize, u8"Enterキーを押すと大きさが変わる");
  Edit14 = Field(*this, "Edit14", GroupBoxMethodB, u8"あいうえおかきくけこさしすせそ");
  Button13 = Place(Make<forms::Button>("Button13"), GroupBoxMethodB, u8"下の文を表示に流す");
  Button14 = Place(Make<forms::Button>("Button14"), GroupBoxMethodB, u8"上の文が１行になるように「ポ数」を調整");
  Place(Make<forms::Label>("LabelPointLimit"), GroupBoxMethodB, u8"ポ数上限");
  Edit15 = Field(*this, "Edit15", GroupBoxMethodB, u8"41");
  CheckBox4 = forms::Box(*this, "CheckBox4", GroupBoxMethodB, u8"「W幅」縮小調整あり", true);
  Label12 = Place(Make<forms::Label>("Label12"), GroupBoxMethodB, u8"フォント種類");
  Label13 = Place(Make<forms::Label>("Label13"), GroupBoxMethodB, u8"ポイント数");

  GroupBoxLines = Group(*this, "GroupBoxLines", GroupBoxFitting, u8"行数マニュアル調整");
  // The 6 here and the 60 in Edit12 are starting texts that stand until the main window's line
  // count and pitch are copied in.
  Edit10 = Field(*this, "Edit10", GroupBoxLines, u8"6");
  Edit10->SetHint(sj(u8"スムーズ画面の表示行数です。"));
  Button9 = Place(Make<forms::Button>("Button9"), GroupBoxLines, u8"行数変更して行間計算");
  Button9->SetHint(sj(u8"上の行数から下の行間を計算します。"));
  Edit12 = Field(*this, "Edit12", GroupBoxLines, u8"60");
  Edit12->SetHint(sj(u8"スムーズ画面の行間です。"));

  // The handlers are attached after the controls have their starting values, so filling in texts
  // such as the 36 in Edit9 does not set off a fitting step while the page is half built.
  CheckBox3->OnClick = Handler(this, &TFsub_input_9i::CheckBox3Click);
  Button4->OnClick = Handler(this, &TFsub_input_9i::Button4Click);
  Button5->OnClick = Handler(this, &TFsub_input_9i::Button5Click);
  Button8->OnClick = Handler(this, &TFsub_input_9i::Button8Click);
  OnCreate = Handler(this, &TFsub_input_9i::FormCreate);
  Button7->OnClick = Handler(this, &TFsub_input_9i::Button7Click);
  Button9->OnClick = Handler(this, &TFsub_input_9i::Button9Click);
  Button10->OnClick = Handler(this, &TFsub_input_9i::Button10Click);
  Button12->OnClick = Handler(this, &TFsub_input_9i::Button12Click);
  Button13->OnClick = Handler(this, &TFsub_input_9i::Button13Click);
  Button14->OnClick = Handler(this, &TFsub_input_9i::Button14Click);
  // Reacts to each change of the text, not to a finished number: typing 36 into an empty box gives
  // the handler 3 first and then 36, and clearing the box gives it an empty text.
  Edit9->OnChange = Handler(this, &TFsub_input_9i::Edit9Change);
  UpDown1->OnClick = Handler(this, &TFsub_input_9i::UpDown1Click);
  // The size boxes listen to key presses instead of text changes, in line with the label that says
  // Enter resizes. A half-typed width, such as the 6 of 640, thus triggers no change event here.
  Edit18->OnKeyPress = [this](forms::Component* s, char& k) { Edit18KeyPress(s, k); };
  Edit19->OnKeyPress = [this](forms::Component* s, char& k) { Edit19KeyPress(s, k); };
}

// === Page "ルビ送信" (ruby_send.cpp) ===

void TFsub_input_9i::CreateRubyPage() {
  using forms::Field;
  // Edit1 and Edit2, Edit3 and Edit4, Edit5 and Edit6 form the pairs for Button1, Button2 and
  // Button3, base text first and reading second. The third pair starts blank, so the sending code
  // can be asked to handle empty texts.
  Edit1 = Field(*this, "Edit1", TabSheet3, u8"本文");
  Edit2 = Field(*this, "Edit2", TabSheet3, u8"ルビ");
  Button1 = Place(Make<forms::Button>("Button1"), TabSheet3, u8"送信1");
  Edit3 = Field(*this, "Edit3", TabSheet3, u8"入力部");
  Edit4 = Field(*this, "Edit4", TabSheet3, u8"にゅうりょくぶ");
  Button2 = Place(Make<forms::Button>("Button2"), TabSheet3, u8"送信2");
  Edit5 = Field(*this, "Edit5", TabSheet3, u8"");
  Edit6 = Field(*this, "Edit6", TabSheet3, u8"");
  Button3 = Place(Make<forms::Button>("Button3"), TabSheet3, u8"送信3");
  Label1 = Place(Make<forms::Label>("Label1"), TabSheet3, u8"●表示部にある同じ文字のすべてにルビを付けます。");
  Label2 = Place(Make<forms::Label>("Label2"), TabSheet3,
                 u8"●送信は取り消しできません。●半角カンマは、使用不可。●ルビ送信でUndoが初期化される。");
  Label5 = Place(Make<forms::Label>("Label5"), TabSheet3,
                 u8"●( )で囲う場合は「表示1」の「固定桁数で表示」ﾁｪｯｸは不要。");
  Button1->OnClick = Handler(this, &TFsub_input_9i::Button1Click);
  Button2->OnClick = Handler(this, &TFsub_input_9i::Button2Click);
  Button3->OnClick = Handler(this, &TFsub_input_9i::Button3Click);
  // Written as a lambda because the event carries the data, peer and port besides the sender. The
  // strings are passed on by reference, so anything needed after the call has to be copied.
  IdUDPServer1->OnUDPRead = [this](net::UdpServer* s, const std::string& data, const std::string& peer, uint16_t port) {
    IdUDPServer1UDPRead(s, data, peer, port);
  };
  // Comes last, when the server's read handler and the page's controls are in place.
  CreateRubyRoute();
}
