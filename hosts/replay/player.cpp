#include "hosts/replay/player.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/base/png.h"
#include "engine/core/director.h"

namespace replay {

std::optional<std::vector<InputEvent>> loadScript(const std::string& path, std::string* error) {
  std::vector<uint8_t> bytes;
  std::string why;
  if (!zr::readFile(path, bytes, &why)) {
    *error = "cannot read " + path + ": " + why;
    return std::nullopt;
  }
  auto events = parseReplay(std::string(bytes.begin(), bytes.end()), &why);
  if (!events) *error = path + ": " + why;
  return events;
}

void queueInput(const InputEvent& e) {
  auto* d = zr::Director::getInstance();
  zr::TouchPhase phase;
  switch (e.kind) {
    case InputEvent::Kind::Back:
      d->queueBackKey();
      return;
    case InputEvent::Kind::Down:
      phase = zr::TouchPhase::Began;
      break;
    case InputEvent::Kind::Move:
      phase = zr::TouchPhase::Moved;
      break;
    case InputEvent::Kind::Up:
      phase = zr::TouchPhase::Ended;
      break;
    case InputEvent::Kind::Cancel:
      phase = zr::TouchPhase::Cancelled;
      break;
    default:
      return;
  }
  // Scripts hold design points, while the queue is given window points.
  d->queueTouch(phase, e.touchId, d->designToWindow({e.x, e.y}));
}

bool saveShot(const std::string& path) {
  // The file is replaced by a rename: only ever a regular file, never a device, FIFO,
  // folder or link that came to stand there since the run's checks.
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    zr::logError("screenshot: %s is not a regular file; not written", path.c_str());
    return false;
  }
  auto* director = zr::Director::getInstance();
  // A host that shows no frames draws one only for its screenshots.
  if (!director->isFrameDrawing()) director->drawFrame();
  // The director's error line says why it failed.
  return director->saveFrame(path, false);
}

std::string shotFolder(const std::string& traceFile, const std::string& replayFile) {
  const std::string& beside = traceFile.empty() ? replayFile : traceFile;
  std::string folder = std::filesystem::path(beside).parent_path().string();
  return folder.empty() ? "." : folder;
}

std::string Player::shotPath(const std::string& shotName) const {
  return (std::filesystem::path(shotDir_.empty() ? "." : shotDir_) / shotName).string();
}

bool Player::beforeFrame(uint64_t frame, const std::function<void(const InputEvent&)>& played) {
  for (; next_ < script_.size() && script_[next_].frame <= frame; ++next_) {
    const InputEvent& e = script_[next_];
    // The cursor stays on the shot, so input listed after it waits a frame. With a shot and then
    // an up, both at frame 5, afterFrame(5) saves the shot and beforeFrame(6) queues the up.
    if (e.kind == InputEvent::Kind::Shot) return false;  // taken once this frame is drawn
    if (played) played(e);
    if (e.kind == InputEvent::Kind::Quit) {
      ++next_;
      return true;
    }
    queueInput(e);
  }
  return false;
}

bool Player::afterFrame(uint64_t frame) {
  bool written = true;
  for (; next_ < script_.size() && script_[next_].frame <= frame &&
         script_[next_].kind == InputEvent::Kind::Shot;
       ++next_)
    written &= saveShot(shotPath(script_[next_].shotName));
  return written;
}

}  // namespace replay
