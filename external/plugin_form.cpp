// Controls of the external tools window for the plug-ins of page "DLL-1"
// and the speech-to-text library of page "DLL-2".
#include "external/dll_main.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

// The tab sheets, RichEdit2 and Edit1 are used here without being made, so they have to exist
// beforehand. The method also sets the window's own events, so it has to run before OnCreate is
// raised.
void TF_DLL_main::CreatePluginControls() {
  OnCreate = forms::Handler(this, &TF_DLL_main::FormCreate);
  OnDestroy = forms::Handler(this, &TF_DLL_main::FormDestroy);
  OnResize = forms::Handler(this, &TF_DLL_main::FormResize);
  // Set before the search hint is added, so RichEdit2Change can already run for that line, while
  // the controls below do not exist yet.
  RichEdit2->OnChange = forms::Handler(this, &TF_DLL_main::RichEdit2Change);
  RichEdit2->Lines().Add(sj(u8"検索は「Ctrl+F」"));

  GroupBox1 = forms::Group(*this, "GroupBox1", TabSheet1, u8"Quosk");
  Button1 = forms::Place(Make<forms::Button>("Button1"), GroupBox1, u8"Quosk起動");
  Button1->OnClick = forms::Handler(this, &TF_DLL_main::Button1Click);
  // Edit1 was made elsewhere and is just moved into this group.
  Edit1->SetParent(GroupBox1);

  GroupBox3 = forms::Group(*this, "GroupBox3", TabSheet1, u8"httpサーバー");
  GroupBox3->SetVisible(false);
  Button4 = forms::Place(Make<forms::Button>("Button4"), GroupBox3, u8"httpサーバー起動");
  Button4->OnClick = forms::Handler(this, &TF_DLL_main::Button4Click);
  Edit2 = forms::Field(*this, "Edit2", GroupBox3, u8"dll_httpからのメッセージ");

  GroupBox2 = forms::Group(*this, "GroupBox2", TabSheet1, u8"TTC・COL");
  // Hides both bridge buttons and the test sends with one call; Button5Click and the others stay
  // wired for when the group is shown.
  GroupBox2->SetVisible(false);
  Button5 = forms::Place(Make<forms::Button>("Button5"), GroupBox2, u8"TTC-Brg.");
  Button5->OnClick = forms::Handler(this, &TF_DLL_main::Button5Click);
  Button7 = forms::Place(Make<forms::Button>("Button7"), GroupBox2, u8"COL-Brg.");
  Button7->OnClick = forms::Handler(this, &TF_DLL_main::Button7Click);
  Button8 = forms::Place(Make<forms::Button>("Button8"), GroupBox2, u8"DLLのA枠へ送信");
  // Edit3 is created after this button, which works because Button8Click reads it at the click and
  // not here. Button9 and Edit4 follow the same pattern.
  Button8->OnClick = forms::Handler(this, &TF_DLL_main::Button8Click);
  Edit3 = forms::Field(*this, "Edit3", GroupBox2, u8"これをDLLのAの枠に送信します");
  Button9 = forms::Place(Make<forms::Button>("Button9"), GroupBox2, u8"DLLのB枠へ送信");
  Button9->OnClick = forms::Handler(this, &TF_DLL_main::Button9Click);
  Edit4 = forms::Field(*this, "Edit4", GroupBox2, u8"これをDLLのBの枠へ送信します");

  GroupBox5 = forms::Group(*this, "GroupBox5", TabSheet3, u8"s2t");
  Button10 = forms::Place(Make<forms::Button>("Button10"), GroupBox5, u8"s2tを起動");
  Button10->OnClick = forms::Handler(this, &TF_DLL_main::Button10Click);
  CheckBox2 = forms::Box(*this, "CheckBox2", GroupBox5, u8"前ロール1へ転送");
  CheckBox2->OnClick = forms::Handler(this, &TF_DLL_main::CheckBox2Click);
  Button11 = forms::Place(Make<forms::Button>("Button11"), GroupBox5, u8"s2tへ送信");
  Button11->OnClick = forms::Handler(this, &TF_DLL_main::Button11Click);
  // GroupBox5 itself stays visible, so the test button, its field and the message memo are hidden
  // one by one.
  Button11->SetVisible(false);
  Edit5 = forms::Field(*this, "Edit5", GroupBox5, u8"Edit5");
  Edit5->SetVisible(false);
  Memo1 = forms::Place(Make<forms::Memo>("Memo1"), GroupBox5);
  Memo1->Lines().Add(sj(u8"s2tからのメッセージ"));
  Memo1->SetVisible(false);
  // Set after the heading line is added, the reverse of RichEdit2 above, so the heading never
  // reaches Memo1Change and is not handled as a message from the library.
  Memo1->OnChange = forms::Handler(this, &TF_DLL_main::Memo1Change);
}
