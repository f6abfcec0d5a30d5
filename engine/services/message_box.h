#pragma once
// A message box with a title and a text. Whatever thread asks, it is shown on the
// engine thread.
#include <string>

namespace zr {

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Called on the engine thread only; use showMessageBox() from anywhere.
  virtual void show(const std::string& title, const std::string& text) = 0;
};

// Marshals to the engine thread, then calls the platform's message box.
void showMessageBox(const std::string& title, const std::string& text);

}  // namespace zr
