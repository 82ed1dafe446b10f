// Remote follow: the palette keeps the newest display lines in its panes.
#include <string>

#include "main_window/talk2e.h"

void Ttalk2e::FollowDisplayLine(const std::string& line) {
  if (CheckBox101->Checked() && !IsEmptyEntry(line) && OnDisplayLineFollowed) OnDisplayLineFollowed(line);
}
