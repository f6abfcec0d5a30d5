#pragma once
// ZR_ASSERT(cond, "why"): a programmer's error (a table out of step with its enumeration,
// an index no caller may pass) stops the program with the condition, the reason and the
// place, in debug and sanitizer builds. In release builds it compiles to nothing and the
// condition is not evaluated. Misuse the game can survive (bad input, a missing file) is
// not asserted: it logs and goes on.
#if !defined(NDEBUG) || defined(ZARIMO_ASSERTS)
#define ZR_ASSERTS_ACTIVE 1
#else
#define ZR_ASSERTS_ACTIVE 0
#endif

namespace zr {

// Logs "assertion failed: COND (WHY) at FILE:LINE" as an error and aborts.
[[noreturn]] void assertFailed(const char* condition, const char* why, const char* file, int line);

}  // namespace zr

#if ZR_ASSERTS_ACTIVE
#define ZR_ASSERT(cond, why) \
  ((cond) ? static_cast<void>(0) : ::zr::assertFailed(#cond, why, __FILE__, __LINE__))
#else
#define ZR_ASSERT(cond, why) static_cast<void>(sizeof(!(cond)))
#endif
