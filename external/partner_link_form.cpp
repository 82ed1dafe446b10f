// Controls of the external tools window for this topic.
#include "external/dll_main.h"

#include <initializer_list>

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

namespace {

// Each entry of lines becomes one memo line, converted from UTF-8 by sj, so a heading is already
// there before the first message.
forms::Memo* LogMemo(forms::Component& owner, const char* name, forms::Control* parent,
                     std::initializer_list<const char8_t*> lines) {
  forms::Memo* memo = forms::Place(owner.Make<forms::Memo>(name), parent);
  for (const char8_t* line : lines) memo->Lines().Add(sj(line));
  return memo;
}

// The click handler is a member of the window and is bound to form, which therefore has to live as
// long as the button.
forms::Button* TestButton(TF_DLL_main& form, const char* name, forms::Control* parent, const char8_t* caption,
                          void (TF_DLL_main::*click)(forms::Component*)) {
  forms::Button* button = forms::Place(form.Make<forms::Button>(name), parent, caption);
  button->OnClick = forms::Handler(&form, click);
  return button;
}

}  // namespace

// TabSheet5 has to exist before this runs, as it is the parent of both groups and of Memo4.
void TF_DLL_main::CreatePartnerLinkControls() {
  GroupBox13 = forms::Group(*this, "GroupBox13", TabSheet5, u8"Hanaso_Partnerの隠しボタンなど");
  // Hiding the group does not put its controls out of use: code still sends through Edit11 and
  // logs to Memo200.
  GroupBox13->SetVisible(false);
  Edit11 = forms::Field(*this, "Edit11", GroupBox13, u8"Edit11　　onChangeで送信");
  // This handler is what turns a text set in Edit11 into a send; without it the replies to the
  // partner would stay in the box.
  Edit11->OnChange = forms::Handler(this, &TF_DLL_main::Edit11Change);
  Edit10 = forms::Field(*this, "Edit10", GroupBox13, u8"Edit10");
  Button24 = TestButton(*this, "Button24", GroupBox13, u8"Hanaso_Partnerを開く", &TF_DLL_main::Button24Click);
  Button25 = TestButton(*this, "Button25", GroupBox13, u8"Partner DDEオープン", &TF_DLL_main::Button25Click);
  Button26 = TestButton(*this, "Button26", GroupBox13, u8"Partner  DDEクローズ", &TF_DLL_main::Button26Click);
  Button27 = TestButton(*this, "Button27", GroupBox13, u8"Partnerへ DDEで送信", &TF_DLL_main::Button27Click);
  Memo200 = LogMemo(*this, "Memo200", GroupBox13, {u8"Memo200　メッセージ"});

  GroupBox11 = forms::Group(*this, "GroupBox11", TabSheet5, u8"");
  GroupBox11->SetVisible(false);
  Label44 = forms::Place(Make<forms::Label>("Label44"), GroupBox11, u8"status");
  // Placed on the page itself and not in the hidden GroupBox11, so it needs its own SetVisible
  // call. ReadMemberNamesFile loads into it.
  Memo4 = LogMemo(*this, "Memo4", TabSheet5, {u8"Memo4", u8"★「名前」の読み込みバッファ"});
  Memo4->SetVisible(false);
}
