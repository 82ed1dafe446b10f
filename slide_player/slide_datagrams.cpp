// Slide pages to and from the members over the slide port.
#include "lan/receive_pattern.h"
#include "slide_player/slide_mae_9s.h"

void TF_slide_mae_9s::CreateSlideDatagramRoute() {}
int TF_slide_mae_9s::SendSlideDatagram(const std::string&) { return 0; }
void TF_slide_mae_9s::SendSlideToPeers(const std::string&) {}
void TF_slide_mae_9s::ProcessSlideDatagram(const std::string&) {}
