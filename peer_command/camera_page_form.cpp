// Form description of the camera page "カメラ遠隔操作" and of the camera
// data request in the hidden group "ＤＴ送受信".
#include <string>

#include "internet/ip_list.h"
#include "peer_command/camera_buttons.h"
#include "platform/forms/designer.h"

namespace {

constexpr const char8_t* kUsageNotes =
    u8"【カメラ遠隔操作の使い方】\r\n"
    u8"・在宅入力：操作するパソコンを「通信」ページの「ブリッジ先のIPアドレス」のラジオボタンで選びます。\r\n"
    u8"・現場入力：「web_LANを遠隔操作」を入れ、「送信先IPアドレス」に表示機のIPアドレスを入れます。\r\n"
    u8"・操作したパソコンからの応答はメッセージウインドに出ます。";

}  // namespace

void TFip_list::CreateCameraPageControls() {
  auto group = [this](forms::GroupBox*& made, const char* name, forms::Control* parent, const char8_t* caption) {
    made = forms::Group(*this, name, parent, caption);
  };
  auto radio = [this](forms::RadioButton*& made, const char* name, forms::Control* parent, const char8_t* caption,
                      bool checked = false) {
    made = forms::Place(Make<forms::RadioButton>(name), parent, caption);
    made->SetChecked(checked);
  };
  auto label = [this](const char* name, forms::Control* parent, const char8_t* caption) {
    return forms::Place(Make<forms::Label>(name), parent, caption);
  };
  Label39 = label("Label39", TabSheet4, u8"★操作するPCを「通信」ページの「ブリッジ先のIPアドレス」で指定する。");
  group(GroupBox11, "GroupBox11", TabSheet4, u8"USBカメラ遠隔操作");
  group(GroupBox12, "GroupBox12", GroupBox11, u8"カメラの画素数");
  radio(RadioButton1, "RadioButton1", GroupBox12, u8"640×480 (30万画素)", true);
  radio(RadioButton2, "RadioButton2", GroupBox12, u8"1280×1024(130万画素)");
  radio(RadioButton3, "RadioButton3", GroupBox12, u8"1600×1200(200万画素)");
  radio(RadioButton19, "RadioButton19", GroupBox12, u8"2048×1536(300万画素)");
  radio(RadioButton7, "RadioButton7", GroupBox12, u8"720×480(ビデオカメラ)");
  label("Label_camera_stop", GroupBox12, u8"カメラ停止して");
  label("Label_camera_send", GroupBox12, u8"から送信！");
  group(GroupBox14, "GroupBox14", GroupBox11, u8"ズーム位置");
  radio(RadioButton20, "RadioButton20", GroupBox14, u8"A全体");
  radio(RadioButton21, "RadioButton21", GroupBox14, u8"S", true);
  radio(RadioButton22, "RadioButton22", GroupBox14, u8"D");
  radio(RadioButton23, "RadioButton23", GroupBox14, u8"F");
  RadioButton20->OnClick = forms::Handler(this, &TFip_list::RadioButton20Click);
  RadioButton21->OnClick = forms::Handler(this, &TFip_list::RadioButton21Click);
  RadioButton22->OnClick = forms::Handler(this, &TFip_list::RadioButton22Click);
  RadioButton23->OnClick = forms::Handler(this, &TFip_list::RadioButton23Click);
  group(GroupBox13, "GroupBox13", GroupBox11, u8"マニュアル指定ズーム");
  group(GroupBox18, "GroupBox18", GroupBox13, u8"増減分の指定 (ﾋﾟクセル)　移動量");
  radio(RadioButton24, "RadioButton24", GroupBox18, u8"250", true);
  radio(RadioButton25, "RadioButton25", GroupBox18, u8"100");
  radio(RadioButton26, "RadioButton26", GroupBox18, u8"10");
  radio(RadioButton6, "RadioButton6", GroupBox18, u8"50");
  group(GroupBox19, "GroupBox19", GroupBox11, u8"カメラ開始");
  group(GroupBox20, "GroupBox20", GroupBox11, u8"画像送信");
  group(GroupBox23, "GroupBox23", GroupBox11, u8"自分だけに送信する(Ruv-B用)");
  CheckBox27 = forms::Box(*this, "CheckBox27", GroupBox23, u8"指定メンバへのみ送信");
  group(GroupBox24, "GroupBox24", GroupBox11, u8"一発指定ｽﾞｰﾑ");
  auto positions = [this](forms::RadioGroup*& made, const char* name, const char8_t* caption,
                          std::initializer_list<const char8_t*> items) {
    made = forms::Place(Make<forms::RadioGroup>(name), GroupBox24, caption);
    for (const char8_t* item : items) made->Items().Add(sj(item));
    made->SetItemIndex(0);
  };
  positions(RadioGroup3, "RadioGroup3", u8"縦位置", {u8"上端", u8"上1/4", u8"中央", u8"下1/4", u8"下端"});
  positions(RadioGroup4, "RadioGroup4", u8"横位置", {u8"左端", u8"左1/4", u8"中央", u8"右1/4", u8"右端"});
  group(GroupBox30, "GroupBox30", GroupBox11, u8"wecam_rcvウインドで範囲指定ズーム");
  Edit70 = forms::Field(*this, "Edit70", GroupBox30, u8"");
  group(GroupBox22, "GroupBox22", TabSheet4, u8"帯域制御");
  group(GroupBox31, "GroupBox31", TabSheet4, u8"Ruv-B用");
  // The web_LAN box belongs with the on-site group it switches.
  label("Label41", GroupBox32, u8"表示機とﾊﾟｰﾄﾅになる事");
  CheckBox28->SetParent(GroupBox32);
  CheckBox28->OnClick = forms::Handler(this, &TFip_list::CheckBox28Click);
  Edit71 = forms::Field(*this, "Edit71", GroupBox32, u8"送信先IPアドレス");
  Button66 = forms::Place(Make<forms::Button>("Button66"), GroupBox32, u8"ﾊﾟｰﾄﾅIPセット(表示機も)");
  Button66->OnClick = forms::Handler(this, &TFip_list::Button66Click);
  for (const camera_page::Button& row : camera_page::Buttons()) {
    if (row.Label) label((std::string("Label_") + row.Name).c_str(), this->*row.Group, row.Label);
    this->*row.Control = forms::Place(Make<forms::Button>(row.Name), this->*row.Group, row.Caption);
    (this->*row.Control)->OnClick = forms::Handler(this, &TFip_list::CameraButtonClick);
  }
  Memo2 = forms::Place(Make<forms::Memo>("Memo2"), TabSheet4);
  Memo2->Lines().SetText(sj(kUsageNotes));
  Memo2->SetReadOnly(true);
  PageControl1->OnChange = forms::Handler(this, &TFip_list::PageControl1Change);
  CreateCameraRequestControls();
}

// The camera data request of "ＤＴ送受信": a member chosen by its slot.
void TFip_list::CreateCameraRequestControls() {
  auto label = [this](const char* name, const char8_t* caption) {
    forms::Place(Make<forms::Label>(name), GroupBox10, caption);
  };
  label("Label_request_lan", u8"LANで試す時は「LANチェツク用」を入れること");
  label("Label_request_partner", u8"「ｲﾝﾀｰﾈｯﾄのみで通信する」時は、ﾊﾟｰﾄﾅｰﾍﾟｰｼﾞIP");
  label("Label_request_global", u8"を送り先として送信。それ以外は、グローバルIP");
  for (size_t slot = 0; slot < MemberChoices.size(); ++slot)
    MemberChoices[slot] = forms::Place(Make<forms::RadioButton>("RadioButton" + std::to_string(31 + slot)), GroupBox10);
  for (size_t slot = 0; slot < MemberChoices.size(); ++slot) MemberChoices[slot]->SetCaption(std::to_string(slot + 1));
  auto button = [this](forms::Button*& made, const char* name, const char8_t* caption,
                       void (TFip_list::*click)(forms::Component*)) {
    made = forms::Place(Make<forms::Button>(name), GroupBox10, caption);
    made->OnClick = forms::Handler(this, click);
  };
  button(Button28, "Button28", u8"自分を送信", &TFip_list::Button28Click);
  button(Button29, "Button29", u8"IP読み込み", &TFip_list::Button29Click);
  button(Button30, "Button30", u8"送信依頼", &TFip_list::Button30Click);
}
