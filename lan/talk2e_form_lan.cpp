// Form description of Ttalk2e, continued: the own PC, the member slots and the
// channel on page "ﾊﾟｰﾄﾅ", and the main window's UDP servers.
#include "main_window/talk2e.h"
#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"

void Ttalk2e::CreateLanControls() {
  GroupBox1 = forms::Group(*this, "GroupBox1", partner, u8"自分のパソコン");
  GroupBox3 = forms::Group(*this, "GroupBox3", partner, u8"班のメンバー一覧");
  Edit30 = forms::Field(*this, "Edit30", GroupBox1, u8"");
  Edit35 = forms::Field(*this, "Edit35", GroupBox1, u8"読込み失敗");
  ListBox2 = forms::Place(Make<forms::ListBox>("ListBox2"), GroupBox1);
  ListBox2->SetVisible(false);
  Button39 = forms::Place(Make<forms::Button>("Button39"), GroupBox1, u8"ＩＰ再読込み");
  // The member rows, slot 1 first: enable box, name edit, address edit.
  forms::CheckBox** const enables[8] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4,
                                        &CheckBox25, &CheckBox26, &CheckBox27, &CheckBox28};
  const char* const enableNames[8] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                                      "CheckBox25", "CheckBox26", "CheckBox27", "CheckBox28"};
  forms::Edit** const names[8] = {&Edit36, &Edit37, &Edit38, &Edit39, &Edit81, &Edit82, &Edit83, &Edit84};
  const char* const nameNames[8] = {"Edit36", "Edit37", "Edit38", "Edit39", "Edit81", "Edit82", "Edit83", "Edit84"};
  forms::Edit** const addresses[8] = {&Edit3, &Edit13, &Edit14, &Edit15, &Edit85, &Edit86, &Edit87, &Edit88};
  const char* const addressNames[8] = {"Edit3", "Edit13", "Edit14", "Edit15", "Edit85", "Edit86", "Edit87", "Edit88"};
  for (size_t k = 0; k < Members.size(); ++k) {
    Members[k].Enable = *enables[k] = forms::Box(*this, enableNames[k], GroupBox3, nullptr);
    Members[k].Name = *names[k] = forms::Field(*this, nameNames[k], GroupBox3, u8"");
    Members[k].Address = *addresses[k] = forms::Field(*this, addressNames[k], GroupBox3, u8"");
  }
  ComboBox2 = forms::Place(Make<forms::ComboBox>("ComboBox2"), partner);
  for (int c = 1; c <= 12; ++c) ComboBox2->Items().Add(std::to_string(c) + "ch");
  ComboBox2->SetItemIndex(0);
  // Committed lines go to the LAN unless unticked.
  CheckBox22 = forms::Box(*this, "CheckBox22", partner, u8"入力をＬＡＮに流す。", true);
  Edit1 = forms::Field(*this, "Edit1", partner, u8"仮の合言葉をここに入れる");
  Edit1->SetMaxLength(254);

  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", 6711, true);
  IdUDPServer2 = MakeUdpEndpoint(*this, "IdUDPServer2", 6712, true);
  IdUDPServer3 = MakeUdpEndpoint(*this, "IdUDPServer3", 6713, true);
  IdUDPServer4 = MakeUdpEndpoint(*this, "IdUDPServer4", 6719, true);
  IdUDPServer5 = MakeUdpEndpoint(*this, "IdUDPServer5", 6740, true);
  IdUDPServer6 = MakeUdpEndpoint(*this, "IdUDPServer6", 6718, true);
  IdUDPServer7 = MakeUdpEndpoint(*this, "IdUDPServer7", 6721, true);
  IdUDPServer8 = MakeUdpEndpoint(*this, "IdUDPServer8", 6722, true);
  IdUDPServer9 = MakeUdpEndpoint(*this, "IdUDPServer9", 6723, true);
  IdUDPServer10 = MakeUdpEndpoint(*this, "IdUDPServer10", 6724, true);

  Edit1->OnChange = forms::Handler(this, &Ttalk2e::Edit1Change);
  CreateMainReceivers();
}

// The switches of display-line sending, and the member rows' address edits,
// whose change makes the slot's anti-drop texts those of a new member.
void Ttalk2e::CreateDisplayLineControls() {
  CheckBox18 = forms::Box(*this, "CheckBox18", partner, u8"（同じチャンネルの)他の入力班の全員の連絡窓にも送信する。");
  CheckBox22->OnClick = forms::Handler(this, &Ttalk2e::CheckBox22Click);
  CheckBox33->OnClick = forms::Handler(this, &Ttalk2e::CheckBox33Click);
  CheckBox73->OnClick = forms::Handler(this, &Ttalk2e::CheckBox73Click);
  for (size_t k = 0; k < Members.size(); ++k) {
    forms::Edit* address = Members[k].Address;
    address->OnChange = [this, k, previous = std::move(address->OnChange)](forms::Component* sender) {
      AntiDrop.Forget(static_cast<int>(k));
      if (previous) previous(sender);
    };
  }
}
