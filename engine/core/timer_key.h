#pragma once
// Names a scheduled call-back. A call-back is named by its target (the node that
// schedules it) and its member function, or by a string for plain functions, so that
// scheduling it again finds the pending timer instead of adding a second one.
#include <array>
#include <cstring>
#include <string>
#include <typeinfo>

namespace zr {

class TimerKey {
 public:
  template <class MemberFn>
  static TimerKey member(MemberFn fn) {
    static_assert(sizeof(MemberFn) <= sizeof(Bytes), "member function pointer too large");
    TimerKey key;
    key.type_ = &typeid(MemberFn);
    std::memcpy(key.bytes_.data(), &fn, sizeof fn);
    return key;
  }
  static TimerKey named(std::string name) {
    TimerKey key;
    key.name_ = std::move(name);
    return key;
  }

  bool operator==(const TimerKey& o) const {
    if (type_ != o.type_ && !(type_ && o.type_ && *type_ == *o.type_)) return false;
    return bytes_ == o.bytes_ && name_ == o.name_;
  }

 private:
  using Bytes = std::array<unsigned char, 32>;
  const std::type_info* type_ = nullptr;
  Bytes bytes_{};
  std::string name_;
};

}  // namespace zr
