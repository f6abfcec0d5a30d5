/*
 * Plays ToolHand's pick sounds here, so the template's header needs no audio include.
 */
#include "menus/tool_table.h"

#include "shell/game_audio.h"

void playToolSound(const char* file) {
  gameAudio().playEffect(file, false);
}
