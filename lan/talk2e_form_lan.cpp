// Form description of Ttalk2e, continued: the own PC, the member slots and the
// channel on page "ﾊﾟｰﾄﾅ", and the main window's UDP servers.
#include "main_window/talk2e.h"
#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"
#include "platform/graphics/font_engine.h"

namespace {

// An address field as wide as the longest IPv4 address needs in its font,
// with the room the field keeps around its text.
void FitIPv4Address(forms::Edit& field) {
  // Added once to the text width, so it covers the room on both sides together.
  constexpr int kFieldFrame = 14;
  // Measured in the field's font of this moment; a font set later needs another call, or the width
  // no longer matches.
  field.SetWidth(gfx::fonts::LayOut(field.Font(), "255.255.255.255").width + kFieldFrame);
}

}  // namespace

// Builds containers before the controls placed in them, so page "partner" must exist already. The
// other Create methods below attach handlers to controls made here, such as ComboBox2, ListBox2
// and CheckBox22, and therefore have to run later.
void Ttalk2e::CreateLanControls() {
  GroupBox1 = forms::Group(*this, "GroupBox1", partner, u8"自分のパソコン");
  GroupBox3 = forms::Group(*this, "GroupBox3", partner, u8"班のメンバー一覧");
  Edit30 = forms::Field(*this, "Edit30", GroupBox1, u8"");
  // The starting text says that reading the address failed, and stands until something else is
  // written here. It is set before OnChange is attached, so it does not run Edit35Change.
  // RebindAllEndpoints takes this field's text as the own address to bind to.
  Edit35 = forms::Field(*this, "Edit35", GroupBox1, u8"読込み失敗");
  FitIPv4Address(*Edit35);
  ListBox2 = forms::Place(Make<forms::ListBox>("ListBox2"), GroupBox1);
  // The list starts hidden; its click handler is attached in CreateChannelControls.
  ListBox2->SetVisible(false);
  Button39 = forms::Place(Make<forms::Button>("Button39"), GroupBox1, u8"ＩＰ再読込み");
  Button36 = forms::Place(Make<forms::Button>("Button36"), GroupBox1, u8"winipcfg");
  Button38 = forms::Place(Make<forms::Button>("Button38"), GroupBox1, u8"ipconfig");
  CheckBox71 = forms::Box(*this, "CheckBox71", partner, u8"下のﾈｯﾄﾜｰｸｱﾄﾞﾚｽを探す");
  CheckBox72 = forms::Box(*this, "CheckBox72", partner, u8"指定IPのみ探す");
  Edit98 = forms::Field(*this, "Edit98", partner, u8"");
  Edit99 = forms::Field(*this, "Edit99", partner, u8"");
  Edit100 = forms::Field(*this, "Edit100", partner, u8"");
  CheckBox86 = forms::Box(*this, "CheckBox86", partner, u8"クラス標準のサブネットマスクではない時");
  Edit35->OnChange = forms::Handler(this, &Ttalk2e::Edit35Change);
  Edit30->OnChange = forms::Handler(this, &Ttalk2e::Edit30Change);
  Edit30->OnExit = forms::Handler(this, &Ttalk2e::Edit30Exit);
  // The three network fields share one handler, so a change in any of them runs the same steps.
  for (forms::Edit* network : {Edit98, Edit99, Edit100}) network->OnChange = forms::Handler(this, &Ttalk2e::Edit98Change);
  CheckBox71->OnClick = forms::Handler(this, &Ttalk2e::CheckBox71Click);
  CheckBox72->OnClick = forms::Handler(this, &Ttalk2e::CheckBox72Click);
  CheckBox86->OnClick = forms::Handler(this, &Ttalk2e::CheckBox86Click);
  Button36->OnClick = forms::Handler(this, &Ttalk2e::Button36Click);
  Button38->OnClick = forms::Handler(this, &Ttalk2e::Button38Click);
  // The member rows, slot 1 first: enable box, name edit, address edit.
  forms::CheckBox** const enables[8] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4,
                                        &CheckBox25, &CheckBox26, &CheckBox27, &CheckBox28};
  // The name tables run parallel to the pointer tables: entry k of each belongs to slot k + 1, and
  // a row added or moved in one must be moved in all. The numbering jumps after the fourth slot,
  // so slot 5 is CheckBox25, Edit81 and Edit85.
  const char* const enableNames[8] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                                      "CheckBox25", "CheckBox26", "CheckBox27", "CheckBox28"};
  // These are the addresses of the form's own pointer members, which lets the loop fill the named
  // members as well as the slots.
  forms::Edit** const names[8] = {&Edit36, &Edit37, &Edit38, &Edit39, &Edit81, &Edit82, &Edit83, &Edit84};
  const char* const nameNames[8] = {"Edit36", "Edit37", "Edit38", "Edit39", "Edit81", "Edit82", "Edit83", "Edit84"};
  forms::Edit** const addresses[8] = {&Edit3, &Edit13, &Edit14, &Edit15, &Edit85, &Edit86, &Edit87, &Edit88};
  const char* const addressNames[8] = {"Edit3", "Edit13", "Edit14", "Edit15", "Edit85", "Edit86", "Edit87", "Edit88"};
  forms::CheckBox** const bridges[8] = {&CheckBox90, &CheckBox91, &CheckBox92, &CheckBox93,
                                        &CheckBox94, &CheckBox95, &CheckBox96, &CheckBox97};
  // The tables hold eight entries, so Members must not have more slots than that, or the loop
  // reads past their end.
  for (size_t k = 0; k < Members.size(); ++k) {
    MemberSlot& slot = Members[k];
    // The slot and the named member receive the same pointer, so code may reach the box either
    // way: for k = 4, Members[4].Enable and CheckBox25 are one control.
    slot.Enable = *enables[k] = forms::Box(*this, enableNames[k], GroupBox3, nullptr);
    slot.Name = *names[k] = forms::Field(*this, nameNames[k], GroupBox3, u8"");
    slot.Address = *addresses[k] = forms::Field(*this, addressNames[k], GroupBox3, u8"");
    FitIPv4Address(*slot.Address);
    // The name is computed here while the pointer comes from the table, and the two must agree: k
    // = 0 gives "CheckBox90" and k = 7 gives "CheckBox97".
    slot.Bridge = *bridges[k] = forms::Box(*this, ("CheckBox" + std::to_string(90 + k)).c_str(), GroupBox3, nullptr);
    // The handlers count slots from 1, the array from 0. The number is captured by value, since k
    // is gone by the time a handler runs.
    const int number = static_cast<int>(k) + 1;
    slot.Enable->OnClick = [this, number](forms::Component*) { MemberEnableClick(number); };
    slot.Address->OnChange = [this, number](forms::Component*) { MemberAddressChange(number); };
    slot.Name->OnChange = [this, number](forms::Component*) { MemberNameChange(number); };
    // This handler needs no slot number, as it takes no account of which bridge box was clicked.
    slot.Bridge->OnClick = [this](forms::Component*) { SendMemberListToWebcam(); };
  }
  ComboBox2 = forms::Place(Make<forms::ComboBox>("ComboBox2"), partner);
  for (int c = 1; c <= 12; ++c) ComboBox2->Items().Add(std::to_string(c) + "ch");
  // Item 0 is "1ch", so the index that RebindAllEndpoints passes on as the channel is one less
  // than the number shown: "3ch" is channel 2. OnChange is attached only in CreateChannelControls,
  // so this first selection does not start a channel change.
  ComboBox2->SetItemIndex(0);
  // Committed lines go to the LAN unless unticked.
  CheckBox22 = forms::Box(*this, "CheckBox22", partner, u8"入力をＬＡＮに流す。", true);
  Edit1 = forms::Field(*this, "Edit1", partner, u8"仮の合言葉をここに入れる");
  Edit1->SetMaxLength(254);
  CheckBox42 = forms::Box(*this, "CheckBox42", partner, u8"通信を暗号化する。→パスワード");
  CheckBox7 = forms::Box(*this, "CheckBox7", partner, u8"ﾊﾟｰﾄﾅｰ固定");
  CheckBox6 = forms::Box(*this, "CheckBox6", partner, u8"ﾒﾝﾊﾞｰ固定");
  // Needs GroupBox3 from above, as the pairing buttons are placed in it.
  CreatePartnerControls();

  // Each server is given the address of its port member rather than the value, so a port changed
  // later can be seen through the same pointer.
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &DisplayPort);
  IdUDPServer2 = MakeUdpEndpoint(*this, "IdUDPServer2", &MonitorPort);
  IdUDPServer3 = MakeUdpEndpoint(*this, "IdUDPServer3", &CorrectionPort);
  IdUDPServer4 = MakeUdpEndpoint(*this, "IdUDPServer4", &PartnerPort);
  IdUDPServer5 = MakeUdpEndpoint(*this, "IdUDPServer5", &ManuscriptPort);
  IdUDPServer6 = MakeUdpEndpoint(*this, "IdUDPServer6", &SearchAnswerPort);
  IdUDPServer7 = MakeUdpEndpoint(*this, "IdUDPServer7", &EightMonitorPort);
  IdUDPServer8 = MakeUdpEndpoint(*this, "IdUDPServer8", &BroadcastSearchPort);
  IdUDPServer9 = MakeUdpEndpoint(*this, "IdUDPServer9", &UndoPort);
  IdUDPServer10 = MakeUdpEndpoint(*this, "IdUDPServer10", &LeavePort);

  // Attached only now, so the starting text of Edit1 does not run Edit1Change.
  Edit1->OnChange = forms::Handler(this, &Ttalk2e::Edit1Change);
  CheckBox42->OnClick = forms::Handler(this, &Ttalk2e::CheckBox42Click);
  // Stays below the ten servers; further up it would run while their pointers are not yet set.
  CreateMainReceivers();
  // The settings reader answers the partner through this.
  OnSendSettingsLine = [this](const std::string& line) { SendToPartner(line, false); };
}

// The switches of display-line sending.
void Ttalk2e::CreateDisplayLineControls() {
  CheckBox18 = forms::Box(*this, "CheckBox18", partner, u8"（同じチャンネルの)他の入力班の全員の連絡窓にも送信する。");
  // CheckBox22 comes from CreateLanControls, and boxes 33, 73, 99 and 112 are not made in this
  // method either; all of them must exist before it runs.
  CheckBox22->OnClick = forms::Handler(this, &Ttalk2e::CheckBox22Click);
  CheckBox33->OnClick = forms::Handler(this, &Ttalk2e::CheckBox33Click);
  CheckBox73->OnClick = forms::Handler(this, &Ttalk2e::CheckBox73Click);
  CheckBox119 = forms::Box(*this, "CheckBox119", partner, u8"表示落ち防止(全員)");
  CheckBox99->OnClick = forms::Handler(this, &Ttalk2e::CheckBox99Click);
  CheckBox119->OnClick = forms::Handler(this, &Ttalk2e::CheckBox119Click);
  // The no-log lock unticks and disables this box and CheckBox126, and the unlock does not enable
  // them again.
  CheckBox100 = forms::Box(*this, "CheckBox100", TabSheet12, u8"表示落ち連絡");
  CheckBox126 = forms::Box(*this, "CheckBox126", TabSheet12, u8"表示エコーバック");
  CheckBox100->OnClick = forms::Handler(this, &Ttalk2e::CheckBox100Click);
  CheckBox112->OnClick = forms::Handler(this, &Ttalk2e::CheckBox112Click);
  CheckBox126->OnClick = forms::Handler(this, &Ttalk2e::CheckBox126Click);
  // Dereferences CheckBox114, so that box too must exist before this method is called.
  CreateMemberStreamHandlers();
}

// The pairing buttons of each member row and "お休み".
void Ttalk2e::CreatePartnerControls() {
  forms::Button** const requests[8] = {&Button26, &Button29, &Button30, &Button31,
                                       &Button55, &Button56, &Button57, &Button58};
  forms::Button** const releases[8] = {&Button22, &Button24, &Button25, &Button32,
                                       &Button59, &Button60, &Button61, &Button62};
  const char* const requestNames[8] = {"Button26", "Button29", "Button30", "Button31",
                                       "Button55", "Button56", "Button57", "Button58"};
  const char* const releaseNames[8] = {"Button22", "Button24", "Button25", "Button32",
                                       "Button59", "Button60", "Button61", "Button62"};
  // Entry k of the four tables describes one member row, as in CreateLanControls: k = 4 gives
  // Button55 and Button59 for member 5.
  for (size_t k = 0; k < 8; ++k) {
    const int number = static_cast<int>(k) + 1;
    PartnerRequestButtons[k] = *requests[k] = forms::Place(Make<forms::Button>(requestNames[k]), GroupBox3, u8"なってよ！");
    PartnerReleaseButtons[k] = *releases[k] = forms::Place(Make<forms::Button>(releaseNames[k]), GroupBox3, u8"パートナー");
    // Each row starts with only its request button showing.
    PartnerReleaseButtons[k]->SetVisible(false);
    PartnerRequestButtons[k]->OnClick = [this, number](forms::Component*) { PartnerRequestClick(number); };
    PartnerReleaseButtons[k]->OnClick = [this, number](forms::Component*) { PartnerReleaseClick(number); };
  }
  // One of the controls that the no-log modes disable through TeamControls, so that the user
  // cannot leave or rejoin the team while locked.
  Button53 = forms::Place(Make<forms::Button>("Button53"), partner, u8"お休み");
  Button53->OnClick = forms::Handler(this, &Ttalk2e::Button53Click);
  LabelRest = forms::Place(Make<forms::Label>("LabelRest"), partner, u8"←メンバーから外れる時に押す");
}

// The channel selector's group, the own-address list's handlers, the buttons
// the no-log modes lock and page "補W2"'s remote-input options. Runs after
// the settings controls, whose kept option boxes get their handlers here.
void Ttalk2e::CreateChannelControls() {
  GroupBox26 = forms::Group(*this, "GroupBox26", partner, u8"チャンネル");
  GroupBoxRemoteInput = forms::Group(*this, "GroupBoxRemoteInput", TabSheet12, u8"遠隔入力用");
  Button68 = forms::Place(Make<forms::Button>("Button68"), GroupBoxRemoteInput, u8"入力班の設定確認");
  // Attached after the list is filled and "1ch" selected, so only later changes reach the handler.
  ComboBox2->OnChange = forms::Handler(this, &Ttalk2e::ComboBox2Change);
  ListBox2->OnClick = forms::Handler(this, &Ttalk2e::ListBox2Click);
  Button39->OnClick = forms::Handler(this, &Ttalk2e::Button39Click);
  CheckBox98->OnClick = forms::Handler(this, &Ttalk2e::CheckBox98Click);
  // CheckBox130 is made in CreateMemberSearchControls, so that method has to run before this one
  // as well.
  CheckBox130->OnClick = forms::Handler(this, &Ttalk2e::CheckBox130Click);
  Button68->OnClick = forms::Handler(this, &Ttalk2e::Button68Click);
  // The two no-log boxes exclude each other: ticking one makes NoLogClick untick the other.
  CheckBox132->OnClick = forms::Handler(this, &Ttalk2e::CheckBox132Click);
  CheckBox133->OnClick = forms::Handler(this, &Ttalk2e::CheckBox133Click);
  CheckBox134->OnClick = forms::Handler(this, &Ttalk2e::CheckBox134Click);
  OnChannelChosen = [this] { ChangeChannel(); };
}

// The member streams' switches on pages created by other folders.
void Ttalk2e::CreateMemberStreamHandlers() {
  CheckBox114->OnClick = forms::Handler(this, &Ttalk2e::CheckBox114Click);

  // === The corrected screen of "送" (screen_modes.cpp) ===
  OnSendCorrectionLine = [this](const std::string& line) { SendCorrectionLine(line); };
}
