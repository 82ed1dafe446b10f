// The voice-call test plug-in "quosk": it records its calls and keeps the
// five callbacks of Modeless in their order (0 log ... 4 hint).
#include "external/plugin_api.h"
#include "tests/plugins/recording_plugin.h"

extern "C" {

void Modeless(void*, HanasoTextCallback log, HanasoLineCallback commit, HanasoShowCallback show,
              HanasoTextCallback command, HanasoTextCallback hint) {
  Record("Modeless", "");
  KeepCallbacks({log, [commit](const char* text) { commit(text); }, [show](const char* text) { show(text, ""); },
                 command, hint});
}
void SkypeEnd(void) { Record("SkypeEnd", ""); }
void sub_skype_sendmessage(const char* line) { Record("sub_skype_sendmessage", line); }
void sub_skype_monitor(const char* liveInput) { Record("sub_skype_monitor", liveInput); }
void sub_skype_undo(const char* command) { Record("sub_skype_undo", command); }
}
