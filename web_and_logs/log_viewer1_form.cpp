// Form description of TFlog_viewer1: its controls and their design-time properties.
#include "web_and_logs/log_viewer1.h"

#include "main_window/window_lists.h"
#include "platform/forms/designer.h"

using forms::Box;
using forms::Field;
using forms::Group;
using forms::Handler;
using forms::Place;

namespace {

// Builds the log viewer's window in code: short helpers make one control and hand it back, and the
// constructor uses them to fill five tab pages, one after another. Parents are made before their
// children, and contents are set before handlers are attached, so filling the pages starts no form
// handler. The pointers are kept as form members, through which the handlers reach the controls
// later. The texts below fill the pages until the user supplies their own. This limit goes only to
// the edits made through Document.
constexpr int kRichEditBytes = 2097152;

// The texts the pages show before the user gives them one.
const char8_t* const kJoinHelp =
    u8"【記録用ログ作成】\r\n"
    u8"表示の記録を定期的に分割保存すると、一つの行事のログが何個ものファイルに分かれます。\r\n"
    u8"「読み込み」で古いものから順に読み込むと、継続保存で重なった行を一度だけにして連結します。\r\n"
    u8"「「`」の処理」でルビを括弧内の表示にし、色と画の指定を削除します。\r\n"
    u8"「改行の処理」で文末が「。」「？」でない改行を削除して、文ごとの行にします。\r\n"
    u8"最後に「保存」で記録ログとして保存します。";
// Goes into RichEdit1, the edit that also takes the user's own text, so it is ordinary content
// there and not a separate label.
const char8_t* const kEncryptHelp =
    u8"【暗号化】\r\n"
    u8"ここに暗号化する文章を読み込むか、貼り付けてください。\r\n"
    u8"「暗号化→保存」でパスワードを使って暗号化したログを保存します。\r\n"
    u8"暗号化したログは「読む（復号化）」ページで同じパスワードを使って読むことができます。\r\n"
    u8"※この「暗号化」はパスワードで文字を並べ替えるスクランブルで、暗号ではありません。"
    u8"ログを読まれて困る相手からは守れません。";
// Goes into the editable note itself, so it stays part of the note until it is cleared; its last
// sentence names Button19's caption for that. The keys it explains also stand on Label29 to
// Label31, so change them together.
const char8_t* const kNoteHelp =
    u8"【PCテイク用ノート】\r\n"
    u8"メイン画面で「ＰＣテイクでノートを取る」にチェックを入れ、表示部を右クリックして表示を止めます。\r\n"
    u8"Shiftを押しながらマウスで表示の文を囲んでF1を押すと、行数「【行数】」と文がこのノートに引用されます。\r\n"
    u8"囲まずにF1を押すと、赤い線の下の３行が引用されます。\r\n"
    u8"このノートでは、F1で「【行数】」の行の表示に戻り、F2で選んだ部分に色・スタイル・配置を付け、ESCで書式を戻します。\r\n"
    u8"「保存」でワープロで開けるリッチテキスト（.doc）として保存します。この説明は「ﾉｰﾄ消去」で消せます。";
// The bullet headings repeat the tab captions given to Page, so a renamed tab needs the same
// change here.
const char8_t* const kViewerHelp =
    u8"【ログビュアーの説明】\r\n"
    u8"●PCテイク用ノート：表示部で右クリックして止めた表示の行を引用してノートを作ります。\r\n"
    u8"　F1で引用元の表示に戻り、F2で選んだ部分に書式を付け、ESCで書式を戻します。\r\n"
    u8"●記録用ログ作成：分割保存されたログを連結し、ルビや改行を整えて記録ログにします。\r\n"
    u8"●読む（復号化）：暗号化されたログをパスワードで解読して表示します。\r\n"
    u8"　解読した文章は画面に表示するだけで、選択、コピー、保存はできません。\r\n"
    u8"　表示行の数字、上下の矢印、右のつまみ、↓↑キーでスクロールします。\r\n"
    u8"●暗号化：文章をパスワードで暗号化して保存します。\r\n"
    u8"　「保存」ページで「暗号化する。」にチェックを入れると、表示の記録も同じ方法で暗号化して保存されます。\r\n"
    u8"　※この「暗号化」はパスワードで文字を並べ替えるスクランブルで、暗号ではありません。"
    u8"読まれて困る相手からログを守るものではありません。";

// Needs form.PageControl1 to be set already, which is why the constructor makes the page control
// before its first page.
forms::TabSheet* Page(TFlog_viewer1& form, const char* name, const char8_t* caption) {
  return Place(form.Make<forms::TabSheet>(name, form.PageControl1), form.PageControl1, caption);
}

// Place hands back the control it was given, so a caller can store the label or, for fixed
// wording, drop the result.
forms::Label* Text(TFlog_viewer1& form, const char* name, forms::Control* parent, const char8_t* caption) {
  return Place(form.Make<forms::Label>(name), parent, caption);
}

// Leaves OnClick empty; the constructor and BindNoteHandlers attach the handlers once the controls
// exist.
forms::Button* Push(TFlog_viewer1& form, const char* name, forms::Control* parent, const char8_t* caption) {
  return Place(form.Make<forms::Button>(name), parent, caption);
}

// The checked state is set while the button has no OnClick yet, so a preset choice does not run
// NoteOptionClick.
forms::RadioButton* Choice(TFlog_viewer1& form, const char* name, forms::Control* parent, const char8_t* caption,
                           bool checked = false) {
  forms::RadioButton* button = Place(form.Make<forms::RadioButton>(name), parent, caption);
  button->SetChecked(checked);
  return button;
}

// With wrap false a row ends only where the text has a line break; with wrap true the edit's width
// also breaks rows.
forms::RichEdit* Document(TFlog_viewer1& form, const char* name, forms::Control* parent, bool wrap) {
  forms::RichEdit* edit = Place(form.Make<forms::RichEdit>(name), parent);
  edit->SetMaxLength(kRichEditBytes);
  edit->SetWordWrap(wrap);
  return edit;
}

}  // namespace

// Dereferences owner nowhere itself, only passing it to the base form. The member pointers are
// filled from top to bottom, so a block may use only controls made above it.
TFlog_viewer1::TFlog_viewer1(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"ログビュアー(Ctrl+b)"));
  SetBounds(0, 0, 683, 380);
  PageControl1 = Place(Make<forms::PageControl>("PageControl1"), this);
  // Filling the form lets a change of window size reach the pages, and through them Panel3, whose
  // resize handler lays the read view out again.
  PageControl1->SetAlign(forms::Align::Client);

  // "PCテイク用ノート"
  TabSheet5 = Page(*this, "TabSheet5", u8"PCテイク用ノート");
  Panel7 = Place(Make<forms::Panel>("Panel7"), TabSheet5);
  Panel7->SetAlign(forms::Align::Top);
  Panel7->SetHeight(65);
  Label30 = Text(*this, "Label30", Panel7, u8"Ｆ１：表示部参照");
  Label29 = Text(*this, "Label29", Panel7, u8"Ｆ２：書式適用");
  Label31 = Text(*this, "Label31", Panel7, u8"ESC：書式戻す");
  GroupBox11 = Group(*this, "GroupBox11", Panel7, u8"色指定");
  RadioButton4 = Choice(*this, "RadioButton4", GroupBox11, u8"`１");
  RadioButton5 = Choice(*this, "RadioButton5", GroupBox11, u8"`２");
  RadioButton6 = Choice(*this, "RadioButton6", GroupBox11, u8"`３");
  // The colour and alignment buttons sit in different group boxes, so one of each set can be
  // checked at the same time.
  RadioButton4->SetChecked(true);
  // FormCreate clears this tab stop again, and RadioButton9's too, so a change here alone would
  // not last.
  RadioButton4->SetTabStop(false);
  // User colours 1 to 3 of the main window's markup.
  const gfx::Color markerColours[3] = {255, 16711680, 65535};
  forms::RadioButton* markers[3] = {RadioButton4, RadioButton5, RadioButton6};
  // The index k counts from 0 while the captions count from 1: k = 2 colours RadioButton6, the
  // button for `３.
  for (int k = 0; k < 3; ++k) markers[k]->SetFontColor(markerColours[k]);
  // Runs after the default colours are set; in the opposite order the loop above would overwrite
  // any font colour set by this call.
  for (int k = 0; k < 3; ++k) ShowUserColourOn(k, *markers[k]);
  GroupBox12 = Group(*this, "GroupBox12", Panel7, u8"スタイル");
  CheckBox4 = Box(*this, "CheckBox4", GroupBox12, u8"太字");
  CheckBox4->SetChecked(true);
  CheckBox5 = Box(*this, "CheckBox5", GroupBox12, u8"斜字");
  CheckBox6 = Box(*this, "CheckBox6", GroupBox12, u8"下線");
  GroupBox13 = Group(*this, "GroupBox13", Panel7, u8"配置");
  RadioButton9 = Choice(*this, "RadioButton9", GroupBox13, u8"左寄せ");
  RadioButton10 = Choice(*this, "RadioButton10", GroupBox13, u8"中央");
  RadioButton11 = Choice(*this, "RadioButton11", GroupBox13, u8"右寄せ");
  RadioButton9->SetChecked(true);
  RadioButton9->SetTabStop(false);
  GroupBox14 = Group(*this, "GroupBox14", Panel7, u8"表示全体");
  Button15 = Push(*this, "Button15", GroupBox14, u8"フォント");
  Button16 = Push(*this, "Button16", GroupBox14, u8"背景色");
  Button17 = Push(*this, "Button17", Panel7, u8"保存");
  Label27 = Text(*this, "Label27", Panel7, u8"保存ファイル名");
  Button18 = Push(*this, "Button18", Panel7, u8"読込み");
  Label28 = Text(*this, "Label28", Panel7, u8"読込ファイル名");
  Button19 = Push(*this, "Button19", Panel7, u8"ﾉｰﾄ消去");
  CheckBox3 = Box(*this, "CheckBox3", Panel7, u8"ノート最後に追加");
  CheckBox7 = Box(*this, "CheckBox7", Panel7, u8"ノートの引用に色");
  CheckBox8 = Box(*this, "CheckBox8", Panel7, u8"表示の元文に色");
  // Made after Panel7 with the same alignment, so it lies below that panel and leaves the rest of
  // the page to Panel6.
  Splitter3 = Place(Make<forms::Splitter>("Splitter3"), TabSheet5);
  Splitter3->SetAlign(forms::Align::Top);
  Panel6 = Place(Make<forms::Panel>("Panel6"), TabSheet5);
  Panel6->SetAlign(forms::Align::Client);
  // Made with Place and not Document, and without SetPlainText, because the note carries colours,
  // styles and alignment. It therefore does not get the kRichEditBytes limit.
  RichEdit8 = Place(Make<forms::RichEdit>("RichEdit8"), Panel6);
  RichEdit8->SetAlign(forms::Align::Client);
  // Set before BindNoteHandlers runs, so putting the help in does not call
  // RichEdit8SelectionChange.
  RichEdit8->SetText(sj(kNoteHelp));

  // "記録用ログ作成"
  TabSheet4 = Page(*this, "TabSheet4", u8"記録用ログ作成");
  Panel4 = Place(Make<forms::Panel>("Panel4"), TabSheet4);
  Panel4->SetAlign(forms::Align::Top);
  Label26 = Text(*this, "Label26", Panel4,
                 u8"＜注意＞この処理は時間がかかります。（特に「`」の処理）　急いでいる時は勧めません。");
  GroupBox6 = Group(*this, "GroupBox6", Panel4, u8"ログの連結（重複行の削除）");
  Button6 = Push(*this, "Button6", GroupBox6, u8"読み込み");
  Label6 = Text(*this, "Label6", GroupBox6, u8"読み込みファイル名");
  Label17 = Text(*this, "Label17", GroupBox6, u8"読み込んだ行数：");
  Label20 = Text(*this, "Label20", GroupBox6, u8"0");
  Label21 = Text(*this, "Label21", GroupBox6, u8"バイト数：");
  Label22 = Text(*this, "Label22", GroupBox6, u8"0");
  Button10 = Push(*this, "Button10", GroupBox6, u8"保存");
  Label18 = Text(*this, "Label18", GroupBox6, u8"保存ファイル名");
  Button11 = Push(*this, "Button11", GroupBox6, u8"消去");
  GroupBox8 = Group(*this, "GroupBox8", Panel4, u8"「`」の処理");
  // The result is dropped because no handler needs this label; code that must reach it later would
  // first need a member for it.
  Text(*this, "LabelRuby", GroupBox8, u8"ルビは、括弧内表示に変更");
  Text(*this, "LabelCodes", GroupBox8, u8"色と画は削除する。");
  Button9 = Push(*this, "Button9", GroupBox8, u8"「`」の処理");
  Label19 = Text(*this, "Label19", GroupBox8, u8"0");
  GroupBox9 = Group(*this, "GroupBox9", Panel4, u8"改行の処理");
  Text(*this, "LabelSentenceEnds", GroupBox9, u8"文末が「。」「？」の場合以外の");
  Text(*this, "LabelBreaksRemoved", GroupBox9, u8"改行を削除します。");
  Button13 = Push(*this, "Button13", GroupBox9, u8"改行の処理");
  Label23 = Text(*this, "Label23", GroupBox9, u8"0");
  GroupBox10 = Group(*this, "GroupBox10", Panel4, u8"表示");
  Button12 = Push(*this, "Button12", GroupBox10, u8"フォント");
  Button14 = Push(*this, "Button14", GroupBox10, u8"背景色");
  // This is the viewer's own RichEdit3. TFlog_viewer2 has a control of the same name that holds
  // the decrypted text, so check which form a pointer comes from.
  RichEdit3 = Document(*this, "RichEdit3", TabSheet4, false);
  RichEdit3->SetAlign(forms::Align::Client);
  RichEdit3->SetPlainText(true);
  // FormCreate sets JoinHelpShown to true to match this text; keep the two in step if the page is
  // to start with something else.
  RichEdit3->SetText(sj(kJoinHelp));
  Button6->OnClick = forms::Handler(this, &TFlog_viewer1::Button6Click);
  Button9->OnClick = forms::Handler(this, &TFlog_viewer1::Button9Click);
  Button10->OnClick = forms::Handler(this, &TFlog_viewer1::Button10Click);
  Button11->OnClick = forms::Handler(this, &TFlog_viewer1::Button11Click);
  Button13->OnClick = forms::Handler(this, &TFlog_viewer1::Button13Click);

  // "読む（復号化）"
  TabSheet1 = Page(*this, "TabSheet1", u8"読む（復号化）");
  Panel1 = Place(Make<forms::Panel>("Panel1"), TabSheet1);
  Panel1->SetAlign(forms::Align::Top);
  Label1 = Text(*this, "Label1", Panel1,
                u8"「パスワード」を入力して「暗号化したログ」を読めるように解読表示します。"
                u8"（読める状態を保存することはできません。）");
  Label8 = Text(*this, "Label8", Panel1, u8"読み込み無し");
  Label12 = Text(*this, "Label12", Panel1, u8"未処理");
  Label4 = Text(*this, "Label4", Panel1, u8"パスワード");
  Edit1 = Field(*this, "Edit1", Panel1, u8"ここに鍵の言葉を");
  Button8 = Push(*this, "Button8", Panel1, u8"ログ読み込み");
  RadioButton1 = Choice(*this, "RadioButton1", Panel1, u8"lv1");
  RadioButton2 = Choice(*this, "RadioButton2", Panel1, u8"lv2");
  RadioButton3 = Choice(*this, "RadioButton3", Panel1, u8"lv3", true);
  Label2 = Text(*this, "Label2", Panel1, u8"表示行");
  // Holds the first row in view, and the other scroll controls write to it. Edit3Change accepts at
  // most nine digits and ignores other text, leaving the view as it was.
  Edit3 = Field(*this, "Edit3", Panel1, u8"0");
  UpDown1 = Place(Make<forms::UpDown>("UpDown1"), Panel1);
  // A starting range only. LayoutReadView sets it to the smaller of the row count and 32767: 200
  // rows give 200, 50000 rows give 32767, while the track bar gets the full 50000.
  UpDown1->SetMax(32767);
  UpDown1->SetAssociate(Edit3);
  Label5 = Text(*this, "Label5", Panel1, u8"●↓↑キーでスクロールさせる");
  Button2 = Push(*this, "Button2", Panel1, u8"フォント");
  Button3 = Push(*this, "Button3", Panel1, u8"背景色");
  Label13 = Text(*this, "Label13", Panel1, u8"ウィンドウの背景色と、");
  Label14 = Text(*this, "Label14", Panel1, u8"説明文の文字色を変えます。");
  Button69 = Push(*this, "Button69", Panel1, u8"背景色");
  Button70 = Push(*this, "Button70", Panel1, u8"説明文色");
  Splitter1 = Place(Make<forms::Splitter>("Splitter1"), TabSheet1);
  Splitter1->SetAlign(forms::Align::Top);
  // Handlers of the read page hand the focus back to this bar after a click or a dialog, so that
  // the arrow keys go on scrolling.
  TrackBar1 = Place(Make<forms::TrackBar>("TrackBar1"), TabSheet1);
  TrackBar1->SetOrientation(forms::Orientation::Vertical);
  TrackBar1->SetFrequency(10);
  TrackBar1->SetAlign(forms::Align::Right);
  // Its width decides how the decrypted text wraps, and its height divided by the line pitch gives
  // the number of rows in view.
  Panel3 = Place(Make<forms::Panel>("Panel3"), TabSheet1);
  Panel3->SetAlign(forms::Align::Client);
  // Has no alignment: FormCreate and Panel3Resize set its bounds by hand. FormCreate makes its
  // picture 20 pixels larger than the screen each way, so a larger panel needs no new picture.
  Image1 = Place(Make<forms::Image>("Image1"), Panel3);
  // Stays hidden; the rows drawn on Image1 come from Flog_viewer2->RichEdit3, not from this edit.
  RichEdit4 = Document(*this, "RichEdit4", Panel3, false);
  RichEdit4->SetPlainText(true);
  RichEdit4->SetVisible(false);

  // "暗号化"
  TabSheet2 = Page(*this, "TabSheet2", u8"暗号化");
  Panel2 = Place(Make<forms::Panel>("Panel2"), TabSheet2);
  Panel2->SetAlign(forms::Align::Top);
  Label3 = Text(*this, "Label3", Panel2, u8"ログを暗号化して保存します。パスワードは、全角６文字以上を推奨します。");
  GroupBox2 = Group(*this, "GroupBox2", Panel2, u8"原文読み込み");
  Button1 = Push(*this, "Button1", GroupBox2, u8"暗号化するログ読込");
  CheckBox2 = Box(*this, "CheckBox2", GroupBox2, u8"追加");
  Label10 = Text(*this, "Label10", GroupBox2, u8"読み込み無し");
  GroupBox3 = Group(*this, "GroupBox3", Panel2, u8"暗号化して保存");
  Label7 = Text(*this, "Label7", GroupBox3, u8"パスワード");
  Edit2 = Field(*this, "Edit2", GroupBox3, u8"ここに鍵の言葉を");
  Button7 = Push(*this, "Button7", GroupBox3, u8"暗号化→保存");
  Label9 = Text(*this, "Label9", GroupBox3, u8"暗号化保存無し");
  Label11 = Text(*this, "Label11", GroupBox3, u8"未処理");
  GroupBox4 = Group(*this, "GroupBox4", Panel2, u8"表示");
  // Starts ticked to agree with the wrap argument true that RichEdit1 gets below; change both
  // together.
  CheckBox1 = Box(*this, "CheckBox1", GroupBox4, u8"右端で折り返す。", true);
  Button4 = Push(*this, "Button4", GroupBox4, u8"フォント");
  Button5 = Push(*this, "Button5", GroupBox4, u8"背景色");
  Splitter2 = Place(Make<forms::Splitter>("Splitter2"), TabSheet2);
  Splitter2->SetAlign(forms::Align::Top);
  RichEdit1 = Document(*this, "RichEdit1", TabSheet2, true);
  RichEdit1->SetAlign(forms::Align::Client);
  RichEdit1->SetPlainText(true);
  RichEdit1->SetText(sj(kEncryptHelp));
  RichEdit2 = Document(*this, "RichEdit2", TabSheet2, false);
  RichEdit2->SetPlainText(true);
  RichEdit2->SetVisible(false);

  // "説明"
  TabSheet3 = Page(*this, "TabSheet3", u8"説明");
  RichEdit5 = Place(Make<forms::RichEdit>("RichEdit5"), TabSheet3);
  RichEdit5->SetAlign(forms::Align::Client);
  RichEdit5->SetReadOnly(true);
  RichEdit5->SetText(sj(kViewerHelp));

  // Shared by the read view and the text pages, as is ColorDialog1. ColorDialog2 serves the window
  // background and the label colour.
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  ColorDialog2 = Make<forms::ColorDialog>("ColorDialog2");
  // The starting folders of the file dialogs are not set here: Timer1Timer fills them on its
  // second tick from talk2e->ProgramFolder.
  OpenDialog1 = Make<forms::OpenDialog>("OpenDialog1");
  OpenDialog2 = Make<forms::OpenDialog>("OpenDialog2");
  SaveDialog1 = Make<forms::SaveDialog>("SaveDialog1");
  Timer1 = Make<forms::Timer>("Timer1");
  // An interval of 0 keeps a timer still. FormCreate starts Timer1 with 1000 and Panel3Resize
  // starts Timer2 with 500, and their handlers set them back to 0.
  Timer1->SetInterval(0);
  Timer2 = Make<forms::Timer>("Timer2");
  Timer2->SetInterval(0);
  Timer3 = Make<forms::Timer>("Timer3");
  Timer3->SetInterval(0);
  PageControl1->SetActivePage(TabSheet5);

  // FormCreate uses Panel3, Image1, Timer1 and two radio buttons, so those must exist before it
  // runs.
  OnCreate = Handler(this, &TFlog_viewer1::FormCreate);
  OnResize = Handler(this, &TFlog_viewer1::FormResize);
  Timer1->OnTimer = Handler(this, &TFlog_viewer1::Timer1Timer);
  Timer2->OnTimer = Handler(this, &TFlog_viewer1::Timer2Timer);
  // Attached only now, so sizing during construction does not reach it. Later it still returns
  // early while Flog_viewer2 is null, because that window is made after this one.
  Panel3->OnResize = Handler(this, &TFlog_viewer1::Panel3Resize);
  // The track bar and the arrows only write a row number into Edit3, and this handler does the
  // drawing. With 20 rows in view, row 30 sets ViewBottomLine to 50, and painting starts again
  // from 50 - 20 = 30.
  Edit3->OnChange = Handler(this, &TFlog_viewer1::Edit3Change);
  TrackBar1->OnChange = Handler(this, &TFlog_viewer1::TrackBar1Change);
  UpDown1->OnClick = Handler(this, &TFlog_viewer1::UpDown1Click);
  Button2->OnClick = Handler(this, &TFlog_viewer1::Button2Click);
  Button3->OnClick = Handler(this, &TFlog_viewer1::Button3Click);
  Button4->OnClick = Handler(this, &TFlog_viewer1::Button4Click);
  // Shares Button4's handler, which sets the font of RichEdit1, RichEdit2 and RichEdit3, so either
  // button changes both pages.
  Button12->OnClick = Handler(this, &TFlog_viewer1::Button4Click);
  Button5->OnClick = Handler(this, &TFlog_viewer1::Button5Click);
  // Shared in the same way, but this handler colours only RichEdit1 and RichEdit3, not the hidden
  // RichEdit2.
  Button14->OnClick = Handler(this, &TFlog_viewer1::Button5Click);
  Button69->OnClick = Handler(this, &TFlog_viewer1::Button69Click);
  Button70->OnClick = Handler(this, &TFlog_viewer1::Button70Click);
  Splitter1->OnMoved = Handler(this, &TFlog_viewer1::Splitter1Moved);
  Splitter2->OnMoved = Handler(this, &TFlog_viewer1::Splitter2Moved);
  // Panel7 keeps its minimum height through its own resize, while Panel1 and Panel2 do so when
  // their splitters move. A height of 0 becomes 3, which leaves a strip in sight.
  Panel7->OnResize = Handler(this, &TFlog_viewer1::Panel7Resize);
  Button1->OnClick = Handler(this, &TFlog_viewer1::Button1Click);
  CheckBox1->OnClick = Handler(this, &TFlog_viewer1::CheckBox1Click);
  Button7->OnClick = Handler(this, &TFlog_viewer1::Button7Click);
  Button8->OnClick = Handler(this, &TFlog_viewer1::Button8Click);
  BindNoteHandlers();
  // Receives the whole form, so it comes after the last control is made.
  FollowWindowColours(*this);
}

// Called once, at the end of the constructor. It uses the note page's pointers without a null
// check, so it must not move above the code that makes them.
void TFlog_viewer1::BindNoteHandlers() {
  OnActivate = Handler(this, &TFlog_viewer1::FormActivate);
  Timer3->OnTimer = Handler(this, &TFlog_viewer1::Timer3Timer);
  RichEdit8->OnKeyDown = Handler(this, &TFlog_viewer1::RichEdit8KeyDown);
  RichEdit8->OnSelectionChange = Handler(this, &TFlog_viewer1::RichEdit8SelectionChange);
  RichEdit8->OnClick = Handler(this, &TFlog_viewer1::RichEdit8Click);
  // Both wheel directions go to one handler, so a change to it affects scrolling up and down
  // alike.
  RichEdit8->OnMouseWheelDown = Handler(this, &TFlog_viewer1::RichEdit8MouseWheel);
  RichEdit8->OnMouseWheelUp = Handler(this, &TFlog_viewer1::RichEdit8MouseWheel);
  RichEdit8->OnMouseMove = Handler(this, &TFlog_viewer1::RichEdit8MouseMove);
  RichEdit8->OnVScroll = Handler(this, &TFlog_viewer1::NoteWindowProc);
  Button15->OnClick = Handler(this, &TFlog_viewer1::Button15Click);
  Button16->OnClick = Handler(this, &TFlog_viewer1::Button16Click);
  Button17->OnClick = Handler(this, &TFlog_viewer1::Button17Click);
  Button18->OnClick = Handler(this, &TFlog_viewer1::Button18Click);
  Button19->OnClick = Handler(this, &TFlog_viewer1::Button19Click);
  // The element type is spelled out because the list mixes radio buttons and check boxes, and a
  // plain braced list of different pointer types does not compile. A new note option must be added
  // here to reach NoteOptionClick.
  for (forms::Control* option : std::initializer_list<forms::Control*>{
           RadioButton4, RadioButton5, RadioButton6, RadioButton9, RadioButton10, RadioButton11, CheckBox4, CheckBox5,
           CheckBox6, CheckBox3, CheckBox7, CheckBox8})
    option->OnClick = Handler(this, &TFlog_viewer1::NoteOptionClick);
}
