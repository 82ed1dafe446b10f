// Form description of Ttalk2e, continued: the input box and the typist's keys.
#include "main_window/talk2e.h"

#include "main_window/talk2e_designer.h"
#include "platform/forms/designer.h"

using forms::Handler;
using forms::Place;
using forms::Box;
using forms::Group;
using forms::Field;

namespace {

// 254 characters: typed input stays within the 512 bytes a commit takes.
constexpr int kInputBoxChars = 254;

}  // namespace

// Creates the controls first, then attaches the handlers, and ends by calling
// CreateReadingControls. RichEdit1, RichEdit2, GroupBox27 and the tab sheets are used but not made
// here, so they must exist beforehand. CreateInputAutomationControls later looks up controls made
// here and so has to run after this method.
void Ttalk2e::CreateInputControls() {
  // At two bytes for a full-width character, 254 characters come to 508 bytes, which leaves four
  // bytes of the 512. Raising the limit to 257 would already allow 514.
  RichEdit1->SetMaxLength(kInputBoxChars);

  // Page "入力1".
  GroupBoxPrefill = Group(*this, "GroupBoxPrefill", TabSheet6, u8"Ｅｎｔｅｒで色指定と発言者名を入れる");
  Edit25 = Field(*this, "Edit25", GroupBoxPrefill, u8"");
  // Typing cannot change this number. CreateInputAutomationControls ties UpDown8 to the field,
  // moves that up-down into the same group and attaches the change handler.
  Edit25->SetReadOnly(true);
  Edit31 = Field(*this, "Edit31", GroupBoxPrefill, u8"");
  CheckBox80 = Box(*this, "CheckBox80", GroupBoxPrefill, u8"行が継続する時は入れない", true);
  CheckBox70 = Box(*this, "CheckBox70", GroupBoxPrefill, u8"ESCで消した時も入れる");
  forms::GroupBox* sendGroup = Group(*this, "GroupBox53", TabSheet6, u8"入力文の送り方");
  CheckBox53 = Box(*this, "CheckBox53", sendGroup, u8"カーソルより前の文を送る。");
  forms::GroupBox* contactGroup = Group(*this, "GroupBoxMonitorContact", TabSheet6, u8"8人モニターで連絡する");
  CheckBox107 = Box(*this, "CheckBox107", contactGroup, u8"行頭が下の文の時は表示に流さない。");
  Edit42 = Field(*this, "Edit42", contactGroup, u8"★");
  forms::GroupBox* teamGroup = Group(*this, "GroupBoxTeamSupport", TabSheet6, u8"チーム支援");
  CheckBox112 = Box(*this, "CheckBox112", teamGroup, u8"モニター部の上に表示");
  Edit45 = Field(*this, "Edit45", teamGroup, u8"▼");
  forms::GroupBox* arrowGroup = Group(*this, "GroupBoxArrowKeys", TabSheet6, u8"入力部の↑↓キーの動作");
  CheckBox108 = Box(*this, "CheckBox108", arrowGroup, u8"↑で行頭、↓で行末に移動");
  forms::GroupBox* f8Group = Group(*this, "GroupBoxF8", TabSheet6, u8"F8キー");
  CheckBox43 = Box(*this, "CheckBox43", f8Group, u8"くくる。");
  Edit78 = Field(*this, "Edit78", f8Group, u8"「");
  Edit79 = Field(*this, "Edit79", f8Group, u8"」");
  Edit5 = Field(*this, "Edit5", f8Group, u8"♪");
  Edit7 = Field(*this, "Edit7", f8Group, u8"♪");
  forms::GroupBox* eightGroup = Group(*this, "GroupBoxEightSend", TabSheet6, u8"8人ﾓﾆﾀｰ送信方法");
  CheckBox114 = Box(*this, "CheckBox114", eightGroup, u8"確定時のみ8人送信");
  forms::GroupBox* clearGroup = Group(*this, "GroupBox23", TabSheet6, u8"入力途中クリア時メッセージ");
  Edit66 = Field(*this, "Edit66", clearGroup, u8"・");
  Edit68 = Field(*this, "Edit68", clearGroup, u8"500");
  // Sits directly on the page for now. CreateSkillMeasureControls moves it into GroupBox51 and
  // attaches its click handler, so until that runs a click on it reaches no code set up here.
  CheckBox74 = Box(*this, "CheckBox74", TabSheet6, u8"入力技能判定パレット");
  GroupBox14 = Group(*this, "GroupBox14", TabSheet6, u8"漢字変換色");
  Button27 = Place(Make<forms::Button>("Button27"), GroupBox14, u8"文字色");
  Button34 = Place(Make<forms::Button>("Button34"), GroupBox14, u8"背景色");
  // Not ColorDialog1: that one holds the display background and the chroma-key colour.
  ColorDialogConversion = Make<forms::ColorDialog>("ColorDialogConversion");

  // Page "入力2".
  forms::GroupBox* sentenceGroup = Group(*this, "GroupBoxSentence", TabSheet11, u8"「。」「？(全角のみ)」で空行を流す");
  CheckBox64 = Box(*this, "CheckBox64", sentenceGroup, u8"「。」で自動改行");
  CheckBox110 = Box(*this, "CheckBox110", sentenceGroup, u8"全角「？」も");
  forms::GroupBox* autoGroup = Group(*this, "GroupBoxAutoDisplay", TabSheet11, u8"句読点や確定で流す");
  CheckBox63 = Box(*this, "CheckBox63", autoGroup, u8"確定で自動的に表示する。");
  forms::GroupBox* timeGroup = Group(*this, "GroupBox15", TabSheet11, u8"時間で流す");
  CheckBox15 = Box(*this, "CheckBox15", timeGroup, u8"赤表示する");
  CheckBox23 = Box(*this, "CheckBox23", timeGroup, u8"自動的にEnterし、表示");
  Edit16 = Field(*this, "Edit16", timeGroup, u8"15");
  forms::GroupBox* lengthGroup = Group(*this, "GroupBox43", TabSheet11, u8"入力部の文字数で流す");
  CheckBox54 = Box(*this, "CheckBox54", lengthGroup, u8"自動的にEnterし、表示");
  CheckBox20 = Box(*this, "CheckBox20", TabSheet11, u8"入力開始時刻を説明ページに記録");

  // Page "訂正".
  forms::GroupBox* f7Group = Group(*this, "GroupBoxF7", TabSheet13, u8"Ｆ７キー");
  CheckBox52 = Box(*this, "CheckBox52", f7Group, u8"Ｆ７キーを訂正キーにする。");
  Edit94 = Field(*this, "Edit94", f7Group, u8"訂正：↑の「");
  Edit95 = Field(*this, "Edit95", f7Group, u8"」は「」です。");
  forms::GroupBox* f11Group = Group(*this, "GroupBox42", TabSheet13, u8"Ｆ１１キー（Delキー/Clsキー）");
  CheckBox47 = Box(*this, "CheckBox47", f11Group, u8"Ｄｅｌキー/Clsキーにする。");
  forms::GroupBox* paletteGroup = Group(*this, "GroupBox25", TabSheet13, u8"確認修正パレット");
  CheckBox21 = Box(*this, "CheckBox21", paletteGroup, u8"入力をパレットに送信する");

  // Page "補W1".
  forms::GroupBox* nameKeyGroup = Group(*this, "GroupBox21", TabSheet5, u8"Ｆキーで発言者名を入力する");
  CheckBox13 = Box(*this, "CheckBox13", nameKeyGroup, u8"F12で後ろにも空行を入れる");
  forms::GroupBox* monitorGroup = Group(*this, "GroupBox24", TabSheet5, u8"８人モニター");
  CheckBox12 = Box(*this, "CheckBox12", monitorGroup, u8"通信ｏｎ（送信する）", true);

  // Page "表示3".
  CheckBox41 = Box(*this, "CheckBox41", GroupBox27, u8"入力文をコピー");
  RichEdit5 = Place(Make<forms::RichEdit>("RichEdit5"), TabSheet10);
  RichEdit5->SetVisible(false);
  RichEdit5->SetPlainText(true);
  // The parent is the form itself, not a tab sheet, so this box belongs to no settings page. Like
  // RichEdit5 above, it starts hidden.
  WindowCommitBox = Place(Make<forms::Memo>("WindowCommitBox"), this);
  WindowCommitBox->SetVisible(false);

  // Page "表示1": the input layout.
  GroupBoxInputLayout = Group(*this, "GroupBoxInputLayout", TabSheet2, u8"入力人数");
  RadioButton13 = Place(Make<forms::RadioButton>("RadioButton13"), GroupBoxInputLayout, u8"表示用");
  RadioButton5 = Place(Make<forms::RadioButton>("RadioButton5"), GroupBoxInputLayout, u8"１人入力");
  RadioButton4 = Place(Make<forms::RadioButton>("RadioButton4"), GroupBoxInputLayout, u8"２人入力");
  // Gives the group a definite starting choice. It is set before the OnClick handlers are attached
  // further down, so RadioButton4Click does not run as a side effect of building the form.
  RadioButton4->SetChecked(true);

  // Both timers are created with interval 0, and this method sets no other period. Timer4 gets its
  // handler below, but Timer3 gets one only in CreateInputAutomationControls, so starting Timer3
  // before that would produce ticks that run nothing.
  Timer3 = Make<forms::Timer>("Timer3");
  Timer3->SetInterval(0);
  Timer4 = Make<forms::Timer>("Timer4");
  Timer4->SetInterval(0);

  // From here on only handlers are attached. The order matters: the starting texts and the checked
  // radio button are already in place, so setting them cannot call handlers that expect a finished
  // form. Key events carry more than a sender and therefore go through lambdas. These take the key
  // by reference, so a change RichEdit1KeyPress makes to it reaches the caller's variable. They
  // also capture this, so the form must still exist whenever the event fires.
  RichEdit1->OnKeyPress = [this](forms::Component* sender, char& key) { RichEdit1KeyPress(sender, key); };
  RichEdit1->OnKeyDown = [this](forms::Component* sender, uint16_t& key, forms::ShiftState shift) {
    RichEdit1KeyDown(sender, key, shift);
  };
  RichEdit1->OnKeyUp = [this](forms::Component* sender, uint16_t& key, forms::ShiftState shift) {
    RichEdit1KeyUp(sender, key, shift);
  };
  RichEdit2->OnKeyDown = [this](forms::Component* sender, uint16_t& key, forms::ShiftState shift) {
    RichEdit2KeyDown(sender, key, shift);
  };
  CheckBox43->OnClick = Handler(this, &Ttalk2e::CheckBox43Click);
  Button27->OnClick = Handler(this, &Ttalk2e::Button27Click);
  Button34->OnClick = Handler(this, &Ttalk2e::Button34Click);
  CheckBox52->OnClick = Handler(this, &Ttalk2e::CheckBox52Click);
  CheckBox23->OnClick = Handler(this, &Ttalk2e::CheckBox23Click);
  CheckBox54->OnClick = Handler(this, &Ttalk2e::CheckBox54Click);
  RichEdit1->OnEnter = Handler(this, &Ttalk2e::RichEdit1Enter);
  // Attached after the field received its starting text "500", so that first assignment does not
  // count as a change by the user.
  Edit68->OnChange = Handler(this, &Ttalk2e::Edit68Change);
  Timer4->OnTimer = Handler(this, &Ttalk2e::Timer4Timer);
  RadioButton13->OnClick = Handler(this, &Ttalk2e::RadioButton13Click);
  RadioButton5->OnClick = Handler(this, &Ttalk2e::RadioButton5Click);
  RadioButton4->OnClick = Handler(this, &Ttalk2e::RadioButton4Click);
  // Comes last because it adds more handlers to RichEdit1 and more groups to the same pages. It
  // has no dependency on the automation controls, which are built separately.
  CreateReadingControls();
}

// === Reading capture for ruby ===
void Ttalk2e::CreateReadingControls() {
  // Adds the reading options to the page "入力2", but two controls below go elsewhere: the Atok
  // group onto TabSheet6 and Button73 onto TabSheet5. CheckBox46 receives a handler at the end
  // without being created here, so it must exist before CreateInputControls makes its final call.
  GroupBoxReading = Group(*this, "GroupBoxReading", TabSheet11, u8"F1キーで漢字変換の入力読みを挿入");
  CheckBox58 = Box(*this, "CheckBox58", GroupBoxReading, u8"下の文字で入力読みを囲う");
  Edit22 = Field(*this, "Edit22", GroupBoxReading, u8"（");
  Edit23 = Field(*this, "Edit23", GroupBoxReading, u8"）");
  CheckBox59 = Box(*this, "CheckBox59", GroupBoxReading, u8"ルビにする（`r`sで囲う）");
  // A nested group without a caption, which gives the three kana choices a parent of their own,
  // apart from the two checkboxes above. The hiragana button is checked below so that one form is
  // selected from the start.
  GroupBox45 = Group(*this, "GroupBox45", GroupBoxReading, nullptr);
  RadioButton1 = Place(Make<forms::RadioButton>("RadioButton1"), GroupBox45, u8"半ｶﾀｶﾅ");
  RadioButton2 = Place(Make<forms::RadioButton>("RadioButton2"), GroupBox45, u8"カタカナ");
  RadioButton3 = Place(Make<forms::RadioButton>("RadioButton3"), GroupBox45, u8"ひらがな");
  RadioButton3->SetChecked(true);
  forms::GroupBox* atokGroup = Group(*this, "GroupBoxAtok", TabSheet6, u8"WIN8+Atokのﾛｰﾏ字入力");
  CheckBox109 = Box(*this, "CheckBox109", atokGroup, u8"widows8+Atok時");
  Button73 = Place(Make<forms::Button>("Button73"), TabSheet5, u8"ルビ送信");

  RichEdit1->OnCompositionStart = Handler(this, &Ttalk2e::RichEdit1CompositionStart);
  RichEdit1->OnExit = Handler(this, &Ttalk2e::RichEdit1Exit);
  // The mouse event passes a button, a shift state and a position as well as the sender, so it
  // needs a lambda where the neighbouring events use Handler.
  RichEdit1->OnMouseUp = [this](forms::Component* sender, forms::MouseButton button, forms::ShiftState shift, int x,
                                int y) { RichEdit1MouseUp(sender, button, shift, x, y); };
  CheckBox58->OnClick = Handler(this, &Ttalk2e::CheckBox58Click);
  CheckBox59->OnClick = Handler(this, &Ttalk2e::CheckBox59Click);
  CheckBox46->OnClick = Handler(this, &Ttalk2e::CheckBox46Click);
  Button73->OnClick = Handler(this, &Ttalk2e::Button73Click);
}

// === Input automation and warnings (input_automation.cpp) ===
void Ttalk2e::CreateInputAutomationControls() {
  // Page "入力2".
  forms::Control* timeGroup = Edit16->Parent();
  // CreateInputControls kept its group boxes only in local variables, so this method finds them
  // again through the parent of a control inside each: Edit16 for the time group, CheckBox54 for
  // the length group, CheckBox21 for the palette group. Moving one of those three to another
  // parent would silently move the controls added here as well.
  UpDown3 = Spin(*this, "UpDown3", timeGroup, Edit16, 1, 100);
  forms::Control* lengthGroup = CheckBox54->Parent();
  CheckBox51 = Box(*this, "CheckBox51", lengthGroup, u8"赤表示する。");
  Edit21 = Field(*this, "Edit21", lengthGroup, u8"40");
  // Edit21 has to be created first, because Spin takes it as the edit this up-down belongs to.
  UpDown5 = Spin(*this, "UpDown5", lengthGroup, Edit21, 0, 100);
  Place(Make<forms::Label>("LabelLengthUnit"), lengthGroup, u8"半角文字数で指定");

  // Page "訂正".
  forms::Control* paletteGroup = CheckBox21->Parent();
  CheckBox31 = Box(*this, "CheckBox31", paletteGroup, u8"連動時の主修正者");
  Button23 = Place(Make<forms::Button>("Button23"), paletteGroup, u8"確認修正ﾊﾟﾚｯﾄ表示");
  forms::GroupBox* forwardGroup = Group(*this, "GroupBoxPaletteForward", TabSheet13, u8"転送先指定(無しはパレットへ入る)");
  CheckBox120 = Box(*this, "CheckBox120", forwardGroup, u8"パレット受信文を前ﾛｰﾙ1へ転送");
  CheckBox125 = Box(*this, "CheckBox125", forwardGroup, u8"LiveTalk受信として前ロール1へ");
  forms::GroupBox* correctionSendGroup = Group(*this, "GroupBox49", TabSheet13, u8"訂正送信");
  Button75 = Place(Make<forms::Button>("Button75"), correctionSendGroup, u8"訂正送信Ｗ表示");

  // Options the settings controls create go onto their pages.
  UpDown8->SetParent(GroupBoxPrefill);
  // Edit25 was made read-only in CreateInputControls, so the up-down is the user's way to change
  // its number on this page.
  UpDown8->SetAssociate(Edit25);
  // SetParent moves the existing checkbox and does not create a second one, so pointers other code
  // already holds stay valid. This block therefore needs the settings controls to exist before
  // this method runs.
  CheckBox61->SetParent(CheckBox63->Parent());
  CheckBox65->SetParent(CheckBox63->Parent());
  CheckBox121->SetParent(CheckBox64->Parent());
  CheckBox30->SetParent(paletteGroup);
  CheckBox122->SetParent(forwardGroup);
  CheckBox123->SetParent(forwardGroup);
  CheckBox66->SetParent(correctionSendGroup);

  // Many of the controls wired below come from CreateInputControls, for example CheckBox53,
  // CheckBox64 and Edit16. Until this point they show on the form without a handler, so a change
  // made to them between the two calls would go unnoticed. Edit21 already holds its starting "40",
  // which for that reason does not trigger Edit21Change.
  RichEdit1->OnChange = Handler(this, &Ttalk2e::RichEdit1Change);
  Timer3->OnTimer = Handler(this, &Ttalk2e::Timer3Timer);
  CheckBox61->OnClick = Handler(this, &Ttalk2e::CheckBox61Click);
  CheckBox65->OnClick = Handler(this, &Ttalk2e::CheckBox65Click);
  CheckBox63->OnClick = Handler(this, &Ttalk2e::CheckBox63Click);
  CheckBox53->OnClick = Handler(this, &Ttalk2e::CheckBox53Click);
  CheckBox64->OnClick = Handler(this, &Ttalk2e::CheckBox64Click);
  CheckBox110->OnClick = Handler(this, &Ttalk2e::CheckBox110Click);
  CheckBox121->OnClick = Handler(this, &Ttalk2e::CheckBox121Click);
  CheckBox15->OnClick = Handler(this, &Ttalk2e::CheckBox15Click);
  CheckBox51->OnClick = Handler(this, &Ttalk2e::CheckBox51Click);
  // The number can change by typing or by the arrows, so both Edit16 and UpDown3 are watched.
  // Edit21 with UpDown5 and Edit25 with UpDown8 are wired in the same paired way.
  Edit16->OnChange = Handler(this, &Ttalk2e::Edit16Change);
  UpDown3->OnClick = Handler(this, &Ttalk2e::UpDown3Click);
  Edit21->OnChange = Handler(this, &Ttalk2e::Edit21Change);
  UpDown5->OnClick = Handler(this, &Ttalk2e::UpDown5Click);
  CheckBox35->OnClick = Handler(this, &Ttalk2e::CheckBox35Click);
  CheckBox36->OnClick = Handler(this, &Ttalk2e::CheckBox36Click);
  CheckBox47->OnClick = Handler(this, &Ttalk2e::CheckBox47Click);
  Edit25->OnChange = Handler(this, &Ttalk2e::Edit25Change);
  UpDown8->OnClick = Handler(this, &Ttalk2e::UpDown8Click);
  CheckBox21->OnClick = Handler(this, &Ttalk2e::CheckBox21Click);
  CheckBox120->OnClick = Handler(this, &Ttalk2e::CheckBox120Click);
  CheckBox122->OnClick = Handler(this, &Ttalk2e::CheckBox122Click);
  CheckBox123->OnClick = Handler(this, &Ttalk2e::CheckBox123Click);
  CheckBox125->OnClick = Handler(this, &Ttalk2e::CheckBox125Click);
  Button75->OnClick = Handler(this, &Ttalk2e::Button75Click);
  CheckBox66->OnClick = Handler(this, &Ttalk2e::CheckBox66Click);
}

// === Input skill measurement (skill_measure.cpp) ===
const std::vector<Ttalk2e::SkillLabel>& Ttalk2e::SkillLabels() {
  // Built once on the first call and kept until the program ends, so the returned reference stays
  // valid. Each row ties a member pointer to the component name and caption its label receives.
  // The order of the rows is also the layout: CreateSkillMeasureControls derives the position from
  // the row index, so inserting a row shifts every later label. The 32 rows exactly fill four
  // columns of eight. A 33rd would start at left 96 + 4 * 126 = 600, just outside Panel4, which is
  // 600 wide.
  static const std::vector<SkillLabel> kLabels = {
      {&Ttalk2e::Label161, "Label161", u8"月日", false},
      {&Ttalk2e::Label158, "Label158", u8"開始", false},
      {&Ttalk2e::Label159, "Label159", u8"終了時刻", true},
      {&Ttalk2e::Label160, "Label160", u8"試験時間", true},
      {&Ttalk2e::Label251, "Label251", u8"入力秒数", true},
      {&Ttalk2e::Label162, "Label162", u8"表示文字数（全角）", true},
      {&Ttalk2e::Label163, "Label163", u8"表示速度（字／分）", true},
      {&Ttalk2e::Label164, "Label164", u8"キーストローク数", true},
      {&Ttalk2e::Label165, "Label165", u8"入力（Enter）の数", true},
      {&Ttalk2e::Label180, "Label180", u8"入力（Enter）文字数", true},
      {&Ttalk2e::Label282, "Label282", u8"自動Enterの数", false},
      {&Ttalk2e::Label297, "Label297", u8"自動Enterの文字数", false},
      {&Ttalk2e::Label168, "Label168", u8"Undoの数", true},
      {&Ttalk2e::Label176, "Label176", u8"Undo文字数", true},
      {&Ttalk2e::Label171, "Label171", u8"ESCの数", true},
      {&Ttalk2e::Label177, "Label177", u8"ESC文字数", true},
      {&Ttalk2e::Label174, "Label174", u8"BackSpaceの数", true},
      {&Ttalk2e::Label188, "Label188", u8"変換の回数", false},
      {&Ttalk2e::Label175, "Label175", u8"変換キーの数", true},
      {&Ttalk2e::Label178, "Label178", u8"受信Undo数", true},
      {&Ttalk2e::Label179, "Label179", u8"受信Undo文字数", true},
      {&Ttalk2e::Label252, "Label252", u8"実入力速度(字/分)", true},
      {&Ttalk2e::Label181, "Label181", u8"入力速度（字／分）", true},
      {&Ttalk2e::Label183, "Label183", u8"打鍵効率(字/打%)", true},
      {&Ttalk2e::Label182, "Label182", u8"入力分担率(%)", true},
      {&Ttalk2e::Label253, "Label253", u8"休止時間率(%)", true},
      {&Ttalk2e::Label184, "Label184", u8"Undo訂正率(%)", true},
      {&Ttalk2e::Label185, "Label185", u8"入力部内訂正率(%)", true},
      {&Ttalk2e::Label186, "Label186", u8"表示間隔(秒)", true},
      {&Ttalk2e::Label187, "Label187", u8"一入力文字数", true},
      {&Ttalk2e::Label189, "Label189", u8"変換効率(%):", true},
      {&Ttalk2e::Label192, "Label192", u8"判定", true},
  };
  return kLabels;
}

void Ttalk2e::CreateSkillMeasureControls() {
  // Page "入力1": the palette option and the report options kept by the settings text.
  forms::GroupBox* skillGroup = Group(*this, "GroupBox51", TabSheet6, u8"入力技能判定");
  // CheckBox74 leaves its temporary place on the page. CheckBox75 and CheckBox76 are not made here
  // and must already exist.
  CheckBox74->SetParent(skillGroup);
  CheckBox75->SetParent(skillGroup);
  // Sets a starting value regardless of the current state, as does the same call for CheckBox76
  // below. Saved choices have to be applied after this method, or they would be overwritten.
  CheckBox75->SetChecked(true);
  CheckBox76->SetParent(skillGroup);
  CheckBox76->SetChecked(true);

  Panel4 = Place(Make<forms::Panel>("Panel4"), Panel6);
  Panel4->SetBounds(0, 0, 600, 140);
  Panel4->SetColor(gfx::kButtonFace);
  Panel4->SetVisible(false);
  Button40 = Place(Make<forms::Button>("Button40"), Panel4, u8"計測開始");
  Button40->SetBounds(8, 8, 80, 25);
  Button41 = Place(Make<forms::Button>("Button41"), Panel4, u8"計測終了");
  // The start and stop buttons share one rectangle, so only one of them may be visible at a time.
  // The stop button begins hidden, and code that shows one has to hide the other.
  Button41->SetBounds(8, 8, 80, 25);
  Button41->SetVisible(false);
  // Four columns of labels right of the buttons; the times go below them.
  int cell = 0;
  // Fills the label members through the pointers in the table. The members named there must not be
  // used before this loop has run.
  for (const SkillLabel& label : SkillLabels()) {
    forms::Label* made = Place(Make<forms::Label>(label.Name), Panel4, label.Caption);
    // The integer division must come before the multiplication, since it picks the column. Row
    // index 10, Label282, gives 10 / 8 = 1, so left is 96 + 126 = 222, and 10 % 8 = 2 puts the top
    // at 8 + 32 = 40. Written as cell * 126 / 8, the labels would no longer line up in columns.
    // The lowest row starts at 120 and, at a step of 16, ends at 136 within the panel's 140.
    made->SetLeft(96 + cell / 8 * 126);
    made->SetTop(8 + cell % 8 * 16);
    this->*label.Member = made;
    ++cell;
  }
  // Has to follow the loop, which first creates these two labels at tops 56 and 72 in the first
  // column. They move below the buttons, which end at 33, and their width of 80 keeps them left of
  // the column edge at 96. Their old cells stay empty.
  Label160->SetBounds(8, 88, 80, 16);
  Label251->SetBounds(8, 104, 80, 16);

  // Assigning the callback replaces one set earlier. The display code passes the number of bytes
  // taken back, and CountDisplayUndo receives it unchanged.
  OnDisplayUndone = [this](int bytes) { CountDisplayUndo(bytes); };
  CheckBox74->OnClick = Handler(this, &Ttalk2e::CheckBox74Click);
  Button40->OnClick = Handler(this, &Ttalk2e::Button40Click);
  Button41->OnClick = Handler(this, &Ttalk2e::Button41Click);
}

// === Characters-per-minute meter (chars_per_minute.cpp) ===
void Ttalk2e::CreateCharsPerMinuteControls() {
  // Gathers the meter's controls in one group. CheckBox44, CheckBox62 and Edit24 are only moved
  // in, so they must exist before this method is called.
  GroupBox40 = Group(*this, "GroupBox40", TabSheet11, u8"１分間の表示文字数の表示と警告");
  CheckBox44->SetParent(GroupBox40);
  CheckBox45 = Box(*this, "CheckBox45", GroupBox40, u8"説明ページに文字数追記");
  CheckBox62->SetParent(GroupBox40);
  Edit24->SetParent(GroupBox40);
  // Edit24 is moved into the group first, so the up-down and its edit have the same parent when
  // Spin joins them.
  UpDown6 = Spin(*this, "UpDown6", GroupBox40, Edit24, 0, 9999);
  UpDown6->SetIncrement(5);
  // Copies the starting position by hand. The handlers are attached only further down, so without
  // this line MeterThreshold would not receive the initial number until the user changed it.
  MeterThreshold = UpDown6->Position();
  Place(Make<forms::Label>("LabelCharsPerMinuteUnit"), GroupBox40, u8"文字／分");
  Place(Make<forms::Label>("LabelCharsPerMinuteWarning"), GroupBox40,
        u8"●指定文字数を超えると入力部を黄色にする。");
  Place(Make<forms::Label>("LabelCharsPerMinuteBytes"), GroupBox40, u8"●表示Ｂｙｔｅ数を全角換算して表示。");
  Place(Make<forms::Label>("LabelCharsPerMinuteNow"), GroupBox40, u8"Now(直前１分)、Max(１分の最大)、");
  Place(Make<forms::Label>("LabelCharsPerMinuteAverage"), GroupBox40, u8"Ave(10分平均)、AvMx(10分平均の最大)");
  Timer7 = Make<forms::Timer>("Timer7");
  Timer7->SetInterval(0);

  CheckBox44->OnClick = Handler(this, &Ttalk2e::CheckBox44Click);
  CheckBox45->OnClick = Handler(this, &Ttalk2e::CheckBox45Click);
  CheckBox62->OnClick = Handler(this, &Ttalk2e::CheckBox62Click);
  // The threshold can be changed with the arrows or by typing, hence a handler on each side.
  UpDown6->OnClick = Handler(this, &Ttalk2e::UpDown6Click);
  Edit24->OnChange = Handler(this, &Ttalk2e::Edit24Change);
  Timer7->OnTimer = Handler(this, &Ttalk2e::Timer7Timer);
}
