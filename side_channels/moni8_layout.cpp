// The layout of the eight-person monitor's panes and name boxes.
#include "side_channels/moni8_9i.h"

void TFmoni8_9i::MatchNameBoxHeights() {
  for (forms::Edit* name : {Edit36, Edit37, Edit38, Edit39, Edit81, Edit82, Edit83, Edit84})
    name->SetHeight(RichEdit1->Height());
}
