// The find and replace dialogs on the screen: boxes that stay open beside
// their window. Each button first copies the texts and choices into the
// model's dialog, then raises its event as the user's action.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/forms/application.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_peer_style.h"

namespace qtview {
namespace {

// Captions are u8 literals, whose type is char8_t; Qt's fromUtf8 takes char, so the same bytes are
// only viewed as that type.
QString Caption(const char8_t* utf8) { return QString::fromUtf8(reinterpret_cast<const char*>(utf8)); }

// One box serves one model dialog for as long as the map in QtDialogs holds it. It has no Qt
// parent, so QtDialogs must delete it, and it refers to the model without owning it, so the model
// has to outlive it.
class FindBox final : public QDialog {
public:
  explicit FindBox(forms::FindDialog& model) : QDialog(nullptr), model_(model) {
    setWindowTitle(Caption(model.Replaces() ? u8"置換" : u8"検索"));
    setModal(false);
    // Closing only hides the box: findBoxes_ still points to it, and the next ShowFindDialog shows
    // it again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* grid = new QGridLayout;
    findText_ = AddField(*grid, 0, u8"検索する文字列:", model.FindText);
    auto* replacing = dynamic_cast<forms::ReplaceDialog*>(&model);
    // In a plain find dialog replaceText_ stays null, so each use of it repeats this cast first.
    if (replacing) replaceText_ = AddField(*grid, 1, u8"置換後の文字列:", replacing->ReplaceText);
    wholeWord_ = new QCheckBox(Caption(u8"単語単位で探す"));
    matchCase_ = new QCheckBox(Caption(u8"大文字と小文字を区別する"));
    grid->addWidget(wholeWord_, 2, 0, 1, 2);
    grid->addWidget(matchCase_, 3, 0, 1, 2);
    auto* direction = new QGroupBox(Caption(u8"検索する方向"));
    auto* directionRow = new QHBoxLayout(direction);
    up_ = new QRadioButton(Caption(u8"上へ"));
    down_ = new QRadioButton(Caption(u8"下へ"));
    directionRow->addWidget(up_);
    directionRow->addWidget(down_);
    grid->addWidget(direction, 4, 0, 1, 2);
    // The replace dialog shows no direction: it keeps its own.
    direction->setVisible(!replacing);
    auto* buttons = new QVBoxLayout;
    AddButton(*buttons, u8"次を検索", [this] { model_.FindNext(); });
    if (replacing) {
      AddButton(*buttons, u8"置換して次に", [replacing] { replacing->Replace(); });
      AddButton(*buttons, u8"すべて置換", [replacing] { replacing->ReplaceAll(); });
    }
    auto* cancel = new QPushButton(Caption(u8"キャンセル"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* row = new QHBoxLayout(this);
    row->addLayout(grid);
    row->addLayout(buttons);
    // Cancel, Escape and the window's close button all end in finished, so the model hears of each
    // in one place.
    connect(this, &QDialog::finished, this, [this] { model_.Closed(); });
    ShowModel();
  }

  // The model's texts and choices as they stand, at its place.
  void ShowModel() {
    findText_->setText(ToView(model_.FindText));
    if (auto* replacing = dynamic_cast<forms::ReplaceDialog*>(&model_))
      replaceText_->setText(ToView(replacing->ReplaceText));
    wholeWord_->setChecked(model_.Options & forms::frWholeWord);
    matchCase_->setChecked(model_.Options & forms::frMatchCase);
    (model_.Options & forms::frDown ? down_ : up_)->setChecked(true);
    move(model_.Left, model_.Top);
  }

private:
  QLineEdit* AddField(QGridLayout& grid, int row, const char8_t* label, const std::string& text) {
    auto* field = new QLineEdit(ToView(text));
    grid.addWidget(new QLabel(Caption(label)), row, 0);
    grid.addWidget(field, row, 1);
    return field;
  }

  template <class Press>
  void AddButton(QVBoxLayout& column, const char8_t* caption, Press press) {
    auto* button = new QPushButton(Caption(caption));
    // The choices go into the model before the event is raised, because its handler reads FindText
    // and Options from there. The press runs through Guarded when there is an application, and
    // directly when there is none.
    connect(button, &QPushButton::clicked, this, [this, press] {
      TakeChoices();
      if (forms::App())
        forms::App()->Guarded(press);
      else
        press();
    });
    column.addWidget(button);
  }

  void TakeChoices() {
    model_.FindText = ToModel(findText_->text());
    if (auto* replacing = dynamic_cast<forms::ReplaceDialog*>(&model_))
      replacing->ReplaceText = ToModel(replaceText_->text());
    // Just the three flags the box shows are cleared and set anew; other options pass through
    // unchanged. In a replace dialog the direction buttons are hidden but still hold what
    // ShowModel set, so frDown survives the round trip.
    forms::FindOptions options = model_.Options & ~(forms::frDown | forms::frWholeWord | forms::frMatchCase);
    if (down_->isChecked()) options |= forms::frDown;
    if (wholeWord_->isChecked()) options |= forms::frWholeWord;
    if (matchCase_->isChecked()) options |= forms::frMatchCase;
    model_.Options = options;
  }

  forms::FindDialog& model_;
  QLineEdit* findText_ = nullptr;
  QLineEdit* replaceText_ = nullptr;
  QCheckBox* wholeWord_ = nullptr;
  QCheckBox* matchCase_ = nullptr;
  QRadioButton* up_ = nullptr;
  QRadioButton* down_ = nullptr;
};

}  // namespace

// The boxes have no parent widget that would delete them.
QtDialogs::~QtDialogs() {
  for (auto& [model, box] : findBoxes_) delete box;
}

void QtDialogs::ShowFindDialog(forms::FindDialog& dialog) {
  // The first call for a dialog inserts a null entry, and the reference lets the new box be stored
  // straight into the map.
  QDialog*& box = findBoxes_[&dialog];
  if (!box) box = new FindBox(dialog);
  // A box kept from an earlier showing would otherwise still hold its old texts and place. The
  // cast holds because nothing but a FindBox is put into the map.
  static_cast<FindBox*>(box)->ShowModel();
  box->show();
  box->raise();
  box->activateWindow();
}

// Unlike a close by the user, this destroys the box, and a later ShowFindDialog builds a new one.
// A dialog that was never shown is ignored.
void QtDialogs::CloseFindDialog(forms::FindDialog& dialog) {
  const auto found = findBoxes_.find(&dialog);
  if (found == findBoxes_.end()) return;
  QDialog* box = found->second;
  findBoxes_.erase(found);
  // A close the program asks for must not come back to the model as Closed.
  QObject::disconnect(box, &QDialog::finished, nullptr, nullptr);
  delete box;
}

}  // namespace qtview
