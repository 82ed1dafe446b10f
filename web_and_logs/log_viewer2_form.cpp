// Form description of TFlog_viewer2: its controls and their design-time properties.
#include "web_and_logs/log_viewer2.h"

#include "platform/forms/designer.h"

// Builds the window whose RichEdit3 holds and wraps the decrypted text. The viewer sizes that edit
// to its own panel, so no alignment is set here. It then reads the wrapped rows back and draws
// them itself.
TFlog_viewer2::TFlog_viewer2(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption("hanaso");
  RichEdit3 = forms::Place(Make<forms::RichEdit>("RichEdit3"), this);
  RichEdit3->SetPlainText(true);
  RichEdit3->SetMaxLength(2097152);
  RichEdit3->SetText(sj(u8"【読む（復号化）】\r\n"
                        u8"「パスワード」に暗号化した時と同じ言葉を入力して、"
                        u8"「ログ読み込み」で暗号化したログを選んでください。\r\n"
                        u8"解読した文章はここに表示されます。"
                        u8"表示行の数字、上下の矢印、右のつまみ、↓↑キーでスクロールします。"));
  OnCreate = forms::Handler(this, &TFlog_viewer2::FormCreate);
  OnResize = forms::Handler(this, &TFlog_viewer2::FormResize);
}
