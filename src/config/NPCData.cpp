/*
 * Looks up a resident's default name by its id on each call, and stores nothing.
 */
#include "config/NPCData.h"

#include "base/lang/Lang.h"

namespace velmora {

std::string NPCData::defaultName() const { return Lang::getWord("npc_name", _id); }

}  // namespace velmora
