#include "platform/qt/qt_front_end.h"

#include <QString>
#include <QWidget>

#include "platform/forms/form.h"
#include "platform/text/cp932.h"

namespace qtview {
namespace {

QString FromModel(const std::string& cp932) { return QString::fromStdString(text::ToUtf8(cp932)); }

// A form as a top-level window: caption, bounds and visibility.
class FormPeer final : public forms::Peer {
public:
  explicit FormPeer(forms::Form& form) : form_(form) {
    Sync({forms::Property::Caption, forms::Property::Bounds, forms::Property::Visible});
  }
  void Sync(const forms::PropertySet& changes) override {
    if (changes.Has(forms::Property::Caption)) window_.setWindowTitle(FromModel(form_.Caption()));
    if (changes.Has(forms::Property::Bounds)) window_.setGeometry(form_.Left(), form_.Top(), form_.Width(), form_.Height());
    if (changes.Has(forms::Property::Visible)) window_.setVisible(form_.Visible());
  }

private:
  forms::Form& form_;
  QWidget window_;
};

}  // namespace

struct QtFrontEnd::Impl {};

QtFrontEnd::QtFrontEnd() : impl_(std::make_unique<Impl>()) {}
QtFrontEnd::~QtFrontEnd() = default;

std::unique_ptr<forms::Peer> QtFrontEnd::MakePeer(forms::Component& component) {
  if (auto* form = dynamic_cast<forms::Form*>(&component)) return std::make_unique<FormPeer>(*form);
  return nullptr;
}

void QtFrontEnd::FocusChanged(forms::Control*) {}

}  // namespace qtview
