/*
 * Implements the single rules a pending mission waits for. Each fill() either finds its condition
 * met and calls pass(), or subscribes to the source that can meet it later. NullRule does neither
 * and just leaves a trace. Passing ends the subscriptions, so a rule announces itself once.
 */
#include "missions/activation/ActivateRules.h"

#include "base/tracer/Tracer.h"
#include "missions/MissionGuideMessage.h"
#include "missions/MissionsModel.h"
#include "platform/core/Text.h"
#include "shell/player/PlayerModel.h"

namespace velmora {
namespace {

// The pointers lead to static message types, which suits Subscriptions, as it keeps a reference to
// the type.
constexpr std::pair<std::string_view, const MessageType<>*> EVENTS[] = {
    {"welcome_completed", &MissionGuideMessage::WELCOME_COMPLETED},
    {"item_need_clean", &MissionGuideMessage::ITEM_NEED_CLEAN},
    {"item_need_fix", &MissionGuideMessage::ITEM_NEED_FIX},
    {"open_friend_completed", &MissionGuideMessage::OPEN_FRIEND_COMPLETED},
    {"default_friend_completed", &MissionGuideMessage::DEFAULT_FRIEND_COMPLETED},
    {"help_friend_completed", &MissionGuideMessage::HELP_FRIEND_COMPLETED},
    {"friend_panel_completed", &MissionGuideMessage::FRIEND_PANEL_COMPLETED},
};

}  // namespace

bool MissionRulesUtil::isInterval(int value, std::string_view interval) {
  const auto bounds = split(interval, "-");
  const int low = json::toInt(bounds.front());
  const int high = json::toInt(bounds.back());
  // A lone number is both front and back and must match exactly; "1-2-3" has three parts and never
  // holds.
  if (bounds.size() != 2) return bounds.size() == 1 && value == low;
  // Tested before the open upper end, so "0-0" holds up to 0, whereas "5-0" holds for 12 because
  // 12 >= 5 and high is 0.
  if (low == 0) return value <= high;
  return value >= low && (high == 0 || value <= high);
}

void MissionActivateRuleBase::pass() {
  subscriptions.clear();
  // Set before the dispatch, because the group answers it by asking its rules for isPass().
  _isPass = true;
  passed.dispatch();
}

void MissionActivateRuleBase::dispose() {
  passed.removeAll();
  subscriptions.clear();
}

void IntervalRule::fill(const std::string& value) {
  const auto test = [this, value] {
    if (MissionRulesUtil::isInterval(std::invoke(figure, *player), value)) pass();
  };
  // Subscribes before testing: if the test passes at once, pass() also clears this subscription.
  // In the other order it would outlast the pass.
  subscriptions.on(*player.*changed, {this, test});
  test();
}

LevelRule::LevelRule() : IntervalRule(&PlayerModel::level, &PlayerModel::levelChanged) {}

HomeValueRule::HomeValueRule() : IntervalRule(&PlayerModel::homeValue, &PlayerModel::homeValueChanged) {}

void EventRule::fill(const std::string& value) {
  // Earlier messages are not looked up, and a name outside the table subscribes to nothing, so the
  // rule keeps waiting.
  for (const auto& [name, message] : EVENTS) {
    if (name == value) subscriptions.on(messageBus, *message, {this, &EventRule::pass});
  }
}

void MissionRule::fill(const std::string& value) {
  const int mid = json::toInt(value);
  // The signal does not repeat past completions, so an earlier one has to be looked up here.
  if (missions->isMissionComplete(mid)) return pass();
  subscriptions.on(missions->completeSignal, {this, [this, mid](const MissionItemSignal& completion) {
                                                if (completion.item().mid() == mid) pass();
                                              }});
}

void NullRule::fill(const std::string& value) { Tracer::add("[NullRule/fill]", "Wrong mission rule " + value); }

}  // namespace velmora
