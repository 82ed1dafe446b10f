// Controls of the external tools window for this topic.
#include "external/dll_main.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

void TF_DLL_main::CreateJuliusControls() {
  CheckBox7 = forms::Box(*this, "CheckBox7", TabSheet2, u8"キットの存在チェクあり", true);
  CheckBox5 = forms::Box(*this, "CheckBox5", TabSheet2, u8"他のHanasoの確認修正パレットへも送信(自分のパレットにも入れる)");
}
