// Form description of the communication page's remote-operation groups:
// the command buttons of "IPアドレスを遠隔操作する", the option rows of
// "いろいろいな遠隔操作①" and the buttons of "いろいろな遠隔操作②".
#include <string>

#include "internet/ip_list.h"
#include "peer_command/remote_op_rows.h"
#include "platform/forms/designer.h"

namespace {

// A column of an option row's on/off pair: a radio button without a caption.
constexpr int kPairColumn = 26, kPairHeight = 19;
constexpr int kSectionWidth = 680;

}  // namespace

void TFip_list::CreateRemoteOpControls() {
  GroupBox39 = forms::Group(*this, "GroupBox39", Panel5, u8"いろいろいな遠隔操作①");
  forms::Place(Make<forms::Label>("Label_option_target"), GroupBox39, u8"●左下ﾗｼﾞｵﾎﾞﾀﾝ");
  forms::Place(Make<forms::Label>("Label_option_columns"), GroupBox39, u8"ON OFF");
  GroupBox48 = forms::Group(*this, "GroupBox48", Panel5, u8"いろいろな遠隔操作②");
  forms::Place(Make<forms::Label>("Label_command_target"), GroupBox48, u8"●送信は左下ﾗｼﾞｵﾎﾞﾀﾝ");
  for (const remote_op::CommandButton& row : remote_op::CommandButtons()) {
    if (row.Label) forms::Place(Make<forms::Label>(std::string("Label_") + row.Name), this->*row.Group, row.Label);
    this->*row.Control = forms::Place(Make<forms::Button>(row.Name), this->*row.Group, row.Caption);
    (this->*row.Control)->OnClick = forms::Handler(this, row.Click);
  }
  Button80 = forms::Place(Make<forms::Button>("Button80"), GroupBox9, u8"自IP");
  Button80->OnClick = forms::Handler(this, &TFip_list::Button80Click);

  // Each heading stands above its rows, on a panel of the group's width
  // that holds three rows side by side.
  forms::Control* section = GroupBox39;
  for (const remote_op::OptionRow& row : remote_op::OptionRows()) {
    if (row.Section) {
      section = forms::Place(Make<forms::Panel>(std::string("Panel_section_") + row.BoxName), GroupBox39);
      section->SetWidth(kSectionWidth);
      forms::Place(Make<forms::Label>(std::string("Label_") + row.BoxName), section, row.Section)
          ->SetAlign(forms::Align::Top);
    }
    forms::GroupBox* rowGroup = forms::Group(*this, (std::string("GroupBox_") + row.BoxName).c_str(), section, u8"");
    this->*row.Box = forms::Box(*this, row.BoxName, rowGroup, row.Caption);
    if (!row.On) {
      Edit74 = forms::Field(*this, "Edit74", rowGroup, u8"ﾊﾟｽﾜｰﾄﾞ");
      continue;
    }
    (this->*row.Box)->OnClick = forms::Handler(this, row.Click);
    // The pair stands under the column label, without captions of its own,
    // on a panel so that it keeps its own narrow columns beside the box.
    forms::Panel* pair = forms::Place(Make<forms::Panel>(std::string("Panel_") + row.BoxName), rowGroup);
    this->*row.On = forms::Place(Make<forms::RadioButton>(row.OnName), pair);
    this->*row.Off = forms::Place(Make<forms::RadioButton>(row.OffName), pair);
    (this->*row.On)->SetBounds(0, 0, kPairColumn, kPairHeight);
    (this->*row.Off)->SetBounds(kPairColumn, 0, kPairColumn, kPairHeight);
  }
  Button78 = forms::Place(Make<forms::Button>("Button78"), GroupBox39, u8"送信");
  Button78->OnClick = forms::Handler(this, &TFip_list::Button78Click);
}
