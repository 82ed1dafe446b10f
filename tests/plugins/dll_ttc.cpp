// A caption bridge test plug-in "dll_ttc" that records its calls.
#include "tests/plugins/recording_plugin.h"

HANASO_RECORDING_BRIDGE_SHAPED_PLUGIN(ttc)
