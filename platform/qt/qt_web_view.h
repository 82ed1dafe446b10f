#pragma once
// The web engine's view comes from a module of its own, loaded when the
// first web browser shows: a run that shows none never maps the engine.
#include <QUrl>
#include <QWidget>
#include <functional>

namespace qtview {

// A new view of web pages. Its "url" property is the page it shows (setting
// it loads one); followed hears every page it comes to.
using NewWebView = QWidget* (*)(std::function<void(const QUrl&)> followed);

inline constexpr char kWebViewModule[] = "libhanaso_web_view.so";
inline constexpr char kNewWebView[] = "hanaso_new_web_view";

}  // namespace qtview
