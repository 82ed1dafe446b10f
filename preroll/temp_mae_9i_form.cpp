// Form description of TFtemp_mae_9i: its controls and their design-time properties.
#include "preroll/temp_mae_9i.h"

#include "main_window/feature_controls.h"
#include "main_window/talk2e.h"
#include "main_window/udp_endpoint.h"
#include "main_window/window_lists.h"
#include "platform/forms/designer.h"

namespace {

// Three columns of the check boxes of page "確認".
constexpr int kConfirmLeftWidth = 560;

}  // namespace

// Builds the whole window in a fixed order. Controls are first made on the form itself, then the
// pages, handlers and tab helpers follow, and boxes move with SetParent() once their page or group
// exists. A control must be made before the first line that moves it or attaches an event, because
// the helpers use the member pointers without a null test. talk2e has to point to the main window
// before this constructor runs, since callbacks are stored in it here and in CreateRuleTab().
TFtemp_mae_9i::TFtemp_mae_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  // Holds only while the form is being built: the longer title with the shortcut key replaces it
  // once the option pages exist.
  SetCaption(sj(u8"テンプレート前ロール"));
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);
  RichEdit2 = forms::Place(Make<forms::RichEdit>("RichEdit2"), this);
  RichEdit3 = forms::Place(Make<forms::RichEdit>("RichEdit3"), this);
  Memo1 = forms::Place(Make<forms::Memo>("Memo1"), this);
  Memo5 = forms::Place(Make<forms::Memo>("Memo5"), this);
  // The form is only a first parent for these boxes, as no page exists yet. CheckBox40 and
  // CheckBox41 end in GroupBox19, CheckBox25 and CheckBox29 in GroupBox18, and CheckBox48 on the
  // Julius page. Making them early lets the helpers further down rely on them in whatever order
  // those helpers need.
  CheckBox35 = forms::Box(*this, "CheckBox35", this, u8"Goolge音声認識");
  CheckBox61 = forms::Box(*this, "CheckBox61", this, u8"LiveTalk");
  CheckBox42 = forms::Box(*this, "CheckBox42", this, u8"入力部入力文、サブ入力W、確認修正ﾊﾟﾚｯﾄ入力文");
  CheckBox43 = forms::Box(*this, "CheckBox43", this, u8"表示受信文");
  CheckBox44 = forms::Box(*this, "CheckBox44", this, u8"F1キーで流した文");
  CheckBox45 = forms::Box(*this, "CheckBox45", this, u8"確認修正ﾊﾟﾚｯﾄ受信文(Julius他)");
  CheckBox40 = forms::Box(*this, "CheckBox40", this, u8"F4キーで読み原稿訂正送信");
  CheckBox41 = forms::Box(*this, "CheckBox41", this, u8"ロール1読み原稿訂正履歴を残す");
  CheckBox48 = forms::Box(*this, "CheckBox48", this, u8"ロール1F6でロール3「単語・読み」リスト");
  CheckBox25 = forms::Box(*this, "CheckBox25", this, u8"ロール3に表示を残す(F6訂正送信)");
  CheckBox29 = forms::Box(*this, "CheckBox29", this, u8"F5:選択部をﾙﾋﾞ送信へ");
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &PrerollLowerMonitorPort);
  IdUDPServer2 = MakeUdpEndpoint(*this, "IdUDPServer2", &PrerollUpperMonitorPort);
  IdUDPServer3 = MakeUdpEndpoint(*this, "IdUDPServer3", &RollLinkPort);
  // Controls whose values the settings text keeps.
  Panel1 = forms::Place(Make<forms::Panel>("Panel1"), this);
  // Same height as Panel3 below, which becomes the parent of Panel1 later. Once Panel1 is aligned
  // left inside Panel3, its height follows Panel3, and the width of 335 is what remains as the
  // starting width of the left column.
  Panel1->SetHeight(121);
  Panel1->SetWidth(335);
  CheckBox1 = forms::Box(*this, "CheckBox1", this, u8"追加");
  CheckBox2 = forms::Box(*this, "CheckBox2", this, u8"送った部分は消す。");
  CheckBox3 = forms::Box(*this, "CheckBox3", this, u8"ｶｰｿﾙより前を送る。");
  // The number of columns to advance, as the label placed beside it later says. Its text is set
  // before Edit1Change is attached, so the initial "1" does not run that handler.
  Edit1 = forms::Field(*this, "Edit1", this, u8"1");
  Panel3 = forms::Place(Make<forms::Panel>("Panel3"), this);
  Panel3->SetHeight(121);
  CheckBox9 = forms::Box(*this, "CheckBox9", this, u8"斑全員に送信");
  CheckBox11 = forms::Box(*this, "CheckBox11", this, u8"ﾊﾟｰﾄﾅｰのみ");
  // Four boxes carry this caption: CheckBox10 for the monitors, CheckBox5 for the telop page,
  // CheckBox26 for the background picture and CheckBox27 for the desktop cover. They are
  // independent options, so tell them apart by member and final group, not by caption.
  CheckBox10 = forms::Box(*this, "CheckBox10", this, u8"自分に表示");
  CheckBox24 = forms::Box(*this, "CheckBox24", this, u8"文＋空行");
  CheckBox22 = forms::Box(*this, "CheckBox22", this, u8"消文を前行に追加");
  CheckBox23 = forms::Box(*this, "CheckBox23", this, u8"カンマで区切った設定も送信する。");
  CheckBox28 = forms::Box(*this, "CheckBox28", this, u8"F1した行頭に■追加");
  CheckBox30 = forms::Box(*this, "CheckBox30", this, u8"ﾛｰﾙ1確認修正");
  CheckBox31 = forms::Box(*this, "CheckBox31", this, u8"Ctrl+abefkｼｮｰﾄｶｯﾄｷｰ");
  CheckBox32 = forms::Box(*this, "CheckBox32", this, u8"右端で折り返す");
  CheckBox33 = forms::Box(*this, "CheckBox33", this, u8"「、」で改行する");
  CheckBox34 = forms::Box(*this, "CheckBox34", this, u8"Enter時ｶｰｿﾙ戻る");
  CheckBox36 = forms::Box(*this, "CheckBox36", this, u8"訂正送信をﾛｰﾙ2へ追記");
  CheckBox37 = forms::Box(*this, "CheckBox37", this, u8"訂正回数追記");
  CheckBox38 = forms::Box(*this, "CheckBox38", this, u8"裏面自動訂正");
  CheckBox39 = forms::Box(*this, "CheckBox39", this, u8"訂正時ﾒｯｾｰｼﾞWへ表示");
  CheckBox46 = forms::Box(*this, "CheckBox46", this, u8"色記号追記");
  // Same caption as CheckBox32 but a separate option: CheckBox32 goes to GroupBox17, which is
  // about roll 1, and this one to GroupBox18, which is about roll 3.
  CheckBox47 = forms::Box(*this, "CheckBox47", this, u8"右端で折り返す");
  CheckBox49 = forms::Box(*this, "CheckBox49", this, u8"F6訂正送信");
  CheckBox50 = forms::Box(*this, "CheckBox50", this, u8"Enterで流す(Shiftで改行)");
  CheckBox55 = forms::Box(*this, "CheckBox55", this, u8"Enterで空行入れる");
  CheckBox51 = forms::Box(*this, "CheckBox51", this, u8"Tabで行内を移動");
  CheckBox52 = forms::Box(*this, "CheckBox52", this, u8"逆方向(左)に移動");
  CheckBox53 = forms::Box(*this, "CheckBox53", this, u8"順方向・キーワド飛び");
  CheckBox54 = forms::Box(*this, "CheckBox54", this, u8"逆方向・文字種類ごと");
  Edit5 = forms::Field(*this, "Edit5", this, u8"5");
  CheckBox57 = forms::Box(*this, "CheckBox57", this, u8"元文のみ指定、訂正送信Wで訂正");
  CheckBox56 = forms::Box(*this, "CheckBox56", this, u8"訂正をロール2へ自動登録");
  CheckBox58 = forms::Box(*this, "CheckBox58", this, u8"「ロール1」の自動訂正前文を緑行で追記する");
  CheckBox17 = forms::Box(*this, "CheckBox17", this, u8"「`@」行まで表示");
  CheckBox59 = forms::Box(*this, "CheckBox59", this, u8"「ロール1」の自動訂正行を青、訂正文字を赤字表示");
  Memo2 = forms::Place(Make<forms::Memo>("Memo2"), this);
  Memo2->SetVisible(false);
  // From here on a change in roll 2 reaches RichEdit2Change(), while rolls 1 and 3 get their
  // OnChange much further down. Text put into RichEdit2 later in this constructor would run the
  // handler before the remaining controls are made.
  RichEdit2->OnChange = forms::Handler(this, &TFtemp_mae_9i::RichEdit2Change);

  // === Option pages, shown by the usage level of the main window ===
  PageControl1 = forms::Place(Make<forms::PageControl>("PageControl1"), this);
  // Each sheet gets PageControl1 both when it is made and as its parent, so PageControl1 must
  // exist first. The lambda lives only in the constructor; the helpers that add a sheet repeat the
  // same two steps. Sheets are added in the order 1, 3, 4, 5, 6, 2, 8, 9, 7, which is not the
  // order of their numbers.
  const auto page = [this](const char* name, const char8_t* caption) {
    return forms::Place(Make<forms::TabSheet>(name, PageControl1), PageControl1, caption);
  };
  TabSheet1 = page("TabSheet1", u8"ﾃﾛｯﾌﾟ");
  TabSheet3 = page("TabSheet3", u8"設送1");
  TabSheet4 = page("TabSheet4", u8"設送2");
  TabSheet5 = page("TabSheet5", u8"他2");
  TabSheet6 = page("TabSheet6", u8"連動");
  // Starts on TabSheet5 and moves to TabSheet2 a few lines further down, because TabSheet2 is not
  // made yet. GroupBox10 stays on TabSheet5.
  GroupBox4 = forms::Group(*this, "GroupBox4", TabSheet5, u8"ﾛｰﾙ1を自動で流す");
  GroupBox10 = forms::Group(*this, "GroupBox10", TabSheet5, u8"ﾛｰﾙ1ｽﾗｲﾄﾞ風");

  // The input box and the receivers sit below this window: they reach the rules through the main window.
  talk2e->OnApplyCorrectionRules = [this](const std::string& text) { return ApplyCorrectionRules(text); };
  // === Window shell and roll files (template_roll_files.cpp) ===
  SetCaption(sj(u8"テンプレート・前ロール(ctrl+n)"));
  // The page lambda works here because PageControl1 already exists, although PageControl1 itself
  // moves into Panel3 only below. Moving it takes its sheets along, as they are its children.
  TabSheet2 = page("TabSheet2", u8"他1");
  GroupBox4->SetParent(TabSheet2);
  // Panel3 becomes a strip across the top of the window. Inside it Panel1 docks left, Splitter2
  // docks left after it and so lies at its right edge, and PageControl1 fills what is left.
  // Aligning Splitter2 before Panel1 would put the splitter on the wrong side. Splitter1, aligned
  // to the top after Panel3, gives the strip its movable lower edge.
  Panel3->SetAlign(forms::Align::Top);
  Panel1->SetParent(Panel3);
  Panel1->SetAlign(forms::Align::Left);
  Splitter2 = forms::Place(Make<forms::Splitter>("Splitter2"), Panel3);
  Splitter2->SetAlign(forms::Align::Left);
  PageControl1->SetParent(Panel3);
  PageControl1->SetAlign(forms::Align::Client);
  Splitter1 = forms::Place(Make<forms::Splitter>("Splitter1"), this);
  Splitter1->SetAlign(forms::Align::Top);
  // Wraps an existing roll in a new panel: the RichEdit leaves the form and fills the panel, so
  // resizing the panel is enough to resize the roll. Plain text and no word wrap make one editor
  // line equal one line of the text, however long it is, until an option changes the wrapping. The
  // roll must have been made before the call, as its pointer is used at once.
  const auto rollPanel = [this](const char* name, forms::RichEdit* roll) {
    forms::Panel* panel = forms::Place(Make<forms::Panel>(name), this);
    roll->SetParent(panel);
    roll->SetAlign(forms::Align::Client);
    roll->SetPlainText(true);
    roll->SetWordWrap(false);
    // 640 * 1024 = 655360, applied to each of the three rolls separately.
    roll->SetMaxLength(655360);  // characters
    return panel;
  };
  Panel10 = rollPanel("Panel10", RichEdit1);
  // The three roll panels and the two splitters between them get no alignment in the lines of this
  // constructor, unlike Panel3 and Splitter1. They are made in the order panel, splitter, panel,
  // splitter, panel, the order in which they follow each other.
  Splitter3 = forms::Place(Make<forms::Splitter>("Splitter3"), this);
  Panel12 = rollPanel("Panel12", RichEdit2);
  Splitter4 = forms::Place(Make<forms::Splitter>("Splitter4"), this);
  Panel18 = rollPanel("Panel18", RichEdit3);
  // All five buttons share Panel1 as their parent, which makes them one exclusive choice: checking
  // "１２" clears "１". A further radio button placed directly on Panel1 would join this choice, so
  // an unrelated group needs a parent of its own.
  const auto radio = [this](const char* name, const char8_t* caption) {
    return forms::Place(Make<forms::RadioButton>(name), Panel1, caption);
  };
  RadioButton1 = radio("RadioButton1", u8"１");
  RadioButton2 = radio("RadioButton2", u8"２");
  RadioButton3 = radio("RadioButton3", u8"３");
  RadioButton4 = radio("RadioButton4", u8"１２");
  RadioButton5 = radio("RadioButton5", u8"１２３");
  const auto button = [this](const char* name, forms::Control* parent, const char8_t* caption) {
    return forms::Place(Make<forms::Button>(name), parent, caption);
  };
  // Panel1 ends up with three rows of buttons numbered 1 to 3: these with full-width digits, then
  // Button1, Button4 and Button5, and later Button6, Button7 and Button8, both with half-width
  // digits. The caption alone does not tell what a button does; follow its click handler.
  Button36 = button("Button36", Panel1, u8"１");
  Button48 = button("Button48", Panel1, u8"２");
  Button49 = button("Button49", Panel1, u8"３");
  Button1 = button("Button1", Panel1, u8"1");
  Button4 = button("Button4", Panel1, u8"2");
  Button5 = button("Button5", Panel1, u8"3");
  Button2 = button("Button2", TabSheet2, u8"フォント");
  Button3 = button("Button3", TabSheet2, u8"背景色");
  // Dialogs and timers are made without forms::Place(), as they have no position or parent on the
  // form.
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");

  // === Sending roll lines (template_roll_send.cpp) ===
  CheckBox4 = forms::Box(*this, "CheckBox4", TabSheet1, u8"LAN流す", true);
  CheckBox5 = forms::Box(*this, "CheckBox5", TabSheet1, u8"自分に表示", true);
  // These stand directly on their page only until CreatePartnerTabs() moves them into groups:
  // CheckBox6 to CheckBox8 into the telop rolls, CheckBox14 and CheckBox26 into the background
  // group, and CheckBox15, CheckBox27 and CheckBox16 into the cover group. That method therefore
  // has to run after these lines.
  CheckBox6 = forms::Box(*this, "CheckBox6", TabSheet1, u8"１");
  CheckBox7 = forms::Box(*this, "CheckBox7", TabSheet1, u8"２");
  CheckBox8 = forms::Box(*this, "CheckBox8", TabSheet1, u8"３");
  CheckBox13 = forms::Box(*this, "CheckBox13", TabSheet1, u8"表示を左端で止める。");
  CheckBox14 = forms::Box(*this, "CheckBox14", TabSheet3, u8"画を送信");
  CheckBox26 = forms::Box(*this, "CheckBox26", TabSheet3, u8"自分に表示");
  CheckBox15 = forms::Box(*this, "CheckBox15", TabSheet3, u8"画を送信---->");
  CheckBox27 = forms::Box(*this, "CheckBox27", TabSheet3, u8"自分に表示");
  CheckBox16 = forms::Box(*this, "CheckBox16", TabSheet3, u8"html(URL)送信");
  // Shows that nothing is loaded until other code replaces the text. CreateJuliusTab() moves it to
  // the Julius page.
  Label29 = forms::Place(Make<forms::Label>("Label29"), this, u8"読み込み無し");
  // Fixed help texts. No member keeps them because no later line of the constructor needs them
  // again.
  forms::Place(Make<forms::Label>("LabelKeyHelp"), Panel1, u8"F1:送信 F2:入力部　F9:Undo F11;del F12:空行　");
  forms::Place(Make<forms::Label>("LabelCommentHelp"), Panel1, u8"先頭が半角「<-」はコメント行");
  forms::Place(Make<forms::Label>("LabelUndoHelp"), Panel1, u8"反転行を誤って消した。→Ctrl+Zで戻せる。");
  OnCreate = forms::Handler(this, &TFtemp_mae_9i::FormCreate);
  // forms::Handler() is used for events that carry just the sender; events with more arguments are
  // bound by a lambda. The action is passed on by reference, so what FormClose() writes into it
  // reaches the caller. A copy here would lose that answer.
  OnClose = [this](forms::Component* sender, forms::CloseAction& action) { FormClose(sender, action); };
  RadioButton1->OnClick = forms::Handler(this, &TFtemp_mae_9i::RadioButton1Click);
  RadioButton2->OnClick = forms::Handler(this, &TFtemp_mae_9i::RadioButton2Click);
  RadioButton3->OnClick = forms::Handler(this, &TFtemp_mae_9i::RadioButton3Click);
  RadioButton4->OnClick = forms::Handler(this, &TFtemp_mae_9i::RadioButton4Click);
  RadioButton5->OnClick = forms::Handler(this, &TFtemp_mae_9i::RadioButton5Click);
  Button36->OnClick = forms::Handler(this, &TFtemp_mae_9i::Button36Click);
  Button48->OnClick = forms::Handler(this, &TFtemp_mae_9i::Button48Click);
  Button49->OnClick = forms::Handler(this, &TFtemp_mae_9i::Button49Click);
  Button1->OnClick = forms::Handler(this, &TFtemp_mae_9i::Button1Click);
  Button4->OnClick = forms::Handler(this, &TFtemp_mae_9i::Button4Click);
  Button5->OnClick = forms::Handler(this, &TFtemp_mae_9i::Button5Click);
  Button2->OnClick = forms::Handler(this, &TFtemp_mae_9i::Button2Click);
  Button3->OnClick = forms::Handler(this, &TFtemp_mae_9i::Button3Click);
  Splitter1->OnMoved = forms::Handler(this, &TFtemp_mae_9i::Splitter1Moved);
  Edit1->OnChange = forms::Handler(this, &TFtemp_mae_9i::Edit1Change);
  CheckBox1->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox1Click);
  CheckBox2->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox2Click);
  CheckBox3->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox3Click);
  CheckBox9->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox9Click);
  CheckBox11->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox11Click);

  // === Automatic flow and the roll-1 feed (template_roll_flow.cpp) ===
  Edit2 = forms::Field(*this, "Edit2", GroupBox4, u8"100");
  // Range and step come before the position, so that 100 already lies inside 10 to 1000 when it is
  // set. It also matches the "100" in Edit2, which is linked last, so box and arrows start out
  // equal. One step up from 100 gives 110. The unit is characters per minute: 100 stands for one
  // character every 60000 / 100 = 600 ms.
  UpDown1 = forms::Place(Make<forms::UpDown>("UpDown1"), GroupBox4);
  UpDown1->SetMin(10);
  UpDown1->SetMax(1000);
  UpDown1->SetIncrement(10);
  UpDown1->SetPosition(100);
  UpDown1->SetAssociate(Edit2);
  CheckBox12 = forms::Box(*this, "CheckBox12", GroupBox4, u8"自動流し開始");
  forms::Place(Make<forms::Label>("LabelFlowRate"), GroupBox4, u8"文字／分");
  forms::Place(Make<forms::Label>("LabelFlowNote"), GroupBox4, u8"流し中は入力不可");
  Timer1 = Make<forms::Timer>("Timer1");
  // With an interval of 0 the timer stays idle, so attaching OnTimer below starts nothing. The
  // flow begins only when other code sets an interval.
  Timer1->SetInterval(0);
  // A hidden text buffer, made here although its OnChange is attached only in CreateConfirmTab().
  // It must therefore exist before that call.
  Memo7 = forms::Place(Make<forms::Memo>("Memo7"), this, nullptr);
  Memo7->SetVisible(false);
  Timer1->OnTimer = forms::Handler(this, &TFtemp_mae_9i::Timer1Timer);
  // Attached after UpDown1 has been set up and linked to Edit2, so the initial values do not run
  // Edit2Change() during construction.
  Edit2->OnChange = forms::Handler(this, &TFtemp_mae_9i::Edit2Change);
  CheckBox12->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox12Click);
  CheckBox12->OnMouseDown = [this](forms::Component* s, forms::MouseButton b, forms::ShiftState sh, int x, int y) {
    CheckBox12MouseDown(s, b, sh, x, y);
  };
  UpDown1->OnClick = forms::Handler(this, &TFtemp_mae_9i::UpDown1Click);

  // === Roll tools (template_roll_tools.cpp) ===
  Button6 = button("Button6", Panel1, u8"1");
  Button7 = button("Button7", Panel1, u8"2");
  Button8 = button("Button8", Panel1, u8"3");
  Button16 = button("Button16", GroupBox10, u8"最初から");
  forms::Place(Make<forms::Label>("LabelGroupNote"), GroupBox10, u8"複数行を一気表示");
  Button6->OnClick = forms::Handler(this, &TFtemp_mae_9i::Button6Click);
  Button7->OnClick = forms::Handler(this, &TFtemp_mae_9i::Button7Click);
  Button8->OnClick = forms::Handler(this, &TFtemp_mae_9i::Button8Click);
  Button16->OnClick = forms::Handler(this, &TFtemp_mae_9i::Button16Click);
  CheckBox17->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox17Click);
  CheckBox22->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox22Click);
  CheckBox24->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox24Click);
  Splitter2->OnMoved = forms::Handler(this, &TFtemp_mae_9i::Splitter2Moved);
  Splitter3->OnMoved = forms::Handler(this, &TFtemp_mae_9i::Splitter3Moved);
  Splitter4->OnMoved = forms::Handler(this, &TFtemp_mae_9i::Splitter4Moved);

  // === Roll key maps (template_roll_keys.cpp) ===
  RichEdit1->OnKeyDown = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit1KeyDown(s, k, sh); };
  // Key and character are passed on by reference, so that a handler can change or clear them and
  // the caller sees it. Roll 1 alone also gets key-press and mouse-down handlers; rolls 2 and 3
  // get key-down here. Key-up is attached for all three in CreateLinkAndFindControls().
  RichEdit1->OnKeyPress = [this](forms::Component* s, char& k) { RichEdit1KeyPress(s, k); };
  RichEdit1->OnMouseDown = [this](forms::Component* s, forms::MouseButton b, forms::ShiftState sh, int x, int y) {
    RichEdit1MouseDown(s, b, sh, x, y);
  };
  RichEdit2->OnKeyDown = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit2KeyDown(s, k, sh); };
  RichEdit3->OnKeyDown = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit3KeyDown(s, k, sh); };

  // === In-line caret movement by character class (template_roll_caret_class.cpp) ===
  CheckBox51->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox51Click);
  CheckBox52->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox52Click);
  CheckBox53->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox53Click);
  CheckBox54->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox54Click);
  Edit5->OnChange = forms::Handler(this, &TFtemp_mae_9i::Edit5Change);
  // Needs Panel1, TabSheet6 and the three rolls, all made above. CreateRuleTab() after it needs
  // PageControl1 and the correction boxes from the start of the constructor.
  CreateLinkAndFindControls();
  CreateRuleTab();

  // === Roll-1 intake (correction/palette_channels.cpp) ===
  Memo4 = forms::Place(Make<forms::Memo>("Memo4"), this);
  // Made before CreateConfirmTab() runs, which attaches Memo4Change() to it. Hiding it does not
  // stop OnChange, so it can serve as an inbox.
  Memo4->SetVisible(false);

  // === Partner display settings and telop tab (partner_blocks.cpp) ===
  CreatePartnerTabs();
  // === "Julius" tab: word list and dictionary registration (julius_words.cpp) ===
  CreateJuliusTab();
  // === Pre-roll monitor link (roll_monitor.cpp) ===
  CreateRollMonitor();
  RichEdit1->OnChange = forms::Handler(this, &TFtemp_mae_9i::RichEdit1Change);
  CheckBox10->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox10Click);
  OnResize = forms::Handler(this, &TFtemp_mae_9i::FormResize);
  // === Speech confirmation and correction options (speech_confirm.cpp, speech_confirm_feeds.cpp) ===
  CreateConfirmTab();
  KeepKeyboardIn(*this, {RichEdit1, RichEdit2, RichEdit3});
  FollowWindowColours(*this);
  // Repeats the title set above with " : " in front. A new title has to be changed in both places.
  ShowChannelInCaption(*this, u8" : テンプレート・前ロール(ctrl+n)");

  // The options made first, on the pages that show them; the correction
  // history and roll 3's input are buffers, not shown.
  Memo1->SetVisible(false);
  Memo5->SetVisible(false);
  CheckBox1->SetParent(Panel1);
  CheckBox17->SetParent(GroupBox10);
  // The groups made from here on are reached only through the boxes they hold, so local pointers
  // are enough. SetParent() moves a box without touching its OnClick, so the handlers attached
  // further up keep working.
  forms::GroupBox* caretSend = forms::Group(*this, "GroupBoxCaretSend", TabSheet5, u8"カーソルの送り方");
  for (forms::CheckBox* box : {CheckBox3, CheckBox2, CheckBox22}) box->SetParent(caretSend);
  forms::LabelText(*this, "LabelAdvance", caretSend, u8"進める桁数");
  Edit1->SetParent(caretSend);
  CheckBox24->SetParent(forms::Group(*this, "GroupBoxBlankLine", TabSheet5, u8"F1で空行も送る"));
  forms::GroupBox* monitorSend = forms::Group(*this, "GroupBoxMonitorSend", TabSheet6, u8"モニターに送信");
  for (forms::CheckBox* box : {CheckBox9, CheckBox11, CheckBox10}) box->SetParent(monitorSend);
  // Comes last so that code reading TemplatePreroll() finds pointers to finished controls. The
  // assignment replaces the whole record, and a field not named here falls back to its default.
  // The named fields must stand in the order of their declaration, or the code does not compile.
  // The pointers, including the address of FiredRuleTrail, refer into this form and are valid only
  // as long as it exists.
  TemplatePreroll() = {.Window = this,
                       .RichEdit1 = RichEdit1,
                       .RichEdit2 = RichEdit2,
                       .RichEdit3 = RichEdit3,
                       .Memo1 = Memo1,
                       .Memo4 = Memo4,
                       .Memo5 = Memo5,
                       .CheckBox13 = CheckBox13,
                       .CheckBox17 = CheckBox17,
                       .CheckBox23 = CheckBox23,
                       .CheckBox25 = CheckBox25,
                       .CheckBox29 = CheckBox29,
                       .CheckBox30 = CheckBox30,
                       .CheckBox33 = CheckBox33,
                       .CheckBox35 = CheckBox35,
                       .CheckBox36 = CheckBox36,
                       .CheckBox41 = CheckBox41,
                       .CheckBox42 = CheckBox42,
                       .CheckBox43 = CheckBox43,
                       .CheckBox45 = CheckBox45,
                       .CheckBox46 = CheckBox46,
                       .CheckBox50 = CheckBox50,
                       .CheckBox51 = CheckBox51,
                       .CheckBox53 = CheckBox53,
                       .CheckBox54 = CheckBox54,
                       .CheckBox56 = CheckBox56,
                       .CheckBox57 = CheckBox57,
                       .CheckBox58 = CheckBox58,
                       .CheckBox59 = CheckBox59,
                       .CheckBox61 = CheckBox61,
                       .FiredRuleTrail = &FiredRuleTrail};
}

// === "自訂" tab: targets, rule upkeep and learning (rule_upkeep.cpp) ===

void TFtemp_mae_9i::CreateRuleTab() {
  using forms::Handler;
  using forms::Place;
  // Adds the correction page, with the target boxes in GroupBox21 nested inside GroupBox20 beside
  // the options and upkeep buttons. Most of its boxes were made at the start of the constructor
  // and only move here; the labels, buttons and CheckBox60 are new.
  TabSheet8 = Place(Make<forms::TabSheet>("TabSheet8", PageControl1), PageControl1, u8"自訂");
  GroupBox20 = forms::Group(*this, "GroupBox20", TabSheet8, u8"ロール2自動訂正");
  GroupBox21 = forms::Group(*this, "GroupBox21", GroupBox20, u8"自動訂正する対象の指定");
  // forms::Place() also serves to move a control that already has a parent. Each pointer from
  // Targets() must be set by now, so a new target box has to be made before this method is called.
  for (forms::CheckBox* target : Targets()) Place(target, GroupBox21);
  for (forms::CheckBox* option : {CheckBox38, CheckBox37, CheckBox39, CheckBox59, CheckBox58}) Place(option, GroupBox20);
  Label25 = Place(Make<forms::Label>("Label25"), GroupBox20, u8"読み込み無し");
  Label26 = Place(Make<forms::Label>("Label26"), GroupBox20, u8"読み込み無し");
  Button20 = Place(Make<forms::Button>("Button20"), GroupBox20, u8"回数消去");
  Button21 = Place(Make<forms::Button>("Button21"), GroupBox20, u8"起動時ﾛｰﾙ2にする");
  Button22 = Place(Make<forms::Button>("Button22"), GroupBox20, u8"ﾛｰﾙ2⇒裏面へコピー");
  Button23 = Place(Make<forms::Button>("Button23"), GroupBox20, u8"裏面⇒ﾛｰﾙ2へコピー");
  Button24 = Place(Make<forms::Button>("Button24"), GroupBox20, u8"ロール2を起動時「裏面」として保存");
  // Left on the form for now, as the page it belongs to does not exist yet. CreateConfirmTab()
  // makes TabSheet7 and moves the box there.
  CheckBox60 = forms::Box(*this, "CheckBox60", this, u8"句読点のみ、追記削除のみ、全角2文字未満は、全登録");

  CheckBox35->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox35Click);
  CheckBox61->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox61Click);
  CheckBox42->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox42Click);
  CheckBox43->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox43Click);
  CheckBox44->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox44Click);
  CheckBox45->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox45Click);
  CheckBox38->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox38Click);
  CheckBox56->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox56Click);
  CheckBox58->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox58Click);
  CheckBox59->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox59Click);
  Button20->OnClick = Handler(this, &TFtemp_mae_9i::Button20Click);
  Button21->OnClick = Handler(this, &TFtemp_mae_9i::Button21Click);
  Button22->OnClick = Handler(this, &TFtemp_mae_9i::Button22Click);
  Button23->OnClick = Handler(this, &TFtemp_mae_9i::Button23Click);
  Button24->OnClick = Handler(this, &TFtemp_mae_9i::Button24Click);
  // The main window reports a file key and whether it is on. Key 971 goes to the startup word list
  // and returns, so ApplyRuleFileKey() does not see it; 970, for example, goes on to
  // ApplyRuleFileKey(). Like OnApplyCorrectionRules, this callback captures the form by pointer,
  // so it may be called only while the form exists.
  talk2e->OnPrerollFileKeyApplied = [this](int key, bool on) {
    if (key == 971) return LoadStartupWordList(on);
    ApplyRuleFileKey(key, on);
  };
}

// === Roll link, find, replace, jump and line numbers (roll_link.cpp, roll_find.cpp) ===
void TFtemp_mae_9i::CreateLinkAndFindControls() {
  // Unlike the constructor's lambda of the same name, this one takes the parent, since the parent
  // decides which radio buttons exclude each other. This method builds three such groups: send
  // roll, follow roll and numbered roll.
  const auto radio = [this](const char* name, forms::Control* parent, const char8_t* caption) {
    return forms::Place(Make<forms::RadioButton>(name), parent, caption);
  };

  // === Roll link (roll_link.cpp) ===
  GroupBoxRollLink = forms::Group(*this, "GroupBoxRollLink", TabSheet6, u8"前ロール連動");
  CheckBox19 = forms::Box(*this, "CheckBox19", GroupBoxRollLink, u8"送");
  // The two roll choices are panels: one window holds no two groups of one caption.
  PanelLinkSendRoll = forms::Place(Make<forms::Panel>("PanelLinkSendRoll"), GroupBoxRollLink);
  // A panel of its own keeps this choice apart from the follow choice below. Sending roll 1 and
  // following roll 3 means RadioButton9 and RadioButton14 are on together; under one shared
  // parent, checking one would clear the other.
  RadioButton9 = radio("RadioButton9", PanelLinkSendRoll, u8"１");
  RadioButton10 = radio("RadioButton10", PanelLinkSendRoll, u8"２");
  RadioButton11 = radio("RadioButton11", PanelLinkSendRoll, u8"３");
  CheckBox20 = forms::Box(*this, "CheckBox20", GroupBoxRollLink, u8"受");
  PanelLinkFollowRoll = forms::Place(Make<forms::Panel>("PanelLinkFollowRoll"), GroupBoxRollLink);
  RadioButton12 = radio("RadioButton12", PanelLinkFollowRoll, u8"１");
  RadioButton13 = radio("RadioButton13", PanelLinkFollowRoll, u8"２");
  RadioButton14 = radio("RadioButton14", PanelLinkFollowRoll, u8"３");
  CheckBox21 = forms::Box(*this, "CheckBox21", GroupBoxRollLink, u8"連動行反転→");
  LabelRollLinkNote = forms::Place(Make<forms::Label>("LabelRollLinkNote"), TabSheet6, u8"↑反転時操作不可");
  CheckBox19->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox19Click);
  CheckBox20->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox20Click);
  CheckBox21->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox21Click);
  RadioButton9->OnClick = forms::Handler(this, &TFtemp_mae_9i::RadioButton9Click);
  RadioButton10->OnClick = forms::Handler(this, &TFtemp_mae_9i::RadioButton10Click);
  RadioButton11->OnClick = forms::Handler(this, &TFtemp_mae_9i::RadioButton11Click);
  RadioButton12->OnClick = forms::Handler(this, &TFtemp_mae_9i::RadioButton12Click);
  RadioButton13->OnClick = forms::Handler(this, &TFtemp_mae_9i::RadioButton13Click);
  RadioButton14->OnClick = forms::Handler(this, &TFtemp_mae_9i::RadioButton14Click);
  RichEdit1->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit1KeyUp(s, k, sh); };
  RichEdit2->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit2KeyUp(s, k, sh); };
  RichEdit3->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit3KeyUp(s, k, sh); };
  // Called once the link's boxes, radio buttons and handlers are in place. The find, replace and
  // line number controls below are still unset here, so CreateRollLink() must not use them.
  CreateRollLink();

  // === Find, replace, jump and line numbers (roll_find.cpp) ===
  const auto button = [this](const char* name, forms::Control* parent, const char8_t* caption,
                             void (TFtemp_mae_9i::*click)(forms::Component*)) {
    // The click handler is a required argument, so a button made this way cannot be left without
    // one. The constructor's button lambda leaves that to a separate line.
    forms::Button* made = forms::Place(Make<forms::Button>(name), parent, caption);
    made->OnClick = forms::Handler(this, click);
    return made;
  };
  Button17 = button("Button17", Panel1, u8"検索", &TFtemp_mae_9i::Button17Click);
  Button18 = button("Button18", Panel1, u8"置換", &TFtemp_mae_9i::Button18Click);
  // Has no OnChange, so typing a number does nothing by itself; the jump starts from Button19.
  Edit4 = forms::Field(*this, "Edit4", Panel1, u8"1");
  LabelJumpLine = forms::Place(Make<forms::Label>("LabelJumpLine"), Panel1, u8"行へ");
  Button19 = button("Button19", Panel1, u8"ｼﾞｬﾝﾌﾟ", &TFtemp_mae_9i::Button19Click);
  FindDialog1 = Make<forms::FindDialog>("FindDialog1");
  // The assignment sets the whole option set, not just these two flags: searches start out going
  // down and matching case, with other options off. The replace dialog gets the same start.
  FindDialog1->Options = forms::frDown | forms::frMatchCase;
  FindDialog1->OnFind = forms::Handler(this, &TFtemp_mae_9i::FindDialog1Find);
  ReplaceDialog1 = Make<forms::ReplaceDialog>("ReplaceDialog1");
  ReplaceDialog1->Options = forms::frDown | forms::frMatchCase;
  // Both dialogs share FindDialog1Find(), so that method must not assume that FindDialog1 is the
  // one that called it. Only the replace step has a handler of its own.
  ReplaceDialog1->OnFind = forms::Handler(this, &TFtemp_mae_9i::FindDialog1Find);
  ReplaceDialog1->OnReplace = forms::Handler(this, &TFtemp_mae_9i::ReplaceDialog1Replace);
  GroupBoxLineNumbers = forms::Group(*this, "GroupBoxLineNumbers", TabSheet6, u8"行番号追加･削除");
  Button97 = button("Button97", GroupBoxLineNumbers, u8"追加", &TFtemp_mae_9i::Button97Click);
  Button104 = button("Button104", GroupBoxLineNumbers, u8"削除", &TFtemp_mae_9i::Button104Click);
  CheckBox18 = forms::Box(*this, "CheckBox18", GroupBoxLineNumbers, u8"ｴﾗｰ文追加");
  CheckBox18->OnClick = forms::Handler(this, &TFtemp_mae_9i::CheckBox18Click);
  // Nested in the line number group, so its three radio buttons form one choice, separate from the
  // link choices on the same page.
  GroupBoxNumberedRoll = forms::Group(*this, "GroupBoxNumberedRoll", GroupBoxLineNumbers, u8"追加･削除ﾛｰﾙ");
  RadioButton6 = radio("RadioButton6", GroupBoxNumberedRoll, u8"１");
  RadioButton7 = radio("RadioButton7", GroupBoxNumberedRoll, u8"２");
  RadioButton8 = radio("RadioButton8", GroupBoxNumberedRoll, u8"３");
  RadioButton6->OnClick = forms::Handler(this, &TFtemp_mae_9i::RadioButton6Click);
  RadioButton7->OnClick = forms::Handler(this, &TFtemp_mae_9i::RadioButton7Click);
  RadioButton8->OnClick = forms::Handler(this, &TFtemp_mae_9i::RadioButton8Click);
}

// === Partner display settings and telop tab (partner_blocks.cpp) ===
void TFtemp_mae_9i::CreatePartnerTabs() {
  using forms::Handler;
  using forms::Place;
  // This method fills the telop page and the two partner pages, mostly by moving boxes the
  // constructor made and adding groups, labels and buttons around them. The label lambda returns
  // nothing because these texts stay fixed.
  const auto label = [this](const char* name, forms::Control* parent, const char8_t* caption) {
    Place(Make<forms::Label>(name), parent, caption);
  };
  const auto button = [this](const char* name, forms::Control* parent, const char8_t* caption,
                             void (TFtemp_mae_9i::*click)(forms::Component*)) {
    forms::Button* made = Place(Make<forms::Button>(name), parent, caption);
    made->OnClick = Handler(this, click);
    return made;
  };

  // Tab "ﾃﾛｯﾌﾟ".
  label("LabelTelopKey", TabSheet1, u8"●F1キーでﾃﾛｯﾌﾟに送信する。");
  GroupBoxTelopRolls = forms::Group(*this, "GroupBoxTelopRolls", TabSheet1, u8"送信する前ロール");
  for (forms::CheckBox* box : {CheckBox6, CheckBox7, CheckBox8}) box->SetParent(GroupBoxTelopRolls);
  CheckBox23->SetParent(TabSheet1);
  label("LabelTelopLimit", TabSheet1, u8"最大500字可。設定は「お知らせ」ウィンドで指定。");
  Button9 = button("Button9", TabSheet1, u8"表示消去", &TFtemp_mae_9i::Button9Click);

  // Tab "設送1".
  label("LabelPartnerPictures", TabSheet3, u8"●パートナーに送信する。(他の人を指定まで機能する)");
  GroupBoxBackgroundSend = forms::Group(*this, "GroupBoxBackgroundSend", TabSheet3, u8"背景画を送信");
  label("LabelBackgroundRoll", GroupBoxBackgroundSend, u8"●ﾛｰﾙ２で");
  for (forms::CheckBox* box : {CheckBox14, CheckBox26}) box->SetParent(GroupBoxBackgroundSend);
  Button10 = button("Button10", GroupBoxBackgroundSend, u8"on", &TFtemp_mae_9i::Button10Click);
  Button11 = button("Button11", GroupBoxBackgroundSend, u8"off", &TFtemp_mae_9i::Button11Click);
  GroupBoxCoverSend = forms::Group(*this, "GroupBoxCoverSend", TabSheet3, u8"ﾃﾞｽｸﾄｯﾌﾟのｶﾊﾞｰを送信");
  label("LabelCoverRoll", GroupBoxCoverSend, u8"●ﾛｰﾙ３で");
  label("LabelCoverOnOff", GroupBoxCoverSend, u8"ｶﾊﾞｰを表示/非表示");
  for (forms::CheckBox* box : {CheckBox15, CheckBox27, CheckBox16}) box->SetParent(GroupBoxCoverSend);
  // Two on/off pairs stand in this group with equal captions: Button12 with Button13, and Button14
  // with Button15. Each of the four has its own handler, so swapping two members here would
  // silently switch the wrong thing.
  Button12 = button("Button12", GroupBoxCoverSend, u8"on", &TFtemp_mae_9i::Button12Click);
  Button13 = button("Button13", GroupBoxCoverSend, u8"off", &TFtemp_mae_9i::Button13Click);
  Button14 = button("Button14", GroupBoxCoverSend, u8"on", &TFtemp_mae_9i::Button14Click);
  Button15 = button("Button15", GroupBoxCoverSend, u8"off", &TFtemp_mae_9i::Button15Click);

  // Tab "設送2".
  label("LabelPartnerScroll", TabSheet4, u8"●パートナーに送信する。(他の人を指定まで機能する)");
  GroupBoxScrollStep = forms::Group(*this, "GroupBoxScrollStep", TabSheet4, u8"ｽｸﾛｰﾙ速度");
  label("LabelScrollStep", GroupBoxScrollStep, u8"移動量を変更");
  label("LabelScrollSendNow", GroupBoxScrollStep, u8"変更で即送信");
  Edit3 = forms::Field(*this, "Edit3", GroupBoxScrollStep, u8"2");
  UpDown2 = Place(Make<forms::UpDown>("UpDown2"), GroupBoxScrollStep);
  // The arrows stop at 1, so they cannot step down to a movement of 0. The position of 2 matches
  // the text of Edit3. No upper limit is set here, so the control's default applies.
  UpDown2->SetMin(1);
  UpDown2->SetPosition(2);
  UpDown2->SetAssociate(Edit3);

  CheckBox4->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox4Click);
  CheckBox5->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox5Click);
  CheckBox6->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox6Click);
  CheckBox7->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox7Click);
  CheckBox8->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox8Click);
  CheckBox13->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox13Click);
  CheckBox14->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox14Click);
  CheckBox15->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox15Click);
  CheckBox16->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox16Click);
  CheckBox23->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox23Click);
  // Attached only after Edit3 and UpDown2 hold their starting values. The group promises that a
  // change is sent at once, so an earlier attachment could make the setup itself count as a
  // change.
  Edit3->OnChange = Handler(this, &TFtemp_mae_9i::Edit3Change);
  UpDown2->OnClick = Handler(this, &TFtemp_mae_9i::UpDown2Click);
}

// === "Julius" tab: word list and dictionary registration (julius_words.cpp) ===
void TFtemp_mae_9i::CreateJuliusTab() {
  using forms::Handler;
  using forms::Place;
  // Builds the dictionary page and takes over CheckBox48 and Label29, which the constructor made
  // on the form. It needs PageControl1 and both of those controls.
  TabSheet9 = Place(Make<forms::TabSheet>("TabSheet9", PageControl1), PageControl1, u8"Julius");
  GroupBox22 = forms::Group(*this, "GroupBox22", TabSheet9, u8"発音辞書登録");
  Label30 = Place(Make<forms::Label>("Label30"), GroupBox22, u8"登録する音声認識キットのラジオボタンを入れてください。");
  // The three radio buttons share GroupBox22 and so form one choice: one of two kits, or a
  // dictionary file chosen by hand. None is checked here, which is why Label30 asks the user to
  // pick one.
  RadioButton15 = Place(Make<forms::RadioButton>("RadioButton15"), GroupBox22,
                        u8"Julius 話し言葉音声認識キットVer4.4　(ssr-kit-v4.4.2.1a)");
  RadioButton16 = Place(Make<forms::RadioButton>("RadioButton16"), GroupBox22,
                        u8"Julius 講演音声認識キットVer4.4　(lsr-kit-v4.4.2.1a)");
  RadioButton17 = Place(Make<forms::RadioButton>("RadioButton17"), GroupBox22, u8"登録する辞書ファイルをマニュアル指定する");
  Button25 = Place(Make<forms::Button>("Button25"), GroupBox22, u8"発音辞書登録");
  CheckBox48->SetParent(TabSheet9);
  Label29->SetParent(TabSheet9);
  CheckBox48->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox48Click);
  Button25->OnClick = Handler(this, &TFtemp_mae_9i::Button25Click);
  RadioButton15->OnClick = Handler(this, &TFtemp_mae_9i::RadioButton15Click);
  RadioButton16->OnClick = Handler(this, &TFtemp_mae_9i::RadioButton16Click);
  RadioButton17->OnClick = Handler(this, &TFtemp_mae_9i::RadioButton17Click);
}

// === Speech confirmation and correction options (speech_confirm.cpp, speech_confirm_feeds.cpp) ===
void TFtemp_mae_9i::CreateConfirmTab() {
  using forms::Handler;
  using forms::Place;
  // This method makes the confirmation page, gathers the options for rolls 1 and 3 on it, and
  // attaches the handlers for the hidden memos. It must run after Memo4, Memo5 and Memo7 are made
  // and after CreateRuleTab(), which makes CheckBox60.
  const auto label = [this](const char* name, forms::Control* parent, const char8_t* caption) {
    Place(Make<forms::Label>(name), parent, caption);
  };
  TabSheet7 = Place(Make<forms::TabSheet>("TabSheet7", PageControl1), PageControl1, u8"確認");
  // The tallest page: its long group in three columns with the rule group
  // below it at the left, the echo group beside them, so that the pages above
  // the rolls need not be as tall as three groups.
  forms::Panel* confirmLeft = forms::AlignedPanel(*this, "PanelConfirmLeft", TabSheet7, forms::Align::Left);
  // A left-aligned panel takes its height from the page but keeps this width. It has to hold three
  // columns, so 560 leaves at most about 186 for each; a longer caption in GroupBox17 may need a
  // larger value.
  confirmLeft->SetWidth(kConfirmLeftWidth);
  GroupBox17 = forms::Group(*this, "GroupBox17", confirmLeft, u8"ロール1で入力確認修正");
  // These boxes get their handlers in different places: CheckBox51 to CheckBox54 in the
  // constructor, CheckBox56 in CreateRuleTab(), the others that have one further down here.
  // Attaching a second handler would replace the first, so look in all three before adding one.
  for (forms::CheckBox* box : {CheckBox30, CheckBox28, CheckBox31, CheckBox32, CheckBox33, CheckBox34, CheckBox49,
                               CheckBox50, CheckBox55, CheckBox51, CheckBox52, CheckBox53, CheckBox54, CheckBox56})
    box->SetParent(GroupBox17);
  Edit5->SetParent(GroupBox17);
  label("LabelConfirmEsc", GroupBox17, u8"ESC赤消,Ctrl+. ,で「、」「。」");
  label("LabelConfirmShiftF1", GroupBox17, u8"Shift+F1:「。」+空行送信");
  label("LabelConfirmMore", GroupBox17, u8"●下に続きあり");
  GroupBox18 = forms::Group(*this, "GroupBox18", TabSheet7, u8"ロール3で表示訂正送信");
  for (forms::CheckBox* box : {CheckBox25, CheckBox29, CheckBox36, CheckBox46, CheckBox47, CheckBox57})
    box->SetParent(GroupBox18);
  label("LabelEchoF6", GroupBox18, u8"F6: 行を「元文」枠へ転送　ESC:色消す");
  label("LabelEchoShiftF6", GroupBox18, u8"Shift+F6: 行を訂正送信");
  label("LabelEchoCtrlF6", GroupBox18, u8"Ctrl+F6: 元文で訂正(暫定表示後確定)");
  GroupBox19 = forms::Group(*this, "GroupBox19", confirmLeft, u8"ﾛｰﾙ1読み原稿で訂正ルール追記");
  for (forms::CheckBox* box : {CheckBox40, CheckBox41}) box->SetParent(GroupBox19);
  label("LabelScriptLine", GroupBox19, u8"ﾛｰﾙ1のカーソル行を「訂正」、直前の");
  label("LabelScriptShown", GroupBox19, u8"表示文を「元文」として訂正送信");
  CheckBox60->SetParent(TabSheet7);
  Memo8 = Place(Make<forms::Memo>("Memo8"), this);
  // Hidden, but its OnChange still fires: text written to it runs Memo8Change().
  Memo8->SetVisible(false);
  Timer2 = Make<forms::Timer>("Timer2");
  // An interval of 0 keeps Timer2 idle until other code sets one, as with Timer1.
  Timer2->SetInterval(0);

  CheckBox25->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox25Click);
  CheckBox29->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox29Click);
  CheckBox30->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox30Click);
  CheckBox31->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox31Click);
  CheckBox32->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox32Click);
  CheckBox33->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox33Click);
  CheckBox36->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox36Click);
  CheckBox40->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox40Click);
  CheckBox41->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox41Click);
  CheckBox47->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox47Click);
  CheckBox49->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox49Click);
  CheckBox50->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox50Click);
  CheckBox55->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox55Click);
  CheckBox57->OnClick = Handler(this, &TFtemp_mae_9i::CheckBox57Click);
  // The four hidden memos work as inboxes: code that writes text into one triggers the matching
  // handler. Memo4 and Memo5 are also handed out through TemplatePreroll(), so writers outside
  // this form can reach them, while Memo7 and Memo8 are not in that record. A handler that clears
  // its own memo changes it again and must cope with being called for the empty text.
  Memo4->OnChange = Handler(this, &TFtemp_mae_9i::Memo4Change);
  Memo5->OnChange = Handler(this, &TFtemp_mae_9i::Memo5Change);
  Memo7->OnChange = Handler(this, &TFtemp_mae_9i::Memo7Change);
  Memo8->OnChange = Handler(this, &TFtemp_mae_9i::Memo8Change);
  RichEdit2->OnClick = Handler(this, &TFtemp_mae_9i::RichEdit2Click);
  // The last of the three rolls to get its OnChange, so changes to roll 3 earlier in the
  // construction do not run RichEdit3Change().
  RichEdit3->OnChange = Handler(this, &TFtemp_mae_9i::RichEdit3Change);
  Timer2->OnTimer = Handler(this, &TFtemp_mae_9i::Timer2Timer);
}
