#pragma once
// The scene builder every screen class shares: an empty scene holding one new layer of
// the class, made by its creator; null when the layer's set-up fails.
#include "engine/core/scene.h"

template <class LayerClass>
zr::Scene* sceneWithLayer() {
  LayerClass* layer = LayerClass::create();
  if (!layer) return nullptr;
  zr::Scene* scene = zr::Scene::create();
  scene->addChild(layer);
  return scene;
}
