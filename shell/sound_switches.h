#pragma once
// The music and voice switches kept across starts. The game state starts with both on;
// at launch the kept values are applied (switch and volume), and each tap on a switch
// (title screen or settings panel) keeps the new values in the engine's store, which
// replaces its file atomically. A missing or damaged value gives the defaults with one
// log line.

// Store keys: 1 on, 0 off. "isAdColonyAdAvailable" is the store's other key.
inline constexpr const char* kMusicSwitchKey = "soundSwitches.music";
inline constexpr const char* kVoiceSwitchKey = "soundSwitches.voices";

// Sets musicBG and musicVocal from the store and silences what is off.
void restoreSoundSwitches();

// Writes musicBG and musicVocal to the store and flushes it.
void keepSoundSwitches();
