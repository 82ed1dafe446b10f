// Form description of TF_slide_mae_9s: its controls and their design-time properties.
#include "slide_player/slide_mae_9s.h"

#include <vector>

#include "main_window/talk2e.h"
#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"

namespace {

forms::RadioButton* Choice(forms::Component& owner, const char* name, forms::Control* group, const char8_t* caption) {
  return forms::Place(owner.Make<forms::RadioButton>(name), group, caption);
}

// A value box with its up-down arrows. An up-down with an increment box
// starts with the step that box shows.
forms::UpDown* Arrows(forms::Component& owner, const char* name, forms::Edit* edit, int min, int max, int step = 1) {
  forms::UpDown* arrows = forms::Place(owner.Make<forms::UpDown>(name), edit->Parent());
  arrows->SetMin(min);
  arrows->SetMax(max);
  arrows->SetIncrement(step);
  arrows->SetAssociate(edit);
  return arrows;
}

forms::Panel* AlignedPanel(forms::Component& owner, const char* name, forms::Control* parent, forms::Align align) {
  forms::Panel* panel = forms::Place(owner.Make<forms::Panel>(name), parent);
  panel->SetAlign(align);
  return panel;
}

forms::TabSheet* Page(forms::Component& owner, const char* name, forms::PageControl* pages, const char8_t* caption) {
  return forms::Place(owner.Make<forms::TabSheet>(name, pages), pages, caption);
}

}  // namespace

TF_slide_mae_9s::TF_slide_mae_9s(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"スライド前ロール (Ctrl+s)"));
  SetBounds(Left(), Top(), 640, 460);

  Panel1 = AlignedPanel(*this, "Panel1", this, forms::Align::Top);
  Panel1->SetHeight(128);
  Image1 = forms::Place(Make<forms::Image>("Image1"), Panel1);
  Image1->SetBounds(4, 4, 160, 112);
  Image1->SetStretch(true);
  Label3 = forms::LabelText(*this, "Label3", Panel1, u8"ページ：");
  Label2 = forms::LabelText(*this, "Label2", Panel1, u8"0000");
  Splitter1 = forms::Place(Make<forms::Splitter>("Splitter1"), this);
  Splitter1->SetAlign(forms::Align::Top);

  PageControl1 = forms::Place(Make<forms::PageControl>("PageControl1"), this);
  PageControl1->SetAlign(forms::Align::Client);
  TabSheet1 = Page(*this, "TabSheet1", PageControl1, u8"作成・修正");
  TabSheet2 = Page(*this, "TabSheet2", PageControl1, u8"表示・送信");
  TabSheet5 = Page(*this, "TabSheet5", PageControl1, u8"保存");
  TabSheet6 = Page(*this, "TabSheet6", PageControl1, u8"操作方法");

  // "作成・修正": the title, then the format tabs.
  Panel3 = AlignedPanel(*this, "Panel3", TabSheet1, forms::Align::Top);
  Label7 = forms::LabelText(*this, "Label7", Panel3, u8"ページタイトル");
  Edit8 = forms::Field(*this, "Edit8", Panel3, u8"");
  Edit8->SetMaxLength(254);
  PageControl2 = forms::Place(Make<forms::PageControl>("PageControl2"), TabSheet1);
  PageControl2->SetAlign(forms::Align::Client);
  TabSheet3 = Page(*this, "TabSheet3", PageControl2, u8"ページ全体");
  TabSheet8 = Page(*this, "TabSheet8", PageControl2, u8"ページ動画");
  TabSheet4 = Page(*this, "TabSheet4", PageControl2, u8"行指定");
  TabSheet7 = Page(*this, "TabSheet7", PageControl2, u8"規定値");

  // "ページ全体"
  forms::GroupBox* erase = forms::Group(*this, "EraseGroup", TabSheet3, u8"表示消去＆背景色");
  RadioButton15 = Choice(*this, "RadioButton15", erase, u8"消さない");
  RadioButton39 = Choice(*this, "RadioButton39", erase, u8"同じで消す");
  RadioButton16 = Choice(*this, "RadioButton16", erase, u8"白で消す");
  RadioButton17 = Choice(*this, "RadioButton17", erase, u8"黒で消す");
  RadioButton38 = Choice(*this, "RadioButton38", erase, u8"数字");
  Edit18 = forms::Field(*this, "Edit18", erase, u8"");
  forms::GroupBox* background = forms::Group(*this, "BackgroundGroup", TabSheet3, u8"背景画");
  RadioButton18 = Choice(*this, "RadioButton18", background, u8"なし");
  RadioButton19 = Choice(*this, "RadioButton19", background, u8"前と同じ画");
  RadioButton20 = Choice(*this, "RadioButton20", background, u8"画を指定(BMP,JPG)");
  Edit9 = forms::Field(*this, "Edit9", background, u8"");
  forms::GroupBox* place = forms::Group(*this, "WindowPlaceGroup", TabSheet3, u8"位置と大きさ");
  forms::GroupBox* left = forms::Group(*this, "WindowLeftGroup", place, u8"横位置");
  RadioButton24 = Choice(*this, "RadioButton24", left, u8"動かさない");
  RadioButton25 = Choice(*this, "RadioButton25", left, u8"座標指定");
  Edit12 = forms::Field(*this, "Edit12", left, u8"0");
  UpDown6 = Arrows(*this, "UpDown6", Edit12, -1000, 10000, 10);
  forms::GroupBox* top = forms::Group(*this, "WindowTopGroup", place, u8"縦位置");
  RadioButton26 = Choice(*this, "RadioButton26", top, u8"動かさない");
  RadioButton27 = Choice(*this, "RadioButton27", top, u8"座標指定");
  Edit13 = forms::Field(*this, "Edit13", top, u8"0");
  UpDown7 = Arrows(*this, "UpDown7", Edit13, -1000, 10000, 10);
  forms::GroupBox* width = forms::Group(*this, "WindowWidthGroup", place, u8"幅");
  RadioButton28 = Choice(*this, "RadioButton28", width, u8"動かさない");
  RadioButton29 = Choice(*this, "RadioButton29", width, u8"長さ指定");
  Edit14 = forms::Field(*this, "Edit14", width, u8"640");
  UpDown8 = Arrows(*this, "UpDown8", Edit14, 1, 10000, 10);
  forms::GroupBox* height = forms::Group(*this, "WindowHeightGroup", place, u8"高さ");
  RadioButton30 = Choice(*this, "RadioButton30", height, u8"動かさない");
  RadioButton31 = Choice(*this, "RadioButton31", height, u8"長さ指定");
  Edit15 = forms::Field(*this, "Edit15", height, u8"480");
  UpDown9 = Arrows(*this, "UpDown9", Edit15, 1, 10000, 10);
  forms::LabelText(*this, "WindowStepLabel", place, u8"UpDown増分");
  Edit29 = forms::Field(*this, "Edit29", place, u8"10");
  UpDown16 = Arrows(*this, "UpDown16", Edit29, 1, 100);
  forms::GroupBox* time = forms::Group(*this, "PageTimeGroup", TabSheet3, u8"時間指定");
  RadioButton60 = Choice(*this, "RadioButton60", time, u8"なし");
  RadioButton62 = Choice(*this, "RadioButton62", time, u8"時間指定");
  Edit31 = forms::Field(*this, "Edit31", time, u8"00:00:00:000");
  forms::LabelText(*this, "PageTimeLabel", time, u8"●時間枠で直接修正可能");
  Label53 = forms::LabelText(*this, "Label53", TabSheet3, u8"●ページ動画で一時停止が指定されたので、ここの指定は無効です。");
  Label53->SetVisible(false);

  // "ページ動画"
  forms::GroupBox* videoFile = forms::Group(*this, "VideoFileGroup", TabSheet8, u8"動画ファイル名指定");
  RadioButton50 = Choice(*this, "RadioButton50", videoFile, u8"なし");
  RadioButton51 = Choice(*this, "RadioButton51", videoFile, u8"読み込む");
  Edit32 = forms::Field(*this, "Edit32", videoFile, u8"");
  forms::GroupBox* videoOperation = forms::Group(*this, "VideoOperationGroup", TabSheet8, u8"動画操作");
  RadioButton52 = Choice(*this, "RadioButton52", videoOperation, u8"操作なし");
  RadioButton42 = Choice(*this, "RadioButton42", videoOperation, u8"再生");
  RadioButton44 = Choice(*this, "RadioButton44", videoOperation, u8"停止");
  RadioButton43 = Choice(*this, "RadioButton43", videoOperation, u8"一時停止");
  RadioButton45 = Choice(*this, "RadioButton45", videoOperation, u8"巻き戻し");
  MediaPlayer1 = forms::Place(Make<forms::MediaPlayer>("MediaPlayer1"), videoOperation);
  // The page video shows on the main window, which exists before this window.
  MediaPlayer1->SetDisplay(talk2e);
  forms::GroupBox* videoLeft = forms::Group(*this, "VideoLeftGroup", TabSheet8, u8"横位置");
  RadioButton53 = Choice(*this, "RadioButton53", videoLeft, u8"動かさない");
  RadioButton54 = Choice(*this, "RadioButton54", videoLeft, u8"指定する");
  Edit33 = forms::Field(*this, "Edit33", videoLeft, u8"0");
  UpDown19 = Arrows(*this, "UpDown19", Edit33, 0, 10000, 10);
  forms::GroupBox* videoTop = forms::Group(*this, "VideoTopGroup", TabSheet8, u8"縦位置");
  RadioButton55 = Choice(*this, "RadioButton55", videoTop, u8"動かさない");
  RadioButton56 = Choice(*this, "RadioButton56", videoTop, u8"指定する");
  Edit34 = forms::Field(*this, "Edit34", videoTop, u8"0");
  UpDown20 = Arrows(*this, "UpDown20", Edit34, 0, 10000, 10);
  forms::GroupBox* videoHeight = forms::Group(*this, "VideoHeightGroup", TabSheet8, u8"画像高さ");
  RadioButton57 = Choice(*this, "RadioButton57", videoHeight, u8"動かさない");
  RadioButton47 = Choice(*this, "RadioButton47", videoHeight, u8"指定する");
  Edit35 = forms::Field(*this, "Edit35", videoHeight, u8"0");
  UpDown21 = Arrows(*this, "UpDown21", Edit35, 0, 10000, 10);
  forms::LabelText(*this, "VideoHeightLabel", videoHeight, u8"０で原画の高さ");
  forms::GroupBox* videoWidth = forms::Group(*this, "VideoWidthGroup", TabSheet8, u8"画像幅");
  RadioButton58 = Choice(*this, "RadioButton58", videoWidth, u8"動かさない");
  RadioButton49 = Choice(*this, "RadioButton49", videoWidth, u8"指定する");
  Edit36 = forms::Field(*this, "Edit36", videoWidth, u8"0");
  UpDown22 = Arrows(*this, "UpDown22", Edit36, 0, 10000, 10);
  forms::LabelText(*this, "VideoWidthLabel", videoWidth, u8"０で原画の幅");
  forms::LabelText(*this, "VideoStepLabel", TabSheet8, u8"増分");
  Edit37 = forms::Field(*this, "Edit37", TabSheet8, u8"10");
  UpDown23 = Arrows(*this, "UpDown23", Edit37, 1, 1000);
  Label54 = forms::LabelText(*this, "Label54", TabSheet8, u8"●ページ動画で一時停止指定のため　");
  Label55 = forms::LabelText(*this, "Label55", TabSheet8, u8"このページの指定は無効です。");
  Label54->SetVisible(false);
  Label55->SetVisible(false);

  // "行指定"
  forms::LabelText(*this, "LineNumberLabel", TabSheet4, u8"編集行");
  Edit1 = forms::Field(*this, "Edit1", TabSheet4, u8"1");
  UpDown1 = Arrows(*this, "UpDown1", Edit1, 1, 100);
  Edit1->OnChange = forms::Handler(static_cast<SlideEngine*>(this), &SlideEngine::Edit1Change);
  Edit5 = forms::Field(*this, "Edit5", TabSheet4, u8"");
  Edit5->SetMaxLength(254);
  forms::Panel* kind = forms::Place(Make<forms::Panel>("LineKindPanel"), TabSheet4);
  RadioButton35 = Choice(*this, "RadioButton35", kind, u8"文");
  RadioButton34 = Choice(*this, "RadioButton34", kind, u8"画像");
  forms::LabelText(*this, "PictureWidthLabel", kind, u8"画表示幅");
  Edit20 = forms::Field(*this, "Edit20", kind, u8"100");
  UpDown13 = Arrows(*this, "UpDown13", Edit20, 1, 10000, 10);
  forms::LabelText(*this, "PictureHeightLabel", kind, u8"画表示高さ");
  Edit21 = forms::Field(*this, "Edit21", kind, u8"100");
  UpDown14 = Arrows(*this, "UpDown14", Edit21, 1, 10000, 10);
  forms::LabelText(*this, "PictureStepLabel", kind, u8"増分");
  Edit28 = forms::Field(*this, "Edit28", kind, u8"10");
  UpDown15 = Arrows(*this, "UpDown15", Edit28, 1, 1000);
  Image2 = forms::Place(Make<forms::Image>("Image2"), kind);
  Image2->SetBounds(0, 0, 64, 48);
  Image2->SetStretch(true);
  forms::GroupBox* lineX = forms::Group(*this, "LineXGroup", TabSheet4, u8"横位置");
  RadioButton1 = Choice(*this, "RadioButton1", lineX, u8"前行と同じ");
  RadioButton2 = Choice(*this, "RadioButton2", lineX, u8"前に続けて");
  RadioButton3 = Choice(*this, "RadioButton3", lineX, u8"座標で指定");
  RadioButton48 = Choice(*this, "RadioButton48", lineX, u8"縦書き時の改行数指定（小数点入力可）");
  RadioButton46 = Choice(*this, "RadioButton46", lineX, u8"オフセット");
  Edit2 = forms::Field(*this, "Edit2", lineX, u8"0");
  UpDown2 = Arrows(*this, "UpDown2", Edit2, -1000, 10000, 10);
  forms::LabelText(*this, "LineXStepLabel", lineX, u8"増分");
  Edit26 = forms::Field(*this, "Edit26", lineX, u8"10");
  UpDown11 = Arrows(*this, "UpDown11", Edit26, 1, 1000);
  forms::GroupBox* lineY = forms::Group(*this, "LineYGroup", TabSheet4, u8"縦位置");
  RadioButton4 = Choice(*this, "RadioButton4", lineY, u8"前行と同じ");
  RadioButton64 = Choice(*this, "RadioButton64", lineY, u8"前に続けて");
  RadioButton5 = Choice(*this, "RadioButton5", lineY, u8"改行数で指定(小数点入力可）");
  RadioButton40 = Choice(*this, "RadioButton40", lineY, u8"オフセット");
  RadioButton6 = Choice(*this, "RadioButton6", lineY, u8"座標で指定");
  Edit3 = forms::Field(*this, "Edit3", lineY, u8"20");
  UpDown3 = Arrows(*this, "UpDown3", Edit3, -1000, 10000, 10);
  forms::LabelText(*this, "LineYStepLabel", lineY, u8"増分");
  Edit27 = forms::Field(*this, "Edit27", lineY, u8"10");
  UpDown12 = Arrows(*this, "UpDown12", Edit27, 1, 1000);
  forms::GroupBox* size = forms::Group(*this, "FontSizeGroup", TabSheet4, u8"フォント大きさ");
  RadioButton7 = Choice(*this, "RadioButton7", size, u8"前行と同じ");
  RadioButton8 = Choice(*this, "RadioButton8", size, u8"大きさを指定");
  Edit4 = forms::Field(*this, "Edit4", size, u8"36");
  UpDown4 = Arrows(*this, "UpDown4", Edit4, 0, 1000);
  forms::GroupBox* colour = forms::Group(*this, "FontColourGroup", TabSheet4, u8"フォント色");
  RadioButton9 = Choice(*this, "RadioButton9", colour, u8"前行と同じ");
  RadioButton10 = Choice(*this, "RadioButton10", colour, u8"数字");
  RadioButton11 = Choice(*this, "RadioButton11", colour, u8"黒");
  RadioButton12 = Choice(*this, "RadioButton12", colour, u8"赤");
  RadioButton13 = Choice(*this, "RadioButton13", colour, u8"黄");
  RadioButton41 = Choice(*this, "RadioButton41", colour, u8"白");
  RadioButton14 = Choice(*this, "RadioButton14", colour, u8"青");
  Edit6 = forms::Field(*this, "Edit6", colour, u8"");
  forms::GroupBox* edge = forms::Group(*this, "EdgeGroup", TabSheet4, u8"縁取り");
  RadioButton21 = Choice(*this, "RadioButton21", edge, u8"前行と同じ");
  RadioButton22 = Choice(*this, "RadioButton22", edge, u8"無し");
  RadioButton23 = Choice(*this, "RadioButton23", edge, u8"指定する");
  Edit10 = forms::Field(*this, "Edit10", edge, u8"");
  forms::LabelText(*this, "EdgeWidthLabel", edge, u8"幅");
  Edit11 = forms::Field(*this, "Edit11", edge, u8"");
  UpDown5 = Arrows(*this, "UpDown5", Edit11, 0, 1000);
  forms::GroupBox* rotation = forms::Group(*this, "RotationGroup", TabSheet4, u8"行の回転");
  RadioButton32 = Choice(*this, "RadioButton32", rotation, u8"横書き");
  RadioButton59 = Choice(*this, "RadioButton59", rotation, u8"縦書き");
  RadioButton33 = Choice(*this, "RadioButton33", rotation, u8"角度指定");
  Edit16 = forms::Field(*this, "Edit16", rotation, u8"");
  UpDown10 = Arrows(*this, "UpDown10", Edit16, -180, 3600, 10);
  forms::LabelText(*this, "RotationStepLabel", rotation, u8"増分");
  Edit30 = forms::Field(*this, "Edit30", rotation, u8"10");
  UpDown17 = Arrows(*this, "UpDown17", Edit30, 1, 180);
  forms::GroupBox* font = forms::Group(*this, "FontNameGroup", TabSheet4, u8"フォント名");
  RadioButton36 = Choice(*this, "RadioButton36", font, u8"前行と同じ");
  RadioButton37 = Choice(*this, "RadioButton37", font, u8"指定する");
  Edit17 = forms::Field(*this, "Edit17", font, u8"ＭＳ Ｐゴシック");
  Edit17->SetReadOnly(true);
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  ColorDialog2 = Make<forms::ColorDialog>("ColorDialog2");
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");

  // "規定値"
  forms::GroupBox* firstLine = forms::Group(*this, "PageDefaultsGroup", TabSheet7, u8"【個別に指定】　新ページ・１行目");
  forms::LabelText(*this, "PageDefaultLabel", firstLine, u8"ページ規定値");
  Edit22 = forms::Field(*this, "Edit22", firstLine, u8"");
  forms::LabelText(*this, "FirstLineDefaultLabel", firstLine, u8"１行目規定値");
  Edit23 = forms::Field(*this, "Edit23", firstLine, u8"");
  forms::GroupBox* addedLine = forms::Group(*this, "AddedLineDefaultsGroup", TabSheet7, u8"【個別に指定】　追加行");
  forms::LabelText(*this, "AddedLineDefaultLabel", addedLine, u8"追加行規定値");
  Edit25 = forms::Field(*this, "Edit25", addedLine, u8"");
  forms::LabelText(*this, "RubyLineDefaultLabel", addedLine, u8"ルビ行規定値");
  Edit43 = forms::Field(*this, "Edit43", addedLine, u8"");
  CheckBox4 = forms::Box(*this, "CheckBox4", TabSheet7, u8"新頁のタイトルに頁数を自動付加");
  forms::LabelText(*this, "PageMarkLabel", TabSheet7, u8"ページ行マーク文字列");
  Edit24 = forms::Field(*this, "Edit24", TabSheet7, u8"----");

  // "表示・送信": options, contents list, roll.
  Panel2 = AlignedPanel(*this, "Panel2", TabSheet2, forms::Align::Top);
  CheckBox1 = forms::Box(*this, "CheckBox1", Panel2, u8"送信する", true);
  CheckBox3 = forms::Box(*this, "CheckBox3", Panel2, u8"読込み時、目次に「ページ全体」指定も表示");
  CheckBox5 = forms::Box(*this, "CheckBox5", Panel2, u8"連動スクロール", true);
  CheckBox6 = forms::Box(*this, "CheckBox6", Panel2, u8"動画の再生指示の時、枠のみ表示");
  CheckBox11 = forms::Box(*this, "CheckBox11", Panel2, u8"自分に表示", true);
  forms::LabelText(*this, "ShowKeysLabel", Panel2, u8"Ｆ１キー、Ｅｎｔｅｒキーで表示");
  forms::LabelText(*this, "ContentsHeadLabel", Panel2, u8"（行番，ページ，タイトル）");
  forms::LabelText(*this, "CommaLabel", Panel2, u8"●文中の半角カンマはエラー");
  GroupBox11 = forms::Group(*this, "GroupBox11", TabSheet2, u8"消してはダメ");
  GroupBox11->SetVisible(false);
  Edit7 = forms::Field(*this, "Edit7", GroupBox11, u8"");
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), GroupBox11);
  RichEdit3 = forms::Place(Make<forms::RichEdit>("RichEdit3"), TabSheet2);
  RichEdit3->SetAlign(forms::Align::Left);
  RichEdit3->SetWidth(220);
  RichEdit3->SetReadOnly(true);
  RichEdit3->SetWordWrap(false);
  forms::Splitter* contentsSplitter = forms::Place(Make<forms::Splitter>("Splitter2"), TabSheet2);
  contentsSplitter->SetAlign(forms::Align::Left);
  RichEdit2 = forms::Place(Make<forms::RichEdit>("RichEdit2"), TabSheet2);
  RichEdit2->SetAlign(forms::Align::Client);
  RichEdit2->SetReadOnly(true);
  RichEdit2->SetWordWrap(false);
  RichEdit2->SetPlainText(true);

  // "保存"
  GroupBox5 = forms::Group(*this, "GroupBox5", TabSheet5, u8"スライド前ロール");
  Button3 = forms::PushButton(*this, "Button3", GroupBox5, u8"読込");
  Button4 = forms::PushButton(*this, "Button4", GroupBox5, u8"保存");
  Label1 = forms::LabelText(*this, "Label1", GroupBox5, u8"読み込み無し");
  Button3->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button3Click);
  Button4->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button4Click);
  GroupBox6 = forms::Group(*this, "GroupBox6", TabSheet5, u8"テキスト形式変換");
  Button35 = forms::PushButton(*this, "Button35", GroupBox6, u8"変換保存");
  Button34 = forms::PushButton(*this, "Button34", GroupBox6, u8"変換読込");
  Label19 = forms::LabelText(*this, "Label19", GroupBox6, u8"読み込みなし");
  forms::GroupBox* conversion = forms::Group(*this, "TemplateConversionGroup", GroupBox6, u8"ﾃﾝﾌﾟﾚｰﾄ前ﾛｰﾙを変換読込する時");
  forms::LabelText(*this, "SeparatorLabel", conversion, u8"ページ区切り記号");
  Edit19 = forms::Field(*this, "Edit19", conversion, u8"");
  CheckBox9 = forms::Box(*this, "CheckBox9", GroupBox6, u8"添付されている規定値を適用", true);
  CheckBox10 = forms::Box(*this, "CheckBox10", GroupBox6, u8"各行の色指定より規定値を優先", true);
  Button35->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button35Click);
  Button34->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button34Click);
  GroupBox25 = forms::Group(*this, "GroupBox25", TabSheet5, u8"規定値");
  Button30 = forms::PushButton(*this, "Button30", GroupBox25, u8"規定読込");
  Button31 = forms::PushButton(*this, "Button31", GroupBox25, u8"規定保存");
  Label44 = forms::LabelText(*this, "Label44", GroupBox25, u8"読み込みなし");
  Button30->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button30Click);
  Button31->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button31Click);
  GroupBox30 = forms::Group(*this, "GroupBox30", TabSheet5, u8"入力記録を変換読込する");
  Button36 = forms::PushButton(*this, "Button36", GroupBox30, u8"変換読込");
  Label70 = forms::LabelText(*this, "Label70", GroupBox30, u8"読み込みなし");
  Button36->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button36Click);
  Memo1 = forms::Place(Make<forms::Memo>("Memo1"), TabSheet5);
  Memo1->SetVisible(false);

  // "操作方法"
  RichEdit4 = forms::Place(Make<forms::RichEdit>("RichEdit4"), TabSheet6);
  RichEdit4->SetAlign(forms::Align::Client);

  PageControl1->SetActivePage(TabSheet2);
  PageControl2->SetActivePage(TabSheet3);

  // === Slide mode (slide_mode.cpp) ===
  Timer1 = Make<forms::Timer>("Timer1");
  Timer1->SetInterval(0);

  // === Page show (slide_show.cpp) ===
  // The cursor is the list's selection, shown while the list is not focused.
  RichEdit3->SetHideSelection(false);
  RichEdit3->SetPlainText(true);
  RichEdit3->OnKeyDown = forms::Handler(this, &TF_slide_mae_9s::RichEdit3KeyDown);

  // === Timed play (slide_timed_play.cpp) ===
  Timer2 = Make<forms::Timer>("Timer2");
  Timer2->SetInterval(0);
  Timer2->OnTimer = forms::Handler(this, &TF_slide_mae_9s::Timer2Timer);
  Timer3 = Make<forms::Timer>("Timer3");
  Timer3->SetInterval(0);
  Timer3->OnTimer = forms::Handler(this, &TF_slide_mae_9s::Timer3Timer);
  GroupBox27 = forms::Group(*this, "GroupBox27", Panel1, u8"自動流し");
  Button32 = forms::PushButton(*this, "Button32", GroupBox27, u8"始/次");
  Button33 = forms::PushButton(*this, "Button33", GroupBox27, u8"停止");
  CheckBox7 = forms::Box(*this, "CheckBox7", GroupBox27, u8"時刻指定");
  forms::LabelText(*this, "NowTimeLabel", GroupBox27, u8"今");
  Edit39 = forms::Field(*this, "Edit39", GroupBox27, u8"00:00:00:000");
  forms::LabelText(*this, "NextTimeLabel", GroupBox27, u8"次");
  Edit40 = forms::Field(*this, "Edit40", GroupBox27, u8"00:00:00:000");
  forms::LabelText(*this, "TimeLeftLabel", GroupBox27, u8"残り時間");
  Edit38 = forms::Field(*this, "Edit38", GroupBox27, u8"0");
  for (forms::Edit* shown : {Edit39, Edit40, Edit38}) shown->SetReadOnly(true);
  forms::LabelText(*this, "DelayLabel", GroupBox27, u8"表示を全体に遅らせる");
  Edit41 = forms::Field(*this, "Edit41", GroupBox27, u8"0");
  forms::LabelText(*this, "DelayUnitLabel", GroupBox27, u8"秒");
  forms::LabelText(*this, "DelayEarliestLabel", GroupBox27, u8"-60");
  TrackBar1 = forms::Place(Make<forms::TrackBar>("TrackBar1"), GroupBox27);
  TrackBar1->SetMin(0);
  TrackBar1->SetMax(1810);
  TrackBar1->SetPosition(900);
  forms::LabelText(*this, "DelayNoneLabel", GroupBox27, u8"0");
  forms::LabelText(*this, "DelayLatestLabel", GroupBox27, u8"+60");
  StretchLabel = forms::LabelText(*this, "StretchLabel", GroupBox27, u8"指定時間を伸縮させる");
  Edit42 = forms::Field(*this, "Edit42", GroupBox27, u8"0");
  UpDown18 = Arrows(*this, "UpDown18", Edit42, -3240, 32400);
  StretchUnitLabel = forms::LabelText(*this, "StretchUnitLabel", GroupBox27, u8"１時間当たりの秒数");
  Button32->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button32Click);
  Button33->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button33Click);
  CheckBox7->OnClick = forms::Handler(this, &TF_slide_mae_9s::CheckBox7Click);
  Edit41->OnChange = forms::Handler(this, &TF_slide_mae_9s::Edit41Change);
  TrackBar1->OnChange = forms::Handler(this, &TF_slide_mae_9s::TrackBar1Change);
  Edit42->OnChange = forms::Handler(this, &TF_slide_mae_9s::Edit42Change);

  // === Window and page editing (slide_window.cpp) ===
  OnClose = forms::Handler(this, &TF_slide_mae_9s::FormClose);
  OnResize = forms::Handler(this, &TF_slide_mae_9s::FormResize);
  Timer1->OnTimer = forms::Handler(this, &TF_slide_mae_9s::Timer1Timer);
  PageControl1->OnChange = forms::Handler(this, &TF_slide_mae_9s::PageControl1Change);
  Button1 = forms::PushButton(*this, "Button1", Panel1, u8"表示");
  Button2 = forms::PushButton(*this, "Button2", Panel1, u8"消去");
  Button17 = forms::PushButton(*this, "Button17", Panel1, u8"枠無");
  Button1->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button1Click);
  Button2->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button2Click);
  Button17->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button17Click);
  Button7 = forms::PushButton(*this, "Button7", Panel3, u8"前ページ");
  Button6 = forms::PushButton(*this, "Button6", Panel3, u8"次ページ");
  Button14 = forms::PushButton(*this, "Button14", Panel3, u8"ﾍﾟｰｼﾞを最後に追加");
  Button10 = forms::PushButton(*this, "Button10", Panel3, u8"前に空ﾍﾟｰｼﾞ挿入");
  Button13 = forms::PushButton(*this, "Button13", Panel3, u8"ﾍﾟｰｼﾞ削除");
  CheckBox2 = forms::Box(*this, "CheckBox2", Panel3, u8"表示文にコピー");
  Button7->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button7Click);
  Button6->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button6Click);
  Button14->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button14Click);
  Button10->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button10Click);
  Button13->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button13Click);
  Edit8->OnKeyDown = forms::Handler(this, &TF_slide_mae_9s::Edit8KeyDown);
  Splitter3 = forms::Place(Make<forms::Splitter>("Splitter3"), TabSheet1);
  Splitter3->SetAlign(forms::Align::Top);
  Button8 = forms::PushButton(*this, "Button8", TabSheet4, u8"前に空行挿入");
  Button9 = forms::PushButton(*this, "Button9", TabSheet4, u8"新しい行を最後に追加");
  Button15 = forms::PushButton(*this, "Button15", TabSheet4, u8"この行削除");
  forms::LabelText(*this, "PageKeysLabel", TabSheet4, u8"PGup,PGdwnでページ移動");
  forms::LabelText(*this, "LineKeysLabel", TabSheet4, u8"↑↓で行移動");
  forms::LabelText(*this, "EnterKeyLabel", TabSheet4, u8"Enterで次行挿入");
  Button8->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button8Click);
  Button9->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button9Click);
  Button15->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button15Click);
  Edit5->OnKeyDown = forms::Handler(this, &TF_slide_mae_9s::Edit5KeyDown);
  Edit5->OnKeyUp = forms::Handler(this, &TF_slide_mae_9s::Edit5KeyUp);
  UpDown1->OnChanging = forms::Handler(this, &TF_slide_mae_9s::UpDown1Changing);
  UpDown1->OnClick = forms::Handler(this, &TF_slide_mae_9s::UpDown1Click);
  UpDown1->OnEnter = forms::Handler(this, &TF_slide_mae_9s::UpDown1Enter);
  Button16 = forms::PushButton(*this, "Button16", firstLine, u8"規定値にする");
  Button18 = forms::PushButton(*this, "Button18", firstLine, u8"今のページに適用");
  forms::LabelText(*this, "FirstLineFirstLabel", firstLine, u8"●行指定ページで１行目を表示してから登録する事");
  Button26 = forms::PushButton(*this, "Button26", addedLine, u8"規定値にする");
  Button27 = forms::PushButton(*this, "Button27", addedLine, u8"今の行に適用");
  Button25 = forms::PushButton(*this, "Button25", TabSheet7, u8"ルビ付き横書きの初期値");
  Button16->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button16Click);
  Button18->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button18Click);
  Button26->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button26Click);
  Button27->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button27Click);
  Button25->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button25Click);
  forms::LabelText(*this, "ContentsLabel", Panel2, u8"＜目次（ページ指定行）＞");
  forms::LabelText(*this, "RollLabel", Panel2, u8"＜前ロール（全文）＞");
  CheckBox1->OnClick = forms::Handler(this, &TF_slide_mae_9s::CheckBox1Click);
  CheckBox3->OnClick = forms::Handler(this, &TF_slide_mae_9s::CheckBox3Click);
  CheckBox5->OnClick = forms::Handler(this, &TF_slide_mae_9s::CheckBox5Click);
  Button20 = forms::PushButton(*this, "Button20", GroupBox5, u8"消去");
  Button20->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button20Click);

  // === Format panel events (slide_format_panel.cpp) ===
  forms::LabelText(*this, "PageNoteLabel1", TabSheet3, u8"「消さない」・「前と同じ」などを指定した時は、");
  forms::LabelText(*this, "PageNoteLabel2", TabSheet3, u8"「前ページ」で一度前に戻ってから");
  forms::LabelText(*this, "PageNoteLabel3", TabSheet3, u8"「次ページ」して効果を確認してください。");
  Button24 = forms::PushButton(*this, "Button24", erase, u8"色指定");
  Button19 = forms::PushButton(*this, "Button19", background, u8"画指定");
  Button28 = forms::PushButton(*this, "Button28", videoFile, u8"動画指定");
  forms::LabelText(*this, "VideoNoteLabel1", TabSheet8,
                   u8"動画は、ページに１つしか指定できません。停止しなければ、次のページを表示しても再生は継続します。");
  forms::LabelText(*this, "VideoNoteLabel2", TabSheet8, u8"←位置など指定は、「動画操作」で");
  forms::LabelText(*this, "VideoNoteLabel3", TabSheet8, u8"「再生」を指定したページのみ可");
  forms::LabelText(*this, "VideoNoteLabel4", TabSheet8, u8"←幅＆高さ＝０で原画の大きさ");
  forms::LabelText(*this, "VideoNoteLabel5", TabSheet8, u8"●動画を表示する時は、下のボタンで再生");
  Button22 = forms::PushButton(*this, "Button22", kind, u8"画指定");
  forms::LabelText(*this, "PictureKindsLabel", kind, u8"(BMP,JPG)");
  Button5 = forms::PushButton(*this, "Button5", colour, u8"色指定");
  Button21 = forms::PushButton(*this, "Button21", edge, u8"色指定");
  Button23 = forms::PushButton(*this, "Button23", font, u8"フォント名");
  const struct {
    forms::Button* Picker;
    void (TF_slide_mae_9s::*Click)(forms::Component*);
  } pickers[] = {{Button5, &TF_slide_mae_9s::Button5Click},   {Button24, &TF_slide_mae_9s::Button24Click},
                 {Button21, &TF_slide_mae_9s::Button21Click}, {Button23, &TF_slide_mae_9s::Button23Click},
                 {Button19, &TF_slide_mae_9s::Button19Click}, {Button22, &TF_slide_mae_9s::Button22Click},
                 {Button28, &TF_slide_mae_9s::Button28Click}};
  for (const auto& picker : pickers) picker.Picker->OnClick = forms::Handler(this, picker.Click);
  const std::vector<forms::RadioButton*> pageChoices = {
      RadioButton15, RadioButton16, RadioButton17, RadioButton18, RadioButton19, RadioButton20, RadioButton24,
      RadioButton25, RadioButton26, RadioButton27, RadioButton28, RadioButton29, RadioButton30, RadioButton31,
      RadioButton38, RadioButton39};
  const std::vector<forms::RadioButton*> videoChoices = {
      RadioButton42, RadioButton43, RadioButton44, RadioButton45, RadioButton47, RadioButton49, RadioButton50,
      RadioButton51, RadioButton52, RadioButton53, RadioButton54, RadioButton55, RadioButton56, RadioButton57,
      RadioButton58};
  const std::vector<forms::RadioButton*> lineChoices = {
      RadioButton1,  RadioButton2,  RadioButton3,  RadioButton4,  RadioButton5,  RadioButton6,  RadioButton7,
      RadioButton8,  RadioButton9,  RadioButton10, RadioButton11, RadioButton12, RadioButton13, RadioButton14,
      RadioButton21, RadioButton22, RadioButton23, RadioButton32, RadioButton33, RadioButton34, RadioButton35,
      RadioButton36, RadioButton37, RadioButton40, RadioButton41, RadioButton46, RadioButton48, RadioButton59,
      RadioButton64};
  for (forms::RadioButton* choice : pageChoices) {
    choice->OnEnter = forms::Handler(this, &TF_slide_mae_9s::FormatChoiceEnter);
    choice->OnClick = forms::Handler(this, &TF_slide_mae_9s::FormatChoiceClick);
  }
  for (forms::RadioButton* choice : lineChoices) {
    choice->OnEnter = forms::Handler(this, &TF_slide_mae_9s::FormatChoiceEnter);
    choice->OnClick = forms::Handler(this, &TF_slide_mae_9s::FormatChoiceClick);
    choice->OnMouseUp = forms::Handler(this, &TF_slide_mae_9s::LineChoiceMouseUp);
  }
  // The video tab's choices and the page-time choices take effect at the next store.
  for (forms::RadioButton* choice : {RadioButton42, RadioButton43, RadioButton44, RadioButton45, RadioButton50,
                                     RadioButton52})
    choice->OnClick = forms::Handler(this, &TF_slide_mae_9s::FormatChoiceClick);
  std::vector<forms::RadioButton*> toNextPage = pageChoices;
  toNextPage.insert(toNextPage.end(), videoChoices.begin(), videoChoices.end());
  toNextPage.insert(toNextPage.end(), {RadioButton60, RadioButton62});
  for (forms::RadioButton* choice : toNextPage)
    choice->OnMouseUp = forms::Handler(this, &TF_slide_mae_9s::PageChoiceMouseUp);
  for (forms::UpDown* arrows : {UpDown2, UpDown3, UpDown4, UpDown5, UpDown6, UpDown7, UpDown8, UpDown9, UpDown10,
                                UpDown13, UpDown14, UpDown19, UpDown20, UpDown21, UpDown22})
    arrows->OnChanging = forms::Handler(this, &TF_slide_mae_9s::FormatArrowChanging);
  for (forms::Edit* box : {Edit2, Edit3, Edit4, Edit11, Edit12, Edit13, Edit14, Edit15, Edit16, Edit20, Edit21})
    box->OnChange = forms::Handler(this, &TF_slide_mae_9s::FormatValueChange);
  for (forms::Edit* box : {Edit33, Edit34, Edit35, Edit36})
    box->OnChange = forms::Handler(this, &TF_slide_mae_9s::VideoValueChange);
  for (forms::Edit* box : {Edit2, Edit3, Edit4, Edit6, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Edit15, Edit16,
                           Edit18, Edit20, Edit21, Edit33, Edit34, Edit35, Edit36})
    box->OnKeyDown = forms::Handler(this, &TF_slide_mae_9s::FormatValueKeyDown);
  for (forms::Edit* box : {Edit26, Edit27, Edit28, Edit29, Edit30, Edit37})
    box->OnChange = forms::Handler(this, &TF_slide_mae_9s::IncrementBoxChange);
  Edit6->OnChange = forms::Handler(this, &TF_slide_mae_9s::Edit6Change);

  // === Presets and window options (slide_presets.cpp) ===
  CheckBox8 = forms::Box(*this, "CheckBox8", Panel1, u8"数字を青にする");
  CheckBox8Click(CheckBox8);
  CheckBox8->OnClick = forms::Handler(this, &TF_slide_mae_9s::CheckBox8Click);
  CheckBox11->OnClick = forms::Handler(this, &TF_slide_mae_9s::CheckBox11Click);
  CheckBox6->OnClick = forms::Handler(this, &TF_slide_mae_9s::CheckBox6Click);
  forms::GroupBox* presets = forms::Group(*this, "PresetsGroup", TabSheet7, u8"初期値");
  Button38 = forms::PushButton(*this, "Button38", presets, u8"ルビ付き縦書きの初期値");
  Button55 = forms::PushButton(*this, "Button55", presets, u8"初期値（横書きのルビなし）");
  Button53 = forms::PushButton(*this, "Button53", presets, u8"今の頁を規定値にする");
  Button54 = forms::PushButton(*this, "Button54", TabSheet5, u8"今の頁を規定値にする");
  Button38->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button38Click);
  Button55->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button55Click);
  Button53->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button53Click);
  Button54->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button53Click);
  forms::GroupBox* rubyLine = forms::Group(*this, "RubyLineDefaultsGroup", TabSheet7, u8"【個別に指定】　ルビ行（オフセット行）");
  Button12 = forms::PushButton(*this, "Button12", rubyLine, u8"規定値にする");
  Button29 = forms::PushButton(*this, "Button29", rubyLine, u8"今の行に適用");
  Button37 = forms::PushButton(*this, "Button37", TabSheet4, u8"ルビ規定値適用");
  Button12->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button12Click);
  Button29->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button29Click);
  Button37->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button29Click);
  forms::Panel* helpButtons = AlignedPanel(*this, "HelpButtonPanel", TabSheet6, forms::Align::Top);
  Button52 = forms::PushButton(*this, "Button52", helpButtons, u8"保存");
  Button52->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button52Click);
  RichEdit4->SetMaxLength(65536);
  RichEdit4->SetPlainText(true);
  RichEdit4->Lines().Assign(SlideHelpText());

  // === Page times (slide_page_times.cpp) ===
  forms::Control* pageTime = Edit31->Parent();
  forms::GroupBox* steps = forms::Group(*this, "TimeStepGroup", pageTime, u8"増減の変化量");
  forms::LabelText(*this, "TimeStepLabel", steps, u8"時分秒");
  Edit44 = forms::Field(*this, "Edit44", steps, u8"1");
  forms::LabelText(*this, "MillisecondStepLabel", steps, u8"ミリ秒");
  Edit45 = forms::Field(*this, "Edit45", steps, u8"100");
  const auto plusMinus = [&](const char* group, const char8_t* caption, const char* plus, const char* minus,
                             void (TF_slide_mae_9s::*plusClick)(forms::Component*),
                             void (TF_slide_mae_9s::*minusClick)(forms::Component*)) {
    forms::GroupBox* box = forms::Group(*this, group, pageTime, caption);
    forms::Button* up = forms::PushButton(*this, plus, box, u8"＋");
    forms::Button* down = forms::PushButton(*this, minus, box, u8"－");
    up->OnClick = forms::Handler(this, plusClick);
    down->OnClick = forms::Handler(this, minusClick);
    return std::pair{up, down};
  };
  std::tie(Button46, Button47) = plusMinus("HourGroup", u8"時", "Button46", "Button47", &TF_slide_mae_9s::Button46Click,
                                           &TF_slide_mae_9s::Button47Click);
  std::tie(Button40, Button41) = plusMinus("MinuteGroup", u8"分", "Button40", "Button41", &TF_slide_mae_9s::Button40Click,
                                           &TF_slide_mae_9s::Button41Click);
  std::tie(Button42, Button43) = plusMinus("SecondGroup", u8"秒", "Button42", "Button43", &TF_slide_mae_9s::Button42Click,
                                           &TF_slide_mae_9s::Button43Click);
  std::tie(Button44, Button45) = plusMinus("MillisecondGroup", u8"ミリ秒", "Button44", "Button45",
                                           &TF_slide_mae_9s::Button44Click, &TF_slide_mae_9s::Button45Click);
  forms::GroupBox* duration = forms::Group(*this, "DurationGroup", pageTime, u8"デュレーションで修正");
  forms::LabelText(*this, "DurationLabel", duration, u8"秒で指定（小数点可)");
  Edit46 = forms::Field(*this, "Edit46", duration, u8"1.00");
  Button48 = forms::PushButton(*this, "Button48", duration, u8"進める");
  Button49 = forms::PushButton(*this, "Button49", duration, u8"戻す");
  Button48->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button48Click);
  Button49->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button49Click);
  forms::GroupBox* memory = forms::Group(*this, "TimeMemoryGroup", pageTime, u8"時間指定のメモリー");
  forms::LabelText(*this, "TimeMemoryLabel", memory, u8"指定枠に戻せます");
  Edit47 = forms::Field(*this, "Edit47", memory, u8"00:00:00:000");
  Button50 = forms::PushButton(*this, "Button50", memory, u8"Ｍ");
  Button51 = forms::PushButton(*this, "Button51", memory, u8"ＭＲ");
  Button50->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button50Click);
  Button51->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button51Click);
  Button39 = forms::PushButton(*this, "Button39", GroupBox27, u8"時間修正");
  Button39->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button39Click);

  // === Page copy (slide_page_copy.cpp) ===
  Button56 = forms::PushButton(*this, "Button56", Panel3, u8"頁ｺﾋﾟｰ");
  Button57 = forms::PushButton(*this, "Button57", Panel3, u8"頁貼付");
  CheckBox12 = forms::Box(*this, "CheckBox12", Panel3, u8"連続コピー");
  Button58 = forms::PushButton(*this, "Button58", Panel3, u8"ｺﾋﾟｰ初期化");
  Button11 = forms::PushButton(*this, "Button11", Panel3, u8"全頁ｺﾋﾟｰ");
  Button56->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button56Click);
  Button57->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button57Click);
  Button58->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button58Click);
  Button11->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button11Click);
  RichEdit5 = forms::Place(Make<forms::RichEdit>("RichEdit5"), Panel3);
  RichEdit5->SetVisible(false);
  RichEdit5->SetPlainText(true);
  RichEdit5->SetMaxLength(static_cast<int>(kRollCapacityChars));

  PlaceTopPanel();

  // === Slide page datagrams (slide_datagrams.cpp) ===
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &SlidePort);
  CreateSlideDatagramRoute();
  FormCreate(this);
}

// The top panel is dense: the preview, the page number with its buttons, and
// the timed-play group in four rows beside them.
void TF_slide_mae_9s::PlaceTopPanel() {
  const auto at = [this](const char* name, int left, int top, int width, int height) {
    forms::PlaceNamed(*this, name, left, top, width, height);
  };
  at("Label3", 170, 6, 40, 16);
  at("Label2", 210, 6, 60, 16);
  at("Button1", 170, 28, 44, 24);
  at("Button2", 216, 28, 44, 24);
  at("Button17", 262, 28, 44, 24);
  at("CheckBox8", 170, 58, 136, 20);
  at("GroupBox27", 312, 0, 322, 126);
  at("Button32", 4, 22, 44, 22);
  at("Button33", 50, 22, 40, 22);
  at("Button39", 92, 22, 60, 22);
  at("CheckBox7", 156, 24, 80, 18);
  at("NowTimeLabel", 4, 49, 14, 16);
  at("Edit39", 20, 46, 84, 20);
  at("NextTimeLabel", 108, 49, 14, 16);
  at("Edit40", 124, 46, 84, 20);
  at("TimeLeftLabel", 212, 49, 52, 16);
  at("Edit38", 266, 46, 48, 20);
  at("DelayLabel", 4, 73, 120, 16);
  at("Edit41", 126, 70, 36, 20);
  at("DelayUnitLabel", 164, 73, 14, 16);
  at("DelayEarliestLabel", 180, 73, 20, 16);
  at("TrackBar1", 200, 68, 88, 22);
  at("DelayLatestLabel", 290, 73, 24, 16);
  at("DelayNoneLabel", 240, 90, 10, 12);
  at("StretchLabel", 4, 105, 120, 16);
  at("Edit42", 126, 102, 50, 20);
  at("UpDown18", 176, 102, 16, 20);
  at("StretchUnitLabel", 194, 105, 110, 16);
}
