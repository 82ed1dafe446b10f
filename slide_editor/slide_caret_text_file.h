#pragma once
// The dialog settings of a caret text file, shared by the edit page's files
// and the base text of "操作の流れ".
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

inline const std::string& CaretTextFileName() { return sj(u8"キャレット前ロール.txt"); }

template <class Dialog>
bool AskForCaretTextFile(Dialog& dialog) {
  return forms::OfferFile(dialog, "txt", CaretTextFileName(), sj(u8"テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*"));
}
