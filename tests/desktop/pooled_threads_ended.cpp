// Qt's pooled threads idle until their expiry, then end: one ending while the
// sanitizer's leak check at exit holds the other threads crashes that check.
// They are all ended once the tests are over.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThreadPool>

namespace {

class PooledThreadsEnded final : public testing::Environment {
public:
  void TearDown() override {
    if (QCoreApplication::instance()) QThreadPool::globalInstance()->waitForDone();
  }
};

[[maybe_unused]] testing::Environment* const kPooledThreadsEnded =
    testing::AddGlobalTestEnvironment(new PooledThreadsEnded);

}  // namespace
