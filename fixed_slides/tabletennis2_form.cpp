// Form description of TFtabletennis2: its controls and their design-time properties.
#include "fixed_slides/tabletennis2.h"

#include <string>

#include "main_window/window_lists.h"
#include "main_window/window_restore.h"
#include "platform/forms/designer.h"
#include "platform/graphics/font_engine.h"

using forms::Field;
using forms::Group;
using forms::LabelText;
using forms::PushButton;

namespace {

// Colour of the hint labels made by Note; captions made straight through LabelText are not given
// it, so hints and field names stay distinguishable.
constexpr gfx::Color kNoteGreen = gfx::RGB(0, 0x80, 0);

// The label comes back without a position. On the general page the callers drop the pointer and
// PlaceGeneralPage later positions the label by its name, so the name passed here must match a row
// there.
forms::Label* Note(forms::Component& owner, const char* name, forms::Control* parent, const char8_t* text) {
  forms::Label* label = LabelText(owner, name, parent, text);
  label->SetFontColor(kNoteGreen);
  return label;
}

// A field of the grid: 50 x 20, the input method off.
forms::Edit* GridField(forms::Component& owner, const char* name, forms::Control* parent, int left, int top,
                       int value) {
  // Field takes its text as a literal, so the control starts empty and the number is written in
  // the next step. No change handler is attached yet at this point; CreateFramePage adds it after
  // the value is in.
  forms::Edit* field = Field(owner, name, parent, u8"");
  field->SetText(std::to_string(value));
  field->SetBounds(left, top, 50, 20);
  return field;
}

}  // namespace

// Builds the window from the outside in: panel, page control, four tab sheets, then the contents
// of each sheet. The order matters because each helper is handed the parent pointer, which must
// already be set when a child is created.
TFtabletennis2::TFtabletennis2(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"定型ｽﾗｲﾄﾞﾌｫｰﾏｯﾄ指定(crtl+u)"));
  SetBounds(640, 460, 300, 475);
  gfx::Font font;
  font.SetHeight(12);
  SetFont(font);
  Panel1 = forms::AlignedPanel(*this, "Panel1", this, forms::Align::Client);
  PageControl1 = forms::Place(Make<forms::PageControl>("PageControl1"), Panel1);
  PageControl1->SetAlign(forms::Align::Client);
  TabSheet1 = forms::Page(*this, "TabSheet1", PageControl1, u8"全体設定");
  TabSheet2 = forms::Page(*this, "TabSheet2", PageControl1, u8"枠設定１");
  TabSheet3 = forms::Page(*this, "TabSheet3", PageControl1, u8"枠設定２");
  TabSheet4 = forms::Page(*this, "TabSheet4", PageControl1, u8"説明");
  // Memo2 shares Panel1 with the page control but is hidden, so the user never sees it while it
  // stays that way. With word wrap off, a long line is not broken up to the width of the control.
  Memo2 = forms::Place(Make<forms::Memo>("Memo2"), Panel1);
  Memo2->SetWordWrap(false);
  Memo2->SetVisible(false);
  // The two dialogs are made with this form as their maker but, unlike the controls, are not
  // passed to Place: they have no spot on a page.
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  // It offers this system's fonts, starting on the one that draws the frames.
  FontDialog1->Font.Name = gfx::fonts::DefaultDrawingFamily();
  CreateGeneralPage();
  // One function builds both grids. The last argument is the first frame number, so this call
  // covers frames 1 to 15 and the next one 16 to 30. The group box member is passed by reference
  // and is set inside the call.
  CreateFramePage(TabSheet2, GroupBox1, "GroupBox1", u8"入力枠設定１", 1);
  CreateFramePage(TabSheet3, GroupBox2, "GroupBox2", u8"入力枠設定２", 16);
  CreateGuidePage();
  PageControl1->SetActivePage(TabSheet1);
  // Attached only now, after SetBounds and the building of all pages, so that sizing the form
  // above does not run FormResize on a half-built window.
  OnResize = forms::Handler(this, &TFtabletennis2::FormResize);
  FollowWindowColours(*this);
}

// "全体設定": the layout file, the frames' font, the display, the mouse.
void TFtabletennis2::CreateGeneralPage() {
  // This page is made in three passes: create the controls with their starting texts, position
  // them all in PlaceGeneralPage, then attach the handlers. A new control needs its part in each
  // pass that concerns it.
  GroupBox41 = Group(*this, "GroupBox41", TabSheet1, u8"フォーマットの保存・読込");
  Note(*this, "SaveNewFormatNote", GroupBox41, u8"●新しいフォーマットを作ったら必ず保存してください。");
  Label117 = LabelText(*this, "Label117", GroupBox41, u8"読込なし");
  Label117->SetFontColor(gfx::kMaroon);
  Button62 = PushButton(*this, "Button62", GroupBox41, u8"保存");
  Button63 = PushButton(*this, "Button63", GroupBox41, u8"読込");

  GroupBox40 = Group(*this, "GroupBox40", TabSheet1, u8"フォント");
  Button59 = PushButton(*this, "Button59", GroupBox40, u8"フォント名");
  Edit87 = Field(*this, "Edit87", GroupBox40, u8"");
  // The same family that FontDialog1 was given in the constructor, so the field and the dialog
  // agree before the user has chosen anything.
  Edit87->SetText(gfx::fonts::DefaultDrawingFamily());
  // Typing is blocked here and in Edit88, so the change handlers attached to the two fields below
  // serve text that the program itself writes.
  Edit87->SetReadOnly(true);
  Button60 = PushButton(*this, "Button60", GroupBox40, u8"フォント色");
  Edit88 = Field(*this, "Edit88", GroupBox40, u8"");
  Edit88->SetText(kTemplateFrameColour);
  Edit88->SetReadOnly(true);

  GroupBox39 = Group(*this, "GroupBox39", TabSheet1, u8"表示の大きさと位置");
  Button61 = PushButton(*this, "Button61", GroupBox39, u8"背景画");
  // Not read-only, unlike the font fields: the picture name can be typed directly, and an edit of
  // it goes to Edit92Change.
  Edit92 = Field(*this, "Edit92", GroupBox39, u8"試合結果（４名ブロック）背景.jpg");
  Button1 = PushButton(*this, "Button1", GroupBox39, u8"背景画を白に");
  Note(*this, "StretchNote", GroupBox39, u8"●背景は、ストレッチされます。");
  Note(*this, "SizeNote", GroupBox39, u8"表示する大きさを指定します。");
  LabelText(*this, "Edit1Label", GroupBox39, u8"横位置");
  // The two position fields start at the top left corner, 0,0. They get no change handler in this
  // function, whereas the width and height fields below do.
  Edit1 = Field(*this, "Edit1", GroupBox39, u8"0");
  LabelText(*this, "Edit2Label", GroupBox39, u8"縦位置");
  Edit2 = Field(*this, "Edit2", GroupBox39, u8"0");
  LabelText(*this, "Edit48Label", GroupBox39, u8"はば");
  Edit48 = Field(*this, "Edit48", GroupBox39, u8"640");
  LabelText(*this, "Edit49Label", GroupBox39, u8"高さ");
  Edit49 = Field(*this, "Edit49", GroupBox39, u8"480");

  GroupBox3 = Group(*this, "GroupBox3", TabSheet1, u8"入力枠をマウスで操作");
  Note(*this, "DragHint", GroupBox3, u8"●入力枠を左クリックしドラッグすると移動する。");
  Note(*this, "WidenHint", GroupBox3, u8"Ｃｔｒｌキー＋左クリックで幅が大きくなる。");
  Note(*this, "EnlargeHint", GroupBox3, u8"Ａｌｔキー＋左クリックでフォントが大きくなる。");
  Note(*this, "ShrinkHint", GroupBox3, u8"Ｓｈｉｆｔ＋Ｃｔｒｌ、Ｓｈｉｆｔ＋Ａｌｔキーで小さくなる。");
  // No click handler is attached here, so code that reacts to the mouse has to read the state of
  // this box itself.
  CheckBox1 = forms::Box(*this, "CheckBox1", GroupBox3, u8"左クリックで入力枠を操作");
  // Must come after the last control of the page is created, because the placing table refers to
  // the controls by name.
  PlaceGeneralPage();

  // Handlers go on last. The starting texts above, such as 640 and 480, are therefore written
  // before Edit48Change, Edit49Change and the others are connected.
  Button61->OnClick = forms::Handler(this, &TFtabletennis2::Button61Click);
  Edit92->OnChange = forms::Handler(this, &TFtabletennis2::Edit92Change);
  Button1->OnClick = forms::Handler(this, &TFtabletennis2::Button1Click);
  Edit48->OnChange = forms::Handler(this, &TFtabletennis2::Edit48Change);
  Edit49->OnChange = forms::Handler(this, &TFtabletennis2::Edit49Change);
  Button59->OnClick = forms::Handler(this, &TFtabletennis2::Button59Click);
  Edit87->OnChange = forms::Handler(this, &TFtabletennis2::Edit87Change);
  Button60->OnClick = forms::Handler(this, &TFtabletennis2::Button60Click);
  Edit88->OnChange = forms::Handler(this, &TFtabletennis2::Edit88Change);
  Button62->OnClick = forms::Handler(this, &TFtabletennis2::Button62Click);
  Button63->OnClick = forms::Handler(this, &TFtabletennis2::Button63Click);
}

// "全体設定" in four full-width groups, each field beside the button or
// label that names it.
void TFtabletennis2::PlaceGeneralPage() {
  constexpr int kGroupWidth = 282;
  // Each row is name, left, top, width and height, with a child measured from its group box. The
  // groups are stacked with a gap of 6: the first ends at 4 + 84 = 88 and the next starts at 94.
  // The right-hand fields and buttons share the edge 270, as in 96 + 174 and 212 + 58. Renaming a
  // control means changing its row too.
  forms::PlaceNamed(*this, {
      {"GroupBox41", 2, 4, kGroupWidth, 84},
      {"SaveNewFormatNote", 4, 22, 274, 16},
      {"Label117", 6, 46, 136, 16},
      {"Button62", 148, 42, 58, 24},
      {"Button63", 212, 42, 58, 24},

      {"GroupBox40", 2, 94, kGroupWidth, 94},
      {"Button59", 6, 20, 84, 24},
      {"Edit87", 96, 21, 174, 22},
      {"Button60", 6, 50, 84, 24},
      {"Edit88", 96, 51, 174, 22},

      {"GroupBox39", 2, 194, kGroupWidth, 170},
      {"Button61", 6, 20, 84, 24},
      {"Edit92", 96, 21, 174, 22},
      {"Button1", 6, 50, 104, 24},
      {"StretchNote", 116, 54, 154, 16},
      {"SizeNote", 6, 80, 264, 16},
      {"Edit1Label", 6, 104, 44, 16},
      {"Edit1", 52, 101, 70, 22},
      {"Edit2Label", 144, 104, 44, 16},
      {"Edit2", 190, 101, 70, 22},
      {"Edit48Label", 6, 130, 44, 16},
      {"Edit48", 52, 127, 70, 22},
      {"Edit49Label", 144, 130, 44, 16},
      {"Edit49", 190, 127, 70, 22},

      {"GroupBox3", 2, 370, kGroupWidth, 134},
      {"DragHint", 6, 22, 264, 16},
      {"WidenHint", 6, 40, 264, 16},
      {"EnlargeHint", 6, 58, 264, 16},
      {"ShrinkHint", 6, 76, 264, 16},
      {"CheckBox1", 6, 98, 264, 20},
  });
}

// A grid of fifteen frames under "番号", "横位置", "縦位置", "大きさ", "巾",
// the fields holding the frames' design places until a capture, a layout
// file or a page fills them.
void TFtabletennis2::CreateFramePage(forms::TabSheet* page, forms::GroupBox*& group, const char* name,
                                     const char8_t* caption, int firstFrame) {
  // The four field columns are 54 apart, which is the field width of 50 plus a gap of 4. The last
  // one ends at 202 + 50 = 252, inside the group width of 260.
  constexpr int kColumnLeft[] = {4, 40, 94, 148, 202};
  constexpr int kRowPitch = 24;
  constexpr int kHeadingTop = 22;
  group = Group(*this, name, page, caption);
  // Sixteen row pitches hold the heading row and fifteen frames: 22 + 16 * 24 = 406.
  group->SetBounds(4, 2, 260, kHeadingTop + 16 * kRowPitch);
  const char8_t* columns[] = {u8"番号", u8"横位置", u8"縦位置", u8"大きさ", u8"巾"};
  for (int c = 0; c < 5; ++c) {
    // The group's name is part of the column name, so the headings of the two pages stay distinct,
    // for example GroupBox1Column0 and GroupBox2Column0.
    const std::string columnName = std::string(name) + "Column" + std::to_string(c);
    LabelText(*this, columnName.c_str(), group, columns[c])->SetBounds(kColumnLeft[c], kHeadingTop, 50, 16);
  }
  // Here n is the frame number counted from 1, while kFixedFrames and Fields are indexed from 0,
  // hence n - 1. The second page runs up to n = 30, index 29, so both arrays must have at least 30
  // entries.
  for (int n = firstFrame; n < firstFrame + 15; ++n) {
    const FixedFrame& frame = kFixedFrames[static_cast<size_t>(n - 1)];
    // The first row of a page lands at 22 + 24 - 4 = 42 and the fifteenth at 22 + 360 - 4 = 378.
    // Its field of height 20 ends at 398, still within the group.
    const int top = kHeadingTop + (n - firstFrame + 1) * kRowPitch - 4;
    const std::string numberName = "FrameNumber" + std::to_string(n);
    // The frame's design text serves as its row label. The offset of 2 centres a label of height
    // 16 on a field of height 20.
    LabelText(*this, numberName.c_str(), group, frame.DesignText)->SetBounds(kColumnLeft[0], top + 2, 34, 16);
    FrameFields& fields = Fields[static_cast<size_t>(n - 1)];
    // The component names come from the table instead of being built from n, since they do not
    // follow the frame numbers. The pointers are kept in Fields so that the four edits of a frame
    // can be reached by its index.
    fields.X = GridField(*this, frame.XField, group, kColumnLeft[1], top, frame.X);
    fields.Y = GridField(*this, frame.YField, group, kColumnLeft[2], top, frame.Y);
    fields.Size = GridField(*this, frame.SizeField, group, kColumnLeft[3], top, frame.Size);
    fields.Width = GridField(*this, frame.WidthField, group, kColumnLeft[4], top, frame.Width);
    // Pairs each edit with the property it controls, so one handler body serves all four columns.
    // The handlers are attached after GridField has written the design values.
    const std::pair<forms::Edit*, FrameProperty> applies[] = {{fields.X, FrameProperty::Left},
                                                              {fields.Y, FrameProperty::Top},
                                                              {fields.Size, FrameProperty::FontSize},
                                                              {fields.Width, FrameProperty::Width}};
    // Edit89Change, Edit90Change, Edit91Change, Edit3Change and their
    // siblings, as kFixedFrames names them row by row.
    for (const auto& [edit, what] : applies)
      edit->OnChange = [this, field = edit, n, property = what](forms::Component*) {
        // The edit, frame number and property are captured by value, because the loop variables
        // are gone when the handler runs. Editing the width of frame 16 thus calls ApplyFrameField
        // with that edit, 16 and FrameProperty::Width.
        ApplyFrameField(*field, n, property);
      };
  }
}

// The user guide of page "説明".
constexpr const char8_t* kGuideLines[] = {
    u8"【定型スライドの使い方】",
    u8"",
    u8"■変更の履歴",
    u8"・枠の文字やページタイトルの「,」は「，」としてページに書きます。",
    u8"　他の欄の位置がずれません。",
    u8"・フォーマットのファイルは、まず全部の行を調べます。数の行に数で",
    u8"　ないものがあれば、何も変えずに読込をやめて知らせます。",
    u8"・枠の大きさは1から999、幅と表示の大きさは0から10000までです。",
    u8"　それ以外の数は使わずに知らせます。",
    u8"",
    u8"■二つのウィンド",
    u8"メイン画面の「定型スライド前ロール」で二つが開きます。",
    u8"・定型スライド前ロール（Ctrl+T）：背景画の上に30個の入力枠が",
    u8"　並びます。枠に文字を入れてページを作り、表示・送信します。",
    u8"・定型ｽﾗｲﾄﾞﾌｫｰﾏｯﾄ指定（Ctrl+U）：このウィンドです。背景画、",
    u8"　表示の大きさと位置、枠の字体と色、枠ごとの位置・大きさ・幅を",
    u8"　決めます。欄を書き換えると、すぐに前ロールの枠に反映します。",
    u8"",
    u8"■前ロールのボタン",
    u8"・ﾌｫｰﾏｯﾄ読込：このウィンドの「読込」と同じです。",
    u8"・前ﾛｰﾙ読込／保存：ページの束（.sl1）を読込・保存します。",
    u8"・初期化：ページをひな形の1ページだけにします。",
    u8"・表示（ﾁｪｯｸ）：このパソコンにだけ表示します。",
    u8"・送信＆表示：表示して、ほかのパソコンへ送ります。",
    u8"・送・表→次頁：送信＆表示のあと、次のページへ進みます。",
    u8"・白消去・送信：白いページを表示して送ります。",
    u8"・送信：ページの背景と位置だけを送ります。",
    u8"・枠なし画面：メイン画面を枠のないスライド画面にします。",
    u8"・入力消：30個の枠を空にします。",
    u8"・前ページ／次ページ、ページ番号の欄：ページを移ります。",
    u8"・ﾍﾟｰｼﾞ追加・挿入・削除・ｺﾋﾟｰ・貼付：ページを操作します。",
    u8"・入力を枠に振り分け表示：入力した行の最初の文字（1～9、a～u）",
    u8"　が枠1～30を選び、ページがすぐに表示されます。",
    u8"・全クリアー：振り分けた文字を全部消します。",
    u8"",
    u8"■このウィンドの欄",
    u8"数はすべて画素（ドット）です。",
    u8"・背景画：プログラムと同じフォルダーにあるBMPかJPEGの名前。",
    u8"　表示の大きさに合わせて引き伸ばされます。",
    u8"・背景画を白に：白い背景画「白背景.bmp」を使います。",
    u8"　フォルダーになければ作ります。",
    u8"・横位置・縦位置：表示するページの左上の点。画面の左上が0,0で、",
    u8"　右と下へ数が増えます。",
    u8"・はば・高さ：表示するページの大きさ。",
    u8"・フォント名・フォント色：30個の枠すべての字体と色。",
    u8"・枠設定１・２：枠ごとの横位置・縦位置（背景画の左上から）、",
    u8"　大きさ（ポイント）、巾。巾はページには入らず、フォーマットの",
    u8"　ファイルだけに残ります。",
    u8"・左クリックで入力枠を操作：チェックすると、前ロールの枠を",
    u8"　マウスで動かしたり、大きさや幅を変えたりできます。",
    u8"",
    u8"■例",
    u8"1024×768の画面の右下に、320×240の大きさで結果表を出すには：",
    u8"1. 結果表の画「結果.jpg」をプログラムのフォルダーに置きます。",
    u8"2. 「背景画」で「結果.jpg」を選びます。",
    u8"3. 横位置 704、縦位置 528、はば 320、高さ 240 にします。",
    u8"   （1024－320＝704、768－240＝528）",
    u8"4. 枠設定１で枠１の横位置を 20、縦位置を 10、大きさを 14 に。",
    u8"5. 「保存」でフォーマットをファイルにしておきます。",
    u8"6. 前ロールの枠１に名前を入れ、「送信＆表示」を押します。",
};

void TFtabletennis2::CreateGuidePage() {
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), TabSheet4);
  RichEdit1->SetAlign(forms::Align::Client);
  // The guide text is already broken by hand, with indented continuation lines; wrapping would
  // break it a second time in a narrow window.
  RichEdit1->SetWordWrap(false);
  for (const char8_t* line : kGuideLines) RichEdit1->Lines().Add(sj(line));
  // Set after the loop, once all the lines are in.
  RichEdit1->SetReadOnly(true);
}

// The sender is ignored: the handler is attached only to this form's own OnResize in the
// constructor, so the form passes itself on.
void TFtabletennis2::FormResize(forms::Component*) { RestoreWhenMinimised(*this); }
