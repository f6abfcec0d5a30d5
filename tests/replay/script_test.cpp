/*
 * Feeds replay scripts as text to parseReplay and checks the events, or the error, that come back.
 * One well-formed script covers the seven event kinds, a table of malformed ones checks which line
 * the error names, and a round trip sends events through formatEvent and back through the parser.
 */
#include <gtest/gtest.h>

#include "hosts/replay/replay.h"

namespace replay {
namespace {

TEST(Replay, ParsesEveryEventKindAndSkipsComments) {
  // Nine lines give seven events, because the comment and the blank line yield none. The script
  // also has a CRLF ending and two events on the same frame, 4, which is allowed.
  const char* text =
      "# a comment\n"
      "\n"
      "0 down 0 100.5 200\n"
      "3 move 1 101 201.25\r\n"
      "4 up 0 102 202\n"
      "4 cancel 1 1 2\n"
      "10 back\n"
      "12 shot title.png\n"
      "20 quit\n";
  std::string error;
  auto events = parseReplay(text, &error);
  // ASSERT rather than EXPECT, since the checks below dereference events and index up to 6.
  ASSERT_TRUE(events) << error;
  ASSERT_EQ(events->size(), 7u);
  EXPECT_EQ((*events)[0].kind, InputEvent::Kind::Down);
  EXPECT_FLOAT_EQ((*events)[0].x, 100.5f);
  EXPECT_EQ((*events)[1].touchId, 1);
  EXPECT_EQ((*events)[1].frame, 3u);
  // 201.25 stands right before the CRLF, so this also shows that the carriage return does not
  // spoil the last field.
  EXPECT_FLOAT_EQ((*events)[1].y, 201.25f);
  EXPECT_EQ((*events)[3].kind, InputEvent::Kind::Cancel);
  EXPECT_EQ((*events)[4].kind, InputEvent::Kind::Back);
  EXPECT_EQ((*events)[5].shotName, "title.png");
  EXPECT_EQ((*events)[6].kind, InputEvent::Kind::Quit);
}

struct BadLine {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* text;
  const char* lineTag;  // the error must name this line
};

class ReplayErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ReplayErrors, NamesTheLineNumber) {
  std::string error;
  EXPECT_FALSE(parseReplay(GetParam().text, &error));
  EXPECT_NE(error.find(GetParam().lineTag), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, ReplayErrors,
    ::testing::Values(BadLine{"FrameNotANumber", "0 down 0 1 2\nx down 0 1 2\n", "line 2:"},
                      BadLine{"UnknownEvent", "0 jump\n", "line 1:"},
                      BadLine{"MissingCoordinate", "# c\n0 down 0 1\n", "line 2:"},
                      BadLine{"TrailingText", "0 back\n0 up 0 1 2 3\n", "line 2:"},
                      BadLine{"FrameGoesBack", "5 back\n4 back\n", "line 2:"},
                      BadLine{"ShotOutsideTheFolder", "1 shot ../escape.png\n", "line 1:"},
                      BadLine{"ShotNotPng", "1 shot picture.jpg\n", "line 1:"},
                      BadLine{"NegativeTouchId", "0 down -1 1 2\n", "line 1:"},
                      BadLine{"NotANumberPoint", "0 down 0 nan 2\n", "line 1:"}),
    [](const ::testing::TestParamInfo<BadLine>& p) { return std::string(p.param.name); });

TEST(Replay, FormattedEventsParseBackToTheSameEvents) {
  // The first event's coordinates are rounded before they are stored, so the comparison below is
  // with the rounded values, not with 12.3456 and 99.999.
  std::vector<InputEvent> events = {
      {7, InputEvent::Kind::Down, 0, roundForRecording(12.3456f), roundForRecording(99.999f), ""},
      {8, InputEvent::Kind::Move, 2, 1.5f, 2.25f, ""},
      {9, InputEvent::Kind::Back, 0, 0, 0, ""},
      {9, InputEvent::Kind::Quit, 0, 0, 0, ""},
  };
  std::string text;
  for (auto& e : events) text += formatEvent(e) + "\n";
  std::string error;
  auto parsed = parseReplay(text, &error);
  ASSERT_TRUE(parsed) << error;
  // A shorter result must stop the test here, because the loop indexes parsed by the size of
  // events.
  ASSERT_EQ(parsed->size(), events.size());
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ((*parsed)[i].frame, events[i].frame);
    EXPECT_EQ((*parsed)[i].kind, events[i].kind);
    EXPECT_EQ((*parsed)[i].touchId, events[i].touchId);
    EXPECT_FLOAT_EQ((*parsed)[i].x, events[i].x);
    EXPECT_FLOAT_EQ((*parsed)[i].y, events[i].y);
  }
}

}  // namespace
}  // namespace replay
