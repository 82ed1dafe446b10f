// Form description of TF_slide_editer: its controls and their design-time properties.
#include "slide_editor/slide_editer.h"

#include "main_window/talk2e.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

using forms::AlignedPanel;
using forms::Page;

TF_slide_editer::TF_slide_editer(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption("Hanaso_Slide_Editor16(Ctrl+e)");
  SetBounds(Left(), Top(), 900, 700);
  LineFieldsWritten = 14;
  CreateTabs();
  CreateEditPageFrame();
  CreateHiddenState();
  CreateCaretTextState();
  CreateEngineControls();
  CreateDefaultsGroup();
  CreateFormatSymbols();
  CreateConversionOptions();
  CreateFormatSampleControls();
  CreateFormatFileGroup();
  CreateEasySettings();
  CreateEasySettingHandlers();
  CreateFormatTabControls();
  CreateWindowControls();
  CreateFormatFileControls();
  CreateConversionControls();
  CreateFileControls();
  OnCreate = forms::Handler(this, &TF_slide_editer::FormCreate);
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

// The edit page: the steps on top; below, the left column with the preview
// row over the contents and the edit frame; the timing right of it.
void TF_slide_editer::CreateEditPageFrame() {
  GroupBox63 = forms::Group(*this, "GroupBox63", TabSheet3, u8"このページの操作手順");
  GroupBox63->SetAlign(forms::Align::Top);
  GroupBox63->SetHeight(90);
  FrameLayoutGroup = forms::Group(*this, "FrameLayoutGroup", GroupBox63, u8"枠の大きさ・配置");
  FrameLayoutGroup->SetAlign(forms::Align::Right);
  FrameLayoutGroup->SetWidth(300);
  Splitter1 = forms::Place(Make<forms::Splitter>("Splitter1"), TabSheet3);
  Splitter1->SetAlign(forms::Align::Top);

  Panel6 = AlignedPanel(*this, "Panel6", TabSheet3, forms::Align::Left);
  Panel6->SetWidth(825);
  FlowTimingPanel = AlignedPanel(*this, "FlowTimingPanel", TabSheet3, forms::Align::Client);

  Panel7 = AlignedPanel(*this, "Panel7", Panel6, forms::Align::Top);
  Panel7->SetHeight(296);
  GroupBox46 = forms::Group(*this, "GroupBox46", Panel7, u8"表示モニター");
  GroupBox46->SetAlign(forms::Align::Left);
  GroupBox46->SetWidth(337);
  Splitter3 = forms::Place(Make<forms::Splitter>("Splitter3"), Panel7);
  Splitter3->SetAlign(forms::Align::Left);
  Panel5 = AlignedPanel(*this, "Panel5", Panel7, forms::Align::Client);

  Splitter2 = forms::Place(Make<forms::Splitter>("Splitter2"), Panel6);
  Splitter2->SetAlign(forms::Align::Top);
  GroupBox53 = forms::Group(*this, "GroupBox53", Panel6, u8"（２）★＜目次（行番、ページ数、タイトル＞");
  GroupBox53->SetAlign(forms::Align::Left);
  GroupBox53->SetWidth(224);
  Splitter5 = forms::Place(Make<forms::Splitter>("Splitter5"), Panel6);
  Splitter5->SetAlign(forms::Align::Left);
  GroupBox56 = forms::Group(*this, "GroupBox56", Panel6, u8"（３）★★＜編集枠（文，書式記号／「ルビ」）＞");
  GroupBox56->SetAlign(forms::Align::Left);
  GroupBox56->SetWidth(376);
  EditHelpPanel = AlignedPanel(*this, "EditHelpPanel", Panel6, forms::Align::Client);

  GroupBox57 = forms::Group(*this, "GroupBox57", TabSheet3, u8"★読み込み中★");
  GroupBox57->SetVisible(false);
  GroupBox57->SetBounds(10, 80, 300, 60);

  RichEdit11 = forms::Place(Make<forms::RichEdit>("RichEdit11"), TabSheet7);
  RichEdit11->SetAlign(forms::Align::Client);
  RichEdit11->SetPlainText(true);
  RichEdit11->SetReadOnly(true);
}

// The working caret text, the contents list and the edit frame, and the
// page separator option of the format tab.
void TF_slide_editer::CreateCaretTextState() {
  RichEdit7 = forms::Place(Make<forms::RichEdit>("RichEdit7"), TabSheet6);
  RichEdit7->SetPlainText(true);
  RichEdit7->SetWordWrap(false);
  Edit52 = forms::Field(*this, "Edit52", TabSheet6, u8"/");

  RichEdit8 = forms::Place(Make<forms::RichEdit>("RichEdit8"), GroupBox53);
  RichEdit8->SetAlign(forms::Align::Client);
  RichEdit8->SetPlainText(true);
  RichEdit8->SetWordWrap(false);
  RichEdit8->SetReadOnly(true);
  RichEdit8->SetHideSelection(false);
  for (const char8_t* line : {u8"★編集する行を指定します。", u8"", u8"Ｆ１キーを押すと、次の行を表示します。",
                              u8"↑キー、↓キーで上下に動きます。", u8"マウスで行をクリックしても可。"})
    RichEdit8->Lines().Add(sj(line));

  RichEdit4 = forms::Place(Make<forms::RichEdit>("RichEdit4"), GroupBox56);
  RichEdit4->SetAlign(forms::Align::Client);
  RichEdit4->SetPlainText(true);
  RichEdit4->SetWordWrap(false);
  for (const char8_t* line : {u8"★★前ロールをここで編集します。", u8"",
                              u8"「前ロール・初期化」のボタンを押して、最初から入力することもできます。",
                              u8"ページを追加する時は、「次にページ挿入」ボタンを押すか、",
                              u8"最後の行に「/」を入れてページを分割してください。", u8"",
                              u8"目次のタイトルは、1行目の文です。",
                              u8"1行目を変更した時、タイトルが更新されるのは、行数を変更した場合と",
                              u8"もう一度、キャレット前ロールを読み込んだ時です。"})
    RichEdit4->Lines().Add(sj(line));

  CheckBox13 = forms::Box(*this, "CheckBox13", EditHelpPanel, u8"^[ ]ルビ指定を");
  forms::LabelText(*this, "Label13", EditHelpPanel, u8"除いて目次にする。");

  forms::GroupBox* separator = forms::Group(*this, "SeparatorGroup", TabSheet12, u8"ページの区切り");
  RadioButton65 = forms::Choice(*this, "RadioButton65", separator, u8"「／」（半角スラッシュ）");
  RadioButton66 = forms::Choice(*this, "RadioButton66", separator, u8"空行（ｎｕｌｌ）");
  RadioButton65->SetChecked(true);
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

  forms::Panel* number = AlignedPanel(*this, "PageNumberPanel", GroupBox46, forms::Align::Top);
  number->SetHeight(20);
  Label3 = forms::LabelText(*this, "Label3", number, u8"ページ：");
  Label2 = forms::LabelText(*this, "Label2", number, u8"0");
  Image1 = forms::Place(Make<forms::Image>("Image1"), GroupBox46);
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
    symbol.Colour->SetTransparent(false);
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

void TF_slide_editer::CreateFormatFileControls() {
  Button30->OnClick = forms::Handler(this, &TF_slide_editer::Button30Click);
  Button31->OnClick = forms::Handler(this, &TF_slide_editer::Button31Click);
}

void TF_slide_editer::CreateEasySettings() {
  GroupBox43 = forms::Group(*this, "GroupBox43", TabSheet2, u8"１）★簡単設定");
  forms::LabelText(*this, "EasySettingsLabel", GroupBox43, u8"下のボタンを順番に押してください。");
  forms::GroupBox* resolution = forms::Group(*this, "GroupBox45", GroupBox43, u8"表示機の解像度");
  RadioButton68 = forms::Choice(*this, "RadioButton68", resolution, u8"640×480");
  RadioButton69 = forms::Choice(*this, "RadioButton69", resolution, u8"800×600");
  RadioButton86 = forms::Choice(*this, "RadioButton86", resolution, u8"1024×768");
  RadioButton85 = forms::Choice(*this, "RadioButton85", resolution, u8"1280×1024");
  forms::GroupBox* kind = forms::Group(*this, "SubtitleKindGroup", GroupBox43, u8"字幕の種類");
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

void TF_slide_editer::CreateEasySettingHandlers() {
  const struct {
    forms::RadioButton* Choice;
    void (TF_slide_editer::*Click)(forms::Component*);
  } choices[] = {
      {RadioButton68, &TF_slide_editer::RadioButton68Click}, {RadioButton69, &TF_slide_editer::RadioButton69Click},
      {RadioButton86, &TF_slide_editer::RadioButton86Click}, {RadioButton85, &TF_slide_editer::RadioButton85Click},
      {RadioButton81, &TF_slide_editer::RadioButton81Click}, {RadioButton82, &TF_slide_editer::RadioButton82Click},
      {RadioButton83, &TF_slide_editer::RadioButton83Click}, {RadioButton84, &TF_slide_editer::RadioButton84Click},
      {RadioButton79, &TF_slide_editer::RadioButton79Click}, {RadioButton80, &TF_slide_editer::RadioButton80Click},
      {RadioButton78, &TF_slide_editer::RadioButton78Click}, {RadioButton70, &TF_slide_editer::RadioButton70Click},
      {RadioButton71, &TF_slide_editer::RadioButton71Click}, {RadioButton72, &TF_slide_editer::RadioButton72Click},
      {RadioButton73, &TF_slide_editer::RadioButton73Click}, {RadioButton74, &TF_slide_editer::RadioButton74Click},
      {RadioButton75, &TF_slide_editer::RadioButton75Click}, {RadioButton76, &TF_slide_editer::RadioButton76Click},
      {RadioButton77, &TF_slide_editer::RadioButton77Click},
  };
  for (const auto& choice : choices) choice.Choice->OnClick = forms::Handler(this, choice.Click);
  Button60->OnClick = forms::Handler(this, &TF_slide_editer::Button60Click);
}

// === The format tab ("表示書式指定") ===

void TF_slide_editer::CreateFormatTabControls() {
  PlaceFormatSteps();
  PlacePageFormatControls();
  PlaceLineFormatControls();
  PlaceFormatSymbols();
  ColorDialog3 = Make<forms::ColorDialog>("ColorDialog3");
  RadioButton61->OnClick = forms::Handler(this, &TF_slide_editer::RadioButton61Click);
  RadioButton67->OnClick = forms::Handler(this, &TF_slide_editer::RadioButton67Click);
  RadioButton63->OnClick = forms::Handler(this, &TF_slide_editer::RadioButton63Click);
  const struct {
    forms::Button* Pick;
    void (TF_slide_editer::*Click)(forms::Component*);
  } pickers[] = {
      {Button77, &TF_slide_editer::Button77Click}, {Button78, &TF_slide_editer::Button78Click},
      {Button79, &TF_slide_editer::Button79Click}, {Button80, &TF_slide_editer::Button80Click},
      {Button81, &TF_slide_editer::Button81Click}, {Button82, &TF_slide_editer::Button82Click},
      {Button83, &TF_slide_editer::Button83Click}, {Button84, &TF_slide_editer::Button84Click},
  };
  for (const auto& picker : pickers) picker.Pick->OnClick = forms::Handler(this, picker.Click);
  Button19->OnClick = forms::Handler(this, &TF_slide_editer::Button19Click);
}

// The order of work down the left side, the sub-tabs beside it, the preview
// buttons above and the four defaults below. A group's own client area
// starts below its caption.
void TF_slide_editer::PlaceFormatSteps() {
  forms::Panel* steps = AlignedPanel(*this, "FormatStepsPanel", TabSheet2, forms::Align::Left);
  steps->SetWidth(268);
  forms::GroupBox* order = forms::Group(*this, "FormatOrderGroup", steps, u8"このページの操作手順");
  order->SetBounds(4, 0, 260, 120);
  const char8_t* orderLines[] = {u8"１）★「簡単設定」で選ぶ。", u8"または、「１）★読込」ボタンを押す。",
                                 u8"２）★★ページ全体の書式", u8"３）★★★行の書式", u8"４）★★★★行ごと書式記号"};
  int top = 20;
  for (const char8_t* line : orderLines) {
    const std::string name = "FormatOrderLabel" + std::to_string((top - 20) / 16 + 1);
    forms::LabelText(*this, name.c_str(), order, line)->SetBounds(8, top, 244, 16);
    top += 16;
  }
  forms::LabelText(*this, "FormatOrderLabel6", order, u8"５）保存")->SetBounds(8, top, 70, 16);
  forms::LabelText(*this, "FormatOrderLabel7", order, u8"良く使う設定は保存")->SetBounds(80, top, 170, 16);

  forms::GroupBox* file = dynamic_cast<forms::GroupBox*>(FindComponent("GroupBox44"));
  file->SetParent(steps);
  file->SetBounds(4, 124, 260, 48);
  Button30->SetBounds(6, 20, 80, 24);
  Button31->SetBounds(90, 20, 64, 24);
  Label44->SetBounds(160, 24, 94, 16);

  GroupBox43->SetParent(steps);
  GroupBox43->SetBounds(4, 176, 260, 320);
  forms::PlaceNamed(*this, {
      {"EasySettingsLabel", 6, 20, 248, 16}, {"GroupBox45", 4, 38, 252, 74},  {"SubtitleKindGroup", 4, 114, 252, 74},
      {"GroupBox47", 4, 190, 184, 50},       {"Button60", 192, 204, 62, 24},  {"GroupBox48", 4, 242, 124, 74},
      {"GroupBox49", 132, 242, 124, 74},
  });

  GroupBox13->SetHeight(70);
  const struct {
    forms::Edit* Default;
    const char* LabelName;
  } defaults[] = {{Edit23, "Label45"}, {Edit25, "Label46"}, {Edit43, "Label47"}, {Edit22, "Label48"}};
  for (size_t n = 0; n < 4; ++n) {
    const int left = n % 2 == 0 ? 6 : 440, row = n < 2 ? 20 : 44;
    forms::PlaceNamed(*this, defaults[n].LabelName, left, row + 3, 86, 16);
    defaults[n].Default->SetBounds(left + 88, row, 340, 22);
  }
}

// The engine made these groups for the slide pre-roll window's pages; here
// they share the sub-tabs with the notes.
void TF_slide_editer::PlacePageFormatControls() {
  const char8_t* notes[] = {u8"スライドを表示する位置や、大きさ、背景の色などを指定します。",
                            u8"縦書き時、ウィンド幅を変更したら、「行の書式」で",
                            u8"「先頭行」の「横位置」も変更する必要がある。"};
  for (int n = 0; n < 3; ++n) {
    const std::string name = "PageFormatNote" + std::to_string(n + 1);
    forms::LabelText(*this, name.c_str(), TabSheet5, notes[n])->SetBounds(6, 4 + 18 * n, 580, 16);
  }
  forms::PlaceNamed(*this, {
      {"EraseGroup", 6, 60, 290, 106},         {"BackgroundGroup", 302, 60, 290, 106},
      {"WindowPlaceGroup", 6, 170, 586, 220},  {"WindowLeftGroup", 4, 20, 286, 80},
      {"WindowTopGroup", 294, 20, 286, 80},    {"WindowWidthGroup", 4, 104, 286, 80},
      {"WindowHeightGroup", 294, 104, 286, 80}, {"WindowStepLabel", 8, 193, 80, 16},
      {"Edit29", 90, 190, 50, 22},             {"UpDown16", 140, 190, 16, 22},
      {"Label53", 6, 394, 586, 16},
  });
}

void TF_slide_editer::PlaceLineFormatControls() {
  forms::LabelText(*this, "LineFormatNote", TabSheet10,
                   u8"「表示確認ウィンド」を見ながら、「先頭行」「追加行」「ルビ行」と３種類の書式を設定します。")
      ->SetBounds(6, 4, 580, 16);
  forms::PlaceNamed(*this, {
      {"GroupBox42", 6, 22, 290, 50},         {"LineXGroup", 6, 76, 290, 176},
      {"LineYGroup", 6, 256, 290, 176},       {"FontSizeGroup", 302, 22, 290, 80},
      {"FontColourGroup", 302, 106, 290, 128}, {"EdgeGroup", 302, 238, 290, 80},
      {"RotationGroup", 302, 322, 290, 80},   {"FontNameGroup", 302, 406, 290, 80},
  });
}

void TF_slide_editer::PlaceFormatSymbols() {
  forms::PlaceNamed(*this, "GroupBox40", 6, 4, 300, 216);
  const std::array<FormatSymbol, 8> symbols = FormatSymbols();
  for (size_t n = 0; n < symbols.size(); ++n) {
    const int top = 20 + 24 * static_cast<int>(n);
    forms::PlaceNamed(*this, ("SymbolLabel" + std::to_string(n + 1)).c_str(), 8, top + 3, 16, 16);
    symbols[n].Colour->SetBounds(28, top + 3, 90, 16);
    symbols[n].Size->SetBounds(124, top, 50, 22);
    forms::PlaceNamed(*this, ("UpDown" + symbols[n].Size->Name()).c_str(), 174, top, 16, 22);
    symbols[n].Pick->SetBounds(198, top, 48, 22);
  }
  forms::LabelText(*this, "FormatSymbolHint", TabSheet11,
                   u8"行ごとに色と大きさを指定します。\r\n"
                   u8"各行の終わりに「今日は良い天気です。，１」などと半角カンマで区切って書式記号を入れます。")
      ->SetBounds(6, 226, 586, 34);
  forms::LabelText(*this, "FormatSymbolTipMark", TabSheet11, u8"＜ヒント＞")->SetBounds(6, 266, 80, 16);
  forms::LabelText(*this, "FormatSymbolTip", TabSheet11, u8"1桁入れたい時に、同色でフォント小とする。")
      ->SetBounds(88, 266, 400, 16);
}

// The edit tab's preview with its buttons, the same buttons on the format
// tab, the group that takes formats from a finished roll, and the window's events.
void TF_slide_editer::CreateWindowControls() {
  Edit39 = forms::Field(*this, "Edit39", TabSheet6, u8"");
  forms::Panel* buttons = AlignedPanel(*this, "PreviewButtonPanel", Panel5, forms::Align::Top);
  buttons->SetHeight(34);
  Button1 = forms::PushButton(*this, "Button1", buttons, u8"表示");
  Button2 = forms::PushButton(*this, "Button2", buttons, u8"消去");
  Button17 = forms::PushButton(*this, "Button17", buttons, u8"枠無");
  Button85 = forms::PushButton(*this, "Button85", buttons, u8"枠有");
  CheckBox8 = forms::Box(*this, "CheckBox8", buttons, u8"青");
  CheckBox12 = forms::Box(*this, "CheckBox12", buttons, u8"連続コピー");
  Button58 = forms::PushButton(*this, "Button58", buttons, u8"ｺﾋﾟｰ初期化");
  Label1 = forms::LabelText(*this, "Label1", buttons, u8"");
  // One row: the preview buttons, the page number's colour, the page copy
  // reset and the roll file's name.
  forms::PlaceNamed(*this, {
      {"Button1", 6, 4, 44, 26},
      {"Button2", 54, 4, 44, 26},
      {"Button17", 102, 4, 44, 26},
      {"Button85", 150, 4, 44, 26},
      {"CheckBox8", 206, 7, 44, 20},
      {"CheckBox12", 254, 7, 92, 20},
      {"Button58", 350, 4, 84, 26},
      {"Label1", 446, 9, 370, 16},
      {"Label3", 6, 2, 44, 16},
      {"Label2", 54, 2, 60, 16},
  });

  GroupBox50->SetHeight(60);  // its caption and a row of buttons
  Button93 = forms::PushButton(*this, "Button93", GroupBox50, u8"表示");
  Button92 = forms::PushButton(*this, "Button92", GroupBox50, u8"消去");
  Button91 = forms::PushButton(*this, "Button91", GroupBox50, u8"枠無");
  Button90 = forms::PushButton(*this, "Button90", GroupBox50, u8"枠有");

  forms::GroupBox* finished = forms::Group(*this, "FinishedRollGroup", TabSheet12, u8"完成したスライド前ロールから設定を読み込む");
  forms::LabelText(*this, "FinishedRollLabel", finished, u8"スライドエディターで作ったスライド前ロールを読み込んでください。");
  Button3 = forms::PushButton(*this, "Button3", finished, u8"スライド前ロール読込");
  Button106 = forms::PushButton(*this, "Button106", finished, u8"次頁表示");
  Button107 = forms::PushButton(*this, "Button107", finished, u8"前頁表示");
  Button54 = forms::PushButton(*this, "Button54", finished, u8"今の頁の書式を読み込む");

  for (forms::Button* show : {Button1, Button93}) show->OnClick = forms::Handler(this, &TF_slide_editer::Button1Click);
  for (forms::Button* erase : {Button2, Button92}) erase->OnClick = forms::Handler(this, &TF_slide_editer::Button2Click);
  for (forms::Button* frameless : {Button17, Button91})
    frameless->OnClick = forms::Handler(this, &TF_slide_editer::Button17Click);
  for (forms::Button* framed : {Button85, Button90})
    framed->OnClick = forms::Handler(this, &TF_slide_editer::Button85Click);
  CheckBox8->OnClick = forms::Handler(this, &TF_slide_editer::CheckBox8Click);
  Button58->OnClick = forms::Handler(this, &TF_slide_editer::Button58Click);
  Button3->OnClick = forms::Handler(this, &TF_slide_editer::Button3Click);
  Button106->OnClick = forms::Handler(this, &TF_slide_editer::Button106Click);
  Button107->OnClick = forms::Handler(this, &TF_slide_editer::Button107Click);
  Button54->OnClick = forms::Handler(this, &TF_slide_editer::Button54Click);
  RichEdit3->OnKeyDown = forms::Handler(this, &TF_slide_editer::RichEdit3KeyDown);
  PageControl1->OnChange = forms::Handler(this, &TF_slide_editer::PageControl1Change);
  OnClose = forms::Handler(this, &TF_slide_editer::FormClose);
  // The header pass keeps the erase colour and the background's name in the
  // editor's own controls, and leaves a stopped video where it is.
  EraseColourKeeper = RichEdit6;
  BackgroundNameLabel = Label152;
  StopMovesVideoOffScreen = false;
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

// The file buttons of the edit page: the caret text, the slide roll and the
// SAMI export left in the steps group, the layout file in the right half of
// "枠の大きさ・配置". The working roll's group doubles as the busy panel of
// the slide roll save and the SAMI export.
void TF_slide_editer::CreateFileControls() {
  Button63 = forms::PushButton(*this, "Button63", GroupBox63, u8"（１）ｷｬﾚｯﾄ形式・読込");
  Label11 = forms::LabelText(*this, "Label11", GroupBox63, u8"読み込みなし");
  Button66 = forms::PushButton(*this, "Button66", GroupBox63, u8"（５）ｷｬﾚｯﾄ形式・保存");
  Label98 = forms::LabelText(*this, "Label98", GroupBox63, u8"保存なし");
  Button86 = forms::PushButton(*this, "Button86", GroupBox63, u8"(６)ｽﾗｲﾄﾞ前ﾛｰﾙ保存");
  Label1->SetParent(GroupBox63);
  Label1->SetCaption(sj(u8"保存なし"));
  Button105 = forms::PushButton(*this, "Button105", GroupBox63, u8"SAMI形式保存");
  Button13 = forms::PushButton(*this, "Button13", FrameLayoutGroup, u8"保存");
  Button14 = forms::PushButton(*this, "Button14", FrameLayoutGroup, u8"読込");
  Button15 = forms::PushButton(*this, "Button15", FrameLayoutGroup, u8"起動時");
  forms::PlaceNamed(*this, {
      {"Button63", 8, 24, 150, 26},
      {"Label11", 162, 29, 120, 16},
      {"Button66", 290, 24, 150, 26},
      {"Label98", 444, 29, 130, 16},
      {"Button86", 8, 56, 150, 26},
      {"Label1", 162, 61, 120, 16},
      {"Button105", 290, 56, 150, 26},
      {"Button13", 152, 24, 46, 26},
      {"Button14", 200, 24, 46, 26},
      {"Button15", 248, 24, 46, 26},
  });
  GroupBox41->SetCaption(sj(u8"★スライド前ロールとして保存中★"));
  GroupBox41->SetBounds(8, 424, 300, 60);

  Button63->OnClick = forms::Handler(this, &TF_slide_editer::Button63Click);
  Button66->OnClick = forms::Handler(this, &TF_slide_editer::Button66Click);
  Button86->OnClick = forms::Handler(this, &TF_slide_editer::Button86Click);
  Button105->OnClick = forms::Handler(this, &TF_slide_editer::Button105Click);
  Button13->OnClick = forms::Handler(this, &TF_slide_editer::Button13Click);
  Button14->OnClick = forms::Handler(this, &TF_slide_editer::Button14Click);
  Button15->OnClick = forms::Handler(this, &TF_slide_editer::Button15Click);
}
