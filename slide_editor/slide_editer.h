#pragma once
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

class TF_slide_editer : public forms::Form {
public:
  TF_slide_editer(forms::Component* owner, std::string name);

  // === What the main window's slide editor button sets up ===
  forms::PageControl* PageControl1 = nullptr;
  forms::TabSheet* TabSheetExplanation = nullptr;  // "説明"
  forms::TabSheet* TabSheetEdit = nullptr;         // "編集"
  forms::TabSheet* TabSheetFormats = nullptr;      // "表示書式指定"
  forms::TabSheet* TabSheetFlow = nullptr;         // "操作の流れ"
  // On the page "表示書式指定".
  forms::PageControl* PageControl3 = nullptr;
  forms::TabSheet* TabSheetOther = nullptr;        // "その他"
  forms::TabSheet* TabSheetLineMarks = nullptr;    // "４）★★★★行ごと書式記号"
  forms::TabSheet* TabSheetLineFormat = nullptr;   // "３）★★★行の書式"
  forms::TabSheet* TabSheetPageFormat = nullptr;   // "２）★★ページ全体の書式"
  forms::RichEdit* RichEdit1 = nullptr;  // edit roll
  forms::Memo* Memo5 = nullptr;          // editor layout lines
  forms::Label* Label195 = nullptr;      // name of the layout file read
  forms::OpenDialog* OpenDialog1 = nullptr;
  forms::SaveDialog* SaveDialog1 = nullptr;

private:
  void CreateLauncherTargets();
};

inline TF_slide_editer* F_slide_editer = nullptr;
