#pragma once
// The message box of tests: shows nothing and keeps each box with the thread that
// showed it (always the engine thread, through showMessageBox()).
#include <string>
#include <thread>
#include <vector>

#include "engine/services/message_box.h"

namespace zr {

struct ShownMessageBox {
  std::string title;
  std::string text;
  std::thread::id thread;
};

class RecordingMessageBox : public MessageBoxService {
 public:
  void show(const std::string& title, const std::string& text) override {
    shown_.push_back({title, text, std::this_thread::get_id()});
  }
  const std::vector<ShownMessageBox>& shown() const { return shown_; }
  void clearShown() { shown_.clear(); }

 private:
  std::vector<ShownMessageBox> shown_;
};

}  // namespace zr
