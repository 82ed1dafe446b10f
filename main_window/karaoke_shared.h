#pragma once
// The part of the karaoke window that the caption core and the feature
// folders below the karaoke one read: the picture and character karaoke
// options the renderer draws with, and the pre-roll recording of received
// lines. The karaoke window's form derives from it; its form description
// creates these controls.
#include <string>

#include "main_window/window_part.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

class TFkaraokeShared;
// The karaoke window as the folders below it see it; set when its form is made.
inline TFkaraokeShared* FkaraokeShared = nullptr;

class TFkaraokeShared : public WindowPart<TFkaraokeShared, FkaraokeShared> {
public:
  TFkaraokeShared(forms::Component* owner, std::string name) : WindowPart(this, owner, std::move(name)) {}

  forms::CheckBox* CheckBox1 = nullptr;  // "記録する": the picture page's operations go into the pre-roll
  // Appends a recorded line to the pre-roll.
  virtual void AddPrerollRecord(std::string line) = 0;
  forms::CheckBox* CheckBox58 = nullptr;  // "自分に表示" (picture karaoke on the own display)
  forms::TrackBar* TrackBar1 = nullptr;   // picture karaoke progress along the line, in percent
  forms::ColorDialog* ColorDialog1 = nullptr;  // picture-karaoke colour
  forms::CheckBox* CheckBox2 = nullptr;  // "自分に表示" (character karaoke on the own display)
  forms::Edit* Edit6 = nullptr;          // coloured characters of the karaoke line
  forms::ColorDialog* ColorDialog2 = nullptr;  // character-karaoke colour
};
