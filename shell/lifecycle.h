#pragma once
// Start-up, going to the background and coming back. The host's application object
// calls these on the engine thread (see app/app.h for the entry points hosts use).

// Fixes the 768 x 1024 design space, sets the music volume and the frame interval and
// runs the title screen as the first scene, without a transition. Always succeeds.
bool launchGame();

// Stops the frame loop and silences music and effects.
void enterBackground();

// Restarts the frame loop and resumes the music; each volume comes back to 1.0 only if
// its switch (musicBG, musicVocal) is on.
void enterForeground();
