/*
 * Runs two scenes side by side and ends by one path, finish(), whether an effect calls it or the
 * timer set in onEnter() does. The director sees this scene as the running one, so onEnter()
 * starts the incoming scene by hand and onExit() closes both held scenes, leaving alone one that
 * the director already runs.
 */
#include "engine/core/transition.h"

#include "engine/core/director.h"

namespace zr {

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
  auto* t = new TransitionScene();
  if (!t->initWithDuration(duration, incoming)) {
    delete t;
    return nullptr;
  }
  return autoreleased(t);
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
  // A transition that held itself would keep its own reference count above zero and draw itself
  // without end.
  if (!incoming || incoming == this) return false;
  duration_ = duration < 0 ? 0 : duration;
  assignRetained(in_, incoming);
  return true;
}

TransitionScene::~TransitionScene() {
  assignRetained(out_, static_cast<Scene*>(nullptr));
  assignRetained(in_, static_cast<Scene*>(nullptr));
}

void TransitionScene::setOutScene(Scene* out) {
  assignRetained(out_, out);
}

void TransitionScene::hideOutShowIn() {
  if (out_) out_->setVisible(false);
  if (in_) in_->setVisible(true);
}

void TransitionScene::finish() {
  if (finished_) return;
  finished_ = true;
  Director* d = Director::getInstance();
  // If another scene has already taken over, a late timer must not replace it.
  if (d->getRunningScene() != this) return;
  in_->setVisible(true);
  d->replaceScene(in_);
}

void TransitionScene::finishAfterDuration(float) {
  finish();
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  if (!in_->isRunning()) {
    in_->onEnter();
    Director::getInstance()->notifySceneStarted(in_);
  }
  scheduleOnce(&TransitionScene::finishAfterDuration, duration_);
}

void TransitionScene::endScene(Scene*& scene) {
  if (!scene) return;
  Director* d = Director::current();
  if (d && d->getRunningScene() == scene) return;  // the scene that takes over
  // onExit() is called just for a running scene, cleanup() in either case.
  if (scene->isRunning()) scene->onExit();
  scene->cleanup();
}

void TransitionScene::onExit() {
  Scene::onExit();
  endScene(out_);
  endScene(in_);
  // The outgoing scene goes now, not when the transition itself is freed.
  assignRetained(out_, static_cast<Scene*>(nullptr));
}

void TransitionScene::draw(Canvas& canvas, const Affine& nodeToTarget) {
  if (out_) out_->visit(canvas, nodeToTarget);
  if (in_) in_->visit(canvas, nodeToTarget);
}

}  // namespace zr
