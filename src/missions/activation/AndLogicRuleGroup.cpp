/*
 * Creates the rules named in a mission's configuration and passes as a group once all of them
 * have. A group without rules passes inside fill().
 */
#include "missions/activation/AndLogicRuleGroup.h"

#include <algorithm>

#include "base/framework/IInjector.h"

namespace velmora {
namespace {

Ref<IMissionActivateRule> createRule(std::string_view name, IInjector& injector) {
  if (name == "level") return injector.instantiate<LevelRule>();
  if (name == "home_value") return injector.instantiate<HomeValueRule>();
  if (name == "event") return injector.instantiate<EventRule>();
  if (name == "complete") return injector.instantiate<MissionRule>();
  // Needs no injected members, so it is made without the injector.
  return make<NullRule>();
}

}  // namespace

void MissionActivateRuleGroupBase::fill(std::span<const MissionRuleDefinition> definitions, IInjector& injector) {
  for (const auto& [name, value] : definitions) {
    IMissionActivateRule& rule = *elements.emplace_back(createRule(name, injector));
    // Filled before it is listened to: if the first of two rules passed at once and were heard,
    // checkElements() would see a list of one passed rule and let the group pass too early. The
    // check after the loop catches such rules.
    rule.fill(value);
    subscriptions.on(rule.passed, {this, &MissionActivateRuleGroupBase::checkElements});
  }
  checkElements();
}

void MissionActivateRuleGroupBase::dispose() {
  // The group drops its listeners and subscriptions first, so nothing reaches it while its rules
  // are disposed of.
  MissionActivateRuleBase::dispose();
  for (const auto& rule : elements) rule->dispose();
}

bool AndLogicRuleGroup::canPass() const {
  // A single rule that cannot pass blocks the whole group, so waiting for the others is of no use.
  return std::ranges::all_of(elements, [](const auto& rule) { return rule->canPass(); });
}

void AndLogicRuleGroup::checkElements() {
  if (std::ranges::all_of(elements, [](const auto& rule) { return rule->isPass(); })) pass();
}

}  // namespace velmora
