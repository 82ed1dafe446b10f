// Form description of TFtabletennis1: its controls and their design-time properties.
#include "fixed_slides/tabletennis1.h"

#include "main_window/window_lists.h"
#include "platform/forms/designer.h"
#include "platform/graphics/font_engine.h"

using forms::AlignedPanel;
using forms::PushButton;

namespace {

// The frame edits' font colour at design: the system's window-text colour.
constexpr gfx::Color kWindowTextColour = static_cast<gfx::Color>(0xFF000008);

// Makes a memo used only as a line store, never shown. Wrapping is off because pages are counted
// in lines, 31 to a page, so a long text has to stay one line.
forms::Memo* HiddenLines(forms::Component& owner, const char* name, forms::Control* parent) {
  forms::Memo* memo = forms::Place(owner.Make<forms::Memo>(name), parent);
  memo->SetWordWrap(false);
  memo->SetVisible(false);
  return memo;
}

// The control panel's texts are smaller than the window's, so that its four
// columns fit the window's width.
constexpr int kControlPanelPoints = 8;

// Walks the control tree below parent and changes the size alone: each font is read, altered and
// set back, so its name and colour stay. The parent's own font is not touched. Only controls that
// already exist are reached, so call it after the last one is made.
void UseFontSize(forms::Control& parent, int points) {
  for (forms::Control* c : parent.Controls()) {
    gfx::Font font = c->Font();
    font.Size = points;
    c->SetFont(font);
    // Goes down one more level, from a panel to its groups and from a group to its buttons.
    UseFontSize(*c, points);
  }
}

// The template page: a header naming the built-in background at 640 x 480,
// and each frame's design text at its template place.
std::vector<std::string> TemplatePage() {
  std::vector<std::string> page{sj(u8"-ページタイトル,,試合結果（４名ブロック）背景.jpg,0,0,640,480,,,,,,,,,,")};
  // Frame 1 becomes "１,288,40,9,clBlack,,,,,," followed by the font family: text, X, Y, size,
  // colour, five empty fields, font. The empty fields hold the font in eleventh place. The frame's
  // width is not part of the line.
  for (const FixedFrame& frame : kFixedFrames)
    page.push_back(sj(frame.DesignText) + "," + std::to_string(frame.X) + "," + std::to_string(frame.Y) + "," +
                   std::to_string(frame.Size) + "," + kTemplateFrameColour + ",,,,,," +
                   gfx::fonts::DefaultDrawingFamily());
  return page;
}

// The live slots at design: "0" to "9", then each key with its slot number.
std::vector<std::string> DesignSlots() {
  // The inverse of SlotOfKey: slot 9 gives "9", slot 10 gives "a10" and slot 30 gives "u30".
  std::vector<std::string> slots;
  // The bound is inclusive, giving 31 entries: slot 0 besides one slot for each frame. Routing
  // writes slots 0 to 30 by index, and drawing reads 1 to 30.
  for (int slot = 0; slot <= kFrameCount; ++slot)
    slots.push_back(slot < 10 ? std::to_string(slot) : std::string(1, static_cast<char>('a' + slot - 10)) +
                                                           std::to_string(slot));
  return slots;
}

}  // namespace

// Builds the window in docking order: the control panel at the top, the splitter under it, then
// the frame area, which takes the space that is left.
TFtabletennis1::TFtabletennis1(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"定型スライド前ロール(crtl+t)"));
  // The width holds the 640-pixel picture. In height, 113 for the control panel and 480 for the
  // picture make 593, leaving 57 for the splitter and the window's own border.
  SetBounds(320, 230, 650, 650);
  CreateControlPanel();
  Splitter2 = forms::Place(Make<forms::Splitter>("Splitter2"), this);
  Splitter2->SetAlign(forms::Align::Top);
  Splitter2->SetColor(gfx::RGB(0, 0x80, 0));
  CreateFrameArea();
  // Both handlers are bound after the controls exist, so the SetBounds above cannot run FormResize
  // while the control pointers are still null.
  OnCreate = forms::Handler(this, &TFtabletennis1::FormCreate);
  OnResize = forms::Handler(this, &TFtabletennis1::FormResize);
  FollowWindowColours(*this);
}

// The frames over the background picture, and the hidden page buffers.
void TFtabletennis1::CreateFrameArea() {
  Panel1 = AlignedPanel(*this, "Panel1", this, forms::Align::Client);
  Image3 = forms::Place(Make<forms::Image>("Image3"), Panel1);
  Image3->SetBounds(0, 0, 640, 480);
  // The built-in picture of 559 x 395 is scaled to 640 x 480, the display size in the template
  // header, so a frame's place over it is also its place on a template page.
  Image3->SetStretch(true);
  PaintDefaultBackground(Image3->Picture());
  for (size_t i = 0; i < kFixedFrames.size(); ++i) {
    const FixedFrame& frame = kFixedFrames[i];
    forms::Edit* edit = forms::Field(*this, frame.FrameEdit, Panel1, frame.DesignText);
    gfx::Font font;
    // The same family that TemplatePage writes into each line, so the edits and the template page
    // start with the same font.
    font.Name = gfx::fonts::DefaultDrawingFamily();
    font.Size = frame.Size;
    font.Color = kWindowTextColour;
    edit->SetFont(font);
    edit->SetBounds(frame.X, frame.Y, frame.Width, FrameEditHeight(frame.Size));
    // Captured by value, so each edit's handlers keep their own frame number. It counts from 1, as
    // FrameEdit(n) and the mouse routines expect.
    const int n = static_cast<int>(i) + 1;
    // Edit50MouseDown, Edit50MouseMove, Edit50MouseUp and their siblings, as
    // kFixedFrames names them row by row.
    edit->OnMouseDown = [this, n](forms::Component*, forms::MouseButton button, forms::ShiftState shift, int x,
                                  int y) { FrameMouseDown(n, button, shift, x, y); };
    edit->OnMouseMove = [this, n](forms::Component*, forms::ShiftState shift, int x, int y) {
      FrameMouseMove(n, shift, x, y);
    };
    // Button, shift state and position are dropped, as FrameMouseUp needs only the frame number.
    edit->OnMouseUp = [this, n](forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
      FrameMouseUp(n);
    };
    // Filled in table order, which the edit names do not follow: frame 16 is Edit3, at index 15.
    // FrameEdit(n) dereferences this entry, so it must not be called for a frame before this
    // point.
    FrameEdits[i] = edit;
  }
  // The page buffer, the roll and the copy buffer start without lines; of the four memos only
  // Memo3 is filled here.
  Memo1 = HiddenLines(*this, "Memo1", Panel1);
  Memo2 = HiddenLines(*this, "Memo2", Panel1);
  Memo3 = HiddenLines(*this, "Memo3", Panel1);
  Memo3->Lines().Assign(TemplatePage());
  Memo4 = HiddenLines(*this, "Memo4", Panel1);
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), Panel1);
  RichEdit1->SetWordWrap(false);
  RichEdit1->SetVisible(false);
  // Gives the slots their full 31 lines from the start. Ticking CheckBox4 later replaces them with
  // as many empty ones.
  RichEdit1->Lines().Assign(DesignSlots());
  Image1 = forms::Place(Make<forms::Image>("Image1"), Panel1);
  Image1->SetBounds(0, 0, 105, 105);
  // SetBounds sizes the control, SetSize the bitmap it holds; the two are kept equal.
  Image1->Picture().SetSize(105, 105);
  Image1->SetVisible(false);
}

// The control panel: page and file labels, the title, the roll's files, show
// and send with the page steps, the page operations and the routing.
void TFtabletennis1::CreateControlPanel() {
  // Works in four steps: make the controls, shrink their fonts, place them, bind their handlers.
  // The name given to each control is also its key in the placement list, so rename both together.
  Panel2 = AlignedPanel(*this, "Panel2", this, forms::Align::Top);
  Panel2->SetHeight(113);
  Panel3 = AlignedPanel(*this, "Panel3", Panel2, forms::Align::Left);
  Label2 = forms::LabelText(*this, "Label2", Panel3, u8"00/00");
  Label1 = forms::LabelText(*this, "Label1", Panel3, u8"保存なし");
  Edit1 = forms::Field(*this, "Edit1", Panel3, u8"ページタイトル");

  RollFileGroup = forms::Group(*this, "RollFileGroup", Panel3, u8"前ロール読込＆保存");
  Button19 = PushButton(*this, "Button19", RollFileGroup, u8"ﾌｫｰﾏｯﾄ読込");
  Button3 = PushButton(*this, "Button3", RollFileGroup, u8"前ﾛｰﾙ読込");
  Button6 = PushButton(*this, "Button6", RollFileGroup, u8"保存");
  Button7 = PushButton(*this, "Button7", RollFileGroup, u8"初期化");
  // The notes and the page box's labels have no member; the placement list reaches them by name.
  forms::LabelText(*this, "FormatFirstNote", RollFileGroup, u8"まずﾌｫｰﾏｯﾄを読込む事!");
  forms::LabelText(*this, "SaveFirstNote", RollFileGroup, u8"読込の前に保存を忘れず");

  ShowSendGroup = forms::Group(*this, "ShowSendGroup", Panel3, u8"送信＆表示");
  Button17 = PushButton(*this, "Button17", ShowSendGroup, u8"送・表→次頁");
  Button2 = PushButton(*this, "Button2", ShowSendGroup, u8"送信＆表示");
  Button1 = PushButton(*this, "Button1", ShowSendGroup, u8"表示（ﾁｪｯｸ）");
  Button15 = PushButton(*this, "Button15", ShowSendGroup, u8"白消去・送信");
  Button14 = PushButton(*this, "Button14", ShowSendGroup, u8"入力消");
  Button20 = PushButton(*this, "Button20", ShowSendGroup, u8"送信");
  Button16 = PushButton(*this, "Button16", ShowSendGroup, u8"枠なし画面");
  Button5 = PushButton(*this, "Button5", ShowSendGroup, u8"前ページ");
  Button4 = PushButton(*this, "Button4", ShowSendGroup, u8"次ページ");
  forms::LabelText(*this, "PageBoxLabel", ShowSendGroup, u8"←直接");
  // The "0" is set before OnChange is bound below, so creating the field does not start a page
  // switch.
  Edit2 = forms::Field(*this, "Edit2", ShowSendGroup, u8"0");
  forms::LabelText(*this, "PageBoxUnit", ShowSendGroup, u8"指定");

  // This group, CheckBox4 and Button18 sit on Panel2 itself, to the right of Panel3, so their
  // places count from Panel2's corner.
  PageOpsGroup = forms::Group(*this, "PageOpsGroup", Panel2, u8"ページ操作");
  Button13 = PushButton(*this, "Button13", PageOpsGroup, u8"ﾍﾟｰｼﾞ追加");
  Button8 = PushButton(*this, "Button8", PageOpsGroup, u8"ﾍﾟｰｼﾞ挿入");
  Button9 = PushButton(*this, "Button9", PageOpsGroup, u8"ページ削除");
  Button10 = PushButton(*this, "Button10", PageOpsGroup, u8"ﾍﾟｰｼﾞｺﾋﾟｰ");
  CheckBox1 = forms::Box(*this, "CheckBox1", PageOpsGroup, u8"連続コピー");
  Button11 = PushButton(*this, "Button11", PageOpsGroup, u8"ｺﾋﾟｰ初期化");
  Button12 = PushButton(*this, "Button12", PageOpsGroup, u8"ﾍﾟｰｼﾞ貼付");
  CheckBox2 = forms::Box(*this, "CheckBox2", PageOpsGroup, u8"最後へ貼付");
  CheckBox4 = forms::Box(*this, "CheckBox4", Panel2, u8"入力を枠に振り分け表示");
  Button18 = PushButton(*this, "Button18", Panel2, u8"全クリアー");

  // Comes after the last control is made, since it changes only those it finds, and before the
  // placing, which then settles the final sizes.
  UseFontSize(*Panel2, kControlPanelPoints);
  // Each row is name, left, top, width, height, counted inside the control's parent: Button19 at 4
  // in a group at 92 stands 96 from the panel's left. Panel3 ends at 420 and PageOpsGroup runs
  // from 422 to 630, inside the window's 650. The lowest control, Button18, ends at 91 + 20 = 111
  // of the 113 available.
  forms::PlaceNamed(*this, {
                               {"Panel3", 0, 0, 420, 113},
                               {"Label2", 4, 4, 84, 12},
                               {"Label1", 4, 20, 84, 12},
                               {"Edit1", 4, 38, 84, 19},
                               {"RollFileGroup", 92, 0, 122, 110},
                               {"Button19", 4, 20, 57, 20},
                               {"Button3", 62, 20, 56, 20},
                               {"Button6", 4, 42, 56, 20},
                               {"Button7", 62, 42, 56, 20},
                               {"FormatFirstNote", 4, 68, 114, 14},
                               {"SaveFirstNote", 4, 86, 114, 14},
                               {"ShowSendGroup", 216, 0, 202, 110},
                               {"Button1", 4, 20, 64, 20},
                               {"Button2", 70, 20, 60, 20},
                               {"Button17", 132, 20, 66, 20},
                               {"Button15", 4, 42, 64, 20},
                               {"Button20", 70, 42, 60, 20},
                               {"Button16", 132, 42, 66, 20},
                               {"Button5", 4, 64, 64, 20},
                               {"Button4", 70, 64, 60, 20},
                               {"Button14", 132, 64, 66, 20},
                               {"PageBoxLabel", 4, 90, 40, 14},
                               {"Edit2", 46, 86, 40, 19},
                               {"PageBoxUnit", 90, 90, 30, 14},
                               {"PageOpsGroup", 422, 0, 208, 88},
                               {"Button13", 4, 20, 68, 20},
                               {"Button8", 74, 20, 72, 20},
                               {"Button9", 148, 20, 56, 20},
                               {"Button10", 4, 42, 68, 20},
                               {"Button11", 74, 42, 72, 20},
                               {"Button12", 148, 42, 56, 20},
                               {"CheckBox1", 4, 66, 72, 16},
                               {"CheckBox2", 78, 66, 76, 16},
                               {"CheckBox4", 424, 93, 136, 16},
                               {"Button18", 562, 91, 66, 20},
                           });

  Button3->OnClick = forms::Handler(this, &TFtabletennis1::Button3Click);
  Button6->OnClick = forms::Handler(this, &TFtabletennis1::Button6Click);
  Button7->OnClick = forms::Handler(this, &TFtabletennis1::Button7Click);
  Button4->OnClick = forms::Handler(this, &TFtabletennis1::Button4Click);
  Button5->OnClick = forms::Handler(this, &TFtabletennis1::Button5Click);
  Button8->OnClick = forms::Handler(this, &TFtabletennis1::Button8Click);
  Button9->OnClick = forms::Handler(this, &TFtabletennis1::Button9Click);
  Button10->OnClick = forms::Handler(this, &TFtabletennis1::Button10Click);
  Button11->OnClick = forms::Handler(this, &TFtabletennis1::Button11Click);
  Button12->OnClick = forms::Handler(this, &TFtabletennis1::Button12Click);
  Button13->OnClick = forms::Handler(this, &TFtabletennis1::Button13Click);
  Button14->OnClick = forms::Handler(this, &TFtabletennis1::Button14Click);
  Button19->OnClick = forms::Handler(this, &TFtabletennis1::Button19Click);
  // From here on a change of the page box's text is what switches pages.
  Edit2->OnChange = forms::Handler(this, &TFtabletennis1::Edit2Change);
  // Ticking empties the live slots and mutes the display scroll; unticking ends the mute and
  // leaves the slots as they are.
  CheckBox4->OnClick = forms::Handler(this, &TFtabletennis1::CheckBox4Click);
  // Clears only while CheckBox4 is ticked; otherwise the click just shows a message.
  Button18->OnClick = forms::Handler(this, &TFtabletennis1::Button18Click);
  Button1->OnClick = forms::Handler(this, &TFtabletennis1::Button1Click);
  Button2->OnClick = forms::Handler(this, &TFtabletennis1::Button2Click);
  Button17->OnClick = forms::Handler(this, &TFtabletennis1::Button17Click);
  Button15->OnClick = forms::Handler(this, &TFtabletennis1::Button15Click);
  Button20->OnClick = forms::Handler(this, &TFtabletennis1::Button20Click);
  Button16->OnClick = forms::Handler(this, &TFtabletennis1::Button16Click);
}
