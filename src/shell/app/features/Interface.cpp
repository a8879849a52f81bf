/*
 * Maps the helpers for effects, notices, guides and the escape key, and ties the head-up areas and
 * the general popups to their mediators. Views are only registered here; the parts themselves are
 * built later, by `GameView::launch`.
 */
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "shell/app/GameView.h"
#include "shell/app/features/Features.h"
#include "ui/effect/EffectManager.h"
#include "ui/info/InfoPart.h"
#include "ui/info/InfoPartMediator.h"
#include "ui/info/LevelArea.h"
#include "ui/info/SocialLevelArea.h"
#include "ui/popup/CostErrorPopup.h"
#include "ui/popup/DailyRewardPopup.h"
#include "ui/popup/EscapeKey.h"
#include "ui/popup/RewardPopup.h"
#include "ui/tip/NoticeTipManager.h"

namespace velmora {

void setUpInterface(const Composition& game) {
  game.injector.mapValue(make<EffectManager>(game.view.effectLayer()));
  // Neither this manager nor the guide manager is ready for use yet: `GameContext::launch` gives
  // them their layers once the parts exist.
  game.injector.mapValue(make<NoticeTipManager>());
  game.injector.mapValue(make<GuideManager>());
  game.injector.mapValue(make<EscapeKey>(service<Stage>()));

  game.mediators.mapView<InfoPart, InfoPartMediator>();
  game.mediators.mapView<LevelArea, LevelAreaMediator>({.autoRemove = false});
  game.mediators.mapView<SocialLevelArea, SocialLevelAreaMediator>();
  game.mediators.mapView<CostErrorPopup, CostErrorPopupMediator>();
  game.mediators.mapView<DailyRewardPopup, DailyRewardPopupMediator>();
  game.mediators.mapView<RewardPopup, RewardPopupMediator>();
}

}  // namespace velmora
