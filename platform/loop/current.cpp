/*
 * Holds the one current loop without owning it; SetCurrent(nullptr) makes Current throw again.
 */
#include <stdexcept>

#include "platform/loop/event_loop.h"

namespace evloop {

namespace {
EventLoop* current = nullptr;
}  // namespace

EventLoop& Current() {
  if (!current) throw std::logic_error("no UI loop has been set");
  return *current;
}

void SetCurrent(EventLoop* loop) { current = loop; }

}  // namespace evloop
