#pragma once
// Reference counting for engine objects (nodes, actions, textures).
//
// Every object starts with one reference owned by whoever created it. The create()
// functions hand that reference to the autorelease pool, which the director drains at
// the end of every frame and when the engine shuts down: an object that nobody retained
// by then (added as a child, run as an action, kept by the texture cache) is freed.
// Parents retain their children, nodes retain their actions, sprites their textures.
#include <cstddef>
#include <vector>

namespace zr {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  // Frees the object when the last reference goes.
  void release();
  // Hands one reference to the autorelease pool; returns this.
  Ref* autorelease();
  int referenceCount() const { return refs_; }

  // Objects alive right now (for leak checks in tests).
  static std::size_t liveCount();

 protected:
  Ref();

 private:
  int refs_ = 1;
};

// The pool that create() functions hand their objects to.
class AutoreleasePool {
 public:
  static AutoreleasePool& instance();
  void add(Ref* object);
  // Releases every object handed over so far (also those added while draining).
  void drain();
  std::size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

// new T(args...), handed to the pool: the shape of every create() function.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
  T* object = new T(static_cast<Args&&>(args)...);
  object->autorelease();
  return object;
}

// Hands a new object to the pool and returns it: `return autoreleased(new Sprite());`.
template <class T>
T* autoreleased(T* object) {
  object->autorelease();
  return object;
}

// Retains `next`, releases `current`, stores `next`: the setter of an owning pointer.
template <class T>
void assignRetained(T*& current, T* next) {
  if (next) next->retain();
  if (current) current->release();
  current = next;
}

}  // namespace zr

// The usual creator of a class with a `bool init()`: allocate, initialise, hand back an
// auto-released object, or null when init() fails.
#define ZR_CREATE_FUNC(Type)   \
  static Type* create() {      \
    Type* object = new Type(); \
    if (object->init()) {      \
      object->autorelease();   \
      return object;           \
    }                          \
    delete object;             \
    return nullptr;            \
  }
