// Form description of TFmoni8_9i: its controls and their design-time properties.
#include "side_channels/moni8_9i.h"

#include "main_window/talk2e.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

TFmoni8_9i::TFmoni8_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"8人モニター"));
  forms::Edit** const names[8] = {&Edit36, &Edit37, &Edit38, &Edit39, &Edit81, &Edit82, &Edit83, &Edit84};
  const char* const nameNames[8] = {"Edit36", "Edit37", "Edit38", "Edit39", "Edit81", "Edit82", "Edit83", "Edit84"};
  forms::RichEdit** const panes[8] = {&RichEdit1, &RichEdit2, &RichEdit3, &RichEdit4,
                                      &RichEdit5, &RichEdit6, &RichEdit7, &RichEdit8};
  for (int k = 0; k < 8; ++k) {
    *names[k] = forms::Field(*this, nameNames[k], this, u8"");
    *panes[k] = forms::Place(Make<forms::RichEdit>("RichEdit" + std::to_string(k + 1)), this);
  }
  // Controls whose values the settings text keeps.
  Panel1 = forms::Place(Make<forms::Panel>("Panel1"), this);
  Panel1->SetWidth(65);
  CheckBox1 = forms::Box(*this, "CheckBox1", this, u8"「●消去●」「$改行$」を表示しない。");
  CheckBox3 = forms::Box(*this, "CheckBox3", this, u8"枠無し");
  Panel3 = forms::Place(Make<forms::Panel>("Panel3"), this);
  Panel3->SetWidth(40);
  CheckBox2 = forms::Box(*this, "CheckBox2", this, u8"自動的に上から入力順に表示する。");
  CreatePartnerButtons();
  CreateAlertMarkButtons();
}

// The main window's pairing buttons of each member, mirrored: the pairing
// shows one button of each pair, "な" at first.
void TFmoni8_9i::CreatePartnerButtons() {
  forms::Button** const requests[8] = {&Button3, &Button5, &Button7, &Button9, &Button11, &Button13, &Button15, &Button17};
  forms::Button** const releases[8] = {&Button4, &Button6, &Button8, &Button10, &Button12, &Button14, &Button16, &Button18};
  const char8_t* const requestCaptions[8] = {u8"な1", u8"な2", u8"な3", u8"な4", u8"な5", u8"な6", u8"な7", u8"な8"};
  for (int k = 0; k < 8; ++k) {
    const int slot = k + 1;
    *requests[k] = forms::Place(Make<forms::Button>("Button" + std::to_string(3 + 2 * k)), this, requestCaptions[k]);
    *releases[k] = forms::Place(Make<forms::Button>("Button" + std::to_string(4 + 2 * k)), this, u8"パ");
    (*releases[k])->SetVisible(false);
    (*requests[k])->OnClick = [slot](forms::Component*) { talk2e->PartnerRequestClick(slot); };
    (*releases[k])->OnClick = [slot](forms::Component*) { talk2e->PartnerReleaseClick(slot); };
  }
}

// What each member's PC reported of an alert; "○" while there is none.
void TFmoni8_9i::CreateAlertMarkButtons() {
  forms::Button** const marks[8] = {&Button19, &Button20, &Button21, &Button22,
                                    &Button23, &Button24, &Button25, &Button26};
  for (size_t k = 0; k < AlertMarkButtons.size(); ++k) {
    *marks[k] = forms::Place(Make<forms::Button>("Button" + std::to_string(19 + k)), this, u8"○");
    AlertMarkButtons[k] = *marks[k];
  }
}
