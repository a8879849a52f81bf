// All the rules of one mission. It passes when each of them has, and at once when there are none.
#pragma once

#include <span>

#include "missions/MissionDefinition.h"
#include "missions/activation/ActivateRules.h"

namespace velmora {

class IInjector;

class AndLogicRuleGroup final : public MissionActivateRuleBase {
 public:
  void fill(std::span<const MissionRuleDefinition> definitions, IInjector& injector);
  void dispose() override;

 private:
  void checkElements();

  std::vector<Ref<IMissionActivateRule>> elements;
};

}  // namespace velmora
