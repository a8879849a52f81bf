// All the rules of one mission, as one rule.
#pragma once

#include <span>

#include "missions/MissionDefinition.h"
#include "missions/activation/ActivateRules.h"

namespace velmora {

class IInjector;

/// Builds and owns the rules; a subclass says when they make the group pass.
class MissionActivateRuleGroupBase : public MissionActivateRuleBase {
 public:
  void fill(std::span<const MissionRuleDefinition> definitions, IInjector& injector);
  void dispose() override;

 protected:
  /// Called once all are built, and again whenever one passes.
  virtual void checkElements() = 0;

  std::vector<Ref<IMissionActivateRule>> elements;
};

/// Passes when each of its rules has, and at once when there are none.
class AndLogicRuleGroup final : public MissionActivateRuleGroupBase {
 public:
  bool canPass() const override;

 private:
  void checkElements() override;
};

}  // namespace velmora
