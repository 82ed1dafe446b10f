// The camera page: every command button sends one camera command to the
// PC chosen as the target (the bridge-list row, and the display PC in
// web_LAN mode); the page also hands addresses to this PC's own camera
// plug-ins and hides what web_LAN mode does not use.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "external/dll_main.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "peer_command/camera_buttons.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace camera_page {

namespace {

using enum TFip_list::RemoteOpRoute;
using F = TFip_list;
using Choice = std::pair<forms::RadioButton* TFip_list::*, int>;

// The code of the first chosen radio button; the first code when none is.
int ChosenCode(const TFip_list& window, std::initializer_list<Choice> choices) {
  for (const auto& [radio, code] : choices)
    if ((window.*radio)->Checked()) return code;
  // Reads the first pair without a test, so the list must never be empty.
  return choices.begin()->second;
}

// The text is built for ByMode and Command's default route is ByMode too, so both agree. A chooser
// that builds its text for another route must also pass that route on, as ChosenMembersOnly does.
Command Plain(const TFip_list& window, int code, const char8_t* title) {
  return {window.RemoteOpCommand(code, ByMode), title};
}

Command ZoomPosition(const TFip_list& window, const Button& row) {
  // The code comes from the radio buttons and the row's own code is not read: RadioButton22 sends
  // 18, and with none ticked 16 goes out.
  return Plain(window,
               ChosenCode(window, {{&F::RadioButton20, 16}, {&F::RadioButton21, 17}, {&F::RadioButton22, 18},
                                   {&F::RadioButton23, 19}}),
               row.Title);
}

Command ZoomStep(const TFip_list& window, const Button& row) {
  // The codes do not run in one series: RadioButton6, the step of 50, sends 51, while the steps of
  // 250, 100 and 10 are 20 to 22.
  return Plain(window,
               ChosenCode(window, {{&F::RadioButton24, 20}, {&F::RadioButton25, 21}, {&F::RadioButton26, 22},
                                   {&F::RadioButton6, 51}}),
               row.Title);
}

Command Resolution(const TFip_list& window, const Button& row) {
  return Plain(window,
               ChosenCode(window, {{&F::RadioButton1, 23}, {&F::RadioButton2, 24}, {&F::RadioButton3, 25},
                                   {&F::RadioButton19, 26}, {&F::RadioButton7, 56}}),
               row.Title);
}

// Field 1 the vertical position, field 2 the horizontal one.
Command OneShotZoom(const TFip_list& window, const Button& row) {
  // Button56 with vertical index 0 and horizontal index 2 sends code 42 with "0" and "2" as fields
  // 1 and 2. The receiving table hands fields 1 to 3 of codes 42 to 44 on to the camera, so their
  // order matters.
  return {window.RemoteOpCommand(row.Code, ByMode, std::to_string(window.RadioGroup3->ItemIndex()),
                                 std::to_string(window.RadioGroup4->ItemIndex())),
          row.Title};
}

// "中央" of both position groups.
constexpr int kCentre = 2;

Command CentredZoom(const TFip_list& window, const Button& row) {
  // Both fields are 2 whatever the position groups show. The receiving table hands code 41 on
  // without its fields.
  Command command{window.RemoteOpCommand(row.Code, ByMode, std::to_string(kCentre), std::to_string(kCentre)),
                  row.Title};
  // Only a mark: the window is const here, so CameraButtonClick moves the two groups.
  command.CentresPosition = true;
  return command;
}

// The range as the webcam_rcv plug-in reported it, answer address inside.
Command RangeZoom(const TFip_list& window, const Button& row) {
  // Edit70 already holds all the fields, so the code is simply put in front: "1,2,3" becomes
  // "47,1,2,3". RemoteOpCommand is not used, as the answer address is in the text already.
  Command command{std::to_string(row.Code) + "," + window.Edit70->Text(), row.Title};
  command.Note = window.Edit70->Text();
  return command;
}

Command ChosenMembersOnly(const TFip_list& window, const Button&) {
  // Unticked sends 46, which opens the camera to everyone; ticked sends 45, whose receiver takes
  // the operator's address from field 3 and limits sending to it. Both titles stand here because
  // the button's row has none, so that row cannot do without its chooser.
  if (!window.CheckBox27->Checked()) return Plain(window, 46, u8"---「全員に送信○」の遠隔操作の送信---");
  return {window.RemoteOpCommand(45, Internet), u8"---「指定メンバーのみ送信●」の遠隔操作の送信---", Internet};
}

// Row by row, each button's designed click, served by CameraButtonClick.
constexpr Button kButtons[] = {
    // Button59Click
    {&F::Button59, "Button59", u8"奇麗", &F::GroupBox31, 39, u8"---「画質奇麗」チェツクon遠隔操作の送信---", nullptr},
    // Button32Click
    {&F::Button32, "Button32", u8"標準", &F::GroupBox31, 7, u8"---「画質普通」チェツクon遠隔操作の送信---", nullptr},
    // Button31Click
    {&F::Button31, "Button31", u8"荒い", &F::GroupBox31, 6, u8"---「画質荒い」チェツクon遠隔操作の送信---", nullptr},
    // Button58Click
    {&F::Button58, "Button58", u8"1秒", &F::GroupBox31, 40, u8"---「表示間隔1秒」の遠隔操作の送信---", nullptr},
    // Button33Click
    {&F::Button33, "Button33", u8"2秒", &F::GroupBox31, 8, u8"---「表示間隔2秒」の遠隔操作の送信---", nullptr},
    // Button34Click
    {&F::Button34, "Button34", u8"4秒", &F::GroupBox31, 9, u8"---「表示間隔4秒」の遠隔操作の送信---", nullptr},
    // Button35Click
    {&F::Button35, "Button35", u8"10秒", &F::GroupBox31, 10, u8"---「表示間隔10秒」の遠隔操作の送信---", nullptr},
    // Button36Click
    {&F::Button36, "Button36", u8"均等", &F::GroupBox22, 11, u8"---webcam「均等送信」チェツクon遠隔操作の送信---",
     nullptr},
    // Button37Click
    {&F::Button37, "Button37", u8"ﾊﾞｰｽﾄ", &F::GroupBox22, 12, u8"---webcam「バースト」チェツク遠隔操作の送信---",
     nullptr},
    // Button38Click
    {&F::Button38, "Button38", u8"送信開始", &F::GroupBox20, 13,
     u8"---webcam「画像送信開始」チェツク遠隔操作の送信---", nullptr},
    // Button39Click
    {&F::Button39, "Button39", u8"送信停止", &F::GroupBox20, 14,
     u8"---webcam「画像送信終わり」チェツク遠隔操作の送信---", nullptr},
    // Button52Click
    {&F::Button52, "Button52", u8"送信", &F::GroupBox14, 16, u8"---「ズーム位置」の遠隔操作の送信---", ZoomPosition},
    // Button43Click
    {&F::Button43, "Button43", u8"送信", &F::GroupBox18, 20, u8"---「ズーム位置増分」の遠隔操作の送信---", ZoomStep},
    // Button42Click
    {&F::Button42, "Button42", u8"送信", &F::GroupBox12, 23, u8"---「カメラ画素数」の遠隔操作の送信---", Resolution},
    // Button41Click
    {&F::Button41, "Button41", u8"VGAｽﾞｰﾑ", &F::GroupBox13, 27, u8"---「VGAボタン」の遠隔操作の送信---", nullptr},
    // Button45Click
    {&F::Button45, "Button45", u8"→", &F::GroupBox13, 28, u8"---「横始点増加」の遠隔操作の送信---", nullptr,
     u8"パン・チルト"},
    // Button44Click
    {&F::Button44, "Button44", u8"←", &F::GroupBox13, 29, u8"---「横始点減少」の遠隔操作の送信---", nullptr},
    // Button47Click
    {&F::Button47, "Button47", u8"↓", &F::GroupBox13, 30, u8"---「縦始点増加」の遠隔操作の送信---", nullptr},
    // Button46Click
    {&F::Button46, "Button46", u8"↑", &F::GroupBox13, 31, u8"---「縦始点減少」の遠隔操作の送信---", nullptr},
    // Button49Click
    {&F::Button49, "Button49", u8"W", &F::GroupBox13, 32, u8"---「横長さ増加」の遠隔操作の送信---", nullptr,
     u8"ズーム　横"},
    // Button48Click
    {&F::Button48, "Button48", u8"T", &F::GroupBox13, 33, u8"---「横長さ減少」の遠隔操作の送信---", nullptr},
    // Button51Click
    {&F::Button51, "Button51", u8"W", &F::GroupBox13, 34, u8"---「縦長さ増加」の遠隔操作の送信---", nullptr, u8"縦"},
    // Button50Click
    {&F::Button50, "Button50", u8"T", &F::GroupBox13, 35, u8"---「縦長さ減少」の遠隔操作の送信---", nullptr},
    // Button53Click
    {&F::Button53, "Button53", u8"ｶﾒﾗ開始", &F::GroupBox19, 36, u8"---「USBカメラの開始」の遠隔操作の送信---", nullptr},
    // Button54Click
    {&F::Button54, "Button54", u8"ｶﾒﾗ停止", &F::GroupBox19, 37, u8"---「USBカメラの停止」の遠隔操作の送信---", nullptr},
    // Button55Click
    {&F::Button55, "Button55", u8"1倍", &F::GroupBox24, 41, u8"---「USBカメラの1倍中央」の遠隔操作の送信---",
     CentredZoom},
    // Button56Click
    {&F::Button56, "Button56", u8"2倍", &F::GroupBox24, 42, u8"---「USBカメラの2倍中央」の遠隔操作の送信---",
     OneShotZoom},
    // Button57Click
    {&F::Button57, "Button57", u8"3倍", &F::GroupBox24, 43, u8"---「USBカメラの3倍中央」の遠隔操作の送信---",
     OneShotZoom},
    // Button60Click
    {&F::Button60, "Button60", u8"4倍", &F::GroupBox24, 44, u8"---「USBカメラの4倍中央」の遠隔操作の送信---",
     OneShotZoom},
    // Button65Click
    {&F::Button65, "Button65", u8"送信", &F::GroupBox30, 47, u8"---「webcam_rcvズーム位置」の遠隔操作の送信---",
     RangeZoom},
    // Button61Click
    {&F::Button61, "Button61", u8"送信", &F::GroupBox23, 46, nullptr, ChosenMembersOnly},
    // Button67Click
    {&F::Button67, "Button67", u8"画像off", &F::GroupBox32, 48, u8"---「webcam_LANの画像消す」の遠隔操作の送信---",
     nullptr},
    // Button68Click
    {&F::Button68, "Button68", u8"画像on", &F::GroupBox32, 49, u8"---「webcam_LANの画像出す」の遠隔操作の送信---",
     nullptr},
};

}  // namespace

// The span views a constant table that lasts as long as the program, so callers may keep pointers
// to its rows.
std::span<const Button> Buttons() { return kButtons; }

}  // namespace camera_page

namespace {

// The member address chosen in "ＤＴ送受信", when the check accepts it.
std::optional<std::string> ChosenMemberAddress(const TFip_list& window) {
  for (size_t slot = 0; slot < window.MemberChoices.size(); ++slot) {
    // The first ticked slot decides. If its address fails the check the result is empty, and no
    // later slot is tried.
    if (!window.MemberChoices[slot]->Checked()) continue;
    // MemberChoices and Members run in parallel: choice n stands for member n, so their order must
    // stay the same.
    const std::string& address = talk2e->Members[slot].Address->Text();
    if (talk2e->CheckIpAddress(address) != 0) return std::nullopt;
    return address;
  }
  return std::nullopt;
}

}  // namespace

void TFip_list::CameraButtonClick(forms::Component* Sender) {
  const auto rows = camera_page::Buttons();
  const auto row =
      std::find_if(rows.begin(), rows.end(), [&](const camera_page::Button& b) { return this->*b.Control == Sender; });
  // A sender that is not in the table sends and logs nothing.
  if (row == rows.end()) return;
  // The whole command is fixed before anything is logged or moved, so the steps below cannot
  // change what is sent. A row without a chooser sends its own code.
  const camera_page::Command command = row->Choose ? row->Choose(*this, *row)
                                                   : camera_page::Command{RemoteOpCommand(row->Code, RemoteOpRoute::ByMode),
                                                                          row->Title};
  // With a note the title gets a line of its own and the header line carries the note; otherwise
  // the title itself is the header line.
  if (command.Note) {
    AddBareLogLine(sj(command.Title));
    WriteRemoteOpLogHeader(*command.Note, true, AnswerLegend());
  } else {
    WriteRemoteOpLogHeader(sj(command.Title), true, AnswerLegend());
  }
  // The text was built above with fixed centre fields, so this only brings the page into line with
  // the command.
  if (command.CentresPosition) {
    RadioGroup3->SetItemIndex(camera_page::kCentre);
    RadioGroup4->SetItemIndex(camera_page::kCentre);
  }
  SendRemoteOp(command.Text, command.Route);
}

// Used by Button66Click on this PC and by remote command 50, which is why it shows no dialog
// itself: the one caller shows a message, the other writes to the log.
bool TFip_list::SetWebLanTargetToPartner() {
  const int slot = talk2e->PartnerSlot;
  if (slot == 0) {
    Edit71->SetText(sj(u8"ﾊﾟｰﾄﾅｰ不在"));
    return false;
  }
  // PartnerSlot counts from 1 and 0 means no partner, so slot 3 is Members[2].
  if (slot >= 1 && slot <= static_cast<int>(talk2e->Members.size())) {
    const std::string& address = talk2e->Members[static_cast<size_t>(slot - 1)].Address->Text();
    if (talk2e->CheckIpAddress(address) == 0) Edit71->SetText(address);
  }
  // True says only that the partner slot is not 0. When the slot is out of range or its address
  // fails the check, Edit71 keeps its earlier text.
  return true;
}

void TFip_list::Button66Click(forms::Component*) {
  if (!SetWebLanTargetToPartner()) return forms::ShowMessage(sj(u8"パートナーがいません。"));
  // With the webcam_LAN plug-in open here the address goes straight to it. Otherwise command 50
  // goes out without the address, since the PC that receives it looks up its own partner.
  if (F_DLL_main->PluginOpen(Plugin::kWebcamLan)) {
    F_DLL_main->SendWebcamLanPartnerIp(Edit71->Text());
    return;
  }
  WriteRemoteOpLogHeader(sj(u8"---「webcam_LANの送信先IPセット」の遠隔操作の送信---"), true, AnswerLegend());
  SendRemoteOp(RemoteOpCommand(50, RemoteOpRoute::Internet), RemoteOpRoute::Internet);
}

// The webcam_rcv data request goes to the chosen member itself, from the
// server the member answers through.
void TFip_list::Button30Click(forms::Component*) {
  // Logged before the address is looked up, so a press without a usable member still leaves this
  // header in the log.
  WriteRemoteOpLogHeader(sj(u8"---「webcam_rcv」の「DT送信依頼」の送信---"), true, sj(u8"応答元：ﾒﾝﾊﾞ名：IPｱﾄﾞﾚｽ"));
  const std::optional<std::string> address = ChosenMemberAddress(*this);
  if (!address) return;
  // Server and answer address must change together. With both boxes unticked it is IdUDPServer1
  // with Edit1's address; with either ticked, IdUDPServer2 with the main window's Edit35. The
  // three commas leave fields 1 and 2 empty, so the address lands in field 3, where the receiver
  // of command 38 reads it.
  if (!CheckBox25->Checked() && !CheckBox6->Checked())
    SendToPeer(*IdUDPServer1, *address, "38,,," + Edit1->Text(), "ip46");
  else
    SendToPeer(*IdUDPServer2, *address, "38,,," + talk2e->Edit35->Text(), "ip46");
}

void TFip_list::Button28Click(forms::Component*) {
  // Without a ticked member whose address passes the check, the press does nothing.
  if (const std::optional<std::string> address = ChosenMemberAddress(*this)) F_DLL_main->SendWebcamRcvIp(*address);
}

void TFip_list::Button29Click(forms::Component*) {
  for (size_t slot = 0; slot < MemberChoices.size(); ++slot)
    MemberChoices[slot]->SetCaption(talk2e->Members[slot].Address->Text());
}

// Of the four zoom positions only A, RadioButton20, hides these groups; S, D and F show them.
void TFip_list::ShowZoomGroups(bool shown) {
  for (forms::GroupBox* group : {GroupBox24, GroupBox13, GroupBox30}) group->SetVisible(shown);
}

void TFip_list::RadioButton20Click(forms::Component*) {
  if (RadioButton20->Checked()) ShowZoomGroups(false);
}
void TFip_list::RadioButton21Click(forms::Component*) {
  if (RadioButton21->Checked()) ShowZoomGroups(true);
}
void TFip_list::RadioButton22Click(forms::Component*) {
  if (RadioButton22->Checked()) ShowZoomGroups(true);
}
void TFip_list::RadioButton23Click(forms::Component*) {
  if (RadioButton23->Checked()) ShowZoomGroups(true);
}

void TFip_list::PageControl1Change(forms::Component*) {
  // A chosen bridge row or web_LAN mode is enough of a target, so the reminder comes only when
  // this page opens with neither.
  if (PageControl1->ActivePage() != TabSheet4 || CheckBox28->Checked()) return;
  if (std::any_of(BridgeRowChoices.begin(), BridgeRowChoices.end(),
                  [](const forms::RadioButton* choice) { return choice->Checked(); }))
    return;
  forms::ShowMessage(sj(u8" 「通信」ページの「ブリッジ先のIPアドレス」で送信先が指定されていません。\n"
                        u8"または、「現場入力用」の「web_LANを遠隔操作」チェックが入っていません"));
}

// web_LAN mode: the display PC on this LAN is operated; what only serves
// remote input is hidden, and what this PC's own camera windows make
// needless too. Leaving it shows them all again.
void TFip_list::CheckBox28Click(forms::Component*) {
  // The first list is hidden whenever the mode is on, the second only while the webcam_LAN plug-in
  // is open on this PC.
  const std::vector<forms::Control*> remoteOnly = {GroupBox16, GroupBox1, CheckBox7, GroupBox23, GroupBox31, GroupBox22};
  const std::vector<forms::Control*> displayPcOwn = {Button67,   Button68,   GroupBox14,
                                                     GroupBox12, GroupBox19, GroupBox20};
  if (!CheckBox28->Checked()) {
    // Both lists are shown whatever was hidden on entry, because the plug-in may have been opened
    // or closed since then.
    for (const auto* list : {&remoteOnly, &displayPcOwn})
      for (forms::Control* control : *list) control->Show();
    GroupBox30->Show();
    // The old address returns only while Edit1 still holds the LAN address that entering the mode
    // put there; one typed in meanwhile stays.
    if (GlobalAddressBeforeWebLan && Edit1->Text() == talk2e->Edit35->Text()) Edit1->SetText(*GlobalAddressBeforeWebLan);
    // Emptied so that a later untick cannot bring back an address saved for an earlier stay in the
    // mode.
    GlobalAddressBeforeWebLan.reset();
    return;
  }
  // Tested before anything is saved or hidden, so a refused entry has nothing of its own to undo.
  if (talk2e->CheckIpAddress(talk2e->Edit35->Text()) != 0) {
    talk2e->ShowOptionMessage(sj(u8"IPアドレスが取得できていません。"));
    CheckBox28->SetChecked(false);
    return;
  }
  // Must come before the next line overwrites Edit1, or the address to restore is lost.
  GlobalAddressBeforeWebLan = Edit1->Text();
  Edit1->SetText(talk2e->Edit35->Text());
  RadioButton20->SetChecked(true);
  for (forms::Control* control : remoteOnly) control->Hide();
  if (F_DLL_main->PluginOpen(Plugin::kWebcamLan))
    for (forms::Control* control : displayPcOwn) control->Hide();
  // The range zoom in this group sends what the webcam_rcv plug-in reported, so the group goes
  // when that plug-in is not open here.
  if (!F_DLL_main->PluginOpen(Plugin::kWebcamRcv)) GroupBox30->Hide();
}
