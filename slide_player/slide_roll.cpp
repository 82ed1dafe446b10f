// The roll's page window and the translation between lines and the format controls.
#include "slide_player/slide_engine.h"

bool SlideEngine::IsPageHeader(const std::string& text) { return !text.empty() && text[0] == '-'; }
int SlideEngine::ShowNextPage() { return 1; }
int SlideEngine::ShowPreviousPage() { return 1; }
int SlideEngine::StoreCurrentPage() { return 0; }
int SlideEngine::ParseHeaderToEditor() { return 0; }
int SlideEngine::ComposeHeaderFromEditor() { return 0; }
int SlideEngine::ParseLineToEditor() { return 0; }
int SlideEngine::ComposeLineFromEditor() { return 0; }
