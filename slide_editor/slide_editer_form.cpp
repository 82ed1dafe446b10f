// Form description of TF_slide_editer: its controls and their design-time properties.
#include "slide_editor/slide_editer.h"

#include "main_window/talk2e.h"
#include "main_window/window_lists.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

using forms::AlignedPanel;
using forms::Page;

namespace {

// A reference to the system's window text colour rather than a fixed RGB value.
// CreateAppearanceControls pairs it with gfx::kWindowColour when it gives the shared text frames
// their starting colours.
constexpr gfx::Color kWindowTextColour = static_cast<gfx::Color>(0x80000008);

}  // namespace

// Builds the whole window by running the Create steps in a fixed order. Later steps use pages,
// groups and controls that earlier ones stored in members or registered under a name, so a step
// can only move after everything it touches has been made. Bounds set early may be provisional,
// because several later steps reparent or resize what came before.
TF_slide_editer::TF_slide_editer(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption("Hanaso_Slide_Editor16(Ctrl+e)");
  // Keeps the position the form already has and fixes only the size, 900 by 700. The widths used
  // further down, such as 825 for the left column of the edit page, are chosen against this size.
  SetBounds(Left(), Top(), 900, 700);
  // Agrees with the 14 fields of a default in slide_defaults::Fields and with the 13 commas per
  // slide line that the size limit in CaretToSlide counts on. These numbers have to change
  // together.
  LineFieldsWritten = 14;
  CreateTabs();
  CreateEditPageFrame();
  CreateBaseTextPage();
  // Has to run before CreateCaretTextState and CreateEngineControls: it makes PageControl2 with
  // TabSheet6, on which both of them place controls, and Memo3, which CreateFormatSampleControls
  // fills.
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
  // Only positions and binds, so it comes after the steps that made the defaults group, the
  // symbols, the sample choices, the format file group, the easy settings and the engine's format
  // groups.
  CreateFormatTabControls();
  CreateWindowControls();
  CreateFormatFileControls();
  CreateConversionControls();
  CreatePositionPresets();
  // Follows CreateWindowControls, whose "FinishedRollGroup" it looks up, and CreateBaseTextPage,
  // whose Button88 and Button37 it binds.
  CreateAppearanceControls();
  CreateEditPageControls();
  CreateTimingControls();
  // Follows CreateWindowControls because it takes Label1 from there to the steps group, and
  // CreateHiddenState because it gives GroupBox41 a new caption and bounds.
  CreateFileControls();
  OnCreate = forms::Handler(this, &TF_slide_editer::FormCreate);
  // Stays last, when the controls of all the steps above exist. A control added after this call
  // would not be there for it.
  FollowWindowColours(*this);
}

// Makes the five main pages and, inside "表示書式指定", a second page control with four sub-tabs. The
// numbers 2 to 4 in the sub-tab captions continue the order of work that PlaceFormatSteps lists
// beside them, so the two texts have to be kept in step. The hidden pages TabSheet6 and TabSheet8
// are made elsewhere, under PageControl2.
void TF_slide_editer::CreateTabs() {
  // The name given to each control is more than a label: PlaceNamed and FindComponent look
  // controls up by it later. Renaming a control therefore means changing its entry in the
  // placement tables as well.
  PageControl1 = forms::Place(Make<forms::PageControl>("PageControl1"), this);
  PageControl1->SetAlign(forms::Align::Client);
  TabSheet1 = Page(*this, "TabSheet1", PageControl1, u8"操作の流れ");
  TabSheet2 = Page(*this, "TabSheet2", PageControl1, u8"表示書式指定");
  TabSheet3 = Page(*this, "TabSheet3", PageControl1, u8"編集");
  TabSheet4 = Page(*this, "TabSheet4", PageControl1, u8"その他");
  TabSheet7 = Page(*this, "TabSheet7", PageControl1, u8"説明");
  PageControl3 = forms::Place(Make<forms::PageControl>("PageControl3"), TabSheet2);
  // Client alignment gives the sub-tabs what the neighbours on TabSheet2 leave free: GroupBox50 at
  // the top, GroupBox13 at the bottom and the steps panel at the left, all of which later steps
  // dock there.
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
  // Room for the two rows of file buttons that CreateFileControls adds: the second row starts at
  // 50 and is 26 high, so it ends at 76.
  GroupBox63->SetHeight(90);
  FrameLayoutGroup = forms::Group(*this, "FrameLayoutGroup", GroupBox63, u8"枠の大きさ・配置");
  FrameLayoutGroup->SetAlign(forms::Align::Right);
  // Holds five buttons from two different steps: Button9 and Button10 fill 6 to 152, and Button13
  // to Button15 fill 152 to 294.
  FrameLayoutGroup->SetWidth(300);
  // Each splitter in this method is made after the panel or group it resizes and takes the same
  // alignment, so that it lies along that neighbour's free edge. Inserting another control of the
  // same alignment between such a pair would separate them.
  Splitter1 = forms::Place(Make<forms::Splitter>("Splitter1"), TabSheet3);
  Splitter1->SetAlign(forms::Align::Top);

  Panel6 = AlignedPanel(*this, "Panel6", TabSheet3, forms::Align::Left);
  // At this width the lower row holds the contents list (224) and the edit frame (376), and what
  // is left of 825 - 600 = 225 beside the splitter goes to the help panel. The timing panel gets
  // the remainder of the window, under 75 of 900, although the timing group is 352 wide; it needs
  // a narrower left column to be seen whole.
  Panel6->SetWidth(825);
  FlowTimingPanel = AlignedPanel(*this, "FlowTimingPanel", TabSheet3, forms::Align::Client);

  Panel7 = AlignedPanel(*this, "Panel7", Panel6, forms::Align::Top);
  Panel7->SetHeight(296);
  GroupBox46 = forms::Group(*this, "GroupBox46", Panel7, u8"表示モニター");
  GroupBox46->SetAlign(forms::Align::Left);
  GroupBox46->SetWidth(337);
  Splitter3 = forms::Place(Make<forms::Splitter>("Splitter3"), Panel7);
  Splitter3->SetAlign(forms::Align::Left);
  // Takes what the preview group and Splitter3 leave of the row, so dragging that splitter trades
  // preview size against the room for the page operations.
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
  // The loading notice starts hidden and has fixed bounds instead of an alignment, so it takes no
  // room from the docked panels when it appears over them.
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
  // TabSheet6 belongs to the invisible PageControl2, so this text and Edit52 serve as storage and
  // are not seen by the user.
  RichEdit7 = forms::Place(Make<forms::RichEdit>("RichEdit7"), TabSheet6);
  RichEdit7->SetPlainText(true);
  // Without wrapping, a displayed row is exactly one line of the text. The same setting on the
  // contents list, the edit frame and the rolls keeps row positions and text lines in agreement.
  RichEdit7->SetWordWrap(false);
  Edit52 = forms::Field(*this, "Edit52", TabSheet6, u8"/");

  RichEdit8 = forms::Place(Make<forms::RichEdit>("RichEdit8"), GroupBox53);
  RichEdit8->SetAlign(forms::Align::Client);
  RichEdit8->SetPlainText(true);
  RichEdit8->SetWordWrap(false);
  RichEdit8->SetReadOnly(true);
  // The contents list and the edit frame pass the focus back and forth. Keeping the selection
  // visible leaves the current line marked while the user types in the other frame.
  RichEdit8->SetHideSelection(false);
  // Instructions for the time before any contents have been built. They are ordinary lines of the
  // control, not contents entries.
  for (const char8_t* line : {u8"★編集する行を指定します。", u8"", u8"Ｆ１キーを押すと、次の行を表示します。",
                              u8"↑キー、↓キーで上下に動きます。", u8"マウスで行をクリックしても可。"})
    RichEdit8->Lines().Add(sj(line));

  RichEdit4 = forms::Place(Make<forms::RichEdit>("RichEdit4"), GroupBox56);
  RichEdit4->SetAlign(forms::Align::Client);
  RichEdit4->SetPlainText(true);
  RichEdit4->SetWordWrap(false);
  // Adding these instructions changes the control's text. RichEdit4Change is bound only later, in
  // BindEditPageControls, so filling the frame here does not reach it as if the user had edited a
  // page.
  for (const char8_t* line : {u8"★★前ロールをここで編集します。", u8"",
                              u8"「前ロール・初期化」のボタンを押して、最初から入力することもできます。",
                              u8"ページを追加する時は、「次にページ挿入」ボタンを押すか、",
                              u8"最後の行に「/」を入れてページを分割してください。", u8"",
                              u8"目次のタイトルは、1行目の文です。",
                              u8"1行目を変更した時、タイトルが更新されるのは、行数を変更した場合と",
                              u8"もう一度、キャレット前ロールを読み込んだ時です。"})
    RichEdit4->Lines().Add(sj(line));

  // The box and Label13 form one sentence split over two controls, so their captions have to be
  // read and changed together. A click on the box gives the focus back to the contents list, which
  // CreateTimingControls binds.
  CheckBox13 = forms::Box(*this, "CheckBox13", EditHelpPanel, u8"^[ ]ルビ指定を");
  forms::LabelText(*this, "Label13", EditHelpPanel, u8"除いて目次にする。");

  forms::GroupBox* separator = forms::Group(*this, "SeparatorGroup", TabSheet12, u8"ページの区切り");
  RadioButton65 = forms::Choice(*this, "RadioButton65", separator, u8"「／」（半角スラッシュ）");
  RadioButton66 = forms::Choice(*this, "RadioButton66", separator, u8"空行（ｎｕｌｌ）");
  // The starting choice matches the "/" that Edit52 starts with, which is also the mark
  // CaretToSlide tests for at a page line.
  RadioButton65->SetChecked(true);
}

// "操作の流れ": the steps of the page above; the base text frame with its
// tool groups at its right, room left below them for the group "表示", and
// the help on writing the base text under that.
void TF_slide_editer::CreateBaseTextPage() {
  // Docked to the top with a fixed height for its three lines; the base text group then fills the
  // rest of the page.
  Memo2 = forms::Place(Make<forms::Memo>("Memo2"), TabSheet1);
  Memo2->SetAlign(forms::Align::Top);
  Memo2->SetHeight(56);
  Memo2->SetReadOnly(true);
  Memo2->Lines().Assign({
      sj(u8"このページでは、スライドの元になるテキスト文を作ります。"),
      sj(u8"（１）下の枠にテキスト文を入力するか、「保存・読込」の「読込」ボタンで読み込み、「保存」します。"),
      sj(u8"（２）「編集」ページの「（１）ｷｬﾚｯﾄ形式・読込」ボタンで、保存したテキスト文を読み込みます。"),
  });
  forms::GroupBox* base = forms::Group(*this, "BaseTextGroup", TabSheet1, u8"（１）　元になるテキスト文を作る。");
  base->SetAlign(forms::Align::Client);
  forms::Panel* tools = AlignedPanel(*this, "BaseTextToolPanel", base, forms::Align::Right);
  tools->SetWidth(236);
  forms::Panel* groups = AlignedPanel(*this, "BaseTextGroupPanel", tools, forms::Align::Top);
  // The four tool groups fit this height: each starts 4 below the previous one, at 0 + 80 + 4 =
  // 84, 84 + 52 + 4 = 140 and 140 + 76 + 4 = 220, and the last ends at 272. Another row in any of
  // them means moving the groups below it and raising this value, which takes room from the help
  // text underneath.
  groups->SetHeight(276);
  RichEdit9 = forms::Place(Make<forms::RichEdit>("RichEdit9"), base);
  RichEdit9->SetAlign(forms::Align::Client);
  RichEdit9->SetPlainText(true);
  RichEdit9->SetWordWrap(false);

  // The groups and buttons are made without bounds here and get them all from the one table below.
  // A control added here without a row there keeps whatever bounds it was created with.
  forms::GroupBox* find = forms::Group(*this, "BaseTextFindGroup", groups, u8"検索・置換・ジャンプ");
  Button57 = forms::PushButton(*this, "Button57", find, u8"検索");
  Button61 = forms::PushButton(*this, "Button61", find, u8"置換");
  Edit48 = forms::Field(*this, "Edit48", find, u8"1");
  forms::LabelText(*this, "JumpLineLabel", find, u8"行へ");
  Button89 = forms::PushButton(*this, "Button89", find, u8"ｼﾞｬﾝﾌﾟ");
  forms::GroupBox* numbers = forms::Group(*this, "BaseTextNumberGroup", groups, u8"行番号追加･削除");
  Button97 = forms::PushButton(*this, "Button97", numbers, u8"追加");
  Button104 = forms::PushButton(*this, "Button104", numbers, u8"削除");
  CheckBox15 = forms::Box(*this, "CheckBox15", numbers, u8"ｴﾗｰ文追加");
  forms::GroupBox* file = forms::Group(*this, "BaseTextFileGroup", groups, u8"保存・読込");
  Button65 = forms::PushButton(*this, "Button65", file, u8"読込");
  CheckBox1 = forms::Box(*this, "CheckBox1", file, u8"追加");
  Button67 = forms::PushButton(*this, "Button67", file, u8"保存");
  Button103 = forms::PushButton(*this, "Button103", file, u8"消去");
  Label104 = forms::LabelText(*this, "Label104", file, u8"読み込みなし");
  forms::GroupBox* look = forms::Group(*this, "BaseTextLookGroup", groups, u8"表示");
  // This button and Button37 are missing from the click table of this method because
  // CreateAppearanceControls binds them, together with the same kind of buttons of the edit page.
  Button88 = forms::PushButton(*this, "Button88", look, u8"フォント");
  Button37 = forms::PushButton(*this, "Button37", look, u8"背景色");
  // Bounds are left, top, width and height within the control's own parent. That is why Button57,
  // Button97, Button65 and Button88 can all stand at 6, 20: each is the first button of a
  // different group.
  forms::PlaceNamed(*this, {
      {"BaseTextFindGroup", 4, 0, 228, 80},   {"Button57", 6, 20, 56, 26},  {"Button61", 66, 20, 56, 26},
      {"Edit48", 6, 50, 56, 22},              {"JumpLineLabel", 66, 53, 32, 16}, {"Button89", 102, 48, 64, 26},
      {"BaseTextNumberGroup", 4, 84, 228, 52}, {"Button97", 6, 20, 56, 26}, {"Button104", 66, 20, 56, 26},
      {"CheckBox15", 128, 23, 96, 20},        {"BaseTextFileGroup", 4, 140, 228, 76}, {"Button65", 6, 20, 56, 26},
      {"CheckBox1", 66, 23, 52, 20},          {"Button67", 120, 20, 52, 26}, {"Button103", 174, 20, 50, 26},
      {"Label104", 8, 52, 214, 16},           {"BaseTextLookGroup", 4, 220, 228, 52}, {"Button88", 6, 20, 72, 26},
      {"Button37", 82, 20, 72, 26},
  });
  Memo4 = forms::Place(Make<forms::Memo>("Memo4"), tools);
  Memo4->SetAlign(forms::Align::Client);
  Memo4->SetReadOnly(true);
  Memo4->Lines().Assign({
      sj(u8"＜テキスト文の書き方＞"),
      sj(u8"・半角の「/」だけの行で、ページを区切ります。"),
      sj(u8"・ルビは「^今日[きょう]」のように書きます。"),
      sj(u8"・「追加」にチェックを入れて読み込むと、今の文の後ろに追加します。"),
      sj(u8"・行番号を付けた文は、「削除」ボタンで行番号を消してから保存してください。"),
  });

  RichEdit13 = forms::Place(Make<forms::RichEdit>("RichEdit13"), tools);
  RichEdit13->SetPlainText(true);
  // Hidden and without an alignment, so it takes no space from the tool groups and the help text
  // that share its panel.
  RichEdit13->SetVisible(false);
  FindDialog1 = Make<forms::FindDialog>("FindDialog1");
  // Both dialogs start with a downward, case-sensitive search, so finding and replacing begin from
  // the same rules.
  FindDialog1->Options = forms::frDown | forms::frMatchCase;
  ReplaceDialog1 = Make<forms::ReplaceDialog>("ReplaceDialog1");
  ReplaceDialog1->Options = forms::frDown | forms::frMatchCase;

  // Pairs each button with its handler so that a single loop binds them. The table takes only
  // forms::Button, so the check box and the dialogs are bound separately after it.
  const struct {
    forms::Button* Button;
    void (TF_slide_editer::*Click)(forms::Component*);
  } buttons[] = {
      {Button57, &TF_slide_editer::Button57Click}, {Button61, &TF_slide_editer::Button61Click},
      {Button89, &TF_slide_editer::Button89Click}, {Button97, &TF_slide_editer::Button97Click},
      {Button104, &TF_slide_editer::Button104Click}, {Button65, &TF_slide_editer::Button65Click},
      {Button67, &TF_slide_editer::Button67Click}, {Button103, &TF_slide_editer::Button103Click},
  };
  for (const auto& button : buttons) button.Button->OnClick = forms::Handler(this, button.Click);
  CheckBox15->OnClick = forms::Handler(this, &TF_slide_editer::CheckBox15Click);
  FindDialog1->OnFind = forms::Handler(this, &TF_slide_editer::FindDialog1Find);
  // The replace dialog uses the same find handler as the find dialog, so a change to
  // FindDialog1Find affects searching from both. Only the replacing itself has a handler of its
  // own.
  ReplaceDialog1->OnFind = forms::Handler(this, &TF_slide_editer::FindDialog1Find);
  ReplaceDialog1->OnReplace = forms::Handler(this, &TF_slide_editer::ReplaceDialog1Replace);
}

// The working roll and every other state the editor keeps in controls that
// the user never sees.
void TF_slide_editer::CreateHiddenState() {
  GroupBox41 = forms::Group(*this, "GroupBox41", TabSheet3, u8"スライド前ロール");
  // Hiding the group hides the three rolls and Edit7 inside it, whatever their own visibility.
  // CreateFileControls later reuses the same group as a busy panel, so the rolls have to remain
  // its children and the group must not be removed as unused.
  GroupBox41->SetVisible(false);
  Edit7 = forms::Field(*this, "Edit7", GroupBox41, u8"");
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), GroupBox41);
  RichEdit1->SetPlainText(true);
  // This is the working roll. ImportInputRecord writes its result here, and ImportTextRoll empties
  // it only after refreshing the formats, because that refresh can still store the edited page
  // into it.
  RichEdit2 = forms::Place(Make<forms::RichEdit>("RichEdit2"), GroupBox41);
  RichEdit2->SetPlainText(true);
  RichEdit2->SetWordWrap(false);
  // The same capacity limits CaretToSlide: with at least 15 characters per slide line, a text that
  // needs more than kRollCapacityChars / 15 lines is refused before it is written.
  RichEdit2->SetMaxLength(static_cast<int>(kRollCapacityChars));
  // The conversion input: CaretToSlide reads the caret lines from here, puts the converted lines
  // back in the same control for TextToSlide, and empties it at the end. Nothing in it outlasts a
  // conversion.
  RichEdit3 = forms::Place(Make<forms::RichEdit>("RichEdit3"), GroupBox41);
  RichEdit3->SetPlainText(true);
  RichEdit3->SetWordWrap(false);
  RichEdit3->SetHideSelection(false);

  // Invisible holder on the format tab for the sample source in Memo3, the page number in Edit1
  // and Edit5. The program reads and writes these controls as variables.
  Panel4 = forms::Place(Make<forms::Panel>("Panel4"), TabSheet2);
  Panel4->SetVisible(false);
  Memo3 = forms::Place(Make<forms::Memo>("Memo3"), Panel4);
  Edit1 = forms::Field(*this, "Edit1", Panel4, u8"1");
  UpDown1 = forms::Arrows(*this, "UpDown1", Edit1, 1, 100);
  // The cast selects the engine part of this object, so that the pointer and the member function
  // belong to the same class. The handler is bound after the field has its starting "1" and its
  // arrows, so setting them up does not count as a page change.
  Edit1->OnChange = forms::Handler(static_cast<SlideEngine*>(this), &SlideEngine::Edit1Change);
  Edit5 = forms::Field(*this, "Edit5", Panel4, u8"");

  PageControl2 = forms::Place(Make<forms::PageControl>("PageControl2"), TabSheet4);
  // Everything placed on this page control stays out of sight, including TabSheet6 and the video
  // page TabSheet8. A control made there can still be shown by giving it another parent, as
  // CreateTimingControls does with the page time group.
  PageControl2->SetVisible(false);
  TabSheet6 = Page(*this, "TabSheet6", PageControl2, u8"設定");
  Edit8 = forms::Field(*this, "Edit8", TabSheet6, u8"");
  RichEdit5 = forms::Place(Make<forms::RichEdit>("RichEdit5"), TabSheet6);
  RichEdit5->SetPlainText(true);
  RichEdit5->SetMaxLength(static_cast<int>(kRollCapacityChars));
  // Its background colour is the stored value, not its text: CreateWindowControls hands this
  // control to the engine as EraseColourKeeper. It starts white, the same colour as the built-in
  // page default.
  RichEdit6 = forms::Place(Make<forms::RichEdit>("RichEdit6"), TabSheet6);
  RichEdit6->SetColor(gfx::kWhite);
  Label152 = forms::LabelText(*this, "Label152", TabSheet6, u8"");
  // Receives the setting lines that ImportTextRoll separates from the slide lines of a text file.
  Memo1 = forms::Place(Make<forms::Memo>("Memo1"), TabSheet6);
  Memo5 = forms::Place(Make<forms::Memo>("Memo5"), TabSheet6);
  Label195 = forms::LabelText(*this, "Label195", TabSheet6, u8"");
  CheckBox3 = forms::Box(*this, "CheckBox3", TabSheet6, u8"読込み時、目次に「ページ全体」指定も表示");
  CheckBox5 = forms::Box(*this, "CheckBox5", TabSheet6, u8"連動スクロール", true);
  // PlayDrawsVideoFrame reads this box, so its state alone decides whether the play instruction
  // draws the video's frame in the editor.
  CheckBox6 = forms::Box(*this, "CheckBox6", TabSheet6, u8"動画の再生指示の時、枠のみ表示");
  CheckBox11 = forms::Box(*this, "CheckBox11", TabSheet6, u8"自分に表示する", true);
  // One dialog serves both Button34Click and Button36Click, so whatever the file question leaves
  // in it is carried from one import to the other. Both handlers copy the chosen name into their
  // callback, since the file is read after the click has returned.
  OpenDialog1 = Make<forms::OpenDialog>("OpenDialog1");
  SaveDialog1 = Make<forms::SaveDialog>("SaveDialog1");
}

// The engine's page and line format controls on the format tab; its video
// and picture controls, the page time and the line picture among the hidden state.
void TF_slide_editer::CreateEngineControls() {
  // These calls make the engine's controls on the pages given to them, using names the engine
  // chose, such as "EraseGroup" and "LineXGroup". The Place methods of the format tab later move
  // the groups by those names, so they cannot run before this.
  CreatePageFormatControls(*this, TabSheet5);
  CreateLineFormatControls(*this, TabSheet10);
  forms::TabSheet* video = Page(*this, "TabSheet8", PageControl2, u8"ページ動画");
  CreatePageVideoControls(*this, video);
  // Videos play on the main window, not in the editor's preview. The global pointer is read at
  // this moment, so the main window has to exist before the editor is constructed.
  MediaPlayer1->SetDisplay(talk2e);
  CreatePageTimeControls(*this, TabSheet6);
  CreateLinePictureControls(*this, TabSheet6);
  BindFormatEvents();

  forms::Panel* number = AlignedPanel(*this, "PageNumberPanel", GroupBox46, forms::Align::Top);
  // Leaves room for one line of 16 at top 2, where CreateWindowControls puts the two page number
  // labels.
  number->SetHeight(20);
  Label3 = forms::LabelText(*this, "Label3", number, u8"ページ：");
  Label2 = forms::LabelText(*this, "Label2", number, u8"0");
  Image1 = forms::Place(Make<forms::Image>("Image1"), GroupBox46);
  Image1->SetAlign(forms::Align::Client);
  // The picture is scaled to the frame, so the preview shows the whole page at any size the
  // splitters give it.
  Image1->SetStretch(true);
}

// Makes the four boxes that hold the current defaults: Edit23 for the first line, Edit25 for added
// lines, Edit43 for ruby lines and Edit22 for the page. They are the state itself, not a display
// of it: the easy settings read a box, change single fields and write the joined 14 fields back.
// They start empty here and are filled by WriteBuiltInDefaults.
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

// Makes the eight format symbols, each with a number, a colour sample, a size and a button to pick
// the colour. The number is what the user writes after the comma at the end of a line, so the
// order of the table gives the symbols their meaning.
void TF_slide_editer::CreateFormatSymbols() {
  forms::GroupBox* symbols = forms::Group(*this, "GroupBox40", TabSheet11, u8"１行ごとに書式を指定");
  // The first three members are references to the form's own pointers. The loop can therefore
  // store the new controls in the form through a const table, and the pointers are not read before
  // they have been set.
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
    // Gives "SymbolLabel1" to "SymbolLabel8"; PlaceFormatSymbols builds the same names again from
    // its own index.
    forms::Label* mark = Make<forms::Label>("SymbolLabel" + n);
    forms::Place(mark, symbols);
    mark->SetCaption(n);
    symbol.Colour = forms::Place(Make<forms::Label>(symbol.ColourName), symbols);
    // The label shows the symbol's colour as its background, which a transparent label would not
    // paint.
    symbol.Colour->SetTransparent(false);
    symbol.Size = forms::Field(*this, symbol.SizeName, symbols, u8"36");
    // The arrows are named after their field, for example "UpDownEdit50". PlaceFormatSymbols
    // derives the same name from the field's Name(), so both places have to build it in the same
    // way.
    forms::Arrows(*this, ("UpDown" + std::string(symbol.SizeName)).c_str(), symbol.Size, 1, 999);
    symbol.Pick = forms::PushButton(*this, symbol.PickName, symbols, u8"色");
  }
}

// Gives the controls of the eight symbols as a table by value, with symbol 1 at index 0. The rows
// must stay in the order used by CreateFormatSymbols, because PlaceFormatSymbols matches them to
// the number labels by index. The pointers are usable only once that method has run. ApplyTextSize
// goes through the same table to set every size at once.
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

// Options on the hidden settings page that the conversions read as stored flags. CheckBox9 makes
// ImportTextRoll apply the formats that came with the text, and CheckBox14 makes CaretToSlide take
// the ruby marks out of page titles, so their starting states are the working behaviour until some
// code changes them.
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

// Makes the choice of the line kind whose format is being edited. The three buttons share a group
// so that one excludes the others, and their handlers are bound later, in CreateFormatTabControls.
void TF_slide_editer::CreateFormatSampleControls() {
  forms::GroupBox* which = forms::Group(*this, "GroupBox42", TabSheet10, u8"（Ａ）まず、どの行の書式を指定するか選びます。");
  RadioButton61 = forms::Choice(*this, "RadioButton61", which, u8"先頭行");
  RadioButton67 = forms::Choice(*this, "RadioButton67", which, u8"ルビ行");
  RadioButton63 = forms::Choice(*this, "RadioButton63", which, u8"追加行");
  // Memo3 comes from CreateHiddenState, so the sample text can only be put in after that step.
  Memo3->Lines().Assign(FormatSampleSource());
}

// Makes the empty preview group at the top of the format tab and the group for saving and loading
// formats. CreateWindowControls fills the preview group with buttons and raises its height to 60,
// so 50 is not the final value.
void TF_slide_editer::CreateFormatFileGroup() {
  GroupBox50 = forms::Group(*this, "GroupBox50", TabSheet2, u8"表示確認ウィンド");
  GroupBox50->SetAlign(forms::Align::Top);
  GroupBox50->SetHeight(50);
  // The group is not kept in a member. PlaceFormatSteps finds it by this name and moves it from
  // the tab to the steps panel.
  forms::GroupBox* file = forms::Group(*this, "GroupBox44", TabSheet2, u8"書式の保存と読み込み");
  Button30 = forms::PushButton(*this, "Button30", file, u8"１）★読込");
  Button31 = forms::PushButton(*this, "Button31", file, u8"５）保存");
  Label44 = forms::LabelText(*this, "Label44", file, u8"読み込みなし");
}

void TF_slide_editer::CreateFormatFileControls() {
  Button30->OnClick = forms::Handler(this, &TF_slide_editer::Button30Click);
  Button31->OnClick = forms::Handler(this, &TF_slide_editer::Button31Click);
}

// Makes the preset buttons of the easy settings. What each does is decided by the tables in the
// easy settings code, where a row is found by its button: RadioButton85, for example, belongs to
// the row with 1280 and 1024. Captions and rows must therefore agree. The numbers do not follow
// the order on screen, as RadioButton86 stands before RadioButton85 and RadioButton78 is the
// largest text size.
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
  // The background and the text colour offer the same four colours in the same order, because both
  // columns of kColours share one value per row. A new colour needs a button in each of the two
  // groups.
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
  // The pairs must match exactly, because each handler names its own button again. If
  // RadioButton79 were bound to RadioButton80Click, PresetMayRun would look at RadioButton80, find
  // it unselected, and the click would do nothing.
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
  // ClearStyleChoices and ClearResolutionChoice unselect these buttons from code. Should that
  // raise a click, PresetMayRun returns because the button is no longer selected, so no preset
  // runs by being cleared.
  for (const auto& choice : choices) choice.Choice->OnClick = forms::Handler(this, choice.Click);
  Button60->OnClick = forms::Handler(this, &TF_slide_editer::Button60Click);
}

// === The format tab ("表示書式指定") ===

void TF_slide_editer::CreateFormatTabControls() {
  // The four Place methods give final positions to controls that earlier steps and the engine
  // made. They also add the notes and hints that belong to the sub-tabs.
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
  // Wide enough for the groups inside, which start at 4 and are 260 wide. They are stacked with
  // gaps of 4: 0 to 120, 124 to 172 and 176 to 662.
  steps->SetWidth(268);
  forms::GroupBox* order = forms::Group(*this, "FormatOrderGroup", steps, u8"このページの操作手順");
  order->SetBounds(4, 0, 260, 120);
  const char8_t* orderLines[] = {u8"１）★「簡単設定」で選ぶ。", u8"または、「１）★読込」ボタンを押す。",
                                 u8"２）★★ページ全体の書式", u8"３）★★★行の書式", u8"４）★★★★行ごと書式記号"};
  int top = 20;
  for (const char8_t* line : orderLines) {
    // The number comes from the position: top 20 gives (20 - 20) / 16 + 1 = 1 and top 84 gives 5.
    // The step between rows must stay 16, or two labels could get the same name; the next names, 6
    // and 7, are written out below.
    const std::string name = "FormatOrderLabel" + std::to_string((top - 20) / 16 + 1);
    forms::LabelText(*this, name.c_str(), order, line)->SetBounds(8, top, 244, 16);
    top += 16;
  }
  // After the five rows top is 100, so this sixth row ends at 116, inside the group's 120. Two
  // labels share the row, the second one starting at 80.
  forms::LabelText(*this, "FormatOrderLabel6", order, u8"５）保存")->SetBounds(8, top, 70, 16);
  forms::LabelText(*this, "FormatOrderLabel7", order, u8"良く使う設定は保存")->SetBounds(80, top, 170, 16);

  // Needs CreateFormatFileGroup to have run, since the group is found by name and used at once.
  // The cast is there because FindComponent returns a general component, which has no bounds or
  // parent to set.
  forms::GroupBox* file = dynamic_cast<forms::GroupBox*>(FindComponent("GroupBox44"));
  // The parent changes before the bounds are set, because bounds count from the parent's corner:
  // 4, 124 is meant within the steps panel and not within the whole tab.
  file->SetParent(steps);
  file->SetBounds(4, 124, 260, 48);
  Button30->SetBounds(6, 20, 80, 24);
  Button31->SetBounds(90, 20, 64, 24);
  Label44->SetBounds(160, 24, 94, 16);

  GroupBox43->SetParent(steps);
  // "スライドの位置と大きさ" (CreatePositionPresets) takes 4, 114, 252 x 164
  // below the resolution group.
  GroupBox43->SetBounds(4, 176, 260, 486);
  // With the position presets at 114 the inner groups follow each other in gaps of 2: 38 to 112,
  // 114 to 278, 280 to 354, 356 to 406 and 408 to 482, inside a height of 486. Making one of them
  // taller shifts all those below it.
  forms::PlaceNamed(*this, {
      {"EasySettingsLabel", 6, 20, 248, 16}, {"GroupBox45", 4, 38, 252, 74},  {"SubtitleKindGroup", 4, 280, 252, 74},
      {"GroupBox47", 4, 356, 184, 50},       {"Button60", 192, 370, 62, 24},  {"GroupBox48", 4, 408, 124, 74},
      {"GroupBox49", 132, 408, 124, 74},
  });

  // Holds two rows of fields; the second starts at 44 and is 22 high, so it ends at 66.
  GroupBox13->SetHeight(70);
  const struct {
    forms::Edit* Default;
    const char* LabelName;
  } defaults[] = {{Edit23, "Label45"}, {Edit25, "Label46"}, {Edit43, "Label47"}, {Edit22, "Label48"}};
  for (size_t n = 0; n < 4; ++n) {
    // Fills two columns row by row: entries 0 and 1 go to the first row at 6 and 440, entries 2
    // and 3 to the second row. A left field runs from 94 to 434, and a right one ends at 868,
    // which still fits the window's starting width of 900.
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
  // The three notes stand at 4, 22 and 40, so the last one ends at 56, just above the first groups
  // at 60.
  for (int n = 0; n < 3; ++n) {
    const std::string name = "PageFormatNote" + std::to_string(n + 1);
    forms::LabelText(*this, name.c_str(), TabSheet5, notes[n])->SetBounds(6, 4 + 18 * n, 580, 16);
  }
  // The table mixes levels: the left, top, width and height groups and the step field are placed
  // within WindowPlaceGroup, so their small coordinates count from that group. Its step row ends
  // at 212 of 220, and Label53 follows at 394, below the group's end at 170 + 220 = 390.
  forms::PlaceNamed(*this, {
      {"EraseGroup", 6, 60, 290, 106},         {"BackgroundGroup", 302, 60, 290, 106},
      {"WindowPlaceGroup", 6, 170, 586, 220},  {"WindowLeftGroup", 4, 20, 286, 80},
      {"WindowTopGroup", 294, 20, 286, 80},    {"WindowWidthGroup", 4, 104, 286, 80},
      {"WindowHeightGroup", 294, 104, 286, 80}, {"WindowStepLabel", 8, 193, 80, 16},
      {"Edit29", 90, 190, 50, 22},             {"UpDown16", 140, 190, 16, 22},
      {"Label53", 6, 394, 586, 16},
  });
}

// Arranges the line format groups in two columns of 290, starting at 6 and 302, with a gap of 4
// between groups. GroupBox42, the choice of the line kind made by the editor, stands at the top
// left because it has to be chosen before the values beside and below it mean anything. The right
// column ends at 406 + 80 = 486.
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

// Lays out the eight symbols in rows of 24 and puts the hints below them. The last row starts at
// 20 + 24 * 7 = 188 and ends at 210, inside the group's 216. The group itself ends at 220, and the
// first hint begins at 226.
void TF_slide_editer::PlaceFormatSymbols() {
  forms::PlaceNamed(*this, "GroupBox40", 6, 4, 300, 216);
  const std::array<FormatSymbol, 8> symbols = FormatSymbols();
  for (size_t n = 0; n < symbols.size(); ++n) {
    const int top = 20 + 24 * static_cast<int>(n);
    forms::PlaceNamed(*this, ("SymbolLabel" + std::to_string(n + 1)).c_str(), 8, top + 3, 16, 16);
    symbols[n].Colour->SetBounds(28, top + 3, 90, 16);
    symbols[n].Size->SetBounds(124, top, 50, 22);
    // For the first symbol this looks up "UpDownEdit50", the name CreateFormatSymbols built from
    // the same field.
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
  forms::Panel* buttons = AlignedPanel(*this, "PreviewButtonPanel", Panel5, forms::Align::Top);
  // One row of buttons: top 4 and height 26 end at 30. The page operations that share Panel5 start
  // at 44, below this panel.
  buttons->SetHeight(34);
  Button1 = forms::PushButton(*this, "Button1", buttons, u8"表示");
  Button2 = forms::PushButton(*this, "Button2", buttons, u8"消去");
  Button17 = forms::PushButton(*this, "Button17", buttons, u8"枠無");
  Button85 = forms::PushButton(*this, "Button85", buttons, u8"枠有");
  CheckBox8 = forms::Box(*this, "CheckBox8", buttons, u8"青");
  CheckBox12 = forms::Box(*this, "CheckBox12", buttons, u8"連続コピー");
  Button58 = forms::PushButton(*this, "Button58", buttons, u8"ｺﾋﾟｰ初期化");
  // Its place in this row is temporary. CreateFileControls later moves the label to the steps
  // group, changes its text and gives it new bounds there, where it stands beside the button that
  // saves the slide roll.
  Label1 = forms::LabelText(*this, "Label1", buttons, u8"");
  // One row: the preview buttons, the page number's colour, the page copy
  // reset and the roll file's name, as narrow as the page operations below.
  forms::PlaceNamed(*this, {
      {"Button1", 6, 4, 40, 26},
      {"Button2", 50, 4, 40, 26},
      {"Button17", 94, 4, 40, 26},
      {"Button85", 138, 4, 40, 26},
      {"CheckBox8", 190, 7, 44, 20},
      {"CheckBox12", 238, 7, 92, 20},
      {"Button58", 332, 4, 84, 26},
      {"Label1", 446, 9, 370, 16},
      {"Label3", 6, 2, 44, 16},
      {"Label2", 54, 2, 60, 16},
  });

  GroupBox50->SetHeight(60);  // its caption and a row of buttons
  // These four repeat the preview buttons of the edit tab, so that a format can be checked without
  // changing pages. Captions and order should stay equal to Button1, Button2, Button17 and
  // Button85.
  Button93 = forms::PushButton(*this, "Button93", GroupBox50, u8"表示");
  Button92 = forms::PushButton(*this, "Button92", GroupBox50, u8"消去");
  Button91 = forms::PushButton(*this, "Button91", GroupBox50, u8"枠無");
  Button90 = forms::PushButton(*this, "Button90", GroupBox50, u8"枠有");

  // CreateAppearanceControls finds this group by its name to add the two warning lines, so the
  // name is shared between the two methods.
  forms::GroupBox* finished = forms::Group(*this, "FinishedRollGroup", TabSheet12, u8"完成したスライド前ロールから設定を読み込む");
  forms::LabelText(*this, "FinishedRollLabel", finished, u8"スライドエディターで作ったスライド前ロールを読み込んでください。");
  Button3 = forms::PushButton(*this, "Button3", finished, u8"スライド前ロール読込");
  Button106 = forms::PushButton(*this, "Button106", finished, u8"次頁表示");
  Button107 = forms::PushButton(*this, "Button107", finished, u8"前頁表示");
  Button54 = forms::PushButton(*this, "Button54", finished, u8"今の頁の書式を読み込む");

  // Each pair of buttons, one per tab, is bound to the same handler, so both tabs always do the
  // same thing. A change for one tab alone would need a handler of its own.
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
  // Runs when the user changes between the main pages. It is bound after the pages have been made,
  // so their creation does not reach the handler.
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
  // Both buttons have the same caption but read a file differently. Button34 keeps the setting
  // lines apart, for Memo1, and converts the rest through TextToSlide; Button36 leaves them in
  // place and hands all lines to ImportTimedInputRecord. Label19 and Label70 show the name of the
  // file each one read last.
  Button34 = forms::PushButton(*this, "Button34", TabSheet6, u8"変換読込");
  Label19 = forms::LabelText(*this, "Label19", TabSheet6, u8"読み込みなし");
  Button36 = forms::PushButton(*this, "Button36", TabSheet6, u8"変換読込");
  Label70 = forms::LabelText(*this, "Label70", TabSheet6, u8"読み込みなし");
  Button34->OnClick = forms::Handler(this, &TF_slide_editer::Button34Click);
  Button36->OnClick = forms::Handler(this, &TF_slide_editer::Button36Click);
}

// "スライドの位置と大きさ": below the resolution choice in the easy settings,
// the buttons laid out as a small map of the screen. The groups below it
// move down by its height.
void TF_slide_editer::CreatePositionPresets() {
  forms::GroupBox* area = forms::Group(*this, "PositionPresetGroup", GroupBox43, u8"スライドの位置と大きさ");
  // Fills the gap that PlaceFormatSteps leaves between the resolution group, which ends at 112,
  // and the subtitle group at 280: 114 + 164 = 278.
  area->SetBounds(4, 114, 252, 164);
  forms::LabelText(*this, "PositionHintLabel", area, u8"小さくしてﾃﾞｽｸﾄｯﾌﾟｶﾊﾞｰと併用を推奨")->SetBounds(6, 20, 240, 16);
  forms::LabelText(*this, "PositionLeftLabel", area, u8"左")->SetBounds(4, 89, 16, 16);
  forms::LabelText(*this, "PositionRightLabel", area, u8"右")->SetBounds(232, 89, 16, 16);
  // Rows top to bottom: the top quarter, the top half, the columns of the
  // whole height, the bottom half and its quarters, the bottom quarter.
  const struct {
    // A reference to the form's pointer, so the loop below can store the new button there through
    // the const table.
    forms::Button*& Button;
    const char* Name;
    const char8_t* Caption;
    // The height is missing because all buttons are 22 high. Every row runs from 22 to 230, so the
    // map keeps its outline: the seven columns start 30 apart, and the last ends at 202 + 28 =
    // 230. The rows are 24 apart, and the last ends at 156.
    int Left, Top, Width;
    void (TF_slide_editer::*Click)(forms::Component*);
  } buttons[] = {
      {Button102, "Button102", u8"1/4", 22, 38, 208, &TF_slide_editer::Button102Click},
      {Button98, "Button98", u8"1/2", 22, 62, 208, &TF_slide_editer::Button98Click},
      {Button110, "Button110", u8"1/6", 22, 86, 28, &TF_slide_editer::Button110Click},
      {Button101, "Button101", u8"1/4", 52, 86, 28, &TF_slide_editer::Button101Click},
      {Button95, "Button95", u8"1/2", 82, 86, 28, &TF_slide_editer::Button95Click},
      {Button70, "Button70", u8"全", 112, 86, 28, &TF_slide_editer::Button70Click},
      {Button73, "Button73", u8"1/2", 142, 86, 28, &TF_slide_editer::Button73Click},
      {Button99, "Button99", u8"1/4", 172, 86, 28, &TF_slide_editer::Button99Click},
      {Button109, "Button109", u8"1/6", 202, 86, 28, &TF_slide_editer::Button109Click},
      {Button112, "Button112", u8"1/4", 22, 110, 68, &TF_slide_editer::Button112Click},
      {Button96, "Button96", u8"1/2", 92, 110, 68, &TF_slide_editer::Button96Click},
      {Button111, "Button111", u8"1/4", 162, 110, 68, &TF_slide_editer::Button111Click},
      {Button116, "Button116", u8"/16", 22, 134, 40, &TF_slide_editer::Button116Click},
      {Button114, "Button114", u8"1/8", 64, 134, 40, &TF_slide_editer::Button114Click},
      {Button108, "Button108", u8"1/4", 106, 134, 40, &TF_slide_editer::Button108Click},
      {Button113, "Button113", u8"1/8", 148, 134, 40, &TF_slide_editer::Button113Click},
      {Button115, "Button115", u8"/16", 190, 134, 40, &TF_slide_editer::Button115Click},
  };
  for (const auto& b : buttons) {
    b.Button = forms::PushButton(*this, b.Name, area, b.Caption);
    b.Button->SetBounds(b.Left, b.Top, b.Width, 22);
    b.Button->OnClick = forms::Handler(this, b.Click);
  }
}

// The colour group of "その他", the warning of the finished-roll group that
// keeps its red, and the font and background buttons of the text frames.
void TF_slide_editer::CreateAppearanceControls() {
  ColorDialog4 = Make<forms::ColorDialog>("ColorDialog4");
  forms::GroupBox* colours = forms::Group(*this, "WindowColourGroup", TabSheet4, u8"ページの背景色などの変更");
  colours->SetBounds(8, 8, 300, 132);
  const char8_t* notes[] = {u8"●背景色や説明文色を変更します。", u8"色覚障害の方が説明を読み易い配色",
                            u8"にできます。「画面のプロパティ」の", u8"「デザイン」の機能も併用してください。"};
  // Four notes 18 apart; the last starts at 20 + 54 = 74 and ends at 90, above the buttons at 96.
  for (int n = 0; n < 4; ++n)
    forms::LabelText(*this, ("WindowColourNote" + std::to_string(n + 1)).c_str(), colours, notes[n])
        ->SetBounds(8, 20 + 18 * n, 284, 16);
  Button117 = forms::PushButton(*this, "Button117", colours, u8"背景色");
  Button117->SetBounds(8, 96, 90, 26);
  Button118 = forms::PushButton(*this, "Button118", colours, u8"説明文色");
  Button118->SetBounds(104, 96, 90, 26);

  // Needs CreateWindowControls to have made the group. The cast gives the control that the two
  // labels take as their parent.
  forms::Control* finished = dynamic_cast<forms::Control*>(FindComponent("FinishedRollGroup"));
  // The two labels hold one sentence broken after "前ロール", so a change of wording concerns both.
  Label205 = forms::LabelText(*this, "Label205", finished, u8"＜注意＞スライドエディターで作ったスライド前ロール");
  Label206 = forms::LabelText(*this, "Label206", finished, u8"から設定を読み込んでください。");
  for (forms::Label* warning : {Label205, Label206}) warning->SetFontColor(gfx::kRed);
  // The shared text frames start in the system's window colours, which the
  // layout file then records as such.
  for (forms::Control* frame : SharedFontFrames()) {
    frame->SetFontColor(kWindowTextColour);
    frame->SetColor(gfx::kWindowColour);
  }

  Button59 = forms::PushButton(*this, "Button59", EditHelpPanel, u8"フォント");
  Button56 = forms::PushButton(*this, "Button56", EditHelpPanel, u8"背景色");
  // The left half of "枠の大きさ・配置"; the layout file's buttons take the right.
  Button9 = forms::PushButton(*this, "Button9", FrameLayoutGroup, u8"時間なし配置");
  Button9->SetBounds(6, 20, 72, 24);
  Button10 = forms::PushButton(*this, "Button10", FrameLayoutGroup, u8"時間あり配置");
  Button10->SetBounds(80, 20, 72, 24);

  // Covers the font and background buttons of both text pages, the two window colour buttons and
  // the two arrangement buttons. Button88 and Button37 were made in CreateBaseTextPage, so they
  // have to exist before this table reads their pointers.
  const struct {
    forms::Button* Button;
    void (TF_slide_editer::*Click)(forms::Component*);
  } clicks[] = {
      {Button59, &TF_slide_editer::Button59Click},   {Button56, &TF_slide_editer::Button56Click},
      {Button88, &TF_slide_editer::Button88Click},   {Button37, &TF_slide_editer::Button37Click},
      {Button117, &TF_slide_editer::Button117Click}, {Button118, &TF_slide_editer::Button118Click},
      {Button9, &TF_slide_editer::Button9Click},     {Button10, &TF_slide_editer::Button10Click},
  };
  for (const auto& click : clicks) click.Button->OnClick = forms::Handler(this, click.Click);
}

// The edit page's operations below the preview buttons, the help beside the
// edit frame, the hidden write-back button, and the page's bindings.
void TF_slide_editer::CreateEditPageControls() {
  // The buttons are made without bounds; PlaceEditPageControls gives them their places by name at
  // the end of this method.
  Button74 = forms::PushButton(*this, "Button74", Panel5, u8"ページ消去");
  Button75 = forms::PushButton(*this, "Button75", Panel5, u8"ページコピー");
  Button76 = forms::PushButton(*this, "Button76", Panel5, u8"ページ貼付");
  Button100 = forms::PushButton(*this, "Button100", Panel5, u8"ページ結合");
  Button87 = forms::PushButton(*this, "Button87", Panel5, u8"次に頁挿入");
  Button4 = forms::PushButton(*this, "Button4", Panel5, u8"ﾛｰﾙ初期化");
  Button11 = forms::PushButton(*this, "Button11", Panel5, u8"目次更新");
  forms::LabelText(*this, "ContentsRefreshNote", Panel5, u8"←1行目を変更し、すぐに目次の\n表示に反映したい時に押す。");
  forms::LabelText(*this, "ContentsRefreshNote2", Panel5, u8"(保存したり、行数や頁数が変わった時に\n目次の表示を更新します。)");
  // Lines short enough for the room right of the edit frame in the
  // arrangement without the timing controls.
  const char8_t* help[] = {
      u8"｢/｣行を入れれば、ページ分割する。",
      u8"Ｔａｂキーで、「目次」「編集」を\nカーソル移動",
      u8"「Ｓｈｉｆｔ」キー＋「→」キーで\n範囲選択",
      u8"Ｆ４キーで行頭に「<-★」を挿入\n（コメント）",
      u8"Ｆ３キーで行末に「,ルビ」を追加\n（従来のルビ行）",
      u8"範囲選択しＦ２キーで\n「＾」と｢[　]」で囲む（ルビ）",
      u8"行頭の半角「<-｣は、コメント行です。",
      u8"半角「－」「＄」は、行頭で使えません。",
      u8"半角カンマ「，」は、文中では使えません。",
      u8"行数や頁数が変わると目次を作り直す\nので、大きな前ロールでは、\n時間がかかります。",
  };
  int row = 0;
  for (const char8_t* line : help) {
    // The counter is raised before use, so the names run from "EditHelpLabel1" to
    // "EditHelpLabel10". Adding a line in the middle of the list renumbers those after it, which
    // matters to any code that places them by name.
    const std::string name = "EditHelpLabel" + std::to_string(++row);
    forms::LabelText(*this, name.c_str(), EditHelpPanel, line);
  }
  Button64 = forms::PushButton(*this, "Button64", TabSheet6, u8"★★★上書き（行数が同じ時）");
  PlaceEditPageControls();
  // Also binds controls made in much earlier steps, among them the contents list, the edit frame
  // and Edit52. Their starting texts were set while no handler was attached.
  BindEditPageControls();
}

// Two rows of page operations under the preview buttons, then the contents
// refresh with its two notes: within the room beside the preview that the
// timed arrangement's column leaves, which holds just the contents and the
// edit frame below.
void TF_slide_editer::PlaceEditPageControls() {
  // The operations stand in columns 88 apart, at 6, 94, 182 and 270. The notes are 32 high for two
  // lines each, and the first is centred on its button: 115 + 16 and 118 + 13 both give 131.
  // Nothing goes beyond 416, the right edge of the second note.
  forms::PlaceNamed(*this, {
      {"Button74", 6, 44, 84, 26},
      {"Button75", 94, 44, 84, 26},
      {"Button76", 182, 44, 84, 26},
      {"Button100", 270, 44, 84, 26},
      {"Button4", 6, 78, 84, 26},
      {"Button87", 94, 78, 84, 26},
      {"Button11", 6, 118, 84, 26},
      {"ContentsRefreshNote", 94, 115, 320, 32},
      {"ContentsRefreshNote2", 6, 152, 410, 32},
  });
}

// Attaches the events of the edit page. The contents list and the edit frame both report gaining
// and losing the focus, because work moves between them, and leaving the page has a handler too.
// None of these handlers can run during the earlier steps, so texts written there are not taken
// for the user's input.
void TF_slide_editer::BindEditPageControls() {
  RichEdit8->OnKeyDown = forms::Handler(this, &TF_slide_editer::RichEdit8KeyDown);
  RichEdit8->OnMouseDown = forms::Handler(this, &TF_slide_editer::RichEdit8MouseDown);
  RichEdit8->OnEnter = forms::Handler(this, &TF_slide_editer::RichEdit8Enter);
  RichEdit8->OnExit = forms::Handler(this, &TF_slide_editer::RichEdit8Exit);
  RichEdit4->OnKeyDown = forms::Handler(this, &TF_slide_editer::RichEdit4KeyDown);
  // This frame belongs to the base text page; only its key handling is bound here, beside that of
  // the edit frame.
  RichEdit9->OnKeyDown = forms::Handler(this, &TF_slide_editer::RichEdit9KeyDown);
  RichEdit4->OnEnter = forms::Handler(this, &TF_slide_editer::RichEdit4Enter);
  RichEdit4->OnExit = forms::Handler(this, &TF_slide_editer::RichEdit4Exit);
  RichEdit4->OnChange = forms::Handler(this, &TF_slide_editer::RichEdit4Change);
  Edit52->OnEnter = forms::Handler(this, &TF_slide_editer::Edit52Enter);
  Edit52->OnExit = forms::Handler(this, &TF_slide_editer::Edit52Exit);
  Edit52->OnChange = forms::Handler(this, &TF_slide_editer::Edit52Change);
  TabSheet3->OnExit = forms::Handler(this, &TF_slide_editer::TabSheet3Exit);
  Button74->OnClick = forms::Handler(this, &TF_slide_editer::Button74Click);
  Button75->OnClick = forms::Handler(this, &TF_slide_editer::Button75Click);
  Button76->OnClick = forms::Handler(this, &TF_slide_editer::Button76Click);
  Button100->OnClick = forms::Handler(this, &TF_slide_editer::Button100Click);
  Button87->OnClick = forms::Handler(this, &TF_slide_editer::Button87Click);
  Button4->OnClick = forms::Handler(this, &TF_slide_editer::Button4Click);
  Button11->OnClick = forms::Handler(this, &TF_slide_editer::Button11Click);
  Button64->OnClick = forms::Handler(this, &TF_slide_editer::Button64Click);
}

// "（４）★★★流して時間指定" right of the edit page's left column: the flow,
// the time writing, the page time (moved here from the settings page) and
// its buttons, in rows that fit the narrow column of "時間あり配置".
void TF_slide_editer::CreateTimingControls() {
  UnreadableTimeCode = -1;
  FlowTimingGroup = forms::Group(*this, "FlowTimingGroup", FlowTimingPanel, u8"（４）★★★流して時間指定");
  Button32 = forms::PushButton(*this, "Button32", FlowTimingGroup, u8"開始");
  Button33 = forms::PushButton(*this, "Button33", FlowTimingGroup, u8"停止");
  Label192 = forms::LabelText(*this, "Label192", FlowTimingGroup, u8"流し中");
  // Makes the engine's play controls inside this group. PlaceTimingControls expects them there,
  // because its coordinates for them count from the group.
  CreateTimedPlayControls(*this, FlowTimingGroup);
  Button6 = forms::PushButton(*this, "Button6", FlowTimingGroup, u8"基点頁指定→開始");
  Button7 = forms::PushButton(*this, "Button7", FlowTimingGroup, u8"時間書込み");
  Button8 = forms::PushButton(*this, "Button8", FlowTimingGroup, u8"終了");
  Label191 = forms::LabelText(*this, "Label191", FlowTimingGroup, u8"書き込み中");
  // Both are signs of something running, the flow and the time writing. Neither runs when the
  // window opens, so they start hidden.
  for (forms::Label* running : {Label191, Label192}) running->SetVisible(false);
  // Moves the whole group around Edit31, not the field alone, so the page time's choice buttons
  // and label come along. CreateEngineControls made it on the hidden settings page, and without
  // this move the page time could not be seen or set.
  Edit31->Parent()->SetParent(FlowTimingGroup);
  // Comes before the arrows below, which attach to Edit44 and Edit45.
  CreatePageTimeButtons(*this, FlowTimingGroup);
  UpDown24 = forms::Arrows(*this, "UpDown24", Edit44, 1, 300);
  UpDown25 = forms::Arrows(*this, "UpDown25", Edit45, 1, 5000, 5);
  // Looks controls up by name, so it has to wait until the engine's calls and the arrows above
  // have made them all.
  PlaceTimingControls();

  Timer2->OnTimer = forms::Handler(this, &TF_slide_editer::Timer2Timer);
  Button32->OnClick = forms::Handler(this, &TF_slide_editer::Button32Click);
  Button33->OnClick = forms::Handler(this, &TF_slide_editer::Button33Click);
  Button39->OnClick = forms::Handler(this, &TF_slide_editer::Button39Click);
  Button6->OnClick = forms::Handler(this, &TF_slide_editer::Button6Click);
  Button7->OnClick = forms::Handler(this, &TF_slide_editer::Button7Click);
  Button8->OnClick = forms::Handler(this, &TF_slide_editer::Button8Click);
  Edit31->OnKeyDown = forms::Handler(this, &TF_slide_editer::Edit31KeyDown);
  RadioButton60->OnClick = forms::Handler(this, &TF_slide_editer::RadioButton60Click);
  RadioButton62->OnClick = forms::Handler(this, &TF_slide_editer::RadioButton62Click);
  RadioButton60->OnMouseDown = forms::Handler(this, &TF_slide_editer::RadioButton60MouseDown);
  RadioButton62->OnMouseDown = forms::Handler(this, &TF_slide_editer::RadioButton62MouseDown);
  // The element type is written out because the list mixes arrows and check boxes, which have no
  // common type to deduce. All four give the focus back to the contents list, so the user can go
  // on moving through the pages by key after changing an option.
  for (forms::Control* option : std::initializer_list<forms::Control*>{UpDown24, UpDown25, CheckBox13, CheckBox14})
    option->OnClick = forms::Handler(this, &TF_slide_editer::FocusContentsList);
  Splitter1->OnMoved = forms::Handler(this, &TF_slide_editer::Splitter1Moved);
  // Splitter3 and Splitter5 both move a vertical boundary in the left column and share one
  // handler. Splitter1, which changes the height of the steps group, has its own.
  Splitter3->OnMoved = forms::Handler(this, &TF_slide_editer::Splitter3Moved);
  Splitter5->OnMoved = forms::Handler(this, &TF_slide_editer::Splitter3Moved);
}

// Gives the timing controls their places within a group of 352 by 422. Entries after a group's own
// row are placed within that group, so the same small bounds return: the hour, minute, second and
// millisecond groups each hold two buttons at 6 and 42. Those four form a grid to the right of the
// step group, and the bottom row of groups ends at 340 + 74 = 414. Making a row taller moves
// everything below it.
void TF_slide_editer::PlaceTimingControls() {
  forms::PlaceNamed(*this, {
      {"FlowTimingGroup", 4, 4, 352, 422},
      {"Button32", 6, 20, 50, 24},
      {"Button33", 60, 20, 50, 24},
      {"Label192", 114, 24, 48, 16},
      {"Button39", 166, 20, 70, 24},
      {"CheckBox7", 242, 22, 90, 20},
      {"NowTimeLabel", 6, 51, 14, 16},
      {"Edit39", 22, 48, 84, 20},
      {"NextTimeLabel", 110, 51, 14, 16},
      {"Edit40", 126, 48, 84, 20},
      {"TimeLeftLabel", 214, 51, 52, 16},
      {"Edit38", 268, 48, 48, 20},
      {"DelayLabel", 6, 77, 120, 16},
      {"Edit41", 128, 74, 36, 20},
      {"DelayUnitLabel", 166, 77, 14, 16},
      {"DelayEarliestLabel", 182, 77, 20, 16},
      {"TrackBar1", 204, 72, 88, 22},
      {"DelayLatestLabel", 294, 77, 24, 16},
      {"DelayNoneLabel", 244, 94, 10, 12},
      {"StretchLabel", 6, 111, 120, 16},
      {"Edit42", 128, 108, 50, 20},
      {"UpDown18", 178, 108, 16, 20},
      {"StretchUnitLabel", 196, 111, 110, 16},
      {"Button6", 6, 136, 112, 24},
      {"Button7", 122, 136, 80, 24},
      {"Button8", 206, 136, 50, 24},
      {"Label191", 260, 140, 70, 16},
      {"PageTimeGroup", 6, 166, 340, 68},
      {"RadioButton60", 8, 22, 60, 20},
      {"RadioButton62", 72, 22, 80, 20},
      {"Edit31", 156, 22, 90, 20},
      {"PageTimeLabel", 8, 46, 200, 16},
      {"TimeStepGroup", 6, 238, 168, 70},
      {"TimeStepLabel", 8, 25, 44, 16},
      {"Edit44", 56, 22, 40, 20},
      {"UpDown24", 96, 22, 16, 20},
      {"MillisecondStepLabel", 8, 47, 44, 16},
      {"Edit45", 56, 44, 50, 20},
      {"UpDown25", 106, 44, 16, 20},
      {"HourGroup", 178, 238, 82, 48},
      {"Button46", 6, 20, 34, 22},
      {"Button47", 42, 20, 34, 22},
      {"MinuteGroup", 264, 238, 82, 48},
      {"Button40", 6, 20, 34, 22},
      {"Button41", 42, 20, 34, 22},
      {"SecondGroup", 178, 288, 82, 48},
      {"Button42", 6, 20, 34, 22},
      {"Button43", 42, 20, 34, 22},
      {"MillisecondGroup", 264, 288, 82, 48},
      {"Button44", 6, 20, 34, 22},
      {"Button45", 42, 20, 34, 22},
      {"DurationGroup", 6, 340, 168, 74},
      {"DurationLabel", 8, 22, 150, 16},
      {"Edit46", 8, 44, 46, 20},
      {"Button48", 58, 42, 50, 24},
      {"Button49", 112, 42, 50, 24},
      {"TimeMemoryGroup", 178, 340, 168, 74},
      {"TimeMemoryLabel", 8, 22, 150, 16},
      {"Edit47", 8, 44, 84, 20},
      {"Button50", 96, 42, 32, 24},
      {"Button51", 130, 42, 34, 24},
  });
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
  // Takes the label out of the preview row. Its old bounds would count from the new parent, so the
  // table below places it again.
  Label1->SetParent(GroupBox63);
  Label1->SetCaption(sj(u8"保存なし"));
  Button105 = forms::PushButton(*this, "Button105", GroupBox63, u8"SAMI形式保存");
  Button13 = forms::PushButton(*this, "Button13", FrameLayoutGroup, u8"保存");
  Button14 = forms::PushButton(*this, "Button14", FrameLayoutGroup, u8"読込");
  Button15 = forms::PushButton(*this, "Button15", FrameLayoutGroup, u8"起動時");
  // The left part of the steps group: two rows at 20 and 50, each button followed by the label
  // with its file's name. The widest row ends at 444 + 130 = 574, short of the 600 that the
  // arrangement group, 300 wide and docked at the right, leaves at the starting width. Button13 to
  // Button15 are placed within that other group.
  forms::PlaceNamed(*this, {
      {"Button63", 8, 20, 150, 26},
      {"Label11", 162, 25, 120, 16},
      {"Button66", 290, 20, 150, 26},
      {"Label98", 444, 25, 130, 16},
      {"Button86", 8, 50, 150, 26},
      {"Label1", 162, 55, 120, 16},
      {"Button105", 290, 50, 150, 26},
      {"Button13", 152, 24, 46, 26},
      {"Button14", 200, 24, 46, 26},
      {"Button15", 248, 24, 46, 26},
  });
  GroupBox41->SetCaption(sj(u8"★スライド前ロールとして保存中★"));
  // Only the caption and the bounds change. The group stays hidden, as CreateHiddenState left it,
  // until a save or an export shows it.
  GroupBox41->SetBounds(8, 424, 300, 60);

  // The layout file's three buttons are bound here together with the text, roll and SAMI buttons,
  // while Button9 and Button10 of the same group have their handlers from
  // CreateAppearanceControls.
  Button63->OnClick = forms::Handler(this, &TF_slide_editer::Button63Click);
  Button66->OnClick = forms::Handler(this, &TF_slide_editer::Button66Click);
  Button86->OnClick = forms::Handler(this, &TF_slide_editer::Button86Click);
  Button105->OnClick = forms::Handler(this, &TF_slide_editer::Button105Click);
  Button13->OnClick = forms::Handler(this, &TF_slide_editer::Button13Click);
  Button14->OnClick = forms::Handler(this, &TF_slide_editer::Button14Click);
  Button15->OnClick = forms::Handler(this, &TF_slide_editer::Button15Click);
}
