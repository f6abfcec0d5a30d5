// The hair salon's part: every tool of the six stages over the hair, at the design
// points of the salon's playthrough.
#include <cmath>
#include <vector>

#include "hosts/demo/demo.h"
#include "hosts/demo/script_writer.h"

namespace demo {
namespace {

// The salon layer is squeezed to 0.8 of its height: its point (x, y) shows at
// (x, 0.8 y + 102.4).
zr::Vec2 onScreen(zr::Vec2 p) {
  return {p.x, 0.8f * p.y + 102.4f};
}

// The panel's tools by number (1 to 12), the right arrow and the eighth colour bottle.
constexpr zr::Vec2 kTools[] = {{113, 176}, {350, 80},  {683, 135}, {113, 150},
                               {370, 100}, {625, 100}, {150, 100}, {390, 100},
                               {175, 100}, {417, 130}, {627, 130}, {617, 100}};
constexpr zr::Vec2 kRightArrow{736, 100};
constexpr zr::Vec2 kBottle8{208, 100};
constexpr zr::Vec2 kFront23{539.77f, 615.74f};

zr::Vec2 tool(int n) {
  return kTools[n - 1];
}

std::vector<zr::Vec2> line(zr::Vec2 a, zr::Vec2 b) {
  const int n = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 12));
  std::vector<zr::Vec2> out;
  for (int i = 0; i <= n; ++i) out.push_back(onScreen(a + (b - a) * (static_cast<float>(i) / n)));
  return out;
}

class Salon {
 public:
  explicit Salon(ScriptWriter& w) : w_(w) {}

  void play() {
    drags({line({160, 540}, {250, 600}), line({610, 540}, {530, 600})});
    pick(tool(2), {line({140, 580}, {140, 440})});
    pick(tool(3), {line({640, 640}, {380, 640}), line({500, 520}, {300, 520})});
    tap(kRightArrow);
    drags({line(kFront23, {kFront23.x, kFront23.y + 60})});
    pick(tool(5), {line({560, 560}, {560, 420})});
    pick(tool(6), {line({300, 900}, {470, 900})});
    tap(kRightArrow);
    drags({line({130, 440}, {640, 440})});
    pick(tool(8), {line({200, 560}, {260, 620})});
    pick(tool(12), {line({520, 600}, {580, 560})});
    tap(kRightArrow);
    drags({line({420, 300}, {520, 300})});
    pick(tool(10), {line({130, 500}, {330, 500})});
    pick(tool(11), {line({450, 500}, {640, 500})});
    tap(kRightArrow);
    drags({line({130, 520}, {330, 520})});
    tap(kRightArrow);
    pick(kBottle8, {line({450, 520}, {640, 520})});
    w_.wait(1.5);
    w_.tap(onScreen({718, 969}));  // next: the make-up
    w_.wait(5);
  }

 private:
  void tap(zr::Vec2 layerPoint) {
    w_.tap(onScreen(layerPoint));
    w_.wait(0.5);
  }
  void drags(const std::vector<std::vector<zr::Vec2>>& paths) {
    for (const auto& p : paths) w_.stroke(p, 0.1);
  }
  void pick(zr::Vec2 layerPoint, const std::vector<std::vector<zr::Vec2>>& paths) {
    tap(layerPoint);
    drags(paths);
  }

  ScriptWriter& w_;
};

}  // namespace

void playSalon(ScriptWriter& w, uint32_t) {
  Salon(w).play();
}

}  // namespace demo
