// Attaching a handler to an event slot: one slot, one handler.
#pragma once
#include <cassert>
#include <functional>
#include <utility>

namespace platform {

// Attaching to a slot that already has a handler is a programming error.
template <class Sig, class H>
void podlacz(std::function<Sig>& slot, H&& handler) {
  assert(!slot && "event slot already has a handler");
  slot = std::forward<H>(handler);
}

}  // namespace platform
