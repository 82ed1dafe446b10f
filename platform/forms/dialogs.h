#pragma once
// Every dialog goes through one service: the front end shows them, headless
// runs and tests answer them from a script and keep a record.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/graphics/types.h"

namespace forms {

class FindDialog;

enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };
enum MsgDlgButton : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbAbort = 16, mbRetry = 32, mbIgnore = 64 };
using MsgDlgButtons = unsigned;
enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

class DialogService {
public:
  virtual ~DialogService() = default;
  // Texts are CP932.
  virtual void ShowMessage(const std::string& text) = 0;
  // Returns the modal result of the button chosen.
  virtual int MessageDlg(const std::string& text, MsgDlgType type, MsgDlgButtons buttons) = 0;
  // File dialogs: true with fileName set when confirmed.
  virtual bool OpenFile(const std::string& title, const std::string& filter, std::string& fileName) = 0;
  virtual bool SaveFile(const std::string& title, const std::string& filter, std::string& fileName) = 0;
  virtual bool ChooseFont(gfx::Font& font) = 0;
  virtual bool ChooseColor(gfx::Color& color) = 0;

  // === Find and replace (dialogs.cpp) ===
  // Shown without waiting and left open beside the window; the user's
  // buttons raise the dialog's events until it is closed.
  virtual void ShowFindDialog(FindDialog& dialog) = 0;
  virtual void CloseFindDialog(FindDialog& dialog) = 0;
};

// Answers from a list, in order, one per dialog (ShowMessage included):
// "yes", "no", "ok", "cancel", "abort", "retry", "ignore" for message dialogs;
// for file dialogs "ok:<file name>" (or "ok" to confirm the name already in
// the dialog), for colour dialogs "ok:<decimal colour>" (or "ok"), for font
// dialogs "ok". A message dialog whose answer is not one of its buttons, or
// that finds the list empty, takes its default button (Yes, else OK, else
// the first it has); any other dialog is cancelled.
class ScriptedDialogs final : public DialogService {
public:
  struct Record {
    std::string Kind;    // "message", "confirm", "open", "save", "font", "color"
    std::string Text;    // CP932
    std::string Answer;  // what was answered
  };
  std::deque<std::string> Answers;
  std::vector<Record> Records;
  // Called with each record as it is made (headless runs print it).
  std::function<void(const Record&)> OnRecord;

  // Parses "yes,no,ok": trims spaces and lowercases the word before any ':'
  // (a file name after it is kept as given); unknown words are kept and
  // answered as defaults.
  static std::deque<std::string> ParseList(const std::string& commaSeparated);

  void ShowMessage(const std::string& text) override;
  int MessageDlg(const std::string& text, MsgDlgType type, MsgDlgButtons buttons) override;
  bool OpenFile(const std::string& title, const std::string& filter, std::string& fileName) override;
  bool SaveFile(const std::string& title, const std::string& filter, std::string& fileName) override;
  bool ChooseFont(gfx::Font& font) override;
  bool ChooseColor(gfx::Color& color) override;
  // Recorded as "find" or "replace" with the find text; they need no
  // answer: tests press the dialog's buttons (FindDialog::FindNext ...).
  void ShowFindDialog(FindDialog& dialog) override;
  void CloseFindDialog(FindDialog& dialog) override;

private:
  std::string NextAnswer();
  void Keep(Record r);
  bool AnswerFile(const char* kind, const std::string& title, std::string& fileName);
};

// The common dialog components the windows own.
class OpenDialog : public Component {
public:
  using Component::Component;
  std::string FileName, Filter, InitialDir, Title, DefaultExt;
  bool Execute();
};
class SaveDialog : public Component {
public:
  using Component::Component;
  std::string FileName, Filter, InitialDir, Title, DefaultExt;
  bool Execute();
};
// Sets an open or save dialog's default extension, file name and filter,
// as every use of a shared dialog does, and shows it; true when a file was chosen.
template <class FileDialog>
bool OfferFile(FileDialog& dialog, const std::string& defaultExt, const std::string& fileName,
               const std::string& filter) {
  dialog.DefaultExt = defaultExt;
  dialog.FileName = fileName;
  dialog.Filter = filter;
  return dialog.Execute();
}

class FontDialog : public Component {
public:
  using Component::Component;
  gfx::Font Font;
  bool Execute();
};
class ColorDialog : public Component {
public:
  using Component::Component;
  gfx::Color SelColor = gfx::kBlack;
  bool Execute();
};

// === Find and replace (dialogs.cpp) ===
enum FindOption : unsigned { frDown = 1, frWholeWord = 2, frMatchCase = 4, frFindNext = 8, frReplace = 16, frReplaceAll = 32 };
using FindOptions = unsigned;

// The find dialog: Execute shows it and returns at once. The user's
// "find next" sets frFindNext in Options and raises OnFind; the front end
// first copies the texts and the direction, case and word choices it shows
// into the fields.
class FindDialog : public Component {
public:
  using Component::Component;
  ~FindDialog() override;
  std::string FindText;  // CP932
  FindOptions Options = frDown;
  int Left = 0, Top = 0;  // on the screen
  NotifyEvent OnFind;
  void Execute();
  void CloseDialog();
  bool Showing() const { return showing_; }
  // The user pressed "find next".
  void FindNext();
  // The user closed it.
  void Closed() { showing_ = false; }
  virtual bool Replaces() const { return false; }

protected:
  void Press(FindOptions button, const NotifyEvent& event);

private:
  bool showing_ = false;
};

// The replace dialog: "find next" as the find dialog's; "replace" and
// "replace all" raise OnReplace with frReplace or frReplaceAll set.
class ReplaceDialog : public FindDialog {
public:
  using FindDialog::FindDialog;
  std::string ReplaceText;  // CP932
  NotifyEvent OnReplace;
  void Replace() { Press(frReplace, OnReplace); }
  void ReplaceAll() { Press(frReplaceAll, OnReplace); }
  bool Replaces() const override { return true; }
};

// The service used when none is installed: a ScriptedDialogs with no answers.
DialogService& DefaultDialogs();

// Shortcuts through the application's dialog service.
void ShowMessage(const std::string& text);
int MessageDlg(const std::string& text, MsgDlgType type, MsgDlgButtons buttons);

}  // namespace forms
