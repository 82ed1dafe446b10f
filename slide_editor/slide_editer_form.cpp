// Form description of TF_slide_editer: its controls and their design-time properties.
#include "slide_editor/slide_editer.h"

#include "platform/forms/designer.h"

using forms::Place;

namespace {

forms::TabSheet* Page(TF_slide_editer& form, const char* name, forms::PageControl* pages, const char8_t* caption) {
  return Place(form.Make<forms::TabSheet>(name, pages), pages, caption);
}

}  // namespace

TF_slide_editer::TF_slide_editer(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"スライド編集"));
  CreateLauncherTargets();
}

void TF_slide_editer::CreateLauncherTargets() {
  PageControl1 = Place(Make<forms::PageControl>("PageControl1"), this);
  TabSheetFlow = Page(*this, "TabSheetFlow", PageControl1, u8"操作の流れ");
  TabSheetExplanation = Page(*this, "TabSheetExplanation", PageControl1, u8"説明");
  TabSheetEdit = Page(*this, "TabSheetEdit", PageControl1, u8"編集");
  TabSheetFormats = Page(*this, "TabSheetFormats", PageControl1, u8"表示書式指定");
  PageControl3 = Place(Make<forms::PageControl>("PageControl3"), TabSheetFormats);
  TabSheetPageFormat = Page(*this, "TabSheetPageFormat", PageControl3, u8"２）★★ページ全体の書式");
  TabSheetLineFormat = Page(*this, "TabSheetLineFormat", PageControl3, u8"３）★★★行の書式");
  TabSheetLineMarks = Page(*this, "TabSheetLineMarks", PageControl3, u8"４）★★★★行ごと書式記号");
  TabSheetOther = Page(*this, "TabSheetOther", PageControl3, u8"その他");
  RichEdit1 = Place(Make<forms::RichEdit>("RichEdit1"), TabSheetEdit);
  Memo5 = Place(Make<forms::Memo>("Memo5"), TabSheetFormats);
  Memo5->SetVisible(false);
  Label195 = Place(Make<forms::Label>("Label195"), TabSheetFormats);
  OpenDialog1 = Make<forms::OpenDialog>("OpenDialog1");
  SaveDialog1 = Make<forms::SaveDialog>("SaveDialog1");
}
