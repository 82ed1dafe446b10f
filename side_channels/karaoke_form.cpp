// Form description of TFkaraoke: its controls and their design-time properties.
#include "side_channels/karaoke.h"

#include "main_window/udp_endpoint.h"
#include "main_window/window_lists.h"
#include "platform/forms/designer.h"

using forms::Arrows;
using forms::Box;
using forms::Field;
using forms::Group;
using forms::Handler;
using forms::LabelText;
using forms::PushButton;

namespace {

// The design width; the height is the settings text's default.
constexpr int kDesignWidth = 530;
// FormCreate sets the width to 530 again but passes the current Height() through, so this height
// stands until something else changes it.
constexpr int kDesignHeight = 217;

// Arrows for a whole-number field, standing at its design value.
forms::UpDown* StepArrows(forms::Component& owner, const char* name, forms::Edit* field, int min, int max,
                          int position) {
  forms::UpDown* arrows = Arrows(owner, name, field, min, max);
  // The position repeats the number the field got as text, so arrows and field start out equal:
  // Edit3 starts as "10" and UpDown2 at 10. Change the two together.
  arrows->SetPosition(position);
  return arrows;
}

// Both karaoke pages get the same slider, with an upper end of 100 whatever the page counts in. It
// takes the client area, which is what the top panel and the splitter leave free. The range is set
// here, before the caller attaches OnChange, so building the slider cannot run the page's change
// handler.
forms::TrackBar* KaraokeSlider(forms::Component& owner, const char* name, forms::Control* page) {
  auto* slider = forms::Place(owner.Make<forms::TrackBar>(name), page);
  slider->SetTickStyle(forms::TickStyle::None);
  slider->SetAlign(forms::Align::Client);
  slider->SetMax(100);
  slider->SetPageSize(10);
  return slider;
}

forms::Panel* TopPanel(forms::Component& owner, const char* name, forms::Control* page, int height) {
  forms::Panel* panel = forms::AlignedPanel(owner, name, page, forms::Align::Top);
  panel->SetHeight(height);
  return panel;
}

// The splitter is aligned to the top like the panel made just before it, so it lies between the
// options and the client-aligned slider and lets the user shift the border between them.
forms::Splitter* TopSplitter(forms::Component& owner, const char* name, forms::Control* page) {
  auto* splitter = forms::Place(owner.Make<forms::Splitter>(name), page);
  splitter->SetAlign(forms::Align::Top);
  splitter->SetHeight(3);
  return splitter;
}

}  // namespace

// Builds the whole window in an order that later steps rely on. The pages come first, then the
// controls on them, and the calls at the end need controls that already exist, either by pointer
// or by name. A new page or control has to be made before the step that refers to it.
TFkaraoke::TFkaraoke(forms::Component* owner, std::string name) : TFkaraokeShared(owner, std::move(name)) {
  SetCaption(sj(u8"カラオケ・リモコン(ctrl+k)"));
  SetBounds(0, 0, kDesignWidth, kDesignHeight);
  Panel1 = forms::AlignedPanel(*this, "Panel1", this, forms::Align::Client);
  PageControl1 = forms::Place(Make<forms::PageControl>("PageControl1"), Panel1);
  PageControl1->SetAlign(forms::Align::Client);
  TabSheet1 = forms::Page(*this, "TabSheet1", PageControl1, u8"カラオケ");
  TabSheet4 = forms::Page(*this, "TabSheet4", PageControl1, u8"文字ｶﾗｵｹ");
  TabSheet2 = forms::Page(*this, "TabSheet2", PageControl1, u8"ｶﾗｵｹ前ロール");
  TabSheet3 = forms::Page(*this, "TabSheet3", PageControl1, u8"説明");
  // FocusSlider hands the keyboard to a slider only while its page is the active one, so at the
  // start the picture page's slider is the one that can get it.
  PageControl1->SetActivePage(TabSheet1);
  // The dialogs also store the chosen colours: Button12Click and Button9Click send SelColor
  // straight from them. Red is therefore what goes out until another colour is set.
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  ColorDialog1->SelColor = gfx::kRed;
  ColorDialog2 = Make<forms::ColorDialog>("ColorDialog2");
  ColorDialog2->SelColor = gfx::kRed;
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &PictureKaraokePort);
  IdUDPServer2 = MakeUdpEndpoint(*this, "IdUDPServer2", &CharKaraokePort);
  CreatePicturePage();
  CreateCharacterPage();
  CreateHelpPage();
  CreateKaraokeReceivers();
  OnCreate = Handler(this, &TFkaraoke::FormCreate);
  OnResize = Handler(this, &TFkaraoke::FormResize);
  // This has to follow CreatePicturePage, because it attaches the click handler of CheckBox1,
  // which is made there.
  CreatePrerollPage();
  KeepKeyboardIn(*this, {TrackBar1, TrackBar2});
  // The labels are given by name, so this call has to come after the pages that make them: Label9
  // on the picture page, Label16 on the character page and Label6 on the pre-roll page. Renaming
  // one of them means changing its name here too.
  FollowWindowColours(*this, {"Label9", "Label16"}, {"Label6"});
  KeepInFrontOfCovers(*this, 3);
}

// "カラオケ": the options above, the slider filling the rest.
void TFkaraoke::CreatePicturePage() {
  // The group boxes below start at 16 and are 72 high, so they end at 88 and just fit into the
  // panel's 89.
  Panel2 = TopPanel(*this, "Panel2", TabSheet1, 89);
  Splitter1 = TopSplitter(*this, "Splitter1", TabSheet1);
  TrackBar1 = KaraokeSlider(*this, "TrackBar1", TabSheet1);
  TrackBar1->OnChange = Handler(this, &TFkaraoke::TrackBar1Change);
  TrackBar1->OnKeyDown = Handler(this, &TFkaraoke::TrackBar1KeyDown);

  Label4 = LabelText(*this, "Label4", Panel2,
                     u8"●→:進む、←:戻る、Shift+→:速く進む、Shift+←:速く戻る、↓:次行、↑:前行");
  GroupBox1 = Group(*this, "GroupBox1", Panel2, u8"前ロールに記録");
  // The click handler is attached in CreatePrerollPage. Ticking this box alone records nothing:
  // RecordKaraokeOperation also wants CheckBox59, which is what Label9 tells the user.
  CheckBox1 = Box(*this, "CheckBox1", GroupBox1, u8"記録する");
  Label7 = LabelText(*this, "Label7", GroupBox1, u8"●つまみ移動は自分");
  Label8 = LabelText(*this, "Label8", GroupBox1, u8"の操作のみ記録する");
  Label9 = LabelText(*this, "Label9", GroupBox1, u8"ﾊﾟｰﾄﾅｰに送信が必要");
  Label9->SetFontColor(gfx::kRed);
  GroupBox2 = Group(*this, "GroupBox2", Panel2, u8"表示機");
  Button6 = PushButton(*this, "Button6", GroupBox2, u8"on");
  Button6->OnClick = Handler(this, &TFkaraoke::Button6Click);
  Button5 = PushButton(*this, "Button5", GroupBox2, u8"off");
  Button5->OnClick = Handler(this, &TFkaraoke::Button5Click);
  GroupBox3 = Group(*this, "GroupBox3", Panel2, u8"移動量（％）");
  // Edit2 and Edit3 hold two separate step sizes in percent, 4 and 10 at the start. Their arrows
  // run from 1 to 100, and StepFieldChanged keeps the same lower limit for typed numbers.
  Edit2 = Field(*this, "Edit2", GroupBox3, u8"4");
  UpDown1 = StepArrows(*this, "UpDown1", Edit2, 1, 100, 4);
  Edit3 = Field(*this, "Edit3", GroupBox3, u8"10");
  UpDown2 = StepArrows(*this, "UpDown2", Edit3, 1, 100, 10);
  GroupBox4 = Group(*this, "GroupBox4", Panel2, u8"変化色");
  Button3 = PushButton(*this, "Button3", GroupBox4, u8"色指定");
  Button3->OnClick = Handler(this, &TFkaraoke::Button3Click);
  Button12 = PushButton(*this, "Button12", GroupBox4, u8"色送信");
  Button12->OnClick = Handler(this, &TFkaraoke::Button12Click);
  GroupBox5 = Group(*this, "GroupBox5", Panel2, u8"色変わりを");
  CheckBox58 = Box(*this, "CheckBox58", GroupBox5, u8"自分に表示");
  CheckBox59 = Box(*this, "CheckBox59", GroupBox5, u8"ﾊﾟｰﾄﾅｰに送信");
  CheckBox60 = Box(*this, "CheckBox60", GroupBox5, u8"受信する");
  // Each row is a control's name, then left, top, width and height inside its own parent. The
  // names must match those given when the controls were made. Neighbours depend on each other's
  // numbers: Edit2 starts at 8 and is 44 wide, so UpDown1 starts at 52, and GroupBox1 ends at 126,
  // so GroupBox2 starts at 130 after a gap of 4.
  forms::PlaceNamed(*this, {
      {"Label4", 4, 1, 512, 14},
      {"GroupBox1", 4, 16, 122, 72},
      {"CheckBox1", 6, 20, 110, 14},
      {"Label7", 6, 34, 112, 12},
      {"Label8", 6, 46, 112, 12},
      {"Label9", 6, 58, 112, 13},
      {"GroupBox2", 130, 16, 62, 72},
      {"Button6", 6, 20, 50, 22},
      {"Button5", 6, 45, 50, 22},
      {"GroupBox3", 196, 16, 80, 72},
      {"Edit2", 8, 20, 44, 20},
      {"UpDown1", 52, 20, 16, 20},
      {"Edit3", 8, 44, 44, 20},
      {"UpDown2", 52, 44, 16, 20},
      {"GroupBox4", 280, 16, 76, 72},
      {"Button3", 6, 20, 64, 22},
      {"Button12", 6, 45, 64, 22},
      {"GroupBox5", 360, 16, 156, 72},
      {"CheckBox58", 6, 20, 140, 16},
      {"CheckBox59", 6, 36, 140, 16},
      {"CheckBox60", 6, 52, 140, 16},
  });
  // The change and click handlers are attached after the start values are in place. Otherwise
  // filling in the fields could already run them, and the box handlers reach into the main window
  // through talk2e.
  Edit2->OnChange = Handler(this, &TFkaraoke::Edit2Change);
  Edit3->OnChange = Handler(this, &TFkaraoke::Edit3Change);
  UpDown1->OnClick = Handler(this, &TFkaraoke::UpDown1Click);
  UpDown2->OnClick = Handler(this, &TFkaraoke::UpDown2Click);
  CheckBox58->OnClick = Handler(this, &TFkaraoke::CheckBox58Click);
  CheckBox59->OnClick = Handler(this, &TFkaraoke::CheckBox59Click);
  CheckBox60->OnClick = Handler(this, &TFkaraoke::CheckBox60Click);
}

// "文字ｶﾗｵｹ": the help lines and options above, the slider filling the rest.
void TFkaraoke::CreateCharacterPage() {
  Panel4 = TopPanel(*this, "Panel4", TabSheet4, 90);
  Splitter2 = TopSplitter(*this, "Splitter2", TabSheet4);
  TrackBar2 = KaraokeSlider(*this, "TrackBar2", TabSheet4);
  TrackBar2->OnChange = Handler(this, &TFkaraoke::TrackBar2Change);
  TrackBar2->OnKeyDown = Handler(this, &TFkaraoke::TrackBar2KeyDown);

  Label16 = LabelText(*this, "Label16", Panel4,
                      u8"●文字単位（桁）で色変わりします。文字色、背景色、背景画などと併用できます。");
  Label16->SetFontColor(gfx::kRed);
  Label17 = LabelText(*this, "Label17", Panel4, u8"→:進、←:戻る");
  Label1 = LabelText(*this, "Label1", Panel4, u8"Shift　+　速く");
  Label5 = LabelText(*this, "Label5", Panel4, u8"↓次行↑前行");
  GroupBox6 = Group(*this, "GroupBox6", Panel4, u8"移動桁数");
  // These steps count character columns, not percent, and so start much smaller than those of the
  // picture page: 1 and 2.
  Edit4 = Field(*this, "Edit4", GroupBox6, u8"1");
  UpDown4 = StepArrows(*this, "UpDown4", Edit4, 1, 100, 1);
  Edit5 = Field(*this, "Edit5", GroupBox6, u8"2");
  UpDown5 = StepArrows(*this, "UpDown5", Edit5, 1, 100, 2);
  GroupBox7 = Group(*this, "GroupBox7", Panel4, u8"色変わりを");
  CheckBox2 = Box(*this, "CheckBox2", GroupBox7, u8"自分に表示");
  CheckBox3 = Box(*this, "CheckBox3", GroupBox7, u8"ﾊﾟｰﾄﾅｰに送信");
  CheckBox4 = Box(*this, "CheckBox4", GroupBox7, u8"受信する");
  GroupBox8 = Group(*this, "GroupBox8", Panel4, u8"桁数");
  // This label and Edit7Label have no member of their own. They are reached by name alone, in the
  // placement table below.
  LabelText(*this, "Edit6Label", GroupBox8, u8"色変え桁");
  Edit6 = Field(*this, "Edit6", GroupBox8, u8"0");
  LabelText(*this, "Edit7Label", GroupBox8, u8"最大");
  Edit7 = Field(*this, "Edit7", GroupBox8, u8"20");
  // Unlike the step arrows, these may go down to 0, and up to 1000 columns. They belong to Edit7,
  // the number of columns that the slider's right end stands for; Edit6 has no arrows.
  UpDown6 = StepArrows(*this, "UpDown6", Edit7, 0, 1000, 20);
  GroupBox9 = Group(*this, "GroupBox9", Panel4, u8"変化色");
  Button8 = PushButton(*this, "Button8", GroupBox9, u8"色指定");
  Button8->OnClick = Handler(this, &TFkaraoke::Button8Click);
  Button9 = PushButton(*this, "Button9", GroupBox9, u8"色送信");
  Button9->OnClick = Handler(this, &TFkaraoke::Button9Click);
  GroupBox10 = Group(*this, "GroupBox10", Panel4, u8"表示機");
  Button10 = PushButton(*this, "Button10", GroupBox10, u8"ｏｎ");
  Button10->OnClick = Handler(this, &TFkaraoke::Button10Click);
  Button11 = PushButton(*this, "Button11", GroupBox10, u8"ｏｆｆ");
  Button11->OnClick = Handler(this, &TFkaraoke::Button11Click);
  // Same row format as on the picture page. The two fields of GroupBox8 end on one line although
  // just the lower one has arrows: Edit6 covers 58 to 98, while Edit7 covers 58 to 86 and UpDown6
  // the 12 from there to 98.
  forms::PlaceNamed(*this, {
      {"Label16", 4, 1, 512, 14},
      {"Label17", 4, 22, 90, 14},
      {"Label1", 4, 44, 90, 14},
      {"Label5", 4, 66, 90, 14},
      {"GroupBox6", 96, 16, 72, 72},
      {"Edit4", 8, 20, 40, 20},
      {"UpDown4", 48, 20, 16, 20},
      {"Edit5", 8, 44, 40, 20},
      {"UpDown5", 48, 44, 16, 20},
      {"GroupBox7", 172, 16, 120, 72},
      {"CheckBox2", 6, 20, 108, 16},
      {"CheckBox3", 6, 36, 108, 16},
      {"CheckBox4", 6, 52, 108, 16},
      {"GroupBox8", 296, 16, 104, 72},
      {"Edit6Label", 6, 23, 50, 14},
      {"Edit6", 58, 20, 40, 20},
      {"Edit7Label", 6, 47, 50, 14},
      {"Edit7", 58, 44, 28, 20},
      {"UpDown6", 86, 44, 12, 20},
      {"GroupBox9", 404, 16, 56, 72},
      {"Button8", 4, 20, 48, 22},
      {"Button9", 4, 45, 48, 22},
      {"GroupBox10", 464, 16, 52, 72},
      {"Button10", 4, 20, 44, 22},
      {"Button11", 4, 45, 44, 22},
  });
  Edit4->OnChange = Handler(this, &TFkaraoke::Edit4Change);
  Edit5->OnChange = Handler(this, &TFkaraoke::Edit5Change);
  Edit6->OnChange = Handler(this, &TFkaraoke::Edit6Change);
  Edit7->OnChange = Handler(this, &TFkaraoke::Edit7Change);
  UpDown4->OnClick = Handler(this, &TFkaraoke::UpDown4Click);
  UpDown5->OnClick = Handler(this, &TFkaraoke::UpDown5Click);
  CheckBox2->OnClick = Handler(this, &TFkaraoke::CheckBox2Click);
  CheckBox3->OnClick = Handler(this, &TFkaraoke::CheckBox3Click);
  CheckBox4->OnClick = Handler(this, &TFkaraoke::CheckBox4Click);
}

// "説明": the help text with its save button below.
void TFkaraoke::CreateHelpPage() {
  Button7 = PushButton(*this, "Button7", TabSheet3, u8"保存");
  // The button keeps a fixed strip at the bottom and the memo takes the client area, so a resized
  // window gives or takes space from the text and not from the button.
  Button7->SetAlign(forms::Align::Bottom);
  Button7->SetHeight(24);
  Button7->OnClick = Handler(this, &TFkaraoke::Button7Click);
  Memo1 = forms::Place(Make<forms::Memo>("Memo1"), TabSheet3);
  Memo1->SetAlign(forms::Align::Client);
  // An empty literal becomes a blank line between sections. Each literal is one line of the memo,
  // and Button7Click saves the same memo, so the text written here is also what lands in the saved
  // file.
  for (const char8_t* line :
       {u8"●カラオケ（色変わり）の使い方", u8"",
        u8"「カラオケ」ページ：表示の上に色を重ねて、行を左から順に色変わりさせます。",
        u8"　つまみにフォーカスを置いて、→で進み、←で戻ります（Shiftで速く）。", u8"　↓で次の行、↑で前の行に移ります。",
        u8"　つまみが右端に着くと次の行、左端に着くと前の行に移ります。",
        u8"　背景色は白の固定です。文字色は黒を推奨します。", u8"",
        u8"「文字ｶﾗｵｹ」ページ：文字単位（桁）で色を変えます。",
        u8"　「最大」の桁数が、つまみの右端に当たります。", u8"　文字色、背景色、背景画、ルビと併用できます。", u8"",
        u8"表示機に送る時は、パートナーを指名して「ﾊﾟｰﾄﾅｰに送信」にチェックを入れます。",
        u8"表示機では「受信する」にチェックを入れます（「表示機」の「on」で送ることもできます）。"})
    Memo1->Lines().Add(sj(line));
}
