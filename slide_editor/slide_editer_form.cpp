// Form description of TF_slide_editer: its controls and their design-time properties.
#include "slide_editor/slide_editer.h"

#include "main_window/talk2e.h"
#include "platform/forms/designer.h"

using forms::AlignedPanel;
using forms::Page;

TF_slide_editer::TF_slide_editer(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption("Hanaso_Slide_Editor16(Ctrl+e)");
  SetBounds(Left(), Top(), 900, 700);
  LineFieldsWritten = 14;
  CreateTabs();
  CreateHiddenState();
  CreateEngineControls();
  CreateDefaultsGroup();
  CreateFormatSymbols();
  CreateConversionOptions();
  CreateFormatSampleControls();
  CreateFormatFileGroup();
  CreateEasySettings();
  SetFormatSymbolsToStart();
  CreateConversionControls();
}

void TF_slide_editer::CreateTabs() {
  PageControl1 = forms::Place(Make<forms::PageControl>("PageControl1"), this);
  PageControl1->SetAlign(forms::Align::Client);
  TabSheet1 = Page(*this, "TabSheet1", PageControl1, u8"操作の流れ");
  TabSheet2 = Page(*this, "TabSheet2", PageControl1, u8"表示書式指定");
  TabSheet3 = Page(*this, "TabSheet3", PageControl1, u8"編集");
  TabSheet4 = Page(*this, "TabSheet4", PageControl1, u8"その他");
  TabSheet7 = Page(*this, "TabSheet7", PageControl1, u8"説明");
  PageControl3 = forms::Place(Make<forms::PageControl>("PageControl3"), TabSheet2);
  PageControl3->SetAlign(forms::Align::Client);
  TabSheet5 = Page(*this, "TabSheet5", PageControl3, u8"２）★★ページ全体の書式");
  TabSheet10 = Page(*this, "TabSheet10", PageControl3, u8"３）★★★行の書式");
  TabSheet11 = Page(*this, "TabSheet11", PageControl3, u8"４）★★★★行ごと書式記号");
  TabSheet12 = Page(*this, "TabSheet12", PageControl3, u8"その他");
}

// The working roll and every other state the editor keeps in controls that
// the user never sees.
void TF_slide_editer::CreateHiddenState() {
  GroupBox41 = forms::Group(*this, "GroupBox41", TabSheet3, u8"スライド前ロール");
  GroupBox41->SetVisible(false);
  Edit7 = forms::Field(*this, "Edit7", GroupBox41, u8"");
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), GroupBox41);
  RichEdit1->SetPlainText(true);
  RichEdit2 = forms::Place(Make<forms::RichEdit>("RichEdit2"), GroupBox41);
  RichEdit2->SetPlainText(true);
  RichEdit2->SetWordWrap(false);
  RichEdit2->SetMaxLength(static_cast<int>(kRollCapacityChars));
  RichEdit3 = forms::Place(Make<forms::RichEdit>("RichEdit3"), GroupBox41);
  RichEdit3->SetPlainText(true);
  RichEdit3->SetWordWrap(false);
  RichEdit3->SetHideSelection(false);

  Panel4 = forms::Place(Make<forms::Panel>("Panel4"), TabSheet2);
  Panel4->SetVisible(false);
  Memo3 = forms::Place(Make<forms::Memo>("Memo3"), Panel4);
  Edit1 = forms::Field(*this, "Edit1", Panel4, u8"1");
  UpDown1 = forms::Arrows(*this, "UpDown1", Edit1, 1, 100);
  Edit1->OnChange = forms::Handler(static_cast<SlideEngine*>(this), &SlideEngine::Edit1Change);
  Edit5 = forms::Field(*this, "Edit5", Panel4, u8"");

  PageControl2 = forms::Place(Make<forms::PageControl>("PageControl2"), TabSheet4);
  PageControl2->SetVisible(false);
  TabSheet6 = Page(*this, "TabSheet6", PageControl2, u8"設定");
  Edit8 = forms::Field(*this, "Edit8", TabSheet6, u8"");
  RichEdit5 = forms::Place(Make<forms::RichEdit>("RichEdit5"), TabSheet6);
  RichEdit5->SetPlainText(true);
  RichEdit5->SetMaxLength(static_cast<int>(kRollCapacityChars));
  RichEdit6 = forms::Place(Make<forms::RichEdit>("RichEdit6"), TabSheet6);
  RichEdit6->SetColor(gfx::kWhite);
  Label152 = forms::LabelText(*this, "Label152", TabSheet6, u8"");
  Memo1 = forms::Place(Make<forms::Memo>("Memo1"), TabSheet6);
  Memo5 = forms::Place(Make<forms::Memo>("Memo5"), TabSheet6);
  Label195 = forms::LabelText(*this, "Label195", TabSheet6, u8"");
  CheckBox3 = forms::Box(*this, "CheckBox3", TabSheet6, u8"読込み時、目次に「ページ全体」指定も表示");
  CheckBox5 = forms::Box(*this, "CheckBox5", TabSheet6, u8"連動スクロール", true);
  CheckBox6 = forms::Box(*this, "CheckBox6", TabSheet6, u8"動画の再生指示の時、枠のみ表示");
  CheckBox11 = forms::Box(*this, "CheckBox11", TabSheet6, u8"自分に表示する", true);
  OpenDialog1 = Make<forms::OpenDialog>("OpenDialog1");
  SaveDialog1 = Make<forms::SaveDialog>("SaveDialog1");
}

// The engine's page and line format controls on the format tab; its video
// and picture controls, the page time and the line picture among the hidden state.
void TF_slide_editer::CreateEngineControls() {
  CreatePageFormatControls(*this, TabSheet5);
  CreateLineFormatControls(*this, TabSheet10);
  forms::TabSheet* video = Page(*this, "TabSheet8", PageControl2, u8"ページ動画");
  CreatePageVideoControls(*this, video);
  MediaPlayer1->SetDisplay(talk2e);
  CreatePageTimeControls(*this, TabSheet6);
  CreateLinePictureControls(*this, TabSheet6);
  BindFormatEvents();

  GroupBox1 = forms::Group(*this, "GroupBox1", TabSheet3, u8"確認モニター");
  GroupBox1->SetAlign(forms::Align::Client);
  forms::Panel* number = AlignedPanel(*this, "PageNumberPanel", GroupBox1, forms::Align::Top);
  number->SetHeight(20);
  Label3 = forms::LabelText(*this, "Label3", number, u8"ページ：");
  Label2 = forms::LabelText(*this, "Label2", number, u8"0");
  Image1 = forms::Place(Make<forms::Image>("Image1"), GroupBox1);
  Image1->SetAlign(forms::Align::Client);
  Image1->SetStretch(true);
}

void TF_slide_editer::CreateDefaultsGroup() {
  GroupBox13 = forms::Group(*this, "GroupBox13", TabSheet2, u8"今、設定されている書式");
  GroupBox13->SetAlign(forms::Align::Bottom);
  forms::LabelText(*this, "Label45", GroupBox13, u8"先頭行の書式");
  Edit23 = forms::Field(*this, "Edit23", GroupBox13, u8"");
  forms::LabelText(*this, "Label46", GroupBox13, u8"追加行の書式");
  Edit25 = forms::Field(*this, "Edit25", GroupBox13, u8"");
  forms::LabelText(*this, "Label47", GroupBox13, u8"ルビ行の書式");
  Edit43 = forms::Field(*this, "Edit43", GroupBox13, u8"");
  forms::LabelText(*this, "Label48", GroupBox13, u8"ﾍﾟｰｼﾞ全体書式");
  Edit22 = forms::Field(*this, "Edit22", GroupBox13, u8"");
}

void TF_slide_editer::CreateFormatSymbols() {
  forms::GroupBox* symbols = forms::Group(*this, "GroupBox40", TabSheet11, u8"１行ごとに書式を指定");
  const struct {
    forms::Label*& Colour;
    forms::Edit*& Size;
    forms::Button*& Pick;
    const char* ColourName;
    const char* SizeName;
    const char* PickName;
  } table[] = {
      {Label120, Edit50, Button77, "Label120", "Edit50", "Button77"},
      {Label121, Edit51, Button78, "Label121", "Edit51", "Button78"},
      {Label122, Edit59, Button79, "Label122", "Edit59", "Button79"},
      {Label123, Edit60, Button80, "Label123", "Edit60", "Button80"},
      {Label124, Edit61, Button81, "Label124", "Edit61", "Button81"},
      {Label125, Edit62, Button82, "Label125", "Edit62", "Button82"},
      {Label126, Edit63, Button83, "Label126", "Edit63", "Button83"},
      {Label127, Edit64, Button84, "Label127", "Edit64", "Button84"},
  };
  int number = 1;
  for (const auto& symbol : table) {
    const std::string n = std::to_string(number++);
    forms::Label* mark = Make<forms::Label>("SymbolLabel" + n);
    forms::Place(mark, symbols);
    mark->SetCaption(n);
    symbol.Colour = forms::Place(Make<forms::Label>(symbol.ColourName), symbols);
    symbol.Size = forms::Field(*this, symbol.SizeName, symbols, u8"36");
    forms::Arrows(*this, ("UpDown" + std::string(symbol.SizeName)).c_str(), symbol.Size, 1, 999);
    symbol.Pick = forms::PushButton(*this, symbol.PickName, symbols, u8"色");
  }
}

std::array<TF_slide_editer::FormatSymbol, 8> TF_slide_editer::FormatSymbols() const {
  return {{{Label120, Edit50, Button77},
           {Label121, Edit51, Button78},
           {Label122, Edit59, Button79},
           {Label123, Edit60, Button80},
           {Label124, Edit61, Button81},
           {Label125, Edit62, Button82},
           {Label126, Edit63, Button83},
           {Label127, Edit64, Button84}}};
}

void TF_slide_editer::CreateConversionOptions() {
  forms::LabelText(*this, "SeparatorLabel", TabSheet6, u8"ページ区切り記号");
  Edit19 = forms::Field(*this, "Edit19", TabSheet6, u8"/");
  CheckBox4 = forms::Box(*this, "CheckBox4", TabSheet6, u8"新頁のタイトルに頁数を自動付加");
  forms::LabelText(*this, "PageMarkLabel", TabSheet6, u8"ページ行マーク文字列");
  Edit24 = forms::Field(*this, "Edit24", TabSheet6, u8"----");
  CheckBox9 = forms::Box(*this, "CheckBox9", TabSheet6, u8"添付されている規定値を適用", true);
  CheckBox10 = forms::Box(*this, "CheckBox10", TabSheet6, u8"各行の色指定より規定値を優先");
  CheckBox14 = forms::Box(*this, "CheckBox14", TabSheet6, u8"スライド目次を^[ ]を除いて作成保存");
}

void TF_slide_editer::CreateFormatSampleControls() {
  forms::GroupBox* which = forms::Group(*this, "GroupBox42", TabSheet10, u8"（Ａ）まず、どの行の書式を指定するか選びます。");
  RadioButton61 = forms::Choice(*this, "RadioButton61", which, u8"先頭行");
  RadioButton67 = forms::Choice(*this, "RadioButton67", which, u8"ルビ行");
  RadioButton63 = forms::Choice(*this, "RadioButton63", which, u8"追加行");
  Memo3->Lines().Assign(FormatSampleSource());
}

void TF_slide_editer::CreateFormatFileGroup() {
  GroupBox50 = forms::Group(*this, "GroupBox50", TabSheet2, u8"表示確認ウィンド");
  GroupBox50->SetAlign(forms::Align::Top);
  GroupBox50->SetHeight(50);
  forms::GroupBox* file = forms::Group(*this, "GroupBox44", TabSheet2, u8"書式の保存と読み込み");
  Button30 = forms::PushButton(*this, "Button30", file, u8"１）★読込");
  Button31 = forms::PushButton(*this, "Button31", file, u8"５）保存");
  Label44 = forms::LabelText(*this, "Label44", file, u8"読み込みなし");
}

void TF_slide_editer::CreateEasySettings() {
  GroupBox43 = forms::Group(*this, "GroupBox43", TabSheet2, u8"１）★簡単設定");
  forms::LabelText(*this, "EasySettingsLabel", GroupBox43, u8"下のボタンを順番に押してください。");
  forms::GroupBox* resolution = forms::Group(*this, "GroupBox45", GroupBox43, u8"表示機の解像度");
  RadioButton68 = forms::Choice(*this, "RadioButton68", resolution, u8"640×480");
  RadioButton69 = forms::Choice(*this, "RadioButton69", resolution, u8"800×600");
  RadioButton86 = forms::Choice(*this, "RadioButton86", resolution, u8"1024×768");
  RadioButton85 = forms::Choice(*this, "RadioButton85", resolution, u8"1280×1024");
  forms::GroupBox* kind = forms::Group(*this, "GroupBox46", GroupBox43, u8"字幕の種類");
  RadioButton81 = forms::Choice(*this, "RadioButton81", kind, u8"[横]ルビ付き");
  RadioButton82 = forms::Choice(*this, "RadioButton82", kind, u8"[横]ルビなし");
  RadioButton83 = forms::Choice(*this, "RadioButton83", kind, u8"[縦]ルビ付き");
  RadioButton84 = forms::Choice(*this, "RadioButton84", kind, u8"[縦]ルビなし");
  forms::GroupBox* size = forms::Group(*this, "GroupBox47", GroupBox43, u8"文字大きさ");
  RadioButton79 = forms::Choice(*this, "RadioButton79", size, u8"３６ポ");
  RadioButton80 = forms::Choice(*this, "RadioButton80", size, u8"４８ポ");
  RadioButton78 = forms::Choice(*this, "RadioButton78", size, u8"６０ポ");
  forms::GroupBox* background = forms::Group(*this, "GroupBox48", GroupBox43, u8"背景色");
  RadioButton70 = forms::Choice(*this, "RadioButton70", background, u8"白");
  RadioButton71 = forms::Choice(*this, "RadioButton71", background, u8"黒");
  RadioButton72 = forms::Choice(*this, "RadioButton72", background, u8"青");
  RadioButton73 = forms::Choice(*this, "RadioButton73", background, u8"緑");
  forms::GroupBox* colour = forms::Group(*this, "GroupBox49", GroupBox43, u8"文字色");
  RadioButton74 = forms::Choice(*this, "RadioButton74", colour, u8"白");
  RadioButton75 = forms::Choice(*this, "RadioButton75", colour, u8"黒");
  RadioButton76 = forms::Choice(*this, "RadioButton76", colour, u8"青");
  RadioButton77 = forms::Choice(*this, "RadioButton77", colour, u8"緑");
  Button60 = forms::PushButton(*this, "Button60", GroupBox43, u8"リセット");
}

// The two imports of the hidden settings page.
void TF_slide_editer::CreateConversionControls() {
  Button34 = forms::PushButton(*this, "Button34", TabSheet6, u8"変換読込");
  Label19 = forms::LabelText(*this, "Label19", TabSheet6, u8"読み込みなし");
  Button36 = forms::PushButton(*this, "Button36", TabSheet6, u8"変換読込");
  Label70 = forms::LabelText(*this, "Label70", TabSheet6, u8"読み込みなし");
  Button34->OnClick = forms::Handler(this, &TF_slide_editer::Button34Click);
  Button36->OnClick = forms::Handler(this, &TF_slide_editer::Button36Click);
}
