// Routing of caption lines into the frames of the fixed-form slides.
#include "fixed_slides/tabletennis1.h"

#include "main_window/talk2e.h"

void TFtabletennis1::RouteInputToFrame(const std::string& line) {
  const char first = line.empty() ? '\0' : line[0];
  int frame = -1;
  if (first >= '0' && first <= '9') frame = first - '0';
  if (first >= 'a' && first <= 'u') frame = 10 + (first - 'a');
  if (frame < 0) {
    FrameTexts[0] = line;
    FrameTexts[30] = line;
    return;
  }
  FrameTexts[static_cast<size_t>(frame)] = line.substr(1);
}

void TFtabletennis1::FormCreate(forms::Component*) {
  talk2e->OnLineShown = [this](const std::string& line) {
    if (CheckBox4->Checked()) RouteInputToFrame(line);
  };
}
