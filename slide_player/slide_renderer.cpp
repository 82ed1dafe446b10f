// Drawing the current page on the main window's frameless surface.
#include "slide_player/slide_engine.h"

int SlideEngine::RenderCurrentPage() { return 0; }
int SlideEngine::RenderPageHeader() { return 0; }
int SlideEngine::RenderPageLines() { return 0; }
int SlideEngine::DrawOutlinedText(int, int, const std::string&, const std::string&, int, gfx::Color) { return 1; }
int SlideEngine::DrawVideoFrame() { return 0; }
bool SlideEngine::EditingTabShowing() const { return PageControl1->ActivePage() == TabSheet1; }
