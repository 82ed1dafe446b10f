#pragma once
// While it stands, a write that passes bytes in a file fails as it does on a
// full disk (the signal it would raise is ignored, as the program does).
#include <signal.h>
#include <sys/resource.h>

namespace hanaso_test {

class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes) : signalBefore_(signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit cap{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &cap);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, signalBefore_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  rlimit before_{};
  sighandler_t signalBefore_;
};

}  // namespace hanaso_test
