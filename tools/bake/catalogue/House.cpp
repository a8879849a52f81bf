/*
 * Loads the models, the catalogue and the floor plan from the content folder, then has the homes,
 * items, scenery and rooms written into one output. The loading order is fixed: the catalogue is
 * built from the models, and homes are furnished from the plan and the catalogue.
 */
#include "catalogue/House.h"

#include "catalogue/ItemPictures.h"
#include "catalogue/Layout.h"
#include "catalogue/Scenery.h"

namespace velmora::bake {
namespace {

// Residents are looked up among the names already in the output, so this has to run after the step
// that adds npc_name.
void bakeRooms(Output& output, const FloorPlan& plan) {
  for (const Room& room : plan.rooms()) {
    output.addWord("roomName", room.id, room.names, room.origin);
    for (const std::string& resident : room.residents)
      if (!output.hasWord("npc_name", resident)) room.origin.refuse(fmt::format("unknown resident \"{}\"", resident));
  }
  output.section("maps") = plan.maps();
  output.section("residents") = plan.residents();
}

/// A new player starts in the home named "initial"; the others are for the stand-in server.
std::string fileOfHome(const std::string& name) {
  return name == "initial" ? "config/initial-user.json" : fmt::format("server/homes/{}.json", name);
}

}  // namespace

void bakeHouse(Workshop& workshop) {
  const auto house = workshop.content / "house";
  const ModelLibrary models(readStatements(workshop.content / "models", ".model"));
  const Catalogue catalogue(readStatements(workshop.content / "catalogue", ".items"), models);
  const FloorPlan plan(readStatements(house, ".rooms"));
  for (const Statement& home : readStatements(house, ".home"))
    workshop.output.addFile(fileOfHome(home.word(1, "the name")), furnish(home, plan, catalogue).dump());
  bakeItems(workshop, catalogue);
  bakeScenery(workshop, readStatements(house, ".pictures"), models);
  bakeRooms(workshop.output, plan);
}

}  // namespace velmora::bake
