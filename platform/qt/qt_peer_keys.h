#pragma once
// Qt's keys, modifiers and mouse buttons as the model takes them: Windows
// virtual key codes, shift state flags and the CP932 characters a stroke types.
#include <QKeyEvent>
#include <cstdint>
#include <string>

#include "platform/forms/control.h"

namespace qtview {

struct KeyStroke {
  uint16_t key = 0;  // 0: no virtual key of its own (a character alone)
  forms::ShiftState shift = 0;
  std::string typed;  // CP932
};

KeyStroke KeyStrokeOf(const QKeyEvent& event);
forms::MouseButton ButtonOf(Qt::MouseButton button);
forms::ShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);

}  // namespace qtview
