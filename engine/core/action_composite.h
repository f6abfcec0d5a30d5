#pragma once
// Actions made of actions: one after another, together, repeated.
#include <cstddef>
#include <vector>

#include "engine/core/action.h"

namespace zr {

namespace detail {
inline void appendAction(std::vector<FiniteTimeAction*>& out, FiniteTimeAction* a) {
  if (a) out.push_back(a);
}
inline void appendAction(std::vector<FiniteTimeAction*>&, std::nullptr_t) {}
}  // namespace detail

// Runs its actions one after another. Each starts when the one before ends (and reads its
// start values then); time left over when a step ends flows into the next, so
// consecutive instant steps run in one frame. Its duration is the sum of its steps'.
class Sequence : public ActionInterval {
 public:
  // Sequence::create(a, b, c, nullptr) (the trailing null is optional).
  template <class... More>
  static Sequence* create(FiniteTimeAction* first, More... more) {
    std::vector<FiniteTimeAction*> all{first};
    (detail::appendAction(all, more), ...);
    return create(all);
  }
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  static Sequence* createWithTwoActions(FiniteTimeAction* a, FiniteTimeAction* b) {
    return create(std::vector<FiniteTimeAction*>{a, b});
  }
  ~Sequence() override;

  Sequence* clone() const override;
  Sequence* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float p) override;
  void stop() override;

 protected:
  explicit Sequence(const std::vector<FiniteTimeAction*>& actions);

 private:
  std::vector<FiniteTimeAction*> actions_;  // retained
  std::vector<double> starts_;
  std::size_t index_ = 0;
  bool currentStarted_ = false;
};

// Runs its actions together; it lasts as long as the longest. Shorter ones end (and
// stop) when their own time is up.
class Spawn : public ActionInterval {
 public:
  template <class... More>
  static Spawn* create(FiniteTimeAction* first, More... more) {
    std::vector<FiniteTimeAction*> all{first};
    (detail::appendAction(all, more), ...);
    return create(all);
  }
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  static Spawn* createWithTwoActions(FiniteTimeAction* a, FiniteTimeAction* b) {
    return create(std::vector<FiniteTimeAction*>{a, b});
  }
  ~Spawn() override;

  Spawn* clone() const override;
  Spawn* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float p) override;
  void stop() override;

 protected:
  explicit Spawn(const std::vector<FiniteTimeAction*>& actions);

 private:
  std::vector<FiniteTimeAction*> actions_;  // retained
  std::vector<bool> running_;
};

// Runs an action `times` times in a row (each run starts afresh from the node's values).
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned int times);
  ~Repeat() override;

  Repeat* clone() const override;
  Repeat* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float p) override;
  void stop() override;
  FiniteTimeAction* getInnerAction() const { return inner_; }

 protected:
  Repeat(FiniteTimeAction* action, unsigned int times);

 private:
  bool finishRun();  // ends the current run; false when the repeat was stopped meanwhile
  FiniteTimeAction* inner_ = nullptr;  // retained
  unsigned int times_;
  unsigned int done_ = 0;
  bool innerRunning_ = false;
};

// Runs an action again and again until stopped. An action of no duration runs once a frame.
class RepeatForever : public Action {
 public:
  static RepeatForever* create(FiniteTimeAction* action);
  ~RepeatForever() override;

  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void stop() override;
  bool isDone() const override { return false; }
  FiniteTimeAction* getInnerAction() const { return inner_; }

 protected:
  explicit RepeatForever(FiniteTimeAction* action);

 private:
  bool restart();  // ends the current run and starts the next; false when stopped meanwhile
  FiniteTimeAction* inner_ = nullptr;  // retained
  double elapsed_ = 0;
  bool innerRunning_ = false;
};

}  // namespace zr
