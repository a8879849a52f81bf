// Each feature's share of the composition root: its services and models, its commands and its mediators.
#pragma once

#include "base/framework/ICommandMap.h"
#include "base/framework/IMediatorMap.h"
#include "platform/core/Json.h"
#include "shell/messages/Messages.h"

namespace velmora {

class GameView;

struct Composition {
  /// Fills a saved model from its section of the user data, and maps it under its class.
  template <class Model>
  Model& addSavedModel(const Ref<Model>& model) const {
    model->fill(model->sectionOf(userData));
    return *injector.mapValue(model);
  }

  IInjector& injector;
  ICommandMap& commands;
  IMediatorMap& mediators;
  GameView& view;
  /// The `data` of the configuration file. Like the user data, it lasts only as long as the set-up.
  const Json& config;
  const Json& userData;
};

void setUpShell(const Composition& game);
void setUpInterface(const Composition& game);
void setUpHouse(const Composition& game);
void setUpEconomy(const Composition& game);
void setUpMissions(const Composition& game);
void setUpSocial(const Composition& game);

}  // namespace velmora
