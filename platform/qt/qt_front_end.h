#pragma once
// The desktop view of the forms: one Qt widget per control, brought up to
// date from the model's property flags, and the user's actions sent back
// through forms::AsUser.
#include <memory>

#include "platform/forms/front_end.h"

class QWidget;

namespace qtview {

class QtFrontEnd final : public forms::FrontEnd {
public:
  QtFrontEnd();
  ~QtFrontEnd() override;
  std::unique_ptr<forms::Peer> MakePeer(forms::Component& component) override;
  void FocusChanged(forms::Control* focused) override;
  // The widget that shows a control; null while it has no peer.
  QWidget* WidgetOf(const forms::Control& control) const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qtview
