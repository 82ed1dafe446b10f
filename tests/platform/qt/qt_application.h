#pragma once
// The one QApplication of the test program, on Qt's offscreen platform, and
// a way to answer the modal dialog a call is about to show.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace qttest {

// Acts on the modal dialog of type Dialog once it is up: a single-shot timer,
// set again until the dialog shows. One that never shows is a failure, and
// whatever modal dialog is up then is rejected so that the test goes on.
template <class Dialog>
void AnswerWhenShown(std::function<void(Dialog&)> answer, int triesLeft = 500) {
  QTimer::singleShot(triesLeft == 500 ? 0 : 10, [answer = std::move(answer), triesLeft]() mutable {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<Dialog*>(modal)) {
      answer(*dialog);
    } else if (triesLeft > 0) {
      AnswerWhenShown<Dialog>(std::move(answer), triesLeft - 1);
    } else {
      ADD_FAILURE() << "the expected dialog never showed";
      if (auto* other = qobject_cast<QDialog*>(modal)) other->reject();
    }
  });
}

}  // namespace qttest
