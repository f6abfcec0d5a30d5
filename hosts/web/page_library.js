// The page calls the C++ side makes (page.h), passed to the page's script (zarimo.js),
// which sets Module.page before the game starts.
mergeInto(LibraryManager.library, {
  zarimo_page_music: function (file, loop) { Module.page.music(UTF8ToString(file), !!loop); },
  zarimo_page_music_stop: function () { Module.page.musicStop(); },
  zarimo_page_music_pause: function (paused) { Module.page.musicPause(!!paused); },
  zarimo_page_music_volume: function (v) { Module.page.musicVolume(v); },
  zarimo_page_effect: function (id, file, loop) {
    Module.page.effect(id >>> 0, UTF8ToString(file), !!loop);
  },
  zarimo_page_effect_stop: function (id) { Module.page.effectStop(id >>> 0); },
  zarimo_page_effects_stop: function () { Module.page.effectsStop(); },
  zarimo_page_effects_pause: function (paused) { Module.page.effectsPause(!!paused); },
  zarimo_page_effects_volume: function (v) { Module.page.effectsVolume(v); },
  zarimo_page_offer: function (kind, png, size) {
    Module.page.offer(kind, HEAPU8.slice(png, png + size));
  },
  zarimo_page_persist: function () { Module.page.persist(); },
  zarimo_page_title_back: function () { Module.page.titleBack(); },
  zarimo_page_ended__sig: 'vj',
  zarimo_page_ended: function (frame) { Module.page.ended(Number(frame)); },
});
