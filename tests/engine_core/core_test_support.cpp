#include "tests/engine_core/core_test_support.h"

#include <stdlib.h>

#include <cmath>
#include <filesystem>

#include "engine/base/file.h"
#include "engine/base/png.h"

namespace zr::coretest {
namespace {

class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(Image& target, DrawLog& log) : target_(target), log_(log) {}
  void draw(const DrawItem& item) override { log_.entries.push_back({&target_, item}); }
  // Clears leave no entry, so the number of entries is the number of draws alone.
  void clear(Color4F) override {}
  Image& target() override { return target_; }

 private:
  Image& target_;
  DrawLog& log_;
};

struct Folder {
  std::string path;
  Folder() {
    // mkdtemp overwrites the X's in place, so this has to be a writable array, not a pointer to a
    // literal.
    char pattern[] = "/tmp/zarimo-core-pictures-XXXXXX";
    path = ::mkdtemp(pattern);
    for (const Picture& p : kPictures) {
      Image img(p.width, p.height, p.argb);
      std::vector<uint8_t> bytes;
      std::string error;
      if (!encodePng(img, true, bytes, &error) ||
          !writeFileAtomic(path + "/" + p.name, bytes.data(), bytes.size(), &error)) {
        ADD_FAILURE() << "cannot write test picture " << p.name << ": " << error;
      }
    }
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

const std::string& pictureFolder() {
  static Folder folder;
  return folder.path;
}

// The pointers lead into entries, so a further draw or a clear() can leave them dangling; read
// them before advancing again.
std::vector<const DrawItem*> DrawLog::itemsFor(const Image* target) const {
  std::vector<const DrawItem*> out;
  for (const Entry& e : entries) {
    if (e.target == target) out.push_back(&e.item);
  }
  return out;
}

std::unique_ptr<Canvas> RecordingRenderer::canvasFor(Image& target) {
  return std::make_unique<RecordingCanvas>(target, log);
}

::testing::AssertionResult near(Vec2 a, Vec2 b, float tolerance) {
  // Each axis is checked on its own and the tolerance is inclusive; a NaN coordinate fails the
  // comparison.
  if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

::testing::AssertionResult near(const Rect& a, const Rect& b, float tolerance) {
  auto close = [tolerance](float x, float y) { return std::fabs(x - y) <= tolerance; };
  if (close(a.minX(), b.minX()) && close(a.minY(), b.minY()) && close(a.maxX(), b.maxX()) &&
      close(a.maxY(), b.maxY())) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "rect (" << a.minX() << ", " << a.minY() << ") - (" << a.maxX() << ", " << a.maxY()
         << ") is not (" << b.minX() << ", " << b.minY() << ") - (" << b.maxX() << ", " << b.maxY()
         << ")";
}

}  // namespace zr::coretest
