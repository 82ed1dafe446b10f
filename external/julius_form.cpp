// Controls of the external tools window for this topic.
#include "external/dll_main.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

namespace {

// The form owns the button while the given parent shows it. No tick is set here; the caller ticks
// the default choice.
forms::RadioButton* KitChoice(forms::Component& owner, const char* name, forms::Control* parent,
                              const char8_t* caption) {
  return forms::Place(owner.Make<forms::RadioButton>(name), parent, caption);
}

}  // namespace

// Fills the Julius page with the buttons and kit choices that StartJuliusKitProgram and
// Button14Click work from, the instructions, and a hidden group for the kind of Windows.
void TF_DLL_main::CreateJuliusControls() {
  JuliusGroup = forms::Group(*this, "JuliusGroup", TabSheet2, u8"Julius");
  JuliusGroup->SetAlign(forms::Align::Client);
  Button15 = forms::Place(Make<forms::Button>("Button15"), JuliusGroup, u8"①Julius本体を起動");
  Button15->OnClick = forms::Handler(this, &TF_DLL_main::Button15Click);
  Button14 = forms::Place(Make<forms::Button>("Button14"), JuliusGroup, u8"②Julius2Hanasoを起動");
  Button14->OnClick = forms::Handler(this, &TF_DLL_main::Button14Click);
  Button16 = forms::Place(Make<forms::Button>("Button16"), JuliusGroup, u8"adintool-gui");
  Button16->OnClick = forms::Handler(this, &TF_DLL_main::Button16Click);
  RadioButton4_julius = KitChoice(*this, "RadioButton4_julius", JuliusGroup,
                                  u8"Julius 話し言葉音声認識キットVer4.4　(ssr-kit-v4.4.2.1a)");
  RadioButton5_julius =
      KitChoice(*this, "RadioButton5_julius", JuliusGroup, u8"Julius 講演音声認識キットVer4.4　(lsr-kit-v4.4.2.1a)");
  RadioButton3_julius = KitChoice(*this, "RadioButton3_julius", JuliusGroup,
                                  u8"【非表示】Juliusディクテーション実行キットVer.4.4 (2016/9)");
  // StartJuliusKitProgram knows only the other two kits and returns without a message when neither
  // is ticked, so this choice is kept out of reach.
  RadioButton3_julius->SetVisible(false);
  RadioButton4_julius->SetChecked(true);
  // While ticked, a missing julius.exe or adintool-gui.exe brings a message and opens the kit's
  // download page. Unticked, only the kit's .bat file is looked for.
  CheckBox7 = forms::Box(*this, "CheckBox7", JuliusGroup, u8"キットの存在チェクあり", true);
  // CheckBox5Click passes this same caption to UntickRoll1CorrectionColours, so the two texts have
  // to change together.
  CheckBox5 = forms::Box(*this, "CheckBox5", JuliusGroup, u8"他のHanasoの確認修正パレットへも送信(自分のパレットにも入れる)");
  CheckBox5->OnClick = forms::Handler(this, &TF_DLL_main::CheckBox5Click);
  Memo2 = forms::Place(Make<forms::Memo>("Memo2"), JuliusGroup);
  for (const char8_t* line :
       {u8"①キットのフォルダー(ssr-kit-v4.4.2.1a または lsr-kit-v4.4.2.1a)をHanasoのフォルダーにコピーします。",
        u8"②キットの起動用ファイル「Julius_<キット>_run.bat」と「Julius_<キット>_adintool-gui.bat」も同じフォルダーに置きます。",
        u8"③「①Julius本体を起動」で認識を始め、「②Julius2Hanasoを起動」で認識文を確認修正パレットに受けます。",
        u8"Julius2Hanasoを起動した後は、チャンネルは「1ch」のまま変えられません。"})
    Memo2->Lines().Add(sj(line));
  Memo2->SetReadOnly(true);
  Memo2->SetWidth(620);
  Memo2->SetHeight(80);

  WindowsKindGroup = forms::Group(*this, "WindowsKindGroup", TabSheet2, u8"Windowsの種類を選択");
  WindowsKindGroup->SetVisible(false);
  RadioButton1_julius = KitChoice(*this, "RadioButton1_julius", WindowsKindGroup, u8"DNN判(64bit OSのみ)");
  RadioButton2_julius = KitChoice(*this, "RadioButton2_julius", WindowsKindGroup, u8"GMM判");
  RadioButton1_julius->SetChecked(true);
}
