// Controls of the external tools window for this topic.
#include "external/dll_main.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

void TF_DLL_main::CreatePracticePageControls() {
  RadioButton35 = forms::Place(Make<forms::RadioButton>("RadioButton35"), GroupBox14,
                               u8"１人連携入力(自動でAさん、Bさんを交互4回)");
  RadioButton38 = forms::Place(Make<forms::RadioButton>("RadioButton38"), GroupBox14, u8"問題を作る");
  Label88 = forms::Place(Make<forms::Label>("Label88"), TabSheet5, u8"★「練習リモコン」で問題を読込み");
  Label89 = forms::Place(Make<forms::Label>("Label89"), TabSheet5, u8"速度を指定して再生してください。");
  Label90 = forms::Place(Make<forms::Label>("Label90"), TabSheet5, u8"「終了」ボタンで作成完了し制御が");
  Label91 = forms::Place(Make<forms::Label>("Label91"), TabSheet5, u8"こちらに戻ります。");
  for (forms::Label* label : {Label88, Label89, Label90, Label91}) label->SetVisible(false);
}
