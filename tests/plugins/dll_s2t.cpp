// The speech-to-text test plug-in "dll_s2t", shaped like the caption bridges, that records its calls.
#include "tests/plugins/recording_plugin.h"

HANASO_RECORDING_BRIDGE_SHAPED_PLUGIN(s2t)
