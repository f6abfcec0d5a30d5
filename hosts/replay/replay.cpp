#include "hosts/replay/replay.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace replay {
namespace {

struct KindName {
  const char* name;
  InputEvent::Kind kind;
  bool hasPoint;
};

// A kind needs a row here to be read or written by name; hasPoint makes the parser expect ID X Y
// after the word.
constexpr KindName kKinds[] = {
    {"down", InputEvent::Kind::Down, true},  {"move", InputEvent::Kind::Move, true},
    {"up", InputEvent::Kind::Up, true},      {"cancel", InputEvent::Kind::Cancel, true},
    {"back", InputEvent::Kind::Back, false}, {"quit", InputEvent::Kind::Quit, false},
    {"shot", InputEvent::Kind::Shot, false},
};

const KindName* findKind(const std::string& word) {
  for (const auto& k : kKinds)
    if (word == k.name) return &k;
  return nullptr;
}

const char* nameOf(InputEvent::Kind kind) {
  for (const auto& k : kKinds)
    if (k.kind == kind) return k.name;
  return "?";
}

bool isFrameNumber(const std::string& s) {
  // At most twelve digits keeps std::stoull from overflowing, and digits only rules out a sign.
  // The kMaxFrame limit is tested separately.
  if (s.empty() || s.size() > 12) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The line as the error shows it: bytes outside printable ASCII as \xNN, at most 80
// characters, so a binary file cannot write control codes to the terminal.
std::string printable(const std::string& line) {
  constexpr size_t kMaxShown = 80;
  std::string out;
  for (unsigned char c : line) {
    if (out.size() >= kMaxShown) {
      out += "...";
      break;
    }
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  return out;
}

bool endsWithPng(const std::string& s) {
  return s.size() >= 4 && s.compare(s.size() - 4, 4, ".png") == 0;
}

// A shot name is a plain file name (written into the shot folder): no folders, no dot files.
// Returns why `name` is not one (the rest of the line after it in `rest`), or empty.
std::string shotNameProblem(const std::string& name, const std::string& rest) {
  // The words of a line are split at spaces: "my shot.png" reads as "my", "shot.png".
  if (rest.find_first_not_of(" \t") != std::string::npos && endsWithPng(rest))
    return "a shot's file name cannot hold a space";
  if (name.size() < 5 || !endsWithPng(name)) return "expected a file name ending in .png";
  if (name[0] == '.') return "a shot's file name cannot start with a dot";
  for (char c : name) {
    if (c == '/' || c == '\\') return "a shot's file name cannot name a folder";
    if (static_cast<unsigned char>(c) < 32)
      return "a shot's file name cannot hold control characters";
  }
  return "";
}

}  // namespace

float roundForRecording(float v) {
  // For example 12.346 is scaled to 1234.6, rounded to 1235 and returned as 12.35.
  return std::round(v * 100.0f) / 100.0f;
}

std::optional<std::vector<InputEvent>> parseReplay(const std::string& text, std::string* error) {
  std::vector<InputEvent> events;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  uint64_t lastFrame = 0;
  auto fail = [&](const std::string& why) {
    *error = "line " + std::to_string(lineNo) + ": " + why + ": " + printable(line);
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    std::istringstream words(line);
    std::string frameWord, kindWord;
    words >> frameWord >> kindWord;
    if (!isFrameNumber(frameWord)) return fail("expected a frame number");
    const KindName* kind = findKind(kindWord);
    if (!kind) return fail("unknown event");
    InputEvent e;
    e.frame = std::stoull(frameWord);
    if (e.frame > kMaxFrame)
      return fail("frame beyond " + std::to_string(kMaxFrame) + " (ten hours)");
    e.kind = kind->kind;
    if (e.frame < lastFrame) return fail("frame goes backwards");
    lastFrame = e.frame;
    if (kind->hasPoint) {
      if (!(words >> e.touchId >> e.x >> e.y) || e.touchId < 0 || !std::isfinite(e.x) ||
          !std::isfinite(e.y))
        return fail("expected ID X Y");
    } else if (e.kind == InputEvent::Kind::Shot) {
      if (!(words >> e.shotName)) return fail("expected a file name ending in .png");
      std::string rest;
      std::getline(words, rest);
      while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
      if (std::string why = shotNameProblem(e.shotName, rest); !why.empty()) return fail(why);
      words.clear();
      words.str(rest);
    }
    std::string extra;
    if (words >> extra) return fail("unexpected text at the end");
    events.push_back(std::move(e));
  }
  return events;
}

std::string formatEvent(const InputEvent& e) {
  // Holds the widest point line: a 20-digit frame, "cancel", an 11-character id and two
  // 43-character numbers with four spaces make 127, plus the terminator.
  char buf[128];
  switch (e.kind) {
    case InputEvent::Kind::Down:
    case InputEvent::Kind::Move:
    case InputEvent::Kind::Up:
    case InputEvent::Kind::Cancel:
      std::snprintf(buf, sizeof buf, "%llu %s %d %.2f %.2f",
                    static_cast<unsigned long long>(e.frame), nameOf(e.kind), e.touchId, e.x, e.y);
      return buf;
    case InputEvent::Kind::Shot:
      return std::to_string(e.frame) + " shot " + e.shotName;
    default:
      return std::to_string(e.frame) + " " + nameOf(e.kind);
  }
}

}  // namespace replay
