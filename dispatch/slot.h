// Binding an exported name to one implementation, on the name's first call.
#pragma once

#include <atomic>

namespace qqmath {

// Each name has a slot of its own. It starts at the stub helper, so nothing runs at load time.
// Threads that race to bind it all store the same address, so no ordering is needed.
template <auto name, auto resolver>
struct Slot;

template <class Result, class... Parameter, Result (*name)(Parameter...), auto resolver>
struct Slot<name, resolver> {
  static Result stubHelper(Parameter... arguments) {
    const auto implementation = resolver();
    target.store(implementation, std::memory_order_relaxed);
    return implementation(arguments...);
  }

  static inline constinit std::atomic<Result (*)(Parameter...)> target = stubHelper;
};

}  // namespace qqmath

// Defines an export, which compiles to one jump through its slot. Both lists are in parentheses.
#define QQ_ENTRY_STUB(Result, name, resolver, parameters, arguments)                       \
  extern "C" Result name parameters {                                                      \
    return qqmath::Slot<name, resolver>::target.load(std::memory_order_relaxed) arguments; \
  }
