// The Julius page, and the browser that opens the outside programs' pages.
#include <string>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"

void TF_DLL_main::OpenUrlInBrowser(const std::string& url) {
  if (!sys::StartProgram(BrowserProgram, {text::ToUtf8(url)}))
    talk2e->PostMessageLog(BrowserProgram + sj(u8"でページを開けませんでした。") + url);
}
