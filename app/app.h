#pragma once
// The game's entry points for hosts (the desktop app, the tests): the host creates the
// engine and its services, then calls these on the engine thread.

// Registers every screen's scene builder (idempotent).
void registerGameScenes();

// Registers the scenes and launches the game: the title screen becomes the first scene.
bool applicationDidFinishLaunching();
void applicationDidEnterBackground();
void applicationWillEnterForeground();
