// The pen buttons and the commands that carry them, the stage clear and the
// scroll hold to the partner as settings blocks; the option boxes and how
// they tie each other.
#include <string>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "side_channels/pad_input.h"
#include "side_channels/screen_picture.h"

namespace {

enum class PenSetting { Colour, Width };

// The pen buttons (their designed clicks, bound in the form description,
// are this one rule): what each sets and the code its command sends.
struct PenButton {
  forms::RadioButton* TFpad_input::* Button;
  PenSetting Setting;
  int Code;           // the colour code or the width
  gfx::Color Colour;  // codes 1 and 2 take the display's colours at the click instead
};
constexpr int kDisplayFontColourCode = 1, kDisplayBackgroundCode = 2;
constexpr PenButton kPenButtons[] = {
    {&TFpad_input::RadioButton1, PenSetting::Colour, kDisplayFontColourCode, 0},
    {&TFpad_input::RadioButton2, PenSetting::Colour, kDisplayBackgroundCode, 0},
    {&TFpad_input::RadioButton3, PenSetting::Colour, 3, gfx::RGB(255, 0, 0)},
    {&TFpad_input::RadioButton4, PenSetting::Colour, 4, gfx::RGB(0, 0, 255)},
    {&TFpad_input::RadioButton5, PenSetting::Colour, 5, gfx::RGB(255, 255, 0)},
    {&TFpad_input::RadioButton14, PenSetting::Colour, 6, gfx::RGB(0, 0, 0)},
    {&TFpad_input::RadioButton15, PenSetting::Colour, 7, gfx::RGB(255, 255, 255)},
    {&TFpad_input::RadioButton16, PenSetting::Colour, 8, gfx::RGB(0, 128, 0)},
    {&TFpad_input::RadioButton6, PenSetting::Width, 1, 0},
    {&TFpad_input::RadioButton7, PenSetting::Width, 2, 0},
    {&TFpad_input::RadioButton8, PenSetting::Width, 4, 0},
    {&TFpad_input::RadioButton9, PenSetting::Width, 8, 0},
    {&TFpad_input::RadioButton10, PenSetting::Width, 16, 0},
    {&TFpad_input::RadioButton11, PenSetting::Width, 32, 0},
    {&TFpad_input::RadioButton12, PenSetting::Width, 64, 0},
    {&TFpad_input::RadioButton13, PenSetting::Width, 128, 0},
};

gfx::Color PenColour(const PenButton& button) {
  if (button.Code == kDisplayFontColourCode) return talk2e->RichEdit2->Font().Color;
  if (button.Code == kDisplayBackgroundCode) return talk2e->RichEdit2->Color();
  return button.Colour;
}

constexpr int kFixedCutSheetHeight = 100;

}  // namespace

// === Pen buttons ===

void TFpad_input::PenButtonClick(forms::Component* Sender) {
  for (const PenButton& button : kPenButtons) {
    if (this->*button.Button != Sender) continue;
    const bool colour = button.Setting == PenSetting::Colour;
    for (forms::Image* image : {Image1, Image2}) {
      gfx::Pen& pen = image->Canvas().Pen;
      if (colour)
        pen.Color = PenColour(button);
      else
        pen.Width = button.Code;
    }
    // The partner's own command ticked the button: it is not sent back.
    if (talk2e->PadRemoteSelect) return;
    if (colour)
      SendPadColour(button.Code);
    else
      SendPadWidth(button.Code);
    return;
  }
}

// The keyboard goes where it does no harm to the pen choice.
void TFpad_input::PenButtonMouseUp(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  Button1->SetFocus();
}

// === Commands to the partner ===

void TFpad_input::SendPadWidth(int width) {
  SendPadCommand("$set$622:" + std::to_string(width) + sj(u8":ペンの太さの変更"));
}

void TFpad_input::SendPadColour(int code) {
  SendPadCommand("$set$623:" + std::to_string(code) + sj(u8":ペンの色の変更"));
}

bool TFpad_input::PadBlockMaySend() const {
  return CheckBox3->Checked() && (talk2e->PartnerLinkFlag || F_DLL_main->RelayOpen());
}

void TFpad_input::SendPadCommand(const std::string& commandLine) {
  if (PadBlockMaySend()) return SendPadBlock(commandLine);
  if (CheckBox3->Checked()) talk2e->PostMessageLog(sj(u8"パートナーが指名されていません。"));
}

// The partner's settings reader takes the block into the same work area.
void TFpad_input::SendPadBlock(const std::string& commandLine) {
  talk2e->Memo5->Lines().Clear();
  for (const std::string& line : {sj(u8"$set$999:＜番号付き表示設定ファイル２＞"), commandLine, std::string("$end$")})
    talk2e->SendToPartner(line, false);
}

// === Options ===

void TFpad_input::CheckBox1Click(forms::Component*) {
  if (CheckBox1->Checked()) CheckBox3->SetChecked(false);
}

// While the start-up settings are applied the box may be ticked before any
// partner is known.
void TFpad_input::CheckBox3Click(forms::Component*) {
  if (!CheckBox3->Checked()) return;
  CheckBox1->SetChecked(false);
  if (talk2e->PartnerLinkFlag || !talk2e->MainWindowShown || F_DLL_main->RelayOpen()) return;
  CheckBox3->SetChecked(false);
  talk2e->PostOptionNotice(sj(u8"「手書き文字」は、パートナーに送信します。") + "\n" +
                           sj(u8"パートナーが指名されていません。") + "\n" + std::string(6, '\t'));
}

void TFpad_input::CheckBox4Click(forms::Component*) {
  const bool onDisplay = CheckBox4->Checked();
  talk2e->CheckBox_9s_15->SetChecked(onDisplay);
  if (!onDisplay) return;
  // A redraw after an undo would wipe the handwriting.
  talk2e->CheckBox40->SetChecked(false);
  talk2e->PostOptionNotice(sj(u8"「表示２」ページの「背景表示」のチェックと") + "\n" +
                           sj(u8"「Ｕｎｄｏの表示方法」の「再描画する」のチェックを外しました。"));
}

void TFpad_input::CheckBox2Click(forms::Component*) {
  if (!CheckBox2->Checked()) return;
  if (Panel1->Width() > talk2e->Width() || Panel1->Height() > talk2e->Height()) {
    talk2e->PostOptionNotice(sj(u8"カットシートの大きさが表示より大きく指定されています。") + "\n" +
                             sj(u8"カットシートを固定の大きさにする場合は、「手書き」ウィンドの幅を") + "\n" +
                             sj(u8"メインウィンドより小さくするか、メインウィンドをあまり小さくしないでください。"));
    CheckBox2->SetChecked(false);
    return;
  }
  Image2->SetBounds(Image2->Left(), Image2->Top(), Panel1->Width(), kFixedCutSheetHeight);
  SizePictureWithinScreen(Image2->Picture(), Panel1->Width(), kFixedCutSheetHeight);
}
