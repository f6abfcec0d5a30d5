/*
 * Counts references and frees an object when its last one is released. A global atomic counter
 * follows constructions and destructions, and a pool keeps references that are dropped later, in
 * batches.
 */
#include "engine/core/ref.h"

#include <atomic>
#include <cassert>

namespace zr {
namespace {
std::atomic<std::size_t> gLive{0};
}

Ref::Ref() {
  ++gLive;
}

Ref::~Ref() {
  --gLive;
}

void Ref::retain() {
  assert(refs_ > 0);
  ++refs_;
}

void Ref::release() {
  assert(refs_ > 0);
  if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::instance().add(this);
  return this;
}

std::size_t Ref::liveCount() {
  return gLive.load();
}

AutoreleasePool& AutoreleasePool::instance() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::add(Ref* object) {
  objects_.push_back(object);
}

void AutoreleasePool::drain() {
  // Releasing may free objects whose destructors hand more objects to the pool.
  while (!objects_.empty()) {
    // The batch is swapped out first, since a destructor that calls add() would otherwise grow the
    // vector being iterated.
    std::vector<Ref*> now;
    now.swap(objects_);
    for (Ref* o : now) o->release();
  }
}

}  // namespace zr
