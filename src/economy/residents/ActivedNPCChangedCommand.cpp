/*
 * Hands a changed room id to the current map's NPC manager, and leaves an empty id alone.
 */
#include "economy/residents/ActivedNPCChangedCommand.h"

#include "houseview/map/Map.h"
#include "houseview/npc/NPCManager.h"
#include "houseview/world/WorldPart.h"

namespace velmora {

void ActivedNPCChangedCommand::execute() {
  if (!changedRoom->value().empty()) worldPart->currentMap().npcManager().changeActivedNPC(changedRoom->value());
}

}  // namespace velmora
