// Form description of Ttalk2e, continued: the file buttons of page "保存" and
// the option controls whose settings are kept before their pages are built.
#include "main_window/talk2e.h"
#include "platform/forms/designer.h"

using forms::Handler;
using forms::Place;

// Creates the controls from the outside in: GroupBox7 and PanelKeptOptions are made before
// whatever is placed on them. TabSheet4, TabSheet7 and TabSheet13 are used as parents but not made
// here, so they must exist before this runs. Code that touches one of these members has to wait
// until this has finished.
void Ttalk2e::CreateSettingsControls() {
  GroupBox7 = forms::Group(*this, "GroupBox7", TabSheet7, u8"表示設定などの保存・読込");
  Button21 = Place(Make<forms::Button>("Button21"), GroupBox7, u8"保存");
  Button21->SetHint(sj(u8"ウィンドの大きさ・位置、表示行数桁色などを全部保存します。"));
  Button20 = Place(Make<forms::Button>("Button20"), GroupBox7, u8"読込");
  Button20->SetHint(sj(u8"保存してある設定を読込みます。"));
  Button66 = Place(Make<forms::Button>("Button66"), GroupBox7, u8"起動時設定にする");
  // Handlers are attached only once the button exists, since the assignment goes through the
  // member pointer. Each is bound to this window, which must outlive the clicks.
  Button21->OnClick = Handler(this, &Ttalk2e::Button21Click);
  Button20->OnClick = Handler(this, &Ttalk2e::Button20Click);
  Button66->OnClick = Handler(this, &Ttalk2e::Button66Click);
  Button67 = Place(Make<forms::Button>("Button67"), GroupBox7, u8"初期値に戻す");
  Button67->OnClick = Handler(this, &Ttalk2e::Button67Click);

  // This button sits on TabSheet13, apart from the save and load buttons in GroupBox7.
  Button18 = Place(Make<forms::Button>("Button18"), TabSheet13, u8"行数・桁数を合わせる");
  Button18->OnClick = Handler(this, &Ttalk2e::Button18Click);

  // Options whose values the settings text keeps, on a hidden panel until
  // their pages are built.
  PanelKeptOptions = Place(Make<forms::Panel>("PanelKeptOptions"), this);
  // Hiding the panel is enough to keep everything on it off the screen, so the options themselves
  // need no call to hide them.
  PanelKeptOptions->SetVisible(false);
  CheckBox55 = forms::Box(*this, "CheckBox55", PanelKeptOptions, u8"モニター部");
  CheckBox56 = forms::Box(*this, "CheckBox56", PanelKeptOptions, u8"８人モニター");
  CheckBox10 = forms::Box(*this, "CheckBox10", PanelKeptOptions, u8"常に前面にする。");
  // Captions repeat among the options: CheckBox14, CheckBox98 and CheckBox113 share this one, and
  // CheckBox10 and CheckBox29 differ from it only by a full stop. Tell them apart by name, not by
  // caption.
  CheckBox14 = forms::Box(*this, "CheckBox14", PanelKeptOptions, u8"常に前面にする");
  // A dialog has no spot on a panel, so it is made but not placed; its colour starts at 0.
  ColorDialog6 = Make<forms::ColorDialog>("ColorDialog6");
  ColorDialog6->SelColor = 0;
  CheckBox_9s_30 = forms::Box(*this, "CheckBox_9s_30", PanelKeptOptions, u8"単一色でカバー");
  Label265 = forms::Place(Make<forms::Label>("Label265"), PanelKeptOptions, u8"読み込み無し");
  CheckBox_9s_31 = forms::Box(*this, "CheckBox_9s_31", PanelKeptOptions, u8"画でカバー(JPEG可)");
  // An edit holds text, so the starting number is the string "1", as Edit24 below starts with
  // "100". Code that wants a number has to convert it.
  Edit20 = forms::Field(*this, "Edit20", PanelKeptOptions, u8"1");
  CheckBox_9s_10 = forms::Box(*this, "CheckBox_9s_10", PanelKeptOptions, u8"表示部背景色でクロマキーする");
  CheckBox_9s_11 = forms::Box(*this, "CheckBox_9s_11", PanelKeptOptions, u8"フェードアウト／イン");
  TrackBar1 = forms::Place(Make<forms::TrackBar>("TrackBar1"), PanelKeptOptions);
  // The maximum is set first, so that 255 already lies within the range when the position is set
  // to it. The bar therefore starts at its top end.
  TrackBar1->SetMax(255);
  TrackBar1->SetPosition(255);
  Edit_9s_16 = forms::Field(*this, "Edit_9s_16", PanelKeptOptions, u8"");
  CheckBox_9s_20 = forms::Box(*this, "CheckBox_9s_20", PanelKeptOptions, u8"URLやhtmlﾌｧｲﾙでｶﾊﾞｰ");
  CheckBox_9s_21 = forms::Box(*this, "CheckBox_9s_21", PanelKeptOptions, u8"htmlを操作不可に");
  CheckBox_9s_19 = forms::Box(*this, "CheckBox_9s_19", PanelKeptOptions, u8"表示部とﾃﾛｯﾌﾟを前面にする");
  CheckBox_9s_33 = forms::Box(*this, "CheckBox_9s_33", PanelKeptOptions, u8"スライドを受信しない");
  CheckBox98 = forms::Box(*this, "CheckBox98", PanelKeptOptions, u8"常に前面にする");
  CheckBox29 = forms::Box(*this, "CheckBox29", PanelKeptOptions, u8"常に前面にする。");
  CheckBox30 = forms::Box(*this, "CheckBox30", PanelKeptOptions, u8"ﾊﾟﾚｯﾄ連動");
  CheckBox66 = forms::Box(*this, "CheckBox66", PanelKeptOptions, u8"表示・送受信する。");
  // These three go on TabSheet4 and not on the hidden panel, so hiding the panel does not affect
  // them. They share one parent, and none is checked at this point.
  RadioButton15 = forms::Place(Make<forms::RadioButton>("RadioButton15"), TabSheet4, u8"情報保障（基本機能）");
  RadioButton16 = forms::Place(Make<forms::RadioButton>("RadioButton16"), TabSheet4, u8"情報保障（応用機能）");
  RadioButton17 = forms::Place(Make<forms::RadioButton>("RadioButton17"), TabSheet4, u8"多様なニーズへの対応");
  CheckBox77 = forms::Box(*this, "CheckBox77", PanelKeptOptions, u8"ウィンドを開く");
  CheckBox78 = forms::Box(*this, "CheckBox78", PanelKeptOptions, u8"無効にする");
  UpDown8 = forms::Place(Make<forms::UpDown>("UpDown8"), PanelKeptOptions);
  // Only the upper limit is set here, again before the position; the lower one stays as the
  // control has it.
  UpDown8->SetMax(9);
  UpDown8->SetPosition(0);
  CheckBox48 = forms::Box(*this, "CheckBox48", PanelKeptOptions, u8"モニターの行数を２倍");
  CheckBox49 = forms::Box(*this, "CheckBox49", PanelKeptOptions, u8"改行を「■」で表示");
  CheckBox57 = forms::Box(*this, "CheckBox57", PanelKeptOptions, u8"改行を■で表示する。");
  CheckBox61 = forms::Box(*this, "CheckBox61", PanelKeptOptions, u8"全角「。」「、」「？」で表示する。");
  CheckBox62 = forms::Box(*this, "CheckBox62", PanelKeptOptions, u8"黄で警告する");
  Edit24 = forms::Field(*this, "Edit24", PanelKeptOptions, u8"100");
  // The half-width counterpart of CheckBox61. They are separate check boxes, so nothing here stops
  // both from being ticked at once.
  CheckBox65 = forms::Box(*this, "CheckBox65", PanelKeptOptions, u8"半角「.」「,」「?」で表示する");
  CheckBox75 = forms::Box(*this, "CheckBox75", PanelKeptOptions, u8"結果出力に解説を付ける");
  CheckBox76 = forms::Box(*this, "CheckBox76", PanelKeptOptions, u8"1人入力");
  CheckBox101 = forms::Box(*this, "CheckBox101", PanelKeptOptions, u8"遠隔フォロー用に表示文を入れる");
  CheckBox113 = forms::Box(*this, "CheckBox113", PanelKeptOptions, u8"常に前面にする");
  CheckBox121 = forms::Box(*this, "CheckBox121", PanelKeptOptions, u8"テンプレート前ロールでも流す");
  CheckBox122 = forms::Box(*this, "CheckBox122", PanelKeptOptions, u8"パレット受信文を直接表示する");
  CheckBox123 = forms::Box(*this, "CheckBox123", PanelKeptOptions, u8"入力部カーソル位置に挿入");
  CheckBox117 = forms::Box(*this, "CheckBox117", PanelKeptOptions, u8"個別探索");
  CheckBox118 = forms::Box(*this, "CheckBox118", PanelKeptOptions, u8"自動ﾊﾟﾝﾁ");
  // CheckBox132 and CheckBox133 carry the same caption but are two separate settings, so swapping
  // them would not show on the screen.
  CheckBox132 = forms::Box(*this, "CheckBox132", PanelKeptOptions, u8"ログを残さない");
  CheckBox133 = forms::Box(*this, "CheckBox133", PanelKeptOptions, u8"ログを残さない");
  CheckBox134 = forms::Box(*this, "CheckBox134", PanelKeptOptions, u8"操作を連絡窓に送信");
}
