#pragma once
// The display command words: as they travel on the undo port, inside a
// display line in remote and display-PC modes, and as the held-text queue
// keeps them.
#include <array>
#include <string>

#include "main_window/wa_stop_moni.h"

struct DisplayCommandWord {
  const char* word;         // on the undo port
  const char* displayForm;  // inside a display line
  TFwa_stop_moni::HeldItem::Kind kind;
  const char8_t* record;    // the record line's text
  const char* pluginCopy;   // to the voice-call plug-in
};

inline constexpr std::array<DisplayCommandWord, 3> kDisplayCommandWords = {{
    {"undo", "$undx$", TFwa_stop_moni::HeldItem::Kind::Undo, u8"（Ｕｎｄｏ）", "$undo$"},
    {"del", "$delx$", TFwa_stop_moni::HeldItem::Kind::Erase, u8"（ＤＥＬ）", "$del$"},
    {"cls", "$clsx$", TFwa_stop_moni::HeldItem::Kind::Clear, u8"（ｃｌｓ）", "$cls$"},
}};

inline const DisplayCommandWord* CommandOfWord(const std::string& word) {
  for (const DisplayCommandWord& command : kDisplayCommandWords)
    if (word == command.word) return &command;
  return nullptr;
}

inline const DisplayCommandWord* CommandOfDisplayForm(const std::string& text) {
  for (const DisplayCommandWord& command : kDisplayCommandWords)
    if (text == command.displayForm) return &command;
  return nullptr;
}
