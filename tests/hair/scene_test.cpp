// The salon as set up: the hair's default look and draw order, the panel's first stage,
// the start line and the timers.
#include "tests/hair/hair_test.h"

namespace {

using hair::Side;

class HairSceneTest : public HairTest {
 protected:
  void SetUp() override {
    HairTest::SetUp();
    ASSERT_NE(open(), nullptr);
  }
};

TEST_F(HairSceneTest, SetUpGivesTheDefaultLook) {
  screenshot("setup");
  const hair::Strand& f0 = model().strand(Side::Front, 0);
  EXPECT_FLOAT_EQ(f0.rotation, -137.2184f);
  EXPECT_FLOAT_EQ(f0.scaleY, 0.775623f);
  EXPECT_EQ(f0.kind, hair::Kind::SoftCurl);
  EXPECT_EQ(salon()->view().strandSprite(Side::Front, 0)->getPictureName(), "Soft_Curl_Hair_1.png");
  const hair::Strand& b40 = model().strand(Side::Back, 40);
  EXPECT_FLOAT_EQ(b40.rotation, 173.4359f);
  EXPECT_FLOAT_EQ(b40.scaleY, 1.0f);
  EXPECT_EQ(b40.kind, hair::Kind::Curl);
  EXPECT_EQ(salon()->view().strandSprite(Side::Back, 40)->getPictureName(), "Curl_Hair_1.png");
  EXPECT_FLOAT_EQ(salon()->view().strandSprite(Side::Back, 40)->getRotation(), 173.4359f);
}

}  // namespace
