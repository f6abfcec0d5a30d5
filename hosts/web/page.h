#pragma once
// What the C++ side asks of the page (implemented in page_library.js, which hands each
// call to the page's script, zarimo.js). Strings are UTF-8 and only read during the call.
#include <cstddef>
#include <cstdint>

extern "C" {
// Sound: the browser decodes and plays the asset folder's mp3 files.
void zarimo_page_music(const char* file, int loop);
void zarimo_page_music_stop();
void zarimo_page_music_pause(int paused);
void zarimo_page_music_volume(double volume);
void zarimo_page_effect(unsigned id, const char* file, int loop);
void zarimo_page_effect_stop(unsigned id);
void zarimo_page_effects_stop();
void zarimo_page_effects_pause(int paused);
void zarimo_page_effects_volume(double volume);
// A picture leaves the page (after the grown-up gate): kind 0 the gallery (a download),
// 1 the share sheet.
void zarimo_page_offer(int kind, const uint8_t* png, size_t size);
// The writable folder changed: the page keeps it in the browser's storage.
void zarimo_page_persist();
// The title's back key: a page has nothing to go back to.
void zarimo_page_title_back();
// The run ended (the demo, ?frames): the page stops stepping.
void zarimo_page_ended(uint64_t frame);
}
