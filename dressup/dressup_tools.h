#pragma once
// The dress-up's tool table: the up and down arrows, the six category buttons and every
// thumbnail, each a tap (the pick does the whole job), in the order they are tested. A
// thumbnail's row is offered on its category's stage. The steps here are the whole
// behaviour of a tap; what follows it later (the item landing on the girl, the completion
// check) is in putPickedItemOn and checkCompletion, which the scene's timers call.
#include <span>

#include "dressup/dressup_model.h"

using DressupRow = ToolRow<DressupModel, WardrobeTap>;

std::span<const DressupRow> dressupTools();
ToolSet<DressupModel, WardrobeTap> dressupToolSet();

// 0.5 s after a pick: the picked item goes on the girl, with a burst where it lands.
void putPickedItemOn(DressupModel& m);
// 1 s after a category's first pick: once all six categories were used, the line, the
// pulsing next button and the big burst (once per visit).
void checkCompletion(DressupModel& m);
// A compliment drawn from 14 lines.
void playCompliment(const DressupModel& m);
