#pragma once
// ALSA's library writes its own lines to standard error when it finds no sound card
// (eight of them for a missing card 0), before the app can say in one warning that it
// plays without sound. quietAlsa() gives the library a handler that drops them.
namespace desktop {

// Loads the ALSA library SDL would load and silences its error lines; nothing happens
// where the library is not installed.
void quietAlsa();

}  // namespace desktop
