/*
 * Looks up an action's name in a fixed table, has the injector build the monitor found there and
 * starts it on the conditions. To support a further action, add a row to the table; without one
 * the action gets the plain base monitor, which does nothing.
 */
#include "missions/monitors/MissionMonitorFactory.h"

#include <algorithm>

#include "base/framework/IInjector.h"
#include "missions/monitors/CountingMonitors.h"
#include "missions/monitors/DeliverGroupMonitor.h"
#include "missions/monitors/FriendMonitors.h"
#include "missions/monitors/guide/BuildRoomGuideMonitor.h"
#include "missions/monitors/guide/CollectionGuideMonitor.h"
#include "missions/monitors/guide/FriendGuideMonitors.h"
#include "missions/monitors/guide/HintGuideMonitors.h"
#include "missions/monitors/guide/ItemCareGuideMonitor.h"
#include "missions/monitors/guide/WelcomeGuideMonitor.h"

namespace velmora {
namespace {

// Constructor arguments are template arguments, so that every instance has the same signature and
// fits the table's plain function pointer. For "clean_help_friend" this calls
// instantiate<FriendItemCareMonitor>(ItemCareType::CLEAN).
template <class Monitor, auto... ARGUMENTS>
Ref<MissionMonitorBase> build(IInjector& injector) {
  return injector.instantiate<Monitor>(ARGUMENTS...);
}

struct Kind {
  std::string_view action;
  Ref<MissionMonitorBase> (*build)(IInjector&);
};

// The search takes the first match, so an action needs to stand here only once.
constexpr Kind KINDS[] = {
    {"deliver", build<DeliverGroupMonitor>},
    {"takephoto", build<TakePhotoMonitor>},
    {"userreview", build<UserReviewMonitor>},
    {"decorate", build<DecorationMonitor>},
    {"add_friend", build<AddFriendMissionMonitor>},
    {"visit_friend", build<VisitFriendMissionMonitor>},
    {"clean_help_friend", build<FriendItemCareMonitor, ItemCareType::CLEAN>},
    {"fix_help_friend", build<FriendItemCareMonitor, ItemCareType::FIX>},
    {"water_help_friend", build<FriendItemCareMonitor, ItemCareType::WATER>},
    {"friend_buy", build<FriendBuyMonitor>},

    {"welcome_guide", build<WelcomeGuideMonitor>},
    {"collection_guide", build<CollectionGuideMonitor>},
    {"jobs_area_click_guide", build<JobsAreaGuideMonitor>},
    {"buildroom_guide", build<BuildRoomGuideMonitor>},
    {"itemclean_guide", build<ItemCleanGuideMonitor>},
    {"itemfix_guide", build<ItemFixGuideMonitor>},
    {"npc_setting_guide", build<NPCSettingGuideMonitor>},
    {"open_friend_guide", build<OpenFriendGuideMonitor>},
    {"default_friend_guide", build<DefaultFriendGuideMonitor>},
    {"help_friend_guide", build<HelpFriendGuideMonitor>},
    {"friend_panel_guide", build<FriendPanelGuideMonitor>},
    {"free_gift_item_guide", build<FreeGiftGuideMonitor>},
    {"combination_item_guide", build<CombinationItemGuideMonitor>},
};

}  // namespace

// The conditions must not be empty, and only the first one's action is read, so the caller has to
// group them beforehand.
Ref<MissionMonitorBase> MissionMonitorFactory::create(const MissionConditions& conditions, IInjector& injector) {
  const Kind* kind = std::ranges::find(KINDS, conditions.front()->action, &Kind::action);
  // With an unknown action the mission stays open unless its first condition is met already.
  auto monitor = kind != std::end(KINDS) ? kind->build(injector) : build<SingleMissionMonitor>(injector);
  // The monitor may already be complete when it is returned, with its signal sent before the
  // caller could subscribe.
  monitor->start(conditions);
  return monitor;
}

}  // namespace velmora
