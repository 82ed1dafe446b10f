// Form description of TFrenraku_9i: its controls and their design-time properties.
#include "side_channels/renraku_9i.h"

#include <string>

#include "main_window/talk2e.h"
#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"

TFrenraku_9i::TFrenraku_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"連絡"));
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);
  RichEdit2 = forms::Place(Make<forms::RichEdit>("RichEdit2"), this);
  CheckBox7 = forms::Box(*this, "CheckBox7", this, u8"Hanaso終了時自動保存");
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &ContactPort);
  if (talk2e) talk2e->OnPostContact = [this](int send, const std::string& text) { PostContact(send, text); };
  // Controls whose values the settings text keeps.
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  ColorDialog1->SelColor = 255;
  Panel1 = forms::Place(Make<forms::Panel>("Panel1"), this);
  Panel1->SetHeight(38);
  Edit1 = forms::Field(*this, "Edit1", this, u8"");
  Panel5 = forms::Place(Make<forms::Panel>("Panel5"), this);
  Panel5->SetHeight(2);
  Edit5 = forms::Field(*this, "Edit5", this, u8"5");
  Edit11 = forms::Field(*this, "Edit11", this, u8"連絡時間です！");
  Edit6 = forms::Field(*this, "Edit6", this, u8"");
  Edit7 = forms::Field(*this, "Edit7", this, u8"");
  Edit8 = forms::Field(*this, "Edit8", this, u8"");
  Edit9 = forms::Field(*this, "Edit9", this, u8"");
  Edit10 = forms::Field(*this, "Edit10", this, u8"");
  CheckBox9 = forms::Box(*this, "CheckBox9", this, u8"入力班内のみ連絡");
  CheckBox11 = forms::Box(*this, "CheckBox11", this, u8"常に前面にする");
  CheckBox12 = forms::Box(*this, "CheckBox12", this, u8"エコーバックで表示落ちを監視");
  Panel3 = forms::Place(Make<forms::Panel>("Panel3"), this);
  Panel3->SetHeight(33);
  CheckBox5 = forms::Box(*this, "CheckBox5", this, u8"定時連絡に時刻表示", true);
  CheckBox3 = forms::Box(*this, "CheckBox3", this, u8"30秒前に予告する。", true);
  CheckBox4 = forms::Box(*this, "CheckBox4", this, u8"ＬＡＮに流す");
  Edit2 = forms::Field(*this, "Edit2", this, u8"5");
  Edit3 = forms::Field(*this, "Edit3", this, u8"交代です！");
  Edit4 = forms::Field(*this, "Edit4", this, u8"３０秒前です。");
  CheckBox2 = forms::Box(*this, "CheckBox2", this, u8"定時連絡");
  CheckBox6 = forms::Box(*this, "CheckBox6", this, u8"連絡文に時刻表示");
  Edit12 = forms::Field(*this, "Edit12", this, u8"");
  Edit13 = forms::Field(*this, "Edit13", this, u8"");
  CheckBox13 = forms::Box(*this, "CheckBox13", this, u8"入力部ﾓﾆﾀｰ部境界の色も変える");
  CreatePairLabels();
}

// Each pair's mark, then the names of its members A and B.
void TFrenraku_9i::CreatePairLabels() {
  forms::Panel* pairs = forms::Place(Make<forms::Panel>("Panel_pairs"), this);
  forms::Label** const labels[8] = {&Label8, &Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &Label15};
  const char8_t* const marks[4] = {u8"①", u8"②", u8"③", u8"④"};
  for (size_t pair = 0; pair < 4; ++pair) {
    forms::Place(Make<forms::Label>("Label_pair" + std::to_string(pair + 1)), pairs, marks[pair]);
    for (size_t member = 0; member < 2; ++member) {
      const size_t k = 2 * pair + member;
      *labels[k] = forms::Place(Make<forms::Label>("Label" + std::to_string(8 + k)), pairs, u8"指定なし");
    }
  }
}
