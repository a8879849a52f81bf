/*
 * Runs the baking stages one after another on one shared workshop, so an exception from one stage
 * keeps the later ones from running.
 */
#include "Bake.h"

#include "catalogue/House.h"
#include "drawings/Drawings.h"
#include "missions/Missions.h"
#include "seed/Seed.h"
#include "sound/Sounds.h"
#include "tables/Tables.h"
#include "tables/Texts.h"

namespace velmora::bake {

void bakeAll(Workshop& workshop) {
  bakeHouse(workshop);
  bakeSeed(workshop);
  bakeDrawings(workshop);
  bakeSounds(workshop);
  bakeTexts(workshop);
  bakeMissions(workshop);
  bakeTables(workshop);
}

}  // namespace velmora::bake
