// Form description of TFtabletennis2: its controls and their design-time properties.
#include "fixed_slides/tabletennis2.h"

#include <string>

#include "main_window/window_restore.h"
#include "platform/forms/designer.h"

using forms::Field;
using forms::Group;
using forms::LabelText;
using forms::PushButton;

namespace {

constexpr gfx::Color kNoteGreen = gfx::RGB(0, 0x80, 0);

forms::Label* Note(forms::Component& owner, const char* name, forms::Control* parent, const char8_t* text) {
  forms::Label* label = LabelText(owner, name, parent, text);
  label->SetFontColor(kNoteGreen);
  return label;
}

// A field of the grid: 50 x 20, the input method off.
forms::Edit* GridField(forms::Component& owner, const char* name, forms::Control* parent, int left, int top,
                       int value) {
  forms::Edit* field = Field(owner, name, parent, u8"");
  field->SetText(std::to_string(value));
  field->SetBounds(left, top, 50, 20);
  return field;
}

}  // namespace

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
  Memo2 = forms::Place(Make<forms::Memo>("Memo2"), Panel1);
  Memo2->SetWordWrap(false);
  Memo2->SetVisible(false);
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  CreateGeneralPage();
  CreateFramePage(TabSheet2, GroupBox1, "GroupBox1", u8"入力枠設定１", 1);
  CreateFramePage(TabSheet3, GroupBox2, "GroupBox2", u8"入力枠設定２", 16);
  CreateGuidePage();
  PageControl1->SetActivePage(TabSheet1);
  OnResize = forms::Handler(this, &TFtabletennis2::FormResize);
}

// "全体設定": the layout file, the frames' font, the display, the mouse.
void TFtabletennis2::CreateGeneralPage() {
  GroupBox41 = Group(*this, "GroupBox41", TabSheet1, u8"フォーマットの保存・読込");
  Note(*this, "SaveNewFormatNote", GroupBox41, u8"●新しいフォーマットを作ったら必ず保存してください。");
  Label117 = LabelText(*this, "Label117", GroupBox41, u8"読込なし");
  Label117->SetFontColor(gfx::kMaroon);
  Button62 = PushButton(*this, "Button62", GroupBox41, u8"保存");
  Button63 = PushButton(*this, "Button63", GroupBox41, u8"読込");

  GroupBox40 = Group(*this, "GroupBox40", TabSheet1, u8"フォント");
  Button59 = PushButton(*this, "Button59", GroupBox40, u8"フォント名");
  Edit87 = Field(*this, "Edit87", GroupBox40, u8"");
  Edit87->SetText(gfx::DefaultFontName());
  Edit87->SetReadOnly(true);
  Button60 = PushButton(*this, "Button60", GroupBox40, u8"フォント色");
  Edit88 = Field(*this, "Edit88", GroupBox40, u8"-16777208");
  Edit88->SetReadOnly(true);

  GroupBox39 = Group(*this, "GroupBox39", TabSheet1, u8"表示の大きさと位置");
  Button61 = PushButton(*this, "Button61", GroupBox39, u8"背景画");
  Edit92 = Field(*this, "Edit92", GroupBox39, u8"試合結果（４名ブロック）背景.jpg");
  Button1 = PushButton(*this, "Button1", GroupBox39, u8"背景画を白に");
  Note(*this, "StretchNote", GroupBox39, u8"●背景は、ストレッチされます。");
  Note(*this, "SizeNote", GroupBox39, u8"表示する大きさを指定します。");
  LabelText(*this, "Edit1Label", GroupBox39, u8"横位置");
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
  CheckBox1 = forms::Box(*this, "CheckBox1", GroupBox3, u8"左クリックで入力枠を操作");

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

// A grid of fifteen frames under "番号", "横位置", "縦位置", "大きさ", "巾",
// the fields holding the frames' design places until a capture, a layout
// file or a page fills them.
void TFtabletennis2::CreateFramePage(forms::TabSheet* page, forms::GroupBox*& group, const char* name,
                                     const char8_t* caption, int firstFrame) {
  constexpr int kColumnLeft[] = {4, 40, 94, 148, 202};
  constexpr int kRowPitch = 24;
  constexpr int kHeadingTop = 22;
  group = Group(*this, name, page, caption);
  group->SetBounds(4, 2, 260, kHeadingTop + 16 * kRowPitch);
  const char8_t* columns[] = {u8"番号", u8"横位置", u8"縦位置", u8"大きさ", u8"巾"};
  for (int c = 0; c < 5; ++c) {
    const std::string columnName = std::string(name) + "Column" + std::to_string(c);
    LabelText(*this, columnName.c_str(), group, columns[c])->SetBounds(kColumnLeft[c], kHeadingTop, 50, 16);
  }
  for (int n = firstFrame; n < firstFrame + 15; ++n) {
    const FixedFrame& frame = kFixedFrames[static_cast<size_t>(n - 1)];
    const int top = kHeadingTop + (n - firstFrame + 1) * kRowPitch - 4;
    const std::string numberName = "FrameNumber" + std::to_string(n);
    LabelText(*this, numberName.c_str(), group, frame.DesignText)->SetBounds(kColumnLeft[0], top + 2, 34, 16);
    FrameFields& fields = Fields[static_cast<size_t>(n - 1)];
    fields.X = GridField(*this, frame.XField, group, kColumnLeft[1], top, frame.X);
    fields.Y = GridField(*this, frame.YField, group, kColumnLeft[2], top, frame.Y);
    fields.Size = GridField(*this, frame.SizeField, group, kColumnLeft[3], top, frame.Size);
    fields.Width = GridField(*this, frame.WidthField, group, kColumnLeft[4], top, frame.Width);
    const std::pair<forms::Edit*, FrameProperty> applies[] = {{fields.X, FrameProperty::Left},
                                                              {fields.Y, FrameProperty::Top},
                                                              {fields.Size, FrameProperty::FontSize},
                                                              {fields.Width, FrameProperty::Width}};
    for (const auto& apply : applies) {
      // Named copies: a lambda may not capture structured bindings under clang 14.
      forms::Edit* field = apply.first;
      const FrameProperty property = apply.second;
      field->OnChange = [this, field, n, property](forms::Component*) { ApplyFrameField(*field, n, property); };
    }
  }
}

void TFtabletennis2::CreateGuidePage() {
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), TabSheet4);
  RichEdit1->SetAlign(forms::Align::Client);
  RichEdit1->SetWordWrap(false);
  RichEdit1->SetReadOnly(true);
}

void TFtabletennis2::FormResize(forms::Component*) { RestoreWhenMinimised(*this); }
