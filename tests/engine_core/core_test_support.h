#pragma once
// Shared by the engine core tests: a folder of small generated pictures, a canvas that
// records what it is asked to draw, and the test base that runs a scene with a layer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/draw.h"
#include "engine/core/core.h"
#include "engine/testing/engine_test.h"

namespace zr::coretest {

// Pictures of solid colours (name, width, height), written once per test program into a
// temporary folder that serves as the asset folder.
struct Picture {
  const char* name;
  int width, height;
  uint32_t argb;
};
inline constexpr Picture kPictures[] = {
    {"Box_100x60.png", 100, 60, 0xFFFF0000},    {"Box_40x40.png", 40, 40, 0xFF00FF00},
    {"Frame_1.png", 20, 10, 0xFF0000FF},        {"Frame_2.png", 30, 10, 0xFF00FFFF},
    {"Frame_3.png", 40, 10, 0xFFFFFF00},        {"Button_Normal.png", 80, 40, 0xFF808080},
    {"Button_Pressed.png", 80, 40, 0xFF404040}, {"Red_10x10.png", 10, 10, 0xFFFF0000},
};
// The folder (created on first use, removed when the program ends).
const std::string& pictureFolder();

// A renderer whose canvases keep every item drawn, in order, for all targets.
struct DrawLog {
  struct Entry {
    const Image* target;
    DrawItem item;
  };
  std::vector<Entry> entries;
  std::vector<const DrawItem*> itemsFor(const Image* target) const;
  void clear() { entries.clear(); }
};

class RecordingRenderer : public Renderer {
 public:
  std::unique_ptr<Canvas> canvasFor(Image& target) override;
  DrawLog log;
};

// The base of the core tests: the fixture with the picture folder, nothing drawn unless
// a test sets a renderer (then every frame is), and a running scene holding one layer.
class CoreTest : public EngineTest {
 protected:
  CoreTest() : EngineTest(options()) {}
  static HarnessOptions options() {
    HarnessOptions o;
    o.assetDir = pictureFolder();
    o.draw = false;
    o.drawEveryFrame = true;  // recording renderers see every frame
    return o;
  }
  void SetUp() override {
    EngineTest::SetUp();
    scene = Scene::create();
    layer = Layer::create();
    scene->addChild(layer);
    engine().runScene(scene);
  }
  // Records every draw from now on.
  RecordingRenderer& record() {
    engine().director().setRenderer(&renderer_);
    return renderer_;
  }
  // A plain node in the running layer.
  Node* addNode(Vec2 at = {0, 0}) {
    Node* n = Node::create();
    n->setPosition(at);
    layer->addChild(n);
    return n;
  }

  Scene* scene = nullptr;
  Layer* layer = nullptr;

 private:
  RecordingRenderer renderer_;
};

// Approximate comparison of points and rectangles.
::testing::AssertionResult near(Vec2 a, Vec2 b, float tolerance = 1e-3f);
::testing::AssertionResult near(const Rect& a, const Rect& b, float tolerance = 1e-3f);

}  // namespace zr::coretest
