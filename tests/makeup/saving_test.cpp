// The three saved pictures: written when the make-up is left through the settings panel,
// with their sizes and alpha, the painted colour where painted and nothing outside the
// region; a failed write keeps the previous file; the look comes back on re-entry.
#include <filesystem>

#include "engine/core/menu_item.h"
#include "menus/setting_panel.h"
#include "tests/makeup/makeup_test.h"
#include "tests/support/file_size_limit.h"

namespace {

namespace fs = std::filesystem;

class Saving : public MakeUpTest {
 protected:
  void SetUp() override {
    MakeUpTest::SetUp();
    ASSERT_NE(open(), nullptr);
  }
  zr::ImagePtr load(const std::string& path) {
    std::string why;
    zr::ImagePtr image = zr::loadPngFile(path, &why);
    EXPECT_TRUE(image) << path << ": " << why;
    return image;
  }
  zr::ImagePtr saved(const char* file) { return load(engine().writablePath(file)); }
  zr::ImagePtr asset(const std::string& file) { return load(engine().assetDir() + "/" + file); }
  // Leaves through the settings panel's next button (to the dress-up).
  void leave() {
    engine().tap(view()->settingPanel()->button(SettingPanel::kNext));
    engine().advance(0.1);
  }
  void paintLips(int i) {
    goToTool(4);
    paintWith(item(4, i), lipsStroke());
  }
  void paintCheeks(int i) {
    goToTool(5);
    paintWith(item(5, i), cheekStroke(true));
    paintWith(item(5, i), cheekStroke(false));
  }
  void paintLids(int i) {
    goToTool(3);
    paintWith(item(3, i), lidsStroke());
  }
};

// Pixel values of two premultiplied pictures agree within a rounding step or two.
::testing::AssertionResult near(uint32_t a, uint32_t b) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int x = static_cast<int>((a >> shift) & 0xff), y = static_cast<int>((b >> shift) & 0xff);
    if (std::abs(x - y) > 3) return ::testing::AssertionFailure() << std::hex << a << " vs " << b;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(Saving, LeavingWritesTheThreePicturesAtTheirSizes) {
  paintLips(2);
  paintCheeks(1);
  paintLids(3);
  leave();
  struct Expect {
    const char* file;
    int w, h;
    std::string reveal;  // the picture the painted colour comes from
    int rx, ry;          // a painted pixel, in the saved picture (top-down)
  };
  const Expect expected[] = {
      {"imageMackUpLipstic.png", 130, 45, "Phase2_CHAR_Lips_OnChar_3.png", 65, 22},
      {"imageBlushSet1.png", 393, 492, "Phase2_CHAR_BLUSH_SET1_OnChar_2.png", 0, 0},
      {"imageMackUpEyeShadow.png", 399, 124, "Phase2_CHAR_EYE-SHADOW_OnChar_4.png", 0, 0},
  };
  for (const Expect& e : expected) {
    zr::ImagePtr image = saved(e.file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, e.w) << e.file;
    EXPECT_EQ(image->height, e.h) << e.file;
    EXPECT_TRUE(engine().logContains(std::string("Image Captured Successfully ") +
                                     engine().writablePath(e.file)));
  }
  // The lips: the painted shade in the middle, nothing beyond the lips.
  zr::ImagePtr lips = saved("imageMackUpLipstic.png");
  zr::ImagePtr shade = asset("Phase2_CHAR_Lips_OnChar_3.png");
  EXPECT_TRUE(near(lips->at(85, 30), shade->at(85, 30)));
  EXPECT_EQ(zr::alphaOf(lips->at(2, 2)), 0u);
  EXPECT_EQ(zr::alphaOf(lips->at(127, 42)), 0u);
  // The blush: a cheek shows the second box's colour... the first box's shade 2 here;
  // the corners outside the face are clear.
  zr::ImagePtr face = saved("imageBlushSet1.png");
  zr::ImagePtr blush = asset("Phase2_CHAR_BLUSH_SET1_OnChar_2.png");
  // Character point (290, 513): in the saved picture at (290 - 188.5, 885 - 513); in the
  // blush picture (392 x 600 at (385, 533)) at (290 - 189, 833 - 513).
  EXPECT_TRUE(near(face->at(101, 372), blush->at(101, 320)));
  EXPECT_GT(zr::redOf(face->at(101, 372)), zr::greenOf(face->at(101, 372)) + 40);
  EXPECT_EQ(zr::alphaOf(face->at(1, 1)), 0u);
  EXPECT_EQ(zr::alphaOf(face->at(391, 490)), 0u);
  // The eye band: opaque skin and shadow, the eye openings clear.
  zr::ImagePtr band = saved("imageMackUpEyeShadow.png");
  // Character point (296, 629), the left eye's middle: (296 - 189.4, 718 - 629).
  EXPECT_EQ(zr::alphaOf(band->at(106, 89)), 0u);
  // Above the left eye, on the lid: shadow over skin, opaque.
  EXPECT_EQ(zr::alphaOf(band->at(106, 30)), 255u);
  EXPECT_FALSE(isSaveLipstick || isSaveBlush || isSaveEyeShadow);
}

// The character layer's point `p` in a saved picture cut from the rectangle whose left
// edge is `left` and top edge `top` (pixel rows counted from the top).
uint32_t savedAt(const zr::Image& picture, zr::Vec2 p, float left, float top) {
  return picture.at(static_cast<int>(p.x - left), static_cast<int>(top - p.y));
}

struct UnpaintedCase {
  const char* name;
  int tool;
  const char* file;
  int width, height;
  zr::Vec2 probe;  // a design point of the region
  float left, top;
};

void PrintTo(const UnpaintedCase& c, std::ostream* os) {
  *os << c.name;
}

class UnpaintedPick : public Saving, public ::testing::WithParamInterface<UnpaintedCase> {};

struct WayOut {
  const char* name;
  int button;  // the settings panel's button, or 0 for the back key
  const char* nextScene;
};

void PrintTo(const WayOut& w, std::ostream* os) {
  *os << w.name;
}

class LeavingBy : public Saving, public ::testing::WithParamInterface<WayOut> {
 protected:
  void leaveBy(int button) {
    if (button == 0) {
      engine().backKey();
      return;
    }
    SettingPanel* panel = view()->settingPanel();
    if (button == SettingPanel::kHome) {
      engine().tap(panel->button(SettingPanel::kMain));
      engine().advance(2.5);  // the panel's buttons are on
    }
    engine().tap(panel->button(button));
  }
};

// However the make-up is left, the painted lips are saved, and what the next screen reads
// is the painting as it was shown.
TEST_P(LeavingBy, AnyWayOutSavesThePainting) {
  engine().advance(2.0);  // the back key is on
  paintLips(4);
  const zr::Vec2 lipsPoint{387, 487}, p = onScreen(lipsPoint);
  const uint32_t shown = engine().pixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  leaveBy(GetParam().button);
  engine().advance(2.0);
  ASSERT_FALSE(engine().scenesStarted().empty());
  EXPECT_EQ(engine().scenesStarted().back(), GetParam().nextScene);
  ASSERT_TRUE(fs::exists(engine().writablePath("imageMackUpLipstic.png")));
  zr::ImagePtr lips = saved("imageMackUpLipstic.png");
  ASSERT_TRUE(lips);
  EXPECT_TRUE(near(savedAt(*lips, lipsPoint, 322, 510), shown));
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingBy,
                         ::testing::Values(WayOut{"BackKey", 0, "LevelScreen"},
                                           WayOut{"Home", SettingPanel::kHome, "LevelScreen"},
                                           WayOut{"Previous", SettingPanel::kPrevious, "HairSalon"},
                                           WayOut{"Next", SettingPanel::kNext, "Dressup_View"}),
                         [](const auto& way) { return std::string(way.param.name); });

// A shade picked but never painted leaves the region as the make-up showed it; the picture
// left from an earlier day of play (bright green here) must not come back in its place.
TEST_P(UnpaintedPick, WritesTheRegionAsShownNotAnEarlierPicture) {
  const UnpaintedCase& c = GetParam();
  writeSavedPicture(c.file, c.width, c.height, zr::packArgb(255, 0, 200, 0));
  goToTool(c.tool);
  tapItem(c.tool, 1);
  engine().advance(1.0);
  const zr::Vec2 p = onScreen(c.probe);
  const uint32_t shown = engine().pixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  leave();
  zr::ImagePtr picture = saved(c.file);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(near(savedAt(*picture, c.probe, c.left, c.top), shown));
  EXPECT_FALSE(isSaveLipstick || isSaveBlush || isSaveEyeShadow);
}

INSTANTIATE_TEST_SUITE_P(
    Regions, UnpaintedPick,
    ::testing::Values(
        UnpaintedCase{"Lipstick", 4, "imageMackUpLipstic.png", 130, 45, {387, 487}, 322, 510},
        UnpaintedCase{"Blush", 5, "imageBlushSet1.png", 393, 492, {290, 513}, 188.5f, 885},
        UnpaintedCase{
            "EyeShadow", 3, "imageMackUpEyeShadow.png", 399, 124, {300, 672}, 189.4f, 718}),
    [](const auto& region) { return std::string(region.param.name); });

TEST_F(Saving, AFailedWriteKeepsThePreviousFileAndTheGameGoesOn) {
  writeSavedPicture("imageMackUpLipstic.png", 130, 45, zr::packArgb(255, 0, 200, 0));
  paintLips(4);
  {
    FileSizeLimit full(100);
    view()->saveImages(4);
  }
  zr::ImagePtr kept = saved("imageMackUpLipstic.png");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->at(65, 22), zr::packArgb(255, 0, 200, 0));
  EXPECT_EQ(engine().logCount("Image Captured Successfully"), 0);
  // The make-up goes on: the next pick still works.
  tapArrow(rightArrow());
  EXPECT_EQ(st().page, 6);
}

// Paint and pick a look, leave through the settings panel, come back: the same look.
TEST_F(Saving, TheLookComesBackOnReEntry) {
  engine().advance(2.0);
  tapItem(1, 4);  // lens 6
  goToTool(2);
  tapItem(2, 1);  // bottle 2
  engine().tap(panel().lashBrushes[3]);
  engine().advance(0.6);
  paintLids(6);
  paintLips(5);
  paintCheeks(3);
  goToTool(7);
  tapItem(7, 1);
  goToTool(8);
  tapItem(8, 5);
  goToTool(9);
  tapItem(9, 8);
  goToTool(10);
  tapItem(10, 2);
  engine().advance(1.0);
  screenshot("before_leaving");
  // Screen points on the made-up face: lips, both cheeks, both lids, a lens, the hair.
  const zr::Vec2 probes[] = {onScreen({387, 487}), onScreen({290, 513}), onScreen({487, 527}),
                             onScreen({300, 672}), onScreen({480, 672}), onScreen({296, 629}),
                             onScreen({250, 760})};
  std::vector<uint32_t> before;
  for (zr::Vec2 p : probes)
    before.push_back(engine().pixelAt(static_cast<int>(p.x), static_cast<int>(p.y)));

  leave();
  engine().advance(2.0);
  ASSERT_EQ(engine().scenesStarted().back(), "Dressup_View");
  ASSERT_NE(open(), nullptr);
  engine().advance(1.0);
  screenshot("after_reentry");
  EXPECT_EQ(face().lens[0]->getPictureName(), "Phase2_CHAR_EYE-LENCE_OnChar_6.png");
  EXPECT_EQ(face().eyelash->getPictureName(), "Phase2_CHAR_EYE-LASH_OnChar_2_4.png");
  EXPECT_EQ(face().hair->getPictureName(), "Phase2_CHAR_Hair_OnChar_Hair_6.png");
  EXPECT_EQ(face().lips->getPictureName(), "imageMackUpLipstic.png");
  EXPECT_TRUE(face().noseRing->isVisible());
  EXPECT_TRUE(face().necklace->isVisible());
  EXPECT_TRUE(face().bindi->isVisible());
  for (size_t i = 0; i < std::size(probes); ++i) {
    const uint32_t now =
        engine().pixelAt(static_cast<int>(probes[i].x), static_cast<int>(probes[i].y));
    EXPECT_TRUE(near(now, before[i])) << "probe " << i;
  }
}

}  // namespace
