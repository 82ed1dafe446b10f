// Every test of this program runs with one QApplication on the offscreen
// platform, made before the first test and gone after the last.
#include <QApplication>
#include <QByteArray>

#include <array>
#include <memory>

#include <gtest/gtest.h>

#include "platform/qt/qt_dialogs.h"

namespace {

class QtEnvironment final : public ::testing::Environment {
public:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    application_ = std::make_unique<QApplication>(argc_, argv_.data());
    QApplication::setQuitOnLastWindowClosed(false);
    qtview::InstallJapaneseTexts();
  }
  void TearDown() override { application_.reset(); }

private:
  char name_[32] = "test_platform_qt";
  int argc_ = 1;
  std::array<char*, 2> argv_{name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
