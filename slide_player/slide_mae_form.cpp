// Form description of TF_slide_mae: its controls and their design-time properties.
#include "slide_player/slide_mae.h"

#include "main_window/window_lists.h"
#include "platform/forms/designer.h"

namespace {

// The limit for whole rolls, contents lists and the hidden memo, 640 times 1024 characters. It is
// ten times the limit below, which serves the hidden line buffers of the slots.
constexpr int kRollChars = 655360;
constexpr int kPageLineChars = 65536;

// A rich edit of plain lines that only code fills.
forms::RichEdit* PlainLines(forms::Component& owner, const char* name, forms::Control* parent, int maxChars) {
  auto* edit = forms::Place(owner.Make<forms::RichEdit>(name), parent);
  edit->SetPlainText(true);
  // Read-only stops typing but not code, which still fills the control. The caller gets a plain
  // pointer, while the control is made through the owner.
  edit->SetReadOnly(true);
  edit->SetWordWrap(false);
  edit->SetMaxLength(maxChars);
  return edit;
}

}  // namespace

// Builds the top panel with its commands, then one panel for each of the slots A, B and C, and
// then gathers each slot's controls into Slots so that code can treat the three alike. Slots
// copies pointers, so it is filled after the last control it names. Placement by name follows, and
// keyboard, colour and caption setup come last. FormCreate is only bound to OnCreate here; the
// constructor does not call it.
TF_slide_mae::TF_slide_mae(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  using forms::Handler;
  SetCaption(sj(u8"スライド前ロール送信 (Ctrl+L)"));
  OnCreate = Handler(this, &TF_slide_mae::FormCreate);
  OnResize = Handler(this, &TF_slide_mae::FormResize);

  // === Window shell, layouts and colours (slide_sender_layout.cpp) ===
  Panel2 = forms::Place(Make<forms::Panel>("Panel2"), this);
  Panel2->SetAlign(forms::Align::Top);
  Panel2->SetHeight(90);
  Splitter1 = forms::Place(Make<forms::Splitter>("Splitter1"), this);
  Splitter1->SetAlign(forms::Align::Top);
  Splitter1->OnMoved = Handler(this, &TF_slide_mae::Splitter1Moved);

  // Creates a button and binds its click in one step, so no button made this way is left without a
  // handler. The handler must be a method of this form that takes the sender.
  const auto button = [this](const char* name, forms::Control* parent, const char8_t* caption,
                             void (TF_slide_mae::*click)(forms::Component*)) {
    forms::Button* b = forms::PushButton(*this, name, parent, caption);
    b->OnClick = Handler(this, click);
    return b;
  };
  GroupBox1 = forms::Group(*this, "GroupBox1", Panel2, u8"前ﾛｰﾙの読み込み");
  Button3 = button("Button3", GroupBox1, u8"A", &TF_slide_mae::Button3Click);
  Button1 = button("Button1", GroupBox1, u8"B", &TF_slide_mae::Button1Click);
  Button2 = button("Button2", GroupBox1, u8"C", &TF_slide_mae::Button2Click);
  CheckBox2 = forms::Box(*this, "CheckBox2", GroupBox1, u8"追加");
  CheckBox2->OnClick = Handler(this, &TF_slide_mae::CheckBox2Click);
  Label1 = forms::LabelText(*this, "Label1", Panel2, u8"読込に数分かかることもあります");

  GroupBox2 = forms::Group(*this, "GroupBox2", Panel2, u8"表示する前ロールは？");
  // The parent is fixed to GroupBox2, because radio buttons exclude each other within one parent.
  // That makes A, B, C, AB and ABC five alternatives; none is selected at this point.
  const auto radio = [this](const char* name, const char8_t* caption, void (TF_slide_mae::*click)(forms::Component*)) {
    auto* r = forms::Place(Make<forms::RadioButton>(name), GroupBox2, caption);
    r->OnClick = Handler(this, click);
    return r;
  };
  RadioButton1 = radio("RadioButton1", u8"Ａ", &TF_slide_mae::RadioButton1Click);
  RadioButton2 = radio("RadioButton2", u8"Ｂ", &TF_slide_mae::RadioButton2Click);
  RadioButton3 = radio("RadioButton3", u8"Ｃ", &TF_slide_mae::RadioButton3Click);
  RadioButton4 = radio("RadioButton4", u8"ＡＢ", &TF_slide_mae::RadioButton4Click);
  RadioButton5 = radio("RadioButton5", u8"ＡＢＣ", &TF_slide_mae::RadioButton5Click);

  GroupBox3 = forms::Group(*this, "GroupBox3", Panel2, u8"前ロールの消去");
  Button6 = button("Button6", GroupBox3, u8"A", &TF_slide_mae::Button6Click);
  Button7 = button("Button7", GroupBox3, u8"B", &TF_slide_mae::Button7Click);
  Button8 = button("Button8", GroupBox3, u8"C", &TF_slide_mae::Button8Click);

  GroupBox4 = forms::Group(*this, "GroupBox4", Panel2, u8"表示消去を送信");
  // The label is the first half of a sentence that either button caption completes: erase with the
  // picture, or with the colour, of the latest display command. Changing one text alone would
  // break the wording.
  Label3 = forms::LabelText(*this, "Label3", GroupBox4, u8"●直前の表示指定の");
  Button10 = button("Button10", GroupBox4, u8"画で消す", &TF_slide_mae::Button10Click);
  Button11 = button("Button11", GroupBox4, u8"色で消す", &TF_slide_mae::Button11Click);

  GroupBox5 = forms::Group(*this, "GroupBox5", Panel2, u8"カーソル位置");
  Button9 = button("Button9", GroupBox5, u8"背景色", &TF_slide_mae::Button9Click);
  GroupBox6 = forms::Group(*this, "GroupBox6", Panel2, u8"全体");
  Button5 = button("Button5", GroupBox6, u8"背景色", &TF_slide_mae::Button5Click);
  Button4 = button("Button4", GroupBox6, u8"フォント", &TF_slide_mae::Button4Click);

  // The end of this caption announces the cursor and belongs to the red letter of Label4, which
  // PlaceTopPanel puts 2 pixels to the right of the box.
  CheckBox8 = forms::Box(*this, "CheckBox8", Panel2, u8"青数字　ｶｰｿﾙ:");
  CheckBox8->OnClick = Handler(this, &TF_slide_mae::CheckBox8Click);
  Label4 = forms::Place(Make<forms::Label>("Label4"), Panel2);
  Label4->SetCaption("A");
  Label4->SetFontColor(gfx::kRed);
  Label2 = forms::Place(Make<forms::Label>("Label2"), Panel2);
  Label2->SetCaption("0000");
  // This is a copy of the label's font, so the changes below have no effect until SetFont hands it
  // back.
  gfx::Font number = Label2->Font();
  number.SetHeight(48);
  number.Style = gfx::fsBold;
  number.Color = gfx::kRed;
  Label2->SetFont(number);
  CheckBox1 = forms::Box(*this, "CheckBox1", Panel2, u8"自分に表示する。", true);
  GroupBox7 = forms::Group(*this, "GroupBox7", Panel2, u8"●表示を流すキー");
  // Each pair deduces to two plain pointers, so texts of different length still form one list. The
  // labels are not stored in members; PlaceTopPanel reaches them by name.
  for (const auto& [labelName, text] :
       {std::pair{"Label5", u8"Shift,Ctrl,,Delete,BackSpace"}, std::pair{"Label6", u8"Home,PageUp,PageDown,End"},
        std::pair{"Label7", u8"F1,Enter"}, std::pair{"Label8", u8"↑↓：スクロール Tab：移動"}})
    forms::LabelText(*this, labelName, GroupBox7, text);

  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  FontDialog1->Font.Name = sj(u8"ＭＳ Ｐゴシック");
  FontDialog1->Font.Color = 0;
  FontDialog1->Font.Size = 9;
  // Two dialogs keep two independent colours, starting with white and a light grey of 192 in each
  // channel, so a choice in one does not change the other.
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  ColorDialog1->SelColor = gfx::kWhite;
  ColorDialog2 = Make<forms::ColorDialog>("ColorDialog2");
  ColorDialog2->SelColor = gfx::RGB(192, 192, 192);

  // The list area: each slot's panel holds its contents list over its roll.
  const auto slotPanel = [this](const char* panelName, const char* listName, const char* rollName,
                                forms::RichEdit*& list, forms::RichEdit*& roll) {
    forms::Panel* panel = forms::Place(Make<forms::Panel>(panelName), this);
    list = PlainLines(*this, listName, panel, kRollChars);
    list->SetAlign(forms::Align::Client);
    // Three lists can be on screen but only one has the focus, so the selection must stay visible
    // in the others to show their positions.
    list->SetHideSelection(false);
    roll = PlainLines(*this, rollName, panel, kRollChars);
    roll->SetAlign(forms::Align::Client);
    // List and roll both fill the same panel, so they are alternatives: the list shows first, and
    // code that shows the roll has to hide the list.
    roll->SetVisible(false);
    return panel;
  };
  // The names and the member references must be given in the same order, list before roll.
  // Swapping them would still compile, since both are rich edits. No alignment is set here for the
  // slot panels or the splitters between them.
  Panel10 = slotPanel("Panel10", "RichEdit3", "RichEdit2", RichEdit3, RichEdit2);
  Splitter3 = forms::Place(Make<forms::Splitter>("Splitter3"), this);
  Splitter3->OnMoved = Handler(this, &TF_slide_mae::Splitter3Moved);
  Panel12 = slotPanel("Panel12", "RichEdit4", "RichEdit6", RichEdit4, RichEdit6);
  Splitter4 = forms::Place(Make<forms::Splitter>("Splitter4"), this);
  Splitter4->OnMoved = Handler(this, &TF_slide_mae::Splitter4Moved);
  Panel18 = slotPanel("Panel18", "RichEdit7", "RichEdit9", RichEdit7, RichEdit9);
  RichEdit3->OnEnter = Handler(this, &TF_slide_mae::RichEdit3Enter);
  RichEdit4->OnEnter = Handler(this, &TF_slide_mae::RichEdit4Enter);
  RichEdit7->OnEnter = Handler(this, &TF_slide_mae::RichEdit7Enter);

  // === Slots: rolls, contents and sends (slide_sender_slots.cpp) ===
  GroupBox8 = forms::Group(*this, "GroupBox8", this, u8"消してはダメ");
  // Holds an edit and a line buffer for each slot, hidden together through the parent: Edit7 with
  // RichEdit1 for A, Edit1 with RichEdit5 for B, Edit2 with RichEdit8 for C.
  GroupBox8->SetVisible(false);
  Edit7 = forms::Place(Make<forms::Edit>("Edit7"), GroupBox8);
  RichEdit1 = PlainLines(*this, "RichEdit1", GroupBox8, kPageLineChars);
  Edit1 = forms::Place(Make<forms::Edit>("Edit1"), GroupBox8);
  RichEdit5 = PlainLines(*this, "RichEdit5", GroupBox8, kPageLineChars);
  Edit2 = forms::Place(Make<forms::Edit>("Edit2"), GroupBox8);
  RichEdit8 = PlainLines(*this, "RichEdit8", GroupBox8, kPageLineChars);
  Memo1 = forms::Place(Make<forms::Memo>("Memo1"), this);
  Memo1->SetVisible(false);
  Memo1->SetMaxLength(kRollChars);
  RichEdit3->OnKeyDown = Handler(this, &TF_slide_mae::RichEdit3KeyDown);
  RichEdit4->OnKeyDown = Handler(this, &TF_slide_mae::RichEdit4KeyDown);
  RichEdit7->OnKeyDown = Handler(this, &TF_slide_mae::RichEdit7KeyDown);

  // Index 0, 1 and 2 stand for A, B and C. The roll comes before the list here, the reverse of
  // slotPanel: slot A has roll RichEdit2 and list RichEdit3. The control numbers follow no
  // pattern, so look them up here. RadioButton4 and RadioButton5 show several slots and so have no
  // entry.
  Slots = {SlotControls{"A", RadioButton1, Panel10, RichEdit2, RichEdit3, Edit7, RichEdit1},
           SlotControls{"B", RadioButton2, Panel12, RichEdit6, RichEdit4, Edit1, RichEdit5},
           SlotControls{"C", RadioButton3, Panel18, RichEdit9, RichEdit7, Edit2, RichEdit8}};
  PlaceTopPanel();
  KeepKeyboardIn(*this, {RichEdit3, RichEdit4, RichEdit7});
  FollowWindowColours(*this);
  ShowChannelInCaption(*this, u8" : スライド前ロール送信(ctrl+L)");
}

// Two rows of 90 pixels: loading, layouts and clearing above; erase pages,
// colours and the options below, the page number at the right. The notes
// come after them, where the panel scrolls.
void TF_slide_mae::PlaceTopPanel() {
  // The rows cover y 0 to 44 and 46 to 90, filling the 90 pixel panel, so the notes from y 92 on
  // lie below its visible part. Groups stand 2 pixels apart: GroupBox2 starts at 148 and is 258
  // wide, ending at 406, and GroupBox3 starts at 408. Label2 ends at y 54, exactly where CheckBox8
  // begins beneath it, so a taller page number would cover the box.
  forms::PlaceNamed(*this, {
      {"GroupBox1", 0, 0, 146, 44},
      {"Button3", 4, 22, 24, 20},
      {"Button1", 30, 22, 24, 20},
      {"Button2", 56, 22, 24, 20},
      {"CheckBox2", 84, 23, 58, 18},
      {"GroupBox2", 148, 0, 258, 44},
      {"RadioButton1", 4, 23, 40, 18},
      {"RadioButton2", 46, 23, 40, 18},
      {"RadioButton3", 88, 23, 40, 18},
      {"RadioButton4", 130, 23, 52, 18},
      {"RadioButton5", 184, 23, 68, 18},
      {"GroupBox3", 408, 0, 92, 44},
      {"Button6", 4, 22, 24, 20},
      {"Button7", 30, 22, 24, 20},
      {"Button8", 56, 22, 24, 20},
      {"Label2", 504, 0, 132, 54},
      {"GroupBox4", 0, 46, 248, 44},
      {"Label3", 4, 25, 118, 16},
      {"Button10", 124, 22, 58, 20},
      {"Button11", 184, 22, 58, 20},
      {"GroupBox5", 250, 46, 76, 44},
      {"Button9", 4, 22, 66, 20},
      {"GroupBox6", 328, 46, 124, 44},
      {"Button5", 4, 22, 56, 20},
      {"Button4", 62, 22, 58, 20},
      {"CheckBox8", 454, 54, 110, 18},
      {"Label4", 566, 55, 16, 16},
      {"CheckBox1", 454, 72, 124, 18},
      {"Label1", 4, 94, 200, 16},
      {"GroupBox7", 206, 92, 430, 60},
      {"Label7", 4, 22, 80, 16},
      {"Label8", 90, 22, 200, 16},
      {"Label5", 4, 40, 200, 16},
      {"Label6", 210, 40, 200, 16},
  });
}
