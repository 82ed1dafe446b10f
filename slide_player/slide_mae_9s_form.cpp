// Form description of TF_slide_mae_9s: its controls and their design-time properties.
#include "slide_player/slide_mae_9s.h"

#include <vector>

#include "main_window/talk2e.h"
#include "main_window/udp_endpoint.h"
#include "main_window/window_lists.h"
#include "platform/forms/designer.h"

using forms::AlignedPanel;
using forms::Arrows;
using forms::Page;

// Builds the controls tab by tab, then adds further controls and binds the handlers feature by
// feature, and finally connects the form to talk2e and runs FormCreate. The order matters: a
// parent must exist before its children, and a control before the line that binds, groups or
// places it. Handlers are mostly attached well after a control gets its starting values, so those
// values are set without running the form's code.
TF_slide_mae_9s::TF_slide_mae_9s(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"スライド前ロール (Ctrl+s)"));
  SetBounds(Left(), Top(), 640, 460);

  Panel1 = AlignedPanel(*this, "Panel1", this, forms::Align::Top);
  Panel1->SetHeight(128);
  // The preview takes x 4 to 164 and y 4 to 116 of the 128 pixel high panel. PlaceTopPanel starts
  // its first column at x 170, so a wider image would run under the page number and its buttons.
  Image1 = forms::Place(Make<forms::Image>("Image1"), Panel1);
  Image1->SetBounds(4, 4, 160, 112);
  Image1->SetStretch(true);
  Label3 = forms::LabelText(*this, "Label3", Panel1, u8"ページ：");
  Label2 = forms::LabelText(*this, "Label2", Panel1, u8"0000");
  Splitter1 = forms::Place(Make<forms::Splitter>("Splitter1"), this);
  Splitter1->SetAlign(forms::Align::Top);

  // The top panel and its splitter claim their strip first, and this control takes whatever height
  // is left, so dragging the splitter trades preview space against tab space.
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
  // Titles stop at 254 characters in this field. Edit5, the text of a single line, has the same
  // limit, so text that fits one field also fits the other.
  Edit8->SetMaxLength(254);
  PageControl2 = forms::Place(Make<forms::PageControl>("PageControl2"), TabSheet1);
  PageControl2->SetAlign(forms::Align::Client);
  TabSheet3 = Page(*this, "TabSheet3", PageControl2, u8"ページ全体");
  TabSheet8 = Page(*this, "TabSheet8", PageControl2, u8"ページ動画");
  TabSheet4 = Page(*this, "TabSheet4", PageControl2, u8"行指定");
  TabSheet7 = Page(*this, "TabSheet7", PageControl2, u8"規定値");

  // "ページ全体"
  CreatePageFormatControls(*this, TabSheet3);
  // This call has to come before CreatePageTimeButtons near the end, which asks Edit31 for its
  // parent and so needs that field to be in place already.
  CreatePageTimeControls(*this, TabSheet3);
  // "ページ動画"
  CreatePageVideoControls(*this, TabSheet8);

  // "行指定"
  forms::LabelText(*this, "LineNumberLabel", TabSheet4, u8"編集行");
  // The field comes first because the arrows are built around it. The line number starts at 1 and
  // the arrows run from 1 to 100, so line numbers here count from one, not zero.
  Edit1 = forms::Field(*this, "Edit1", TabSheet4, u8"1");
  UpDown1 = Arrows(*this, "UpDown1", Edit1, 1, 100);
  // Attached after the arrows are paired with the field, so nothing done during that pairing can
  // reach Edit1Change. The method is named through the SlideEngine base, and the cast gives
  // Handler an object pointer of the same class.
  Edit1->OnChange = forms::Handler(static_cast<SlideEngine*>(this), &SlideEngine::Edit1Change);
  Edit5 = forms::Field(*this, "Edit5", TabSheet4, u8"");
  Edit5->SetMaxLength(254);
  CreateLinePictureControls(*this, TabSheet4);
  CreateLineFormatControls(*this, TabSheet4);
  // "規定値"
  forms::GroupBox* firstLine = forms::Group(*this, "PageDefaultsGroup", TabSheet7, u8"【個別に指定】　新ページ・１行目");
  forms::LabelText(*this, "PageDefaultLabel", firstLine, u8"ページ規定値");
  // The default fields start empty; firstLine and addedLine are kept as locals because the buttons
  // that store and apply these defaults are put into the same two groups much further down.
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
  // The page mark starts as four hyphens, unlike the default fields above, which start empty. It
  // is an editable field, so code should read the mark from here and not assume the hyphens.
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
  // The caption warns whoever edits the form not to delete this group. Hiding the group also hides
  // Edit7 and RichEdit1 inside it, so neither needs its own visibility setting.
  GroupBox11->SetVisible(false);
  Edit7 = forms::Field(*this, "Edit7", GroupBox11, u8"");
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), GroupBox11);
  RichEdit3 = forms::Place(Make<forms::RichEdit>("RichEdit3"), TabSheet2);
  // The tab is split from the left: a contents list 220 pixels wide, a splitter on the same side
  // that resizes it, and the full roll in the remaining width. A splitter acts on the neighbour at
  // its own side, so its alignment must follow the list's if that is ever moved.
  RichEdit3->SetAlign(forms::Align::Left);
  RichEdit3->SetWidth(220);
  RichEdit3->SetReadOnly(true);
  // Without wrapping, one line of text is one line in the control, so a line number counted in the
  // list stays the same whatever width the splitter gives it.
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
  // Hidden directly, since its parent is a visible tab page and not a hidden group as with
  // RichEdit1.
  Memo1->SetVisible(false);

  // "操作方法"
  RichEdit4 = forms::Place(Make<forms::RichEdit>("RichEdit4"), TabSheet6);
  RichEdit4->SetAlign(forms::Align::Client);

  // The form opens on the display and send tab, with the whole-page formats in front on the
  // editing tab. PageControl1Change is bound further down, so this choice does not run it.
  PageControl1->SetActivePage(TabSheet2);
  PageControl2->SetActivePage(TabSheet3);

  // === Slide mode (slide_mode.cpp) ===
  Timer1 = Make<forms::Timer>("Timer1");
  // The interval starts at zero and the tick handler is attached later, so code that wants ticks
  // has to set a period first.
  Timer1->SetInterval(0);

  // === Page show (slide_show.cpp) ===
  // The cursor is the list's selection, shown while the list is not focused.
  RichEdit3->SetHideSelection(false);
  RichEdit3->SetPlainText(true);
  // Keys arrive here while the list has the focus. The list is read-only, so a key that the
  // handler leaves alone cannot alter the contents text.
  RichEdit3->OnKeyDown = forms::Handler(this, &TF_slide_mae_9s::RichEdit3KeyDown);

  // === Timed play (slide_timed_play.cpp) ===
  GroupBox27 = forms::Group(*this, "GroupBox27", Panel1, u8"自動流し");
  Button32 = forms::PushButton(*this, "Button32", GroupBox27, u8"始/次");
  Button33 = forms::PushButton(*this, "Button33", GroupBox27, u8"停止");
  CreateTimedPlayControls(*this, GroupBox27);
  // Timer2 has no creation line of its own in this constructor, so this binding depends on the
  // CreateTimedPlayControls call just above. Moving it higher would use a pointer that is not set
  // yet.
  Timer2->OnTimer = forms::Handler(this, &TF_slide_mae_9s::Timer2Timer);
  Button32->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button32Click);
  Button33->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button33Click);

  // === Window and page editing (slide_window.cpp) ===
  OnClose = forms::Handler(this, &TF_slide_mae_9s::FormClose);
  // The SetBounds call at the top ran before this binding, so that first size change could not
  // reach FormResize while the controls were still missing.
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
  // On the same side as Panel3, so that dragging it changes the height of the title panel and
  // PageControl2 takes up the difference.
  Splitter3->SetAlign(forms::Align::Top);
  Button8 = forms::PushButton(*this, "Button8", TabSheet4, u8"前に空行挿入");
  Button9 = forms::PushButton(*this, "Button9", TabSheet4, u8"新しい行を最後に追加");
  Button15 = forms::PushButton(*this, "Button15", TabSheet4, u8"この行削除");
  // These three hints are plain text and bind no key. If the keys handled for the line field
  // change, the wording has to be changed by hand.
  forms::LabelText(*this, "PageKeysLabel", TabSheet4, u8"PGup,PGdwnでページ移動");
  forms::LabelText(*this, "LineKeysLabel", TabSheet4, u8"↑↓で行移動");
  forms::LabelText(*this, "EnterKeyLabel", TabSheet4, u8"Enterで次行挿入");
  Button8->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button8Click);
  Button9->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button9Click);
  Button15->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button15Click);
  Edit5->OnKeyDown = forms::Handler(this, &TF_slide_mae_9s::Edit5KeyDown);
  Edit5->OnKeyUp = forms::Handler(this, &TF_slide_mae_9s::Edit5KeyUp);
  // A step of the arrows can involve several handlers: the ones bound here, and Edit1Change once
  // the text of the paired field changes. Check them together before altering how a line is
  // selected, or one step may be handled twice.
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
  // These boxes got their starting states when they were created, far above, so the three click
  // handlers have not yet run for them. Whatever depends on the starting state must read the box
  // itself.
  CheckBox1->OnClick = forms::Handler(this, &TF_slide_mae_9s::CheckBox1Click);
  CheckBox3->OnClick = forms::Handler(this, &TF_slide_mae_9s::CheckBox3Click);
  CheckBox5->OnClick = forms::Handler(this, &TF_slide_mae_9s::CheckBox5Click);
  Button20 = forms::PushButton(*this, "Button20", GroupBox5, u8"消去");
  Button20->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button20Click);

  // === Format panel events (slide_format_panel.cpp) ===
  forms::LabelText(*this, "PageNoteLabel1", TabSheet3, u8"「消さない」・「前と同じ」などを指定した時は、");
  forms::LabelText(*this, "PageNoteLabel2", TabSheet3, u8"「前ページ」で一度前に戻ってから");
  forms::LabelText(*this, "PageNoteLabel3", TabSheet3, u8"「次ページ」して効果を確認してください。");
  forms::LabelText(*this, "VideoNoteLabel1", TabSheet8,
                   u8"動画は、ページに１つしか指定できません。停止しなければ、次のページを表示しても再生は継続します。");
  forms::LabelText(*this, "VideoNoteLabel2", TabSheet8, u8"←位置など指定は、「動画操作」で");
  forms::LabelText(*this, "VideoNoteLabel3", TabSheet8, u8"「再生」を指定したページのみ可");
  forms::LabelText(*this, "VideoNoteLabel4", TabSheet8, u8"←幅＆高さ＝０で原画の大きさ");
  forms::LabelText(*this, "VideoNoteLabel5", TabSheet8, u8"●動画を表示する時は、下のボタンで再生");
  // Runs after the page, video and line format controls have been created, because events can be
  // bound only to controls that exist. Format controls added later than this call would be left
  // out.
  BindFormatEvents();
  Button19->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button19Click);
  Button22->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button22Click);
  Button28->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button28Click);
  // Mouse-up is used and not a change of state, so a choice that code sets while showing a line
  // does not count as an edit by the user. A choice made from the keyboard does not arrive through
  // this handler either.
  for (forms::RadioButton* choice : LineChoices())
    choice->OnMouseUp = forms::Handler(this, &TF_slide_mae_9s::LineChoiceMouseUp);
  std::vector<forms::RadioButton*> toNextPage = PageChoices();
  // Kept in a named vector because begin and end must belong to the same container; two separate
  // calls could give iterators from two different results.
  const std::vector<forms::RadioButton*> videoChoices = VideoChoices();
  toNextPage.insert(toNextPage.end(), videoChoices.begin(), videoChoices.end());
  // The pointers are copied into the list at this moment, so both buttons must already exist. With
  // 3 page choices and 2 video choices, for instance, the list would hold 3 + 2 + 2 = 7 buttons,
  // all sharing PageChoiceMouseUp.
  toNextPage.insert(toNextPage.end(), {RadioButton60, RadioButton62});
  for (forms::RadioButton* choice : toNextPage)
    choice->OnMouseUp = forms::Handler(this, &TF_slide_mae_9s::PageChoiceMouseUp);

  // === Presets and window options (slide_presets.cpp) ===
  CheckBox8 = forms::Box(*this, "CheckBox8", Panel1, u8"数字を青にする");
  // Called by hand once, with the box as sender, so that the starting state takes effect without a
  // click. The binding follows afterwards, and later clicks go through the same method.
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
  // The same command is offered on two tabs, so both buttons share Button53Click. Only the sender
  // tells them apart, and a change to that method affects both places.
  Button54->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button53Click);
  forms::GroupBox* rubyLine = forms::Group(*this, "RubyLineDefaultsGroup", TabSheet7, u8"【個別に指定】　ルビ行（オフセット行）");
  Button12 = forms::PushButton(*this, "Button12", rubyLine, u8"規定値にする");
  Button29 = forms::PushButton(*this, "Button29", rubyLine, u8"今の行に適用");
  Button37 = forms::PushButton(*this, "Button37", TabSheet4, u8"ルビ規定値適用");
  Button12->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button12Click);
  Button29->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button29Click);
  // Shares Button29Click with the button in the ruby group, so the ruby defaults can be applied
  // from the line tab without changing tabs.
  Button37->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button29Click);
  forms::Panel* helpButtons = AlignedPanel(*this, "HelpButtonPanel", TabSheet6, forms::Align::Top);
  Button52 = forms::PushButton(*this, "Button52", helpButtons, u8"保存");
  Button52->OnClick = forms::Handler(this, &TF_slide_mae_9s::Button52Click);
  // The limit and plain-text mode are set while the control is still empty, so the help text is
  // loaded with both in force. Assign replaces the whole content.
  RichEdit4->SetMaxLength(65536);
  RichEdit4->SetPlainText(true);
  RichEdit4->Lines().Assign(SlideHelpText());

  // === Page times (slide_page_times.cpp) ===
  CreatePageTimeButtons(*this, Edit31->Parent());
  // Button39 is made by one of the helper calls, not by a line here, so the binding has to stay
  // below them. PlaceTopPanel also expects the button by name.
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
  // The hidden copy buffer gets the capacity of a whole roll, not of a single page. The setter
  // takes an int, so the constant must stay within the range of int or the cast would change its
  // value.
  RichEdit5->SetMaxLength(static_cast<int>(kRollCapacityChars));

  // Controls are found by name there, so the call waits until the last of them, including the
  // timed-play fields and CheckBox8, has been created.
  PlaceTopPanel();

  // === Slide page datagrams (slide_datagrams.cpp) ===
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &SlidePort);
  CreateSlideDatagramRoute();
  // Every return to the framed screen gives back what slides took from it.
  talk2e->OnFramedScreenBack = [this] { GiveBackInputLayout(); };
  // Both callbacks hold a bare pointer to this form, so they may run only while it exists. talk2e
  // must have been created before this form, and each assignment replaces a callback set earlier.
  talk2e->OnLiveCaptionsBack = [this] { LiveCaptionsBack(); };
  // Called directly as the last large step, when controls, handlers and the datagram route are in
  // place. Anything FormCreate relies on has to be set up above this line.
  FormCreate(this);
  KeepKeyboardIn(*this, {RichEdit3});
  // Labels are listed by name, which the compiler does not check. Renaming a label means changing
  // its string here as well.
  FollowWindowColours(*this, {"Label2", "Label3", "Label21", "Label15", "Label53", "Label54", "Label91"},
                      {"Label1", "Label19", "Label44", "Label70"});
}

// The top panel is dense: the preview, the page number with its buttons, and
// the timed-play group in four rows beside them.
void TF_slide_mae_9s::PlaceTopPanel() {
  // Each entry is a name, left, top, width and height, counted from the control's own parent.
  // GroupBox27 spans x 312 to 634 and y 0 to 126, which just fits the 640 by 128 panel; its lowest
  // row ends at 102 + 20 = 122. Neighbours are fitted by sums: Edit42 ends at 126 + 50 = 176,
  // where UpDown18 begins, and the middle mark under TrackBar1 is centred at 245 against the bar's
  // 200 + 44 = 244. Moving one entry therefore means moving those beside it.
  forms::PlaceNamed(*this, {
      {"Label3", 170, 6, 40, 16},
      {"Label2", 210, 6, 60, 16},
      {"Button1", 170, 28, 44, 24},
      {"Button2", 216, 28, 44, 24},
      {"Button17", 262, 28, 44, 24},
      {"CheckBox8", 170, 58, 136, 20},
      {"GroupBox27", 312, 0, 322, 126},
      {"Button32", 4, 22, 44, 22},
      {"Button33", 50, 22, 40, 22},
      {"Button39", 92, 22, 60, 22},
      {"CheckBox7", 156, 24, 80, 18},
      {"NowTimeLabel", 4, 49, 14, 16},
      {"Edit39", 20, 46, 84, 20},
      {"NextTimeLabel", 108, 49, 14, 16},
      {"Edit40", 124, 46, 84, 20},
      {"TimeLeftLabel", 212, 49, 52, 16},
      {"Edit38", 266, 46, 48, 20},
      {"DelayLabel", 4, 73, 120, 16},
      {"Edit41", 126, 70, 36, 20},
      {"DelayUnitLabel", 164, 73, 14, 16},
      {"DelayEarliestLabel", 180, 73, 20, 16},
      {"TrackBar1", 200, 68, 88, 22},
      {"DelayLatestLabel", 290, 73, 24, 16},
      {"DelayNoneLabel", 240, 90, 10, 12},
      {"StretchLabel", 4, 105, 120, 16},
      {"Edit42", 126, 102, 50, 20},
      {"UpDown18", 176, 102, 16, 20},
      {"StretchUnitLabel", 194, 105, 110, 16},
  });
}
