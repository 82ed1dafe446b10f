// The main window's size fields, the eight-person monitor's row count and
// the focus of the main window's input page.
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "side_channels/moni8_9i.h"

void Ttalk2e::ApplySizeField(forms::Edit& field, char& key, const char8_t* label, void (forms::Control::*set)(int)) {
  if (key != '\r') return;
  const int current = set == &forms::Control::SetWidth ? Width() : Height();
  if (const std::optional<int> size = SettingValue(field, label, current, 1, INT_MAX)) (this->*set)(*size);
}

void Ttalk2e::Edit18KeyPress(forms::Component*, char& key) {
  ApplySizeField(*Edit18, key, u8"ウィンドの大きさ」の「幅", &forms::Control::SetWidth);
}

void Ttalk2e::Edit19KeyPress(forms::Component*, char& key) {
  ApplySizeField(*Edit19, key, u8"ウィンドの大きさ」の「高さ", &forms::Control::SetHeight);
}

void Ttalk2e::UpDown4Click(forms::Component*) { Edit20->SetText(std::to_string(UpDown4->Position())); }

// An emptied field waits for a number.
void Ttalk2e::Edit20Change(forms::Component*) {
  const std::optional<int> rows = SettingValue(*Edit20, u8"８人モニター」の「行数", UpDown4->Position(), 1, INT_MAX);
  if (!rows) return;
  if (*rows != UpDown4->Position()) UpDown4->SetPosition(*rows);
  if (Fmoni8_9i) Fmoni8_9i->RelayoutPanes();
}

void Ttalk2e::ShowFirstPage() { PageControl1->SetActivePage(TabSheet1); }

// Without an input box the invisible key catcher takes the keys (F1 and the others).
void Ttalk2e::PageControl1Change(forms::Component*) {
  if (PageControl1->ActivePage() != TabSheet1) return;
  if (InputLayout != 0) return RichEdit1->SetFocus();
  ShowKeyField("PageControl");
}

void Ttalk2e::RichEdit27MouseDown(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  RichEdit1->SetFocus();
}

void Ttalk2e::RichEdit1Click(forms::Component*) { InputBoxEntered(); }

void Ttalk2e::FormActivate(forms::Component*) { InputBoxEntered(); }
