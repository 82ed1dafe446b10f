// The display-only edition's set-up: 21 steps, one per tick of Timer200,
// that turn the main window into a display screen, then the connection
// question and the edition's own start-up file.
#include "base/notice_text.h"
#include "external/dll_main.h"
#include "main_window/msg_box.h"
#include "main_window/sub_disp.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/strings.h"
#include "platform/text/cp932.h"
#include "settings/lowered_flag.h"
#include "settings/settings_text_load.h"
#include "side_channels/pad_input.h"

namespace {

constexpr int kLastStep = 21;
constexpr gfx::Color kDisplayMachineText = 16777215;       // white
// 16711680 is 0xFF0000: blue is the highest byte of these colours and red the lowest.
constexpr gfx::Color kDisplayMachineBackground = 16711680;  // blue
constexpr gfx::Color kSeveralAddressesColour = 147965;

}  // namespace

// The count goes up before the step runs. With one step to a tick, the window can handle its
// messages between the page changes.
void Ttalk2e::Timer200Timer(forms::Component*) {
  ++SetupStep;
  RunDisplayMachineStep(SetupStep);
}

// Steps 7, 11, 14 and 20 have no case and just let a tick pass. The order matters, since a step
// often hides the page that the step before it opened.
void Ttalk2e::RunDisplayMachineStep(int step) {
  switch (step) {
    case 1:
      RadioButton18->SetChecked(true);
      F_msg_box->CheckBox1->SetChecked(false);
      PageControl1->SetActivePage(TabSheet7);
      TabSheet9->SetTabVisible(false);
      AddDisplayLine(sj(u8"表示用の画面設定が完了しました。"));
      AddDisplayLine(sj(u8"「枠あり」「枠なし」の切り替えは「Ｆ１キー」"));
      break;
    case 2:
      // The next page is opened before the old one loses its tab, so the page being hidden is not
      // the active one. The later steps that hide a tab do the same.
      PageControl1->SetActivePage(TabSheet11);
      TabSheet7->SetTabVisible(false);
      break;
    case 3:
      PageControl1->SetActivePage(TabSheet6);
      TabSheet11->SetTabVisible(false);
      break;
    case 4:
      PageControl1->SetActivePage(TabSheet13);
      TabSheet6->SetTabVisible(false);
      CheckBox66->SetChecked(true);
      break;
    case 5:
      PageControl1->SetActivePage(TabSheet8);
      TabSheet13->SetTabVisible(false);
      break;
    case 6:
      PageControl1->SetActivePage(TabSheet10);
      TabSheet8->SetTabVisible(false);
      break;
    case 8:
      CheckBox_9s_19->SetChecked(true);
      // Controls are looked up by name and the result is tested, so a name that is not found is
      // passed over.
      for (const char* group : {"GroupBox27", "GroupBox73", "GroupBox50", "GroupBox87"})
        if (forms::Control* control = PresetControl(*this, group)) control->Hide();
      break;
    case 9:
      PageControl1->SetActivePage(TabSheet3);
      CheckBox5->SetChecked(true);
      Edit9->SetText("4");
      break;
    case 10:
      PageControl1->SetActivePage(TabSheet2);
      TabSheet3->SetTabVisible(false);
      break;
    case 12:
      PaintDisplayMachineLook();
      break;
    case 13:
      PageControl1->SetActivePage(partner);
      break;
    case 15:
      HideTeamControls();
      break;
    case 16:
      PageControl1->SetActivePage(TabSheet12);
      break;
    case 17:
      PageControl1->SetActivePage(TabSheet5);
      TabSheet12->SetTabVisible(false);
      CheckBox106->SetChecked(false);
      CheckBox_9s_32->SetChecked(true);
      break;
    case 18:
      PageControl1->SetActivePage(TabSheet4);
      HideWindowOptionGroups();
      break;
    case 19:
      ShowDisplayOnlyControls();
      break;
    case kLastStep:
      // Stopped first: the question box in this step keeps handling messages while it waits, and
      // further ticks would count the steps on behind it.
      Timer200->SetInterval(0);
      CheckBox_9s_10->SetChecked(true);
      ChooseDisplayMachineConnection();
      // Drawn last, after the start-up file and the connection have made their changes to the
      // settings.
      RenderDisplay();
      RenderSecondDisplay();
      break;
    default:
      break;
  }
}

// White outlined text on blue, on every surface and in every dialog that
// keeps the two colours; the pages lose what a display machine never sets.
void Ttalk2e::PaintDisplayMachineLook() {
  RadioButton13->SetChecked(true);
  // The cast gives null both for a name that is not found and for a control that is no check box,
  // so either case is passed over.
  if (auto* telopOff = dynamic_cast<forms::CheckBox*>(PresetControl(*this, "CheckBox16"))) telopOff->SetChecked(false);
  CheckBox8->SetChecked(true);
  CheckBox_9s_9->SetChecked(true);

  ApplyDisplayFontKey(8, std::to_string(kDisplayMachineText));
  // The two pad images draw with a pen and brush of their own, so the display's colours have to be
  // set on them separately.
  for (forms::Image* pad : {Fpad_input->Image1, Fpad_input->Image2}) pad->Canvas().Pen.Color = kDisplayMachineText;
  TopColour = EndColour = kDisplayMachineText;
  ApplyDisplayBackground(kDisplayMachineBackground);
  for (forms::Image* pad : {Fpad_input->Image1, Fpad_input->Image2})
    pad->Canvas().Brush.Color = kDisplayMachineBackground;

  for (const char* name : {"GroupBox13", "GroupBox6", "GroupBox48", "GroupBox16", "GroupBox74", "GroupBox65", "CheckBox17"})
    if (forms::Control* control = PresetControl(*this, name)) control->Hide();
  Button65->Show();
}

void Ttalk2e::HideTeamControls() {
  for (const char* name : {"GroupBox1", "GroupBox3", "GroupBox34", "GroupBox26", "GroupBox33", "Button47", "Button53",
                           "Button63", "CheckBox22", "CheckBox86", "CheckBox73", "CheckBox33", "CheckBox18", "CheckBox117",
                           "CheckBox118", "CheckBox119", "Label28", "Label29", "Label74", "Label146", "Label166", "Label323"})
    if (forms::Control* control = PresetControl(*this, name)) control->Hide();
  // Quietly: the automatic punch's notice is not for a display machine.
  settings::LoweredFlag quiet(StartupComplete);
  // The box was hidden above but is still set. The flag stays lowered until the method ends, so
  // this has to be the last thing done under it.
  CheckBox118->SetChecked(true);
}

void Ttalk2e::HideWindowOptionGroups() {
  for (const char* name : {"CheckBox115", "GroupBox62", "GroupBox21", "GroupBox24", "GroupBox9", "GroupBox17", "GroupBox30",
                           "GroupBox41", "GroupBox67", "GroupBox78", "GroupBox75", "GroupBox86", "GroupBox88"})
    if (forms::Control* control = PresetControl(*this, name)) control->Hide();
}

void Ttalk2e::ShowDisplayOnlyControls() {
  PageControl1->SetActivePage(TabSheet1);
  TabSheet4->SetTabVisible(false);
  AddDisplayLine("");
  AddDisplayLine("");
  ShowKeyField("Timer200");
  RichEdit2->SetTabStop(false);
  Panel1->Hide();
  // The list type is written out because the three pointers have different types and plain braces
  // would not find a common one.
  for (forms::Control* surface : std::initializer_list<forms::Control*>{Panel6, this, Image2})
    surface->SetCursor(forms::cursor::Default);
}

void Ttalk2e::ChooseDisplayMachineConnection() {
  // Placed at the right edge of the screen: a width of 1920 puts the left side at 1290.
  F_DLL_main->SetBounds(forms::Screen().Width - 630, 10, 630, 262);
  // These names exist on this window too; the set-up means the external tools window's.
  for (forms::CheckBox* box : {F_DLL_main->CheckBox23, F_DLL_main->CheckBox24, F_DLL_main->CheckBox25})
    box->SetChecked(false);
  F_DLL_main->Edit22->SetText("");
  F_DLL_main->Show();
  F_DLL_main->PageControl1->SetActivePage(F_DLL_main->TabSheet1);
  const int answer = forms::MessageDlg(sj(u8"Tarvikを起動しますか?　(「いいえ」はVPN、または、LAN)"),
                                       forms::MsgDlgType::Confirmation, forms::mbYes | forms::mbNo);
  // Applied after the answer and before connecting, so what the connection sets afterwards wins
  // over the file.
  ApplyDisplayOnlyStartup();
  // Anything but Yes takes the LAN way.
  if (answer == forms::mrYes)
    ConnectThroughRelay();
  else
    ConnectThroughLan();
}

void Ttalk2e::ConnectThroughRelay() {
  partner->SetCaption(sj(u8"ﾊﾟｰﾄﾅｰ(暗号)"));
  F_DLL_main->Edit22->SetText("");
  // The field is emptied and shown for the start of the relay, and hidden again as soon as
  // StartRelay returns.
  F_DLL_main->Edit22->Show();
  F_DLL_main->SetWindowState(forms::WindowState::Minimized);
  F_DLL_main->StartRelay();
  F_DLL_main->Edit22->Hide();
  CheckBox133->SetChecked(true);
  // The notice below speaks of the partner page as already open, so the page is switched first.
  PageControl1->SetActivePage(partner);
  PostMessageLog(NoticeText(
      {u8"  この後、字幕を閲覧するために以下の2つの操作をお願いします。", u8"",
       u8"①今開いている「パートナー」ページの右上に「→パスワード」枠が現れています。",
       u8"教えてもらった「通信暗号化のパスワード」が入力されているか確認してください。", u8"",
       u8"②「Tarvik」ウィンドウが開いているはずです。「名前」枠に", u8"正しい名前が入力されているか確認してください。",
       u8"次に、教えてもらった「グループ名」と「グループパスコード」が入力してください。", u8"",
       u8"この２つを確認・入力した後に「メイン」ウィンドウ左上の「表示・入力」タブをクリックすると字幕表示します。"}));
}

void Ttalk2e::ConnectThroughLan() {
  F_DLL_main->Close();
  // HideTeamControls hid these three in step 15; a LAN connection needs them back.
  for (const char* name : {"GroupBox1", "GroupBox3", "Button47"})
    if (forms::Control* control = PresetControl(*this, name)) control->Show();
  for (const char* name : {"Button26", "Button29", "Button30", "Button31", "Button55", "Button56", "Button57", "Button58",
                           "Button36", "Button38", "Label29", "Label60", "Label61"})
    if (forms::Control* control = PresetControl(*this, name)) control->Hide();
  partner->SetCaption(sj(u8"ﾊﾟｰﾄﾅｰ"));
  CheckBox132->SetChecked(true);
  // A red list is the sign that several addresses were found. With another colour there is nothing
  // to choose, so no page is opened and no notice posted.
  if (ListBox2->Color() != gfx::kRed) return;
  PageControl1->SetActivePage(partner);
  PostMessageLog(NoticeText({u8"VPN側、または、LAN側に複数のＩＰアドレスが見つかりました。",
                             u8"家のＩＰアドレスとVPNのＩＰアドレスと思います。", u8"「赤いＩＰアドレスの一覧」から",
                             u8"VPNのＩＰアドレスをクリックしてください。"}));
  // Replaces the red, so the test above does not take the list for a new find again.
  ListBox2->SetColor(kSeveralAddressesColour);
}

// A missing file leaves the settings as the set-up made them.
void Ttalk2e::ApplyDisplayOnlyStartup() {
  if (F_msg_box->Visible()) F_msg_box->Close();
  // ApplySettingsLines works on what Memo5 holds, so lines left from before must be gone before
  // the file is loaded.
  Memo5->Lines().Clear();
  const std::string startupFile = ProgramFolder + sj(u8"自動読込表示設定.dpk");
  // Asked separately from loading, because a missing file and an unreadable one both give loaded =
  // false but are settled differently: missing counts as settled, unreadable does not.
  const bool exists = text::FileExists(startupFile);
  const bool loaded = exists && LoadSettingsText(Memo5->Lines(), startupFile);
  if (loaded) {
    Label67->SetCaption(sj(u8"自動読込表示設定.dpk"));
    ApplySettingsLines();
    // The file may have changed the font colour, so the white set in step 12 is replaced by the
    // colour now in use.
    TopColour = EndColour = RichEdit2->Font().Color;
  }
  // A file that could not be read is kept from the exit save, for the user to mend.
  DisplayOnlyStartupSettled = loaded || !exists;
  // Set in all three cases, loaded, missing and unreadable, so the start does not wait for a file.
  StartupSettingsApplied = true;
  TabSheet10->SetTabVisible(true);
}
