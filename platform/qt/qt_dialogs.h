#pragma once
// The desktop's own dialogs behind the program's dialog service: message
// boxes, file, font and colour choosers, each modal over the active window.
// Texts and file names are CP932 in the program and UTF-8 on the screen.
#include <map>

#include "platform/forms/dialogs.h"

class QDialog;

namespace qtview {

// Loads Qt's own Japanese texts into the application, so that the file
// dialogs and the standard buttons speak the program's language; false when
// they are not installed.
bool InstallJapaneseTexts();

class QtDialogs final : public forms::DialogService {
public:
  void ShowMessage(const std::string& text) override;
  int MessageDlg(const std::string& text, forms::MsgDlgType type, forms::MsgDlgButtons buttons) override;
  bool OpenFile(const std::string& title, const std::string& filter, std::string& fileName) override;
  bool SaveFile(const std::string& title, const std::string& filter, std::string& fileName) override;
  bool ChooseFont(gfx::Font& font) override;
  bool ChooseColor(gfx::Color& color) override;

  // === Find and replace (qt_find_dialogs.cpp) ===
  ~QtDialogs() override;
  void ShowFindDialog(forms::FindDialog& dialog) override;
  void CloseFindDialog(forms::FindDialog& dialog) override;

private:
  std::map<forms::FindDialog*, QDialog*> findBoxes_;
};

}  // namespace qtview
