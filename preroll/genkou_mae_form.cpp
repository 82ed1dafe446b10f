// Form description of TFgenkou_mae: its controls and their design-time properties.
#include "preroll/genkou_mae.h"

#include <algorithm>

#include "main_window/talk2e.h"
#include "main_window/talk2e_designer.h"
#include "main_window/window_lists.h"
#include "platform/forms/designer.h"

using forms::Handler;

// Builds the manuscript roll window: a tool strip on top, a tool column on the left and the three
// rolls A, B and C in the remaining space. The constructor makes the panels first, because the
// Create methods place their controls in them, and CreateWindowControls adds Panel2, which both
// feed methods need. BindRollEvents then attaches the handlers, completes the Rolls entries and
// hands a set of control pointers to the rest of the program. FormCreate follows, so it finds the
// controls made and the handlers in place. The same controls are reachable as named members and,
// for the rolls, through Rolls.
TFgenkou_mae::TFgenkou_mae(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"原稿・前ロール(ctrl+m)"));
  SetBounds(0, 40, 640, 350);
  // Controls whose values the settings text keeps.
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  FontDialog1->Font.Name = sj(u8"ＭＳ Ｐゴシック");
  FontDialog1->Font.Color = 0;
  FontDialog1->Font.Size = 9;
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  // 16777215 is 0xFFFFFF, white, and the font colour 0 above is black, so the dialogs start from
  // black text on a white background.
  ColorDialog1->SelColor = 16777215;
  Panel7 = forms::Place(Make<forms::Panel>("Panel7"), this);
  Panel7->SetAlign(forms::Align::Top);
  Panel7->SetHeight(41);
  Panel5 = forms::Place(Make<forms::Panel>("Panel5"), this);
  Panel5->SetAlign(forms::Align::Left);
  Panel5->SetWidth(225);
  // Panel1 takes the top 256 pixels of the left column; Panel2 is placed under it later and fills
  // what is left.
  Panel1 = forms::Place(Make<forms::Panel>("Panel1"), Panel5);
  Panel1->SetAlign(forms::Align::Top);
  Panel1->SetHeight(256);
  // Must come before the two feed methods: it creates Panel2, the parent of their group boxes.
  CreateWindowControls();
  CreateRollControls();
  CreateFeedControls();
  CreateTimedFeedControls();
  // Must come after the four Create methods, since it dereferences their controls. The starting
  // texts and positions are set before this point, so they reach no handler.
  BindRollEvents();
  OnResize = Handler(this, &TFgenkou_mae::FormResize);
  FormCreate(this);
  KeepKeyboardIn(*this, {RichEdit9, RichEdit12, RichEdit15});
  FollowWindowColours(*this);
}

// The three rolls: source, current-line editor, numbered views, line-number
// field and link buffer, each in its roll panel.
void TFgenkou_mae::CreateRollControls() {
  // Makes one roll from its component names, which are passed in because they follow no pattern
  // from roll to roll. The Roll it returns still lacks ToolBox and Box; BindRollEvents fills them
  // in.
  const auto roll = [this](const char* panel, const char* label, const char8_t* caption, const char* hidden,
                           const char* source, const char* link, const char* above, const char* upperSplitter,
                           const char* editorPanel, const char* number, const char* editor, const char* editorSplitter,
                           const char* below) {
    Roll r;
    r.Panel = forms::Place(Make<forms::Panel>(panel), this);
    r.Panel->SetAlign(forms::Align::Client);
    r.Label = forms::Place(Make<forms::Label>(label), r.Panel, caption);
    // The hidden panel holds the roll's data rather than its display: Source has the plain
    // manuscript lines, from which RebuildRoll makes the numbered views, and LastNumber has the
    // line number last exchanged over the link.
    forms::Panel* hiddenPanel = forms::Place(Make<forms::Panel>(hidden), r.Panel);
    hiddenPanel->SetVisible(false);
    // The names are built from the panel's name, for example Panel3Source and Panel3Link, so that
    // the labels of the three rolls stay distinct.
    forms::Place(Make<forms::Label>(std::string(hidden) + "Source"), hiddenPanel, u8"前ロール読み込みバッファ");
    forms::Place(Make<forms::Label>(std::string(hidden) + "Link"), hiddenPanel, u8"ロール通信受信バッファ");
    r.Source = forms::Place(Make<forms::RichEdit>(source), hiddenPanel);
    // One manuscript line has to stay one row: the roll code finds line n at Lines()[n - 1].
    r.Source->SetWordWrap(false);
    // Starts with the same text as the line-number field, "0". LineNumberChange sends nothing
    // while the two texts are equal.
    r.LastNumber = forms::Field(*this, link, hiddenPanel, u8"0");
    r.Above = forms::Place(Make<forms::Memo>(above), r.Panel);
    r.Above->SetAlign(forms::Align::Top);
    // As high as the rows up to line 1: the rolls are first shown before the
    // window is laid out, and a view sized then to the room it had would
    // keep no height at all.
    r.Above->SetHeight((BlankRowsAbove + 1) * r.Above->Font().Height());
    forms::Place(Make<forms::Splitter>(upperSplitter), r.Panel)->SetAlign(forms::Align::Top);
    r.EditorPanel = forms::Place(Make<forms::Panel>(editorPanel), r.Panel);
    r.EditorPanel->SetAlign(forms::Align::Top);
    r.LineNumber = forms::Field(*this, number, r.EditorPanel, u8"0");
    // The number field takes the left edge of the editor panel and the editor fills the rest.
    r.LineNumber->SetAlign(forms::Align::Left);
    r.Current = forms::Place(Make<forms::RichEdit>(editor), r.EditorPanel);
    r.Current->SetAlign(forms::Align::Client);
    r.Current->SetMaxLength(254);  // characters
    // Enter must not add a line break: the editor stands for a single manuscript line, which
    // ShowRoll refills from Source.
    r.Current->SetWantReturns(false);
    r.Current->SetWordWrap(false);
    // The selection stays visible while another control has the keyboard focus.
    r.Current->SetHideSelection(false);
    forms::Place(Make<forms::Splitter>(editorSplitter), r.Panel)->SetAlign(forms::Align::Top);
    r.Below = forms::Place(Make<forms::Memo>(below), r.Panel);
    r.Below->SetAlign(forms::Align::Client);
    // Both views are made from Source and overwritten by the next rebuild, so typing in them would
    // be lost. Without word wrap a long line still takes one row, which ShowRoll relies on when it
    // scrolls by c + BlankRowsAbove rows.
    for (forms::Memo* view : {r.Above, r.Below}) {
      view->SetReadOnly(true);
      view->SetWordWrap(false);
    }
    return r;
  };
  // The order A, B, C is the index order of kRollA, kRollB and kRollC. FollowLinkedNumber turns a
  // position in this array straight into a roll number, and CurrentLine uses that number to index
  // the main window's ManuscriptLines, so the entries must not be reordered.
  Rolls = {roll("Panel10", "Label152", u8"Ａ", "Panel3", "RichEdit7", "Edit55", "Memo6", "Splitter3", "Panel8",
                "Edit46", "RichEdit9", "Splitter4", "Memo5"),
           roll("Panel12", "Label153", u8"Ｂ", "Panel11", "RichEdit10", "Edit74", "Memo4", "Splitter5", "Panel15",
                "Edit76", "RichEdit12", "Splitter6", "Memo3"),
           roll("Panel18", "Label154", u8"Ｃ", "Panel21", "RichEdit17", "Edit75", "Memo2", "Splitter7", "Panel19",
                "Edit47", "RichEdit15", "Splitter8", "Memo1")};
  // Binds by reference to the three entries just made. The members below point to the same
  // controls under their own names; a control replaced in one place has to be replaced in the
  // other too.
  auto& [a, b, c] = Rolls;
  Panel10 = a.Panel, Panel12 = b.Panel, Panel18 = c.Panel;
  Label152 = a.Label, Label153 = b.Label, Label154 = c.Label;
  // Roll has no field for the hidden panel, so it is reached as the parent of Source. The cast
  // holds as long as roll() places Source directly in a forms::Panel.
  Panel3 = static_cast<forms::Panel*>(a.Source->Parent());
  Panel11 = static_cast<forms::Panel*>(b.Source->Parent());
  Panel21 = static_cast<forms::Panel*>(c.Source->Parent());
  RichEdit7 = a.Source, RichEdit10 = b.Source, RichEdit17 = c.Source;
  Edit55 = a.LastNumber, Edit74 = b.LastNumber, Edit75 = c.LastNumber;
  Memo6 = a.Above, Memo4 = b.Above, Memo2 = c.Above;
  Memo5 = a.Below, Memo3 = b.Below, Memo1 = c.Below;
  Panel8 = a.EditorPanel, Panel15 = b.EditorPanel, Panel19 = c.EditorPanel;
  // The numbers do not run in roll order: B has Edit76 and C has Edit47. Likewise RichEdit17 is
  // C's source, while RichEdit15 is its editor.
  Edit46 = a.LineNumber, Edit76 = b.LineNumber, Edit47 = c.LineNumber;
  RichEdit9 = a.Current, RichEdit12 = b.Current, RichEdit15 = c.Current;
  // The splitters are not kept in Roll either and are looked up by name, so these strings must
  // match those given to roll() above. Splitters 3, 5 and 7 lie above the editor, 4, 6 and 8 below
  // it.
  Splitter3 = static_cast<forms::Splitter*>(FindComponent("Splitter3"));
  Splitter5 = static_cast<forms::Splitter*>(FindComponent("Splitter5"));
  Splitter7 = static_cast<forms::Splitter*>(FindComponent("Splitter7"));
  Splitter4 = static_cast<forms::Splitter*>(FindComponent("Splitter4"));
  Splitter6 = static_cast<forms::Splitter*>(FindComponent("Splitter6"));
  Splitter8 = static_cast<forms::Splitter*>(FindComponent("Splitter8"));
}

// The top panel (load, layout) and the left panel (tools, link, feed).
void TFgenkou_mae::CreateWindowControls() {
  Button81 = forms::Place(Make<forms::Button>("Button81"), Panel7, u8"行番修正");
  forms::GroupBox* load = forms::Group(*this, "GroupBox3", Panel7, u8"前ロールの読み込み");
  Button36 = forms::Place(Make<forms::Button>("Button36"), load, u8"Ａ");
  Button48 = forms::Place(Make<forms::Button>("Button48"), load, u8"Ｂ");
  Button49 = forms::Place(Make<forms::Button>("Button49"), load, u8"Ｃ");
  CheckBox1 = forms::Box(*this, "CheckBox1", load, u8"追加");
  forms::GroupBox* layout = forms::Group(*this, "GroupBox4", Panel7, u8"表示する前ロールは？");
  RadioButton1 = forms::Place(Make<forms::RadioButton>("RadioButton1"), layout, u8"Ａ");
  RadioButton2 = forms::Place(Make<forms::RadioButton>("RadioButton2"), layout, u8"Ｂ");
  RadioButton3 = forms::Place(Make<forms::RadioButton>("RadioButton3"), layout, u8"Ｃ");
  RadioButton4 = forms::Place(Make<forms::RadioButton>("RadioButton4"), layout, u8"ＡＢ");
  RadioButton5 = forms::Place(Make<forms::RadioButton>("RadioButton5"), layout, u8"ＡＢＣ");
  // Splitter1 resizes the top panel and Splitter2 the left column; their OnMoved handlers keep
  // both at one pixel or more.
  Splitter1 = forms::Place(Make<forms::Splitter>("Splitter1"), this);
  Splitter1->SetAlign(forms::Align::Top);
  Splitter2 = forms::Place(Make<forms::Splitter>("Splitter2"), this);
  Splitter2->SetAlign(forms::Align::Left);

  Button1 = forms::Place(Make<forms::Button>("Button1"), Panel1, u8"フォント");
  Button2 = forms::Place(Make<forms::Button>("Button2"), Panel1, u8"背景色");
  Button5 = forms::Place(Make<forms::Button>("Button5"), Panel1, u8"ﾛｰﾙ全消去");
  GroupBox1 = forms::Group(*this, "GroupBox1", Panel1, u8"いろいろ");
  Edit48 = forms::Field(*this, "Edit48", GroupBox1, u8"1");
  Button38 = forms::Place(Make<forms::Button>("Button38"), GroupBox1, u8"行ジャンプ");
  Button39 = forms::Place(Make<forms::Button>("Button39"), GroupBox1, u8"文字検索");
  Button37 = forms::Place(Make<forms::Button>("Button37"), GroupBox1, u8"行番号付き保存");
  forms::Place(Make<forms::Label>("Label1"), GroupBox1, u8"●操作する前ロールをＡＢＣで選びます");
  // These three choose the rolls for the tools of this group. CheckBox17 to CheckBox19 below are a
  // separate choice, for the link.
  CheckBox14 = forms::Box(*this, "CheckBox14", GroupBox1, u8"A");
  CheckBox15 = forms::Box(*this, "CheckBox15", GroupBox1, u8"B");
  CheckBox16 = forms::Box(*this, "CheckBox16", GroupBox1, u8"C");
  forms::GroupBox* link = forms::Group(*this, "GroupBox2", Panel1, u8"前ロール連動スクロール");
  // Makes this PC the leading one: LineNumberChange sends a number only while this box and the
  // roll's own link box are both ticked.
  CheckBox9 = forms::Box(*this, "CheckBox9", link, u8"他のパソコンのロールを動かす。");
  CheckBox10 = forms::Box(*this, "CheckBox10", link, u8"他のパソコンから動かしてもらう。");
  forms::Place(Make<forms::Label>("Label2"), link, u8"●連動する前ロールをＡＢＣで選びます");
  CheckBox17 = forms::Box(*this, "CheckBox17", link, u8"A");
  CheckBox18 = forms::Box(*this, "CheckBox18", link, u8"B");
  CheckBox19 = forms::Box(*this, "CheckBox19", link, u8"C");
  forms::Place(Make<forms::Label>("Label3"), Panel1, u8"Enterで自動で進める桁数");
  Edit_9g_2 = forms::Field(*this, "Edit_9g_2", Panel1, u8"0");
  Panel2 = forms::Place(Make<forms::Panel>("Panel2"), Panel5);
  Panel2->SetAlign(forms::Align::Client);
  Memo7 = forms::Place(Make<forms::Memo>("Memo7"), this);
  Memo7->SetVisible(false);
  OpenDialog1 = Make<forms::OpenDialog>("OpenDialog1");
  // The dialog properties are set directly, so Japanese literals go through sj(); Place, Group,
  // Box and Field take the u8 literals as they are.
  OpenDialog1->FileName = sj(u8"前ロール.txt");
  OpenDialog1->DefaultExt = "txt";
  // The filter is a list of pairs, a description and then its pattern, separated by bars; here
  // there are two pairs.
  OpenDialog1->Filter = sj(u8"ﾃｷｽﾄ(*.txt)|*.txt|全てのファイル(*.*)|*.*");
  SaveDialog4 = Make<forms::SaveDialog>("SaveDialog4");
  FindDialog1 = Make<forms::FindDialog>("FindDialog1");
  SaveDialog4->FileName = sj(u8"行番号付き前ロール.txt");
  SaveDialog4->DefaultExt = "txt";
  SaveDialog4->Filter = sj(u8"テキスト(*.txt)|*.txt|すべてのファイル(*.*)|*.*");
}

void TFgenkou_mae::CreateFeedControls() {
  forms::GroupBox* practice = forms::Group(*this, "GroupBox5", Panel2, u8"音声認識と訂正機能の練習用");
  CheckBox8 = forms::Box(*this, "CheckBox8", practice, u8"LiveTalk音声入力の代わりに流す");
  CheckBox6 = forms::Box(*this, "CheckBox6", practice, u8"Chrom音声入力の代わりに流す");
  CheckBox4 = forms::Box(*this, "CheckBox4", practice, u8"確認修正パレットへ1行づつ流す");
  CheckBox5 = forms::Box(*this, "CheckBox5", practice, u8"表示に1行づつ流す");
  forms::Place(Make<forms::Label>("Label4"), practice, u8"チェック無しは1文字づつ流す。");
  CheckBox7 = forms::Box(*this, "CheckBox7", practice, u8"SofTalkでBを同期して読み上げ");
}

void TFgenkou_mae::CreateTimedFeedControls() {
  forms::GroupBox* feed = forms::Group(*this, "GroupBox6", Panel2, u8"前ロールＡ自動流し");
  forms::Place(Make<forms::Label>("Label5"), feed, u8"１分間に流す文字数");
  Edit1 = forms::Field(*this, "Edit1", feed, u8"100");
  // The arrows move Edit1 between 1 and 1000 characters a minute. The starting 100 amounts to one
  // character every 0.6 seconds on average.
  UpDown1 = Spin(*this, "UpDown1", feed, Edit1, 1, 1000);
  Button3 = forms::Place(Make<forms::Button>("Button3"), feed, u8"流す");
  Button4 = forms::Place(Make<forms::Button>("Button4"), feed, u8"停止");
  CheckBox2 = forms::Box(*this, "CheckBox2", feed, u8"前ロールＢのスケジュールで流す");
  CheckBox3 = forms::Box(*this, "CheckBox3", feed, u8"この時、指示時間を時刻とする");
  forms::Place(Make<forms::Label>("Label6"), feed, u8"表示を全体に遅らせる");
  Edit2 = forms::Field(*this, "Edit2", feed, u8"0");
  forms::Place(Make<forms::Label>("Label7"), feed, u8"秒");
  TrackBar1 = forms::Place(Make<forms::TrackBar>("TrackBar1"), feed);
  // The maximum is raised first, so that 900 is within the range when the position is set.
  TrackBar1->SetMax(1810);
  TrackBar1->SetPosition(900);
  forms::Place(Make<forms::Label>("Label8"), feed, u8"指定時間を伸縮させる");
  Edit3 = forms::Field(*this, "Edit3", feed, u8"0");
  UpDown2 = Spin(*this, "UpDown2", feed, Edit3, -100, 100);
  forms::Place(Make<forms::Label>("Label10"), feed, u8"１時間当たりの秒数");
  forms::Place(Make<forms::Label>("Label11"), feed, u8"比率：");
  // Kept as a member, unlike the labels around it, so its caption can be changed later. The ratio
  // 1 fits the 0 seconds per hour in Edit3: times are not stretched.
  Label9 = forms::Place(Make<forms::Label>("Label9"), feed, u8"1");
  Timer1 = Make<forms::Timer>("Timer1");
  Timer1->SetInterval(0);
}

void TFgenkou_mae::BindRollEvents() {
  Edit46->OnChange = Handler(this, &TFgenkou_mae::Edit46Change);
  Edit76->OnChange = Handler(this, &TFgenkou_mae::Edit76Change);
  Edit47->OnChange = Handler(this, &TFgenkou_mae::Edit47Change);
  // A lambda is used because a key event carries more than the sender. The key is passed by
  // reference, so the handler can change it.
  RichEdit9->OnKeyDown = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit9KeyDown(s, k, sh); };
  RichEdit12->OnKeyDown = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit12KeyDown(s, k, sh); };
  RichEdit15->OnKeyDown = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit15KeyDown(s, k, sh); };
  RichEdit9->OnEnter = Handler(this, &TFgenkou_mae::RichEdit9Enter);
  RichEdit12->OnEnter = Handler(this, &TFgenkou_mae::RichEdit12Enter);
  RichEdit15->OnEnter = Handler(this, &TFgenkou_mae::RichEdit15Enter);
  RichEdit9->OnExit = Handler(this, &TFgenkou_mae::RichEdit9Exit);
  RichEdit12->OnExit = Handler(this, &TFgenkou_mae::RichEdit12Exit);
  RichEdit15->OnExit = Handler(this, &TFgenkou_mae::RichEdit15Exit);
  // Completes the entries CreateRollControls left open. LineNumberChange and FollowLinkedNumber
  // dereference Box, so both lines must run before a line number changes or arrives.
  Rolls[kRollA].ToolBox = CheckBox14, Rolls[kRollB].ToolBox = CheckBox15, Rolls[kRollC].ToolBox = CheckBox16;
  Rolls[kRollA].Box = CheckBox17, Rolls[kRollB].Box = CheckBox18, Rolls[kRollC].Box = CheckBox19;
  Splitter3->OnMoved = [this](forms::Component*) { UpperSplitterMoved(kRollA); };
  Splitter5->OnMoved = [this](forms::Component*) { UpperSplitterMoved(kRollB); };
  Splitter7->OnMoved = [this](forms::Component*) { UpperSplitterMoved(kRollC); };
  Splitter4->OnMoved = [this](forms::Component*) { EditorSplitterMoved(kRollA); };
  Splitter6->OnMoved = [this](forms::Component*) { EditorSplitterMoved(kRollB); };
  Splitter8->OnMoved = [this](forms::Component*) { EditorSplitterMoved(kRollC); };
  // A panel dragged down to height 0 is set back to 1, while a height of 57 stays as it is.
  Splitter1->OnMoved = [this](forms::Component*) { Panel7->SetHeight(std::max(Panel7->Height(), 1)); };
  Splitter2->OnMoved = [this](forms::Component*) { Panel5->SetWidth(std::max(Panel5->Width(), 1)); };
  Panel1->OnResize = Handler(this, &TFgenkou_mae::Panel1Resize);
  Button81->OnClick = Handler(this, &TFgenkou_mae::Button81Click);
  Button36->OnClick = Handler(this, &TFgenkou_mae::Button36Click);
  Button48->OnClick = Handler(this, &TFgenkou_mae::Button48Click);
  Button49->OnClick = Handler(this, &TFgenkou_mae::Button49Click);
  RadioButton1->OnClick = Handler(this, &TFgenkou_mae::RadioButton1Click);
  RadioButton2->OnClick = Handler(this, &TFgenkou_mae::RadioButton2Click);
  RadioButton3->OnClick = Handler(this, &TFgenkou_mae::RadioButton3Click);
  RadioButton4->OnClick = Handler(this, &TFgenkou_mae::RadioButton4Click);
  RadioButton5->OnClick = Handler(this, &TFgenkou_mae::RadioButton5Click);
  Button1->OnClick = Handler(this, &TFgenkou_mae::Button1Click);
  Button2->OnClick = Handler(this, &TFgenkou_mae::Button2Click);
  Button5->OnClick = Handler(this, &TFgenkou_mae::Button5Click);
  Button38->OnClick = Handler(this, &TFgenkou_mae::Button38Click);
  Button39->OnClick = Handler(this, &TFgenkou_mae::Button39Click);
  FindDialog1->OnFind = Handler(this, &TFgenkou_mae::FindDialog1Find);
  Button37->OnClick = Handler(this, &TFgenkou_mae::Button37Click);
  CheckBox14->OnClick = Handler(this, &TFgenkou_mae::CheckBox14Click);
  CheckBox15->OnClick = Handler(this, &TFgenkou_mae::CheckBox15Click);
  CheckBox16->OnClick = Handler(this, &TFgenkou_mae::CheckBox16Click);
  CheckBox4->OnClick = Handler(this, &TFgenkou_mae::CheckBox4Click);
  CheckBox5->OnClick = Handler(this, &TFgenkou_mae::CheckBox5Click);
  CheckBox6->OnClick = Handler(this, &TFgenkou_mae::CheckBox6Click);
  CheckBox8->OnClick = Handler(this, &TFgenkou_mae::CheckBox8Click);
  CheckBox7->OnClick = Handler(this, &TFgenkou_mae::CheckBox7Click);
  CheckBox17->OnClick = Handler(this, &TFgenkou_mae::CheckBox17Click);
  CheckBox18->OnClick = Handler(this, &TFgenkou_mae::CheckBox18Click);
  CheckBox19->OnClick = Handler(this, &TFgenkou_mae::CheckBox19Click);
  Edit_9g_2->OnChange = Handler(this, &TFgenkou_mae::Edit_9g_2Change);
  Button3->OnClick = Handler(this, &TFgenkou_mae::Button3Click);
  Button4->OnClick = Handler(this, &TFgenkou_mae::Button4Click);
  Timer1->OnTimer = Handler(this, &TFgenkou_mae::Timer1Timer);
  CheckBox2->OnClick = Handler(this, &TFgenkou_mae::CheckBox2Click);
  CheckBox3->OnClick = Handler(this, &TFgenkou_mae::CheckBox3Click);
  Edit1->OnChange = Handler(this, &TFgenkou_mae::Edit1Change);
  Edit2->OnChange = Handler(this, &TFgenkou_mae::Edit2Change);
  TrackBar1->OnChange = Handler(this, &TFgenkou_mae::TrackBar1Change);
  Edit3->OnChange = Handler(this, &TFgenkou_mae::Edit3Change);
  // The line link's receiver sits below this window: it reaches the rolls through the main window.
  talk2e->OnManuscriptLineReceived = [this](const std::string& number) { FollowLinkedNumber(number); };
  // Hands out plain pointers to controls of this form and to its SpokenChars, so they are valid
  // only while the form exists. It comes last, when the controls have been created. Designated
  // initialisers must keep the order in which the struct declares its fields.
  ManuscriptPreroll() = {.CheckBox7 = CheckBox7,
                         .CheckBox8 = CheckBox8,
                         .CheckBox10 = CheckBox10,
                         .Edit1 = Edit1,
                         .Edit46 = Edit46,
                         .Edit48 = Edit48,
                         .Edit_9g_2 = Edit_9g_2,
                         .RichEdit7 = RichEdit7,
                         .RichEdit9 = RichEdit9,
                         .RichEdit10 = RichEdit10,
                         .Memo6 = Memo6,
                         .Timer1 = Timer1,
                         .SpokenChars = &SpokenChars};
}
