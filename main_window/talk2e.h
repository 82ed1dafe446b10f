#pragma once
// The main window: the caption display, the input box, the option pages and
// the main UDP servers. One class, declared by the folders that define its
// members: each fragment below declares exactly what its folder defines, with
// the controls beside the page whose form description creates them.
#include <array>
#include <atomic>
#include <climits>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/anti_drop_state.h"
#include "base/deciphered_text.h"
#include "base/display_buffer.h"
#include "base/member_slots.h"
#include "base/remote_address_class.h"
#include "main_window/caption_journal.h"
#include "main_window/notice_place.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/loop/step_queue.h"
#include "platform/net/paced_queue.h"
#include "platform/net/udp_server.h"
#include "platform/system/dde.h"
#include "platform/system/plugin_library.h"

struct ReceiveRoute;
class DelayedProbeAnswers;

class Ttalk2e : public forms::Form {
#include "main_window/talk2e_core.inc"
#include "main_window/talk2e_display.inc"
#include "main_window/talk2e_router.inc"
#include "main_window/talk2e_covers.inc"
#include "input/talk2e_input.inc"
#include "lan/talk2e_lan.inc"
#include "settings/talk2e_settings.inc"
#include "web_and_logs/talk2e_web.inc"
#include "program/talk2e_program.inc"
};

inline Ttalk2e* talk2e = nullptr;

// The main window's caption: product word, version, " (ctrl+d)".
const std::string& MainCaption();
