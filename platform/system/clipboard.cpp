/*
 * Hands out the installed clipboard or, while there is none, one that keeps its text in memory.
 */
#include <atomic>
#include <mutex>

#include "platform/system/system.h"

namespace sys {

namespace {

class LocalClipboard : public Clipboard {
public:
  void SetText(const std::string& cp932) override {
    std::lock_guard lock(mutex_);
    text_ = cp932;
  }
  std::string Text() override {
    std::lock_guard lock(mutex_);
    // The copy is made before the lock is released.
    return text_;
  }

private:
  std::mutex mutex_;
  std::string text_;
};

std::atomic<Clipboard*> installedClipboard{nullptr};

}  // namespace

Clipboard& TheClipboard() {
  // Kept between calls, so its text is still there once an installed clipboard is removed.
  static LocalClipboard local;
  Clipboard* clipboard = installedClipboard.load();
  return clipboard ? *clipboard : local;
}

// nullptr goes back to the process-local clipboard.
void SetClipboard(Clipboard* clipboard) { installedClipboard.store(clipboard); }

}  // namespace sys
