#pragma once
// The process-wide game state: plain globals that outlive every scene. They are the
// channel between activities: the look chosen in make-up and dress-up travels through
// them to the photo shoot. Everything runs on the engine thread, so nothing is locked.
#include "engine/base/geometry.h"
#include "shell/activity.h"

class ParticleSetup;
class SettingPanel;
class HintAnimation;

// Layout size the layout factors are computed from; launch sets it to 768 x 1024.
extern zr::Size myScreenSize;

// The activity chosen last (the chooser's vignette, the settings panel's previous and next).
extern Activity whichLevel;
// Audio switches: 1 on, 0 off. They only ever set volumes.
extern int musicBG;
extern int musicVocal;

// The look: make-up choices.
extern int eyeBallNoSet;
extern int eyeLashColorBottleNoSet;
extern int eyeLashColorBrushNoSet;
// The lash the make-up's face shows (bottle, brush; (1, 1) the default lash): the last
// brush put on with the bottle chosen then, until it is taken off. A bottle tapped later
// only chooses the colour of the next brush, so the choices above do not say it.
extern int appliedLashBottle;
extern int appliedLashBrush;
extern int eyeShadowNoSet;
extern int blushSet1No;
extern int blushSet2No;
extern int lipstickNoSet;
extern int bindiNoSet;
extern int noseEarringNoSet;
extern int necklaceNoSet;
extern int hairNoSet;
// The look: dress-up choices, the item worn in each wardrobe category (0: none or the
// default).
extern int wornHair;
extern int wornDress;
extern int wornShoes;
extern int wornNecklace;
extern int wornBracelet;
extern int wornBag;

// Painted make-up layers waiting to be written to their pictures when make-up is left.
extern bool isSaveLipstick;
extern bool isSaveBlush;
extern bool isSaveEyeShadow;
// A photo is being taken: the camera button and the panel's previous button ignore taps.
extern bool isCameraOn;

// Companions of the running scene, reachable from that scene's static call-backs. The
// scene's layer owns each object; the companion clears its handle when it is destroyed
// (forgetCompanion), so a handle is either the live object or null, never dangling.
extern ParticleSetup* parObj;
extern ParticleSetup* particleLs;
extern ParticleSetup* partObj;
extern SettingPanel* objSettingSpa;
extern SettingPanel* settingHairSalon;
extern SettingPanel* settingPhase2;
extern ParticleSetup* particlePhase2;
extern HintAnimation* hintPhase2;
extern SettingPanel* settingDressup;
extern ParticleSetup* particleDressup;
extern SettingPanel* settingCamera;

// Resets the look (every make-up and dress-up choice) to its defaults. The title
// screen, the hair salon and the spa call it when they are set up.
void resetLook();

// Nulls every companion handle that points at `companion`.
void forgetCompanion(const void* companion);

// Puts every global back to its load-time value (a fresh process); used by tests.
void restoreInitialGameState();
