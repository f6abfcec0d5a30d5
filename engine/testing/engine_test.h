#pragma once
// GoogleTest base for tests that drive the engine (and the game) headless:
//
//   class SpaTest : public zr::EngineTest {};
//   TEST_F(SpaTest, SoapFoams) {
//     engine().runScene(SpaView::scene());
//     engine().advance(2.0);
//     engine().drag({150, 90}, {338, 500}, 40);
//     ...
//   }
//
// Each test gets a fresh Harness (harness.h). A missing or unreadable picture fails the
// test (pass strictPictures = false to the constructor to allow it), and so does an
// engine object still alive after the harness is gone (a leak).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/testing/harness.h"

namespace zr {

class EngineTest : public ::testing::Test {
 protected:
  explicit EngineTest(HarnessOptions options = {}, bool strictPictures = true)
      : options_(std::move(options)), strict_(strictPictures) {}

  void SetUp() override {
    liveBefore_ = Ref::liveCount();
    HarnessOptions o = options_;
    if (strict_) {
      auto next = o.onMissingPicture;
      o.onMissingPicture = [next](const std::string& file, const std::string& why) {
        ADD_FAILURE() << "missing picture \"" << file << "\": " << why;
        if (next) next(file, why);
      };
    }
    harness_ = std::make_unique<Harness>(std::move(o));
  }

  void TearDown() override {
    harness_.reset();
    EXPECT_EQ(Ref::liveCount(), liveBefore_) << "engine objects outlived the test";
  }

  Harness& engine() { return *harness_; }

 private:
  HarnessOptions options_;
  bool strict_;
  std::unique_ptr<Harness> harness_;
  std::size_t liveBefore_ = 0;
};

}  // namespace zr
