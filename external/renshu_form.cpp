// Form description of TF_renshu: its controls and their design-time properties.
#include "external/renshu.h"

#include "platform/forms/designer.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace {



// The sheet is made through the owner, while the page control goes both to Make and to Place. The
// caption stays a u8 literal here, unlike the texts handed straight to SetCaption or SetHint,
// which go through sj first.
forms::TabSheet* MakePage(forms::Component& owner, const char* name, forms::PageControl* pages,
                          const char8_t* caption) {
  return forms::Place(owner.Make<forms::TabSheet>(name, pages), pages, caption);
}

}  // namespace

// The order of the calls matters. The four sheets come first because the Create methods place
// their controls on them, and BindEvents comes last because it dereferences the controls those
// methods store in the members. A new control has to be created before BindEvents runs if it gets
// a handler there.
TF_renshu::TF_renshu(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"練習リモコン"));
  SetBounds(0, 0, 640, 240);
  PageControl1 = forms::Place(Make<forms::PageControl>("PageControl1"), this);
  PageControl1->SetAlign(forms::Align::Client);
  TabSheet1 = MakePage(*this, "TabSheet1", PageControl1, u8"お手本");
  TabSheet2 = MakePage(*this, "TabSheet2", PageControl1, u8"チェック");
  TabSheet3 = MakePage(*this, "TabSheet3", PageControl1, u8"設定");
  TabSheet4 = MakePage(*this, "TabSheet4", PageControl1, u8"練習の仕方");
  CreateModelPage();
  CreateCheckPage();
  CreateSettingsPage();
  // Memo2 is the one visible control of this page. CreateHiddenTexts puts nine more on the same
  // sheet (seven problem texts, Memo1 and RichEdit4) and hides each of them.
  Memo2 = forms::Place(Make<forms::Memo>("Memo2"), TabSheet4);
  Memo2->SetAlign(forms::Align::Client);
  Memo2->SetReadOnly(true);
  CreateHiddenTexts();
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  Timer1 = Make<forms::Timer>("Timer1");
  // Both timers start with interval 0 and get no period anywhere in this form description. Their
  // handlers are attached later, in BindEvents.
  Timer1->SetInterval(0);
  Timer2 = Make<forms::Timer>("Timer2");
  Timer2->SetInterval(0);
  // Runs after CreateHiddenTexts, which is what puts the seven edits into Problems.
  FillProblems();
  // Binding last also keeps the initial values set above, such as the 120 in Edit2, from reaching
  // this form's handlers while it is still half built.
  BindEvents();
}

// Builds the page from the top down: three strips of fixed height, 72 + 28 + 12 = 112 in all, and
// then RichEdit1 with the client alignment for the rest. TabSheet1 must already be set.
void TF_renshu::CreateModelPage() {
  Panel1 = forms::Place(Make<forms::Panel>("Panel1"), TabSheet1);
  Panel1->SetAlign(forms::Align::Top);
  Panel1->SetHeight(72);
  Button3 = forms::PushButton(*this, "Button3", Panel1, u8"開始");
  Button2 = forms::PushButton(*this, "Button2", Panel1, u8"終了");
  Button7 = forms::PushButton(*this, "Button7", Panel1, u8"問題読込");
  GroupBox15 = forms::Group(*this, "GroupBox15", Panel1, u8"流す速度");
  Edit2 = forms::Field(*this, "Edit2", GroupBox15, u8"120");
  UpDown1 = forms::Place(Make<forms::UpDown>("UpDown1"), GroupBox15);
  // The limits are set before the position, so 120 already lies within 10 to 500 when it is
  // assigned. One step changes it by 10, for example from 120 to 130. The limits belong to UpDown1
  // alone: Edit2 is given none here, so code reading its text cannot count on a number in that
  // range.
  UpDown1->SetMin(10);
  UpDown1->SetMax(500);
  UpDown1->SetIncrement(10);
  // Has to match the initial text of Edit2, so that the field and the arrows agree when they are
  // associated on the next line.
  UpDown1->SetPosition(120);
  UpDown1->SetAssociate(Edit2);
  CheckBox1 = forms::Box(*this, "CheckBox1", Panel1, u8"自動調整", true);
  Button4 = forms::PushButton(*this, "Button4", Panel1, u8"フォント");
  Button5 = forms::PushButton(*this, "Button5", Panel1, u8"背景色");
  CheckBox4 = forms::Box(*this, "CheckBox4", Panel1, u8"逐字入力速度計測");
  Panel3 = forms::Place(Make<forms::Panel>("Panel3"), TabSheet1);
  Panel3->SetAlign(forms::Align::Top);
  Panel3->SetHeight(28);
  Label1 = forms::LabelText(*this, "Label1", Panel3, u8"残り秒：");
  Label10 = forms::LabelText(*this, "Label10", Panel3, u8"0");
  Label2 = forms::LabelText(*this, "Label2", Panel3, u8"10秒");
  Label3 = forms::LabelText(*this, "Label3", Panel3, u8"20秒");
  Label4 = forms::LabelText(*this, "Label4", Panel3, u8"30秒");
  Label5 = forms::LabelText(*this, "Label5", Panel3, u8"40秒");
  Label6 = forms::LabelText(*this, "Label6", Panel3, u8"50秒");
  ProgressBar1 = forms::Place(Make<forms::ProgressBar>("ProgressBar1"), TabSheet1);
  ProgressBar1->SetAlign(forms::Align::Top);
  ProgressBar1->SetHeight(12);
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), TabSheet1);
  RichEdit1->SetAlign(forms::Align::Client);
  // Read-only stops typing, not changes made by the program, so RichEdit1Change still has text
  // changes to react to.
  RichEdit1->SetReadOnly(true);
}

// Lays two texts side by side under Panel2: RichEdit2 on the left, RichEdit3 in what remains, and
// a splitter between them. TabSheet2 must already be set.
void TF_renshu::CreateCheckPage() {
  Panel2 = forms::Place(Make<forms::Panel>("Panel2"), TabSheet2);
  Panel2->SetAlign(forms::Align::Top);
  Panel2->SetHeight(56);
  GroupBox7 = forms::Group(*this, "GroupBox7", Panel2, u8"下にスクロール");
  Button10 = forms::PushButton(*this, "Button10", GroupBox7, u8"お手本");
  Button11 = forms::PushButton(*this, "Button11", GroupBox7, u8"入力文");
  Button12 = forms::PushButton(*this, "Button12", GroupBox7, u8"同時");
  // Buttons 13 to 15 repeat the three captions of buttons 10 to 12 in the same order, so only the
  // group's caption tells the user the direction. Each button still has its own handler.
  GroupBox9 = forms::Group(*this, "GroupBox9", Panel2, u8"上にスクロール");
  Button13 = forms::PushButton(*this, "Button13", GroupBox9, u8"お手本");
  Button14 = forms::PushButton(*this, "Button14", GroupBox9, u8"入力文");
  Button15 = forms::PushButton(*this, "Button15", GroupBox9, u8"同時");
  Button8 = forms::PushButton(*this, "Button8", Panel2, u8"フォント");
  Button9 = forms::PushButton(*this, "Button9", Panel2, u8"背景色");
  RichEdit2 = forms::Place(Make<forms::RichEdit>("RichEdit2"), TabSheet2);
  RichEdit2->SetAlign(forms::Align::Left);
  // Half of the form's initial width of 640, so both texts start out about equally wide.
  RichEdit2->SetWidth(320);
  // Placed after RichEdit2 and aligned to the same side, so that it sits at that text's right
  // edge.
  Splitter1 = forms::Place(Make<forms::Splitter>("Splitter1"), TabSheet2);
  Splitter1->SetAlign(forms::Align::Left);
  RichEdit3 = forms::Place(Make<forms::RichEdit>("RichEdit3"), TabSheet2);
  RichEdit3->SetAlign(forms::Align::Client);
}

void TF_renshu::CreateSettingsPage() {
  CheckBox2 = forms::Box(*this, "CheckBox2", TabSheet3, u8"リモコンへ", true);
  CheckBox5 = forms::Box(*this, "CheckBox5", TabSheet3, u8"ｸﾘｯﾌﾟﾎﾞｰﾄﾞへ");
  CheckBox3 = forms::Box(*this, "CheckBox3", TabSheet3, u8"SofTalkで読み上げる");
  CheckBox7 = forms::Box(*this, "CheckBox7", TabSheet3, u8"SofTalk古いVer(2022年7月以前)");
  GroupBox2 = forms::Group(*this, "GroupBox2", TabSheet3, u8"残り時間を音で知らせる");
  Edit1 = forms::Field(*this, "Edit1", GroupBox2, u8"3");
  CheckBox6 = forms::Box(*this, "CheckBox6", TabSheet3, u8"お手本が表示されたら音で知らせる");
  Button21 = forms::PushButton(*this, "Button21", TabSheet3, u8"保存");
  Button21->SetHint(sj(u8"表示文を保存します。"));
  Label29 = forms::LabelText(*this, "Label29", TabSheet3, u8"保存していません");
  ListBox1 = forms::Place(Make<forms::ListBox>("ListBox1"), TabSheet3);
  // Seven entries, as many as CreateHiddenTexts makes problem texts. The character counts are part
  // of the literals and are not computed here, so they need editing by hand if a text changes.
  for (const char8_t* item : {u8"例題1　(424文字)", u8"例題2　(691文字)", u8"講演1　(910文字)", u8"講演2　(926文字)",
                              u8"講演3　(1034文字)", u8"講演4　(728文字)", u8"講演5　(660文字)"})
    ListBox1->Items().Add(sj(item));
}

// These controls are used as storage for text, not for display. They need TabSheet4 and are hidden
// as soon as they are placed.
void TF_renshu::CreateHiddenTexts() {
  static constexpr std::array<const char*, 7> kNames = {"RichEdit19", "RichEdit20", "RichEdit21", "RichEdit22",
                                                        "RichEdit23", "RichEdit24", "RichEdit25"};
  // The index ties the array to the names: k = 0 gives RichEdit19 and k = 6 gives RichEdit25. The
  // bound comes from kNames, so Problems must have room for at least as many elements.
  for (size_t k = 0; k < kNames.size(); ++k) {
    Problems[k] = forms::Place(Make<forms::RichEdit>(kNames[k]), TabSheet4);
    Problems[k]->SetVisible(false);
  }
  Memo1 = forms::Place(Make<forms::Memo>("Memo1"), TabSheet4);
  Memo1->SetVisible(false);
  RichEdit4 = forms::Place(Make<forms::RichEdit>("RichEdit4"), TabSheet4);
  RichEdit4->SetVisible(false);
}

// Needs every control it names to exist, since it writes through their pointers. Each handler is
// tied to this form object.
void TF_renshu::BindEvents() {
  using forms::Handler;
  OnCreate = Handler(this, &TF_renshu::FormCreate);
  OnShow = Handler(this, &TF_renshu::FormShow);
  OnResize = Handler(this, &TF_renshu::FormResize);
  // Written as a lambda because this event has a second argument. The action is passed on by
  // reference, so what FormClose sets in it reaches the caller.
  OnClose = [this](forms::Component* sender, forms::CloseAction& action) { FormClose(sender, action); };
  PageControl1->OnChange = Handler(this, &TF_renshu::PageControl1Change);
  Timer1->OnTimer = Handler(this, &TF_renshu::Timer1Timer);
  Timer2->OnTimer = Handler(this, &TF_renshu::Timer2Timer);
  Button2->OnClick = Handler(this, &TF_renshu::Button2Click);
  Button3->OnClick = Handler(this, &TF_renshu::Button3Click);
  Button4->OnClick = Handler(this, &TF_renshu::Button4Click);
  Button5->OnClick = Handler(this, &TF_renshu::Button5Click);
  Button7->OnClick = Handler(this, &TF_renshu::Button7Click);
  Button8->OnClick = Handler(this, &TF_renshu::Button8Click);
  Button9->OnClick = Handler(this, &TF_renshu::Button9Click);
  Button10->OnClick = Handler(this, &TF_renshu::Button10Click);
  Button11->OnClick = Handler(this, &TF_renshu::Button11Click);
  Button12->OnClick = Handler(this, &TF_renshu::Button12Click);
  Button13->OnClick = Handler(this, &TF_renshu::Button13Click);
  Button14->OnClick = Handler(this, &TF_renshu::Button14Click);
  Button15->OnClick = Handler(this, &TF_renshu::Button15Click);
  Button21->OnClick = Handler(this, &TF_renshu::Button21Click);
  Edit2->OnChange = Handler(this, &TF_renshu::Edit2Change);
  ListBox1->OnDblClick = Handler(this, &TF_renshu::ListBox1DblClick);
  // Of the check boxes, only this one and CheckBox4 get a handler here. A click on one of the
  // others runs no code of this form through these bindings.
  CheckBox3->OnClick = Handler(this, &TF_renshu::CheckBox3Click);
  CheckBox4->OnClick = Handler(this, &TF_renshu::CheckBox4Click);
  RichEdit1->OnChange = Handler(this, &TF_renshu::RichEdit1Change);
}
