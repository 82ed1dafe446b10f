// Form description of TFip_list: the bridge eight-person monitor page.
#include <initializer_list>

#include "internet/ip_list.h"
#include "main_window/talk2e_designer.h"
#include "platform/forms/layout.h"

namespace {

// Rows of the receiving group: text box, name, copy box, target row.
constexpr int kRowPitch = 26;
// The columns are measured from the content origin and must not overlap: the text ends at 220 and
// the name starts at 226; the name ends at 226 + 96 = 322 and the copy box starts at 328. A height
// of 24 in a pitch of 26 leaves 2 between rows.
constexpr int kTextLeft = 0, kTextWidth = 220, kTextHeight = 24;
constexpr int kNameLeft = 226, kNameWidth = 96;
constexpr int kCopyLeft = 328;
constexpr int kTargetLeft = 376, kTargetWidth = 36;
constexpr int kHeadingPitch = 18;

// Where the content of a group starts, in the group's own coordinates.
struct Origin {
  int left, top;
};
// Taken from the client rectangle plus the layout margin, so positions inside a group are
// independent of its frame and caption.
Origin ContentOrigin(const forms::GroupBox& group) {
  const gfx::Rect client = forms::Layout::ClientRect(group);
  return {client.Left + forms::Layout::kMargin, client.Top + forms::Layout::kMargin};
}

// Returns the control with its own type, so a call can wrap the creation and still be assigned to
// the matching field.
template <class T>
T* At(T* control, Origin origin, int left, int top) {
  control->SetLeft(origin.left + left);
  control->SetTop(origin.top + top);
  return control;
}

}  // namespace

void TFip_list::CreateBridgeMonitorControls() {
  // Both groups come before the routes, because the routes' parser writes into BridgeMonitorBoxes,
  // which the receiver group fills.
  CreateBridgeMonitorSenderGroup();
  CreateBridgeMonitorReceiverGroup();
  CreateBridgeMonitorRoutes();
  // Hiding does not stop reception: HandleBridgeMonitor8 fills the boxes whether or not they can
  // be seen.
  for (forms::Control* hidden : std::initializer_list<forms::Control*>{BridgeMonitorSenderGroup, BridgeMonitorReceiverGroup})
    hidden->Hide();
}

void TFip_list::CreateBridgeMonitorSenderGroup() {
  BridgeMonitorSenderGroup =
      forms::Group(*this, "GroupBox_monitor_bridge", TabSheet3, u8"8人モニターのブリッジ(現場ブリッジパソコンで指定)");
  const Origin origin = ContentOrigin(*BridgeMonitorSenderGroup);
  At(forms::Place(Make<forms::Label>("Label_monitor_bridge_keeper"), BridgeMonitorSenderGroup,
                  u8"●ブリッジ係りは、下のチェックを入れる。"),
     origin, 0, 0);
  CheckBox14 = At(forms::Box(*this, "CheckBox14", BridgeMonitorSenderGroup, u8"８人ﾓﾆﾀをﾒﾝﾊﾞのﾌﾞﾘｯｼﾞ8人ﾓﾆﾀにを転送する"),
                  origin, 0, 20);
  At(forms::Place(Make<forms::Label>("Label_monitor_two_networks"), BridgeMonitorSenderGroup,
                  u8"●2つのﾈｯﾄﾜｰｸのそれぞれでブリッジ係りを置く場合。"),
     origin, 0, 48);
  CheckBox13 = At(forms::Box(*this, "CheckBox13", BridgeMonitorSenderGroup,
                             u8"ﾌﾞﾘｯｼﾞ8人ﾓﾆﾀをLAN側ﾒﾝﾊﾞのﾌﾞﾘｯｼﾞ8人ﾓﾆﾀに転送する"),
                  origin, 0, 68);
  At(forms::Place(Make<forms::Label>("Label_monitor_start_line"), BridgeMonitorSenderGroup,
                  u8"転送先の表示開始行の指定(重ならないように)"),
     origin, 0, 96);
  // The row at which the first box is shown by the receivers. With 5, boxes 0 to 3 are forwarded
  // as rows 5 to 8, and box 4 would be row 9, so BridgeMonitorBoxChange does not send it.
  Edit9 = At(forms::Field(*this, "Edit9", BridgeMonitorSenderGroup, u8"5"), origin, 0, 116);
  Edit9->SetWidth(kTargetWidth);
  // The range 1 to 8 matches the rows that RowIn accepts from the edit.
  UpDown1 = Spin(*this, "UpDown1", BridgeMonitorSenderGroup, Edit9, 1, 8);
  // Handlers are attached after the starting values are set, so building the page does not run
  // them.
  CheckBox14->OnClick = forms::Handler(this, &TFip_list::CheckBox14Click);
  CheckBox13->OnClick = forms::Handler(this, &TFip_list::CheckBox13Click);
  Edit9->OnChange = forms::Handler(this, &TFip_list::Edit9Change);
  UpDown1->OnClick = forms::Handler(this, &TFip_list::UpDown1Click);
}

void TFip_list::CreateBridgeMonitorReceiverGroup() {
  BridgeMonitorReceiverGroup =
      forms::Group(*this, "GroupBox_bridged_monitor", TabSheet3, u8"ブリッジ8人モニター(在宅パソコンで指定)");
  forms::GroupBox* group = BridgeMonitorReceiverGroup;
  const Origin origin = ContentOrigin(*group);
  At(forms::Place(Make<forms::Label>("Label_bridged_monitor_copy"), group,
                  u8"↓　8人モニターに表示を転送する場合にチェックを入れる。"),
     origin, kCopyLeft, 0);
  At(forms::Place(Make<forms::Label>("Label_bridged_monitor_target"), group, u8"↓　　　↓表示を転送する8人モニターの番号"),
     origin, kCopyLeft, kHeadingPitch);

  // Each row's designed handlers, row 1 first.
  using Handler = void (TFip_list::*)(forms::Component*);
  // The first four members point to the form's own pointer fields, so the loop below can create
  // each control and store it in its named field.
  struct Row {
    forms::RichEdit** text;
    forms::Edit** name;
    forms::CheckBox** copy;
    forms::Edit** target;
    const char *textName, *nameName, *copyName, *targetName;
    Handler textChange, targetChange;
  };
  // The order is part of the protocol: entry k takes text code k + 1 and name code k + 11. Code 03
  // fills RichEdit5 and code 13 fills Edit23. The handlers pass the same index, so rows must not
  // be reordered on their own.
  const Row rows[8] = {
      {&RichEdit3, &Edit21, &CheckBox17, &Edit10, "RichEdit3", "Edit21", "CheckBox17", "Edit10",
       &TFip_list::RichEdit3Change, &TFip_list::Edit10Change},
      {&RichEdit4, &Edit22, &CheckBox18, &Edit11, "RichEdit4", "Edit22", "CheckBox18", "Edit11",
       &TFip_list::RichEdit4Change, &TFip_list::Edit11Change},
      {&RichEdit5, &Edit23, &CheckBox19, &Edit46, "RichEdit5", "Edit23", "CheckBox19", "Edit46",
       &TFip_list::RichEdit5Change, &TFip_list::Edit46Change},
      {&RichEdit6, &Edit24, &CheckBox20, &Edit47, "RichEdit6", "Edit24", "CheckBox20", "Edit47",
       &TFip_list::RichEdit6Change, &TFip_list::Edit47Change},
      {&RichEdit7, &Edit25, &CheckBox21, &Edit48, "RichEdit7", "Edit25", "CheckBox21", "Edit48",
       &TFip_list::RichEdit7Change, &TFip_list::Edit48Change},
      {&RichEdit8, &Edit26, &CheckBox22, &Edit49, "RichEdit8", "Edit26", "CheckBox22", "Edit49",
       &TFip_list::RichEdit8Change, &TFip_list::Edit49Change},
      {&RichEdit9, &Edit27, &CheckBox23, &Edit50, "RichEdit9", "Edit27", "CheckBox23", "Edit50",
       &TFip_list::RichEdit9Change, &TFip_list::Edit50Change},
      {&RichEdit10, &Edit28, &CheckBox24, &Edit51, "RichEdit10", "Edit28", "CheckBox24", "Edit51",
       &TFip_list::RichEdit10Change, &TFip_list::Edit51Change},
  };
  // Leaves room for the two heading lines: 2 * 18 + 2 = 38. Row 0 starts at 38 and row 7 at 38 + 7
  // * 26 = 220.
  const int firstRowTop = 2 * kHeadingPitch + 2;
  for (size_t k = 0; k < BridgeMonitorBoxes.size(); ++k) {
    const Row& row = rows[k];
    const int top = firstRowTop + static_cast<int>(k) * kRowPitch;
    *row.text = At(forms::Place(Make<forms::RichEdit>(row.textName), group), origin, kTextLeft, top);
    (*row.text)->SetWidth(kTextWidth);
    (*row.text)->SetHeight(kTextHeight);
    *row.name = At(forms::Field(*this, row.nameName, group, u8""), origin, kNameLeft, top);
    (*row.name)->SetWidth(kNameWidth);
    *row.copy = At(forms::Box(*this, row.copyName, group, nullptr), origin, kCopyLeft, top + 2);
    *row.target = At(forms::Field(*this, row.targetName, group, u8"8"), origin, kTargetLeft, top);
    (*row.target)->SetWidth(kTargetWidth);
    (*row.text)->OnChange = forms::Handler(this, row.textChange);
    (*row.target)->OnChange = forms::Handler(this, row.targetChange);
    // The handlers and the parser find a row's controls through this array, while the designed
    // fields keep pointing to the same controls. The target's starting text was set before its
    // handler was attached, so BridgeMonitorTargetChange never meets an entry that is not yet
    // filled.
    BridgeMonitorBoxes[k] = {*row.text, *row.name, *row.copy, *row.target};
  }
}
