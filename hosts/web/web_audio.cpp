#include "hosts/web/web_audio.h"

#include "hosts/web/page.h"

namespace web {

void WebAudio::doPlayMusic(const std::string& file, bool loop) {
  zarimo_page_music(file.c_str(), loop ? 1 : 0);
}
void WebAudio::doStopMusic() {
  zarimo_page_music_stop();
}
void WebAudio::doPauseMusic() {
  zarimo_page_music_pause(1);
}
void WebAudio::doResumeMusic() {
  zarimo_page_music_pause(0);
}
void WebAudio::doMusicVolume(float volume) {
  zarimo_page_music_volume(volume);
}
void WebAudio::doPlayEffect(zr::EffectId id, const std::string& file, bool loop) {
  zarimo_page_effect(id, file.c_str(), loop ? 1 : 0);
}
void WebAudio::doStopEffect(zr::EffectId id) {
  zarimo_page_effect_stop(id);
}
void WebAudio::doStopAllEffects() {
  zarimo_page_effects_stop();
}
void WebAudio::doPauseAllEffects() {
  zarimo_page_effects_pause(1);
}
void WebAudio::doResumeAllEffects() {
  zarimo_page_effects_pause(0);
}
void WebAudio::doEffectsVolume(float volume) {
  zarimo_page_effects_volume(volume);
}

}  // namespace web
