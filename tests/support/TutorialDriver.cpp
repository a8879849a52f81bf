/*
 * Plays the tutorial as an obedient player would, through taps on what is on the screen.
 * `followUntil` alternates a pause with one move until its condition holds; `makeMove` picks that
 * move from the popup, the guide's text, the arrow or the active missions. No move remembers a
 * plan: each reads the scene anew, so a purchase spreads over several rounds. Targets tapped
 * through `tapInSight` must be visible and uncovered, or the test fails. `errand` replaces the
 * usual mission work while a hint is being sought.
 */
#include "support/TutorialDriver.h"

#include <numbers>

#include "base/lang/Lang.h"
#include "base/popup/PopupManager.h"
#include "config/Config.h"
#include "economy/jobs/JobStatusPopups.h"
#include "economy/jobs/JobsPopup.h"
#include "house/items/ItemsModel.h"
#include "house/panel/ItemUnit.h"
#include "house/panel/StuffPanel.h"
#include "house/panel/StuffPanelItemList.h"
#include "houseview/item/CareTip.h"
#include "houseview/map/HouseModelBase.h"
#include "houseview/panels/StatusPopups.h"
#include "missions/MissionsModel.h"
#include "missions/guides/ArrowMotion.h"
#include "missions/guides/GuidePopups.h"
#include "missions/monitors/guide/GuideMissionMonitor.h"
#include "missions/popups/MissionNote.h"
#include "shell/account/AccountPopups.h"
#include "social/friendslist/FriendsPanel.h"
#include "ui/button/LabelButton.h"
#include "ui/button/SelectButton.h"
#include "ui/info/InfoPart.h"
#include "ui/info/JobsArea.h"
#include "ui/info/MissionArea.h"
#include "ui/popup/DailyRewardPopup.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

// With 900 ms of pause in each round, 600 rounds give up after 540 seconds of pauses, not counting
// time that the moves themselves take.
constexpr int MOVE_LIMIT = 600;
/// Time enough for a slide, a pan and a delayed arrow.
constexpr int PAUSE_MS = 900;
constexpr int WAIT_SECONDS = 5;

// A guide's text must be listed here to be recognised; `shownText` throws for others. If two keys
// had the same wording, the earlier one would be reported.
constexpr std::string_view TEXT_KEYS[] = {
    "1-1", "1-2",  "1-4",  "1-6",   "1-6-2", "1-6-3", "1-7",   "1-7-2", "1-8",   "2-1",
    "2-2", "v2-3", "v2-4", "v2-5",  "2-3",   "3-1",   "3-2",   "3-3",   "3-4",   "3-5",
    "6-1", "7-1",  "8-1",  "4-1-1", "4-1-2", "4-1-3", "5-1-1", "5-1-2", "5-1-3", "8-2",
    "9-1", "9-2",  "9-3",  "10-1",  "10-2",  "10-3",  "10-4",  "10-5",  "11-1",  "12-1",
};

Rect screenBox(const Stage& stage) { return {0, 0, 1.0 * stage.stageWidth(), 1.0 * stage.stageHeight()}; }

PopupBase* currentPopup() { return Game::popupManager().currentPopup(); }

}  // namespace

// Replaces the whole record of mission `mid`, but adds none when the save lacks it. `edit` comes
// last and can therefore override the level and the missions.
void TutorialDriver::givenGuide(int mid, int step, int level, const Edit& edit) {
  givenSave([&](Json& save) {
    save["user"]["level"] = level;
    for (Json& state : save["missions"]) {
      if (state["mid"] == mid) state = {{"mid", mid}, {"status", 1}, {"progress", {step}}};
    }
    if (edit) edit(save);
  });
}

MissionsModel& TutorialDriver::missions() const { return model<MissionsModel>(); }

// Finds the key by comparing the shown source text with the words of each key. Empty means that no
// guide popup is open, which callers use as a test.
std::string TutorialDriver::shownText() const {
  auto* popup = find<GuidePopupBase>();
  if (popup == nullptr) return {};
  for (const GameTextField* field : findAll<GameTextField>(popup)) {
    if (field->source() == Lang::getWord("jobs", "jobs_guide")) return "jobs_guide";
    for (const std::string_view key : TEXT_KEYS) {
      if (field->source() == Lang::getWord("guide", key)) return std::string(key);
    }
  }
  throw std::runtime_error("A guide shows an unknown text");
}

// Whether no guide holds the turn or blocks input. An open popup is not looked at, so callers that
// need a clear screen also check `currentPopup`.
bool TutorialDriver::isFree() const {
  const InfoPart& display = model<InfoPart>();
  return !model<GuideTurn>().holder && model<WorldPart>().enabled() && display.missionArea->inputEnabled() &&
         display.jobsArea->inputEnabled() && find<Arrow>() == nullptr;
}

// --- Following

void TutorialDriver::followUntil(const std::function<bool()>& done) {
  for (int move = 0; move < MOVE_LIMIT; ++move) {
    const PopupBase* const before = currentPopup();
    // The pause comes before the test, so time passes even when the condition holds from the
    // start.
    advanceMs(PAUSE_MS);
    if (done()) return;
    // A popup that came by itself during the pause may still be opening.
    if (currentPopup() == before) makeMove();
  }
  saveScreenshot("tutorial-stuck");
  throw std::runtime_error("The player is stuck after " + (textsRead.empty() ? "no text" : textsRead.back()));
}

void TutorialDriver::followUntilText(const std::string& key) {
  followUntil([&] { return shownText() == key; });
}

void TutorialDriver::finishGuide(int mid) {
  // Completion alone is not enough: the guide may still hold the turn, or a popup may still be
  // open.
  followUntil([&] { return missions().isMissionComplete(mid) && isFree() && currentPopup() == nullptr; });
}

void TutorialDriver::awaitCalm() {
  followUntil([&] { return isFree() && currentPopup() == nullptr; });
}

void TutorialDriver::makeMove() {
  // Ordinary popups go first, as they lie over whatever a guide points at.
  if (dismissPopup()) return;
  const std::string key = shownText();
  // Guide popups are told apart by address, so a text that stays up over several rounds is noted
  // once.
  if (auto* text = find<GuidePopupBase>(); text != nullptr && text != lastRead) {
    lastRead = text;
    textsRead.push_back(key);
    if (onText) onText(key);
    // `onText` may change the scene. When `lastRead` is null afterwards, `key` is out of date and
    // the move ends here.
    if (!lastRead) return;
  }
  if (!key.empty() || find<Arrow>() != nullptr) return obey(key);
  if (isFree() && currentPopup() == nullptr && Game::isAtHome() && find<FriendsPanel>() == nullptr) {
    if (missions().isMissionActive(FIRST_VISIT)) return tapNamed("FriendsIcon");
    return errand ? errand() : workOnMission();
  }
  if (isFree() && !Game::isAtHome() && !missions().isMissionActive(HELP_FRIEND)) return tapNamed("HomeIcon");
  if (isFree() && !missions().isMissionActive(FIRST_VISIT)) closePanels();
  // Reached when a guide holds the turn without text or arrow, for instance, or when a panel was
  // just closed. `buySofa` then carries on a purchase under way, or lets time pass.
  buySofa(key);
}

bool TutorialDriver::dismissPopup() {
  PopupBase* popup = currentPopup();
  // With an arrow showing, a jobs popup is part of the guide, and closing it would take away the
  // arrow's target. It is left to `obey`.
  const bool isGuidedJob = find<Arrow>() != nullptr && (dynamic_cast<JobsPopup*>(popup) != nullptr ||
                                                        dynamic_cast<JobStatusPopup*>(popup) != nullptr);
  if (popup == nullptr || dynamic_cast<GuidePopupBase*>(popup) != nullptr || isGuidedJob) return false;

  if (const auto* daily = dynamic_cast<DailyRewardPopup*>(popup)) {
    tap(daily->getRewardButton());
  } else if (const auto* connect = dynamic_cast<ConnectSocialPopup*>(popup)) {
    tap(connect->connectButton());
  } else if (const auto* confirm = findText(Lang::getWord("button", "confirm"), popup)) {
    tap(confirm);
  } else if (const auto* cross = findNamed("CloseButton", popup)) {
    tap(cross);
  }
  // True even when no button was found: the move is spent, and the next round looks again.
  return true;
}

void TutorialDriver::obey(const std::string& key) {
  const auto* arrow = find<Arrow>();
  // The arrow's own origin is checked as a box of one by one, so the arrow must be on the screen
  // and clear of the guide's text.
  if (arrow != nullptr) expectInSight({arrow->localToGlobal({}).x, arrow->localToGlobal({}).y, 1, 1});
  if (arrow != nullptr && onArrow) onArrow(*arrow, key);

  // A button within the text wins over an arrow. The order of these branches matters, as several
  // conditions can hold at once.
  if (auto* text = find<GuidePopupBase>(); text != nullptr && find<LabelButton>(text) != nullptr) {
    tap(get<LabelButton>(text));
  } else if ((key == "v2-4" || key == "3-3") && !hurries) {
    skipSeconds(WAIT_SECONDS);
  } else if (arrow != nullptr && arrow->target() == nullptr && control().stuffPanelItem() != nullptr) {
    // Where a player taps a moving arrow: halfway along its swing.
    tap(arrow->pointsAt() + (arrow->swingsFrom() - arrow->pointsAt()) * 0.5);
  } else if (arrow != nullptr) {
    tapInSight(targetOf(*arrow));
  } else if (key == "3-2" || key == "3-3") {
    tapInSight(&get<AbstractMiniPopup>().button());
  } else if (key == "4-1-2" || key == "5-1-2" || key == "9-1") {
    const auto tips = findAll<CareTip>();
    const auto distance = [&](const CareTip* tip) {
      return (tip->globalBounds().center() - screenBox(stage()).center()).length();
    };
    // Takes the mark nearest the middle of the screen. With none there, null makes `tapInSight`
    // throw, and `min` is not called on an empty range.
    tapInSight(tips.empty() ? nullptr : std::ranges::min(tips, {}, distance));
  } else {
    buySofa(key);
  }
}

void TutorialDriver::buySofa(const std::string& key) {
  // The stages of a purchase are tested from last to first: the buy button, a thing in hand, then
  // the open shop. Each call does the latest step possible, and the next round goes on from there.
  if (findNamed("Opt_buy") != nullptr) {
    tapInSight(findNamed("Opt_buy"));
  } else if (control().status() == MapController::BUY_MODE && control().stuffPanelItem() != nullptr) {
    putDownAndBuy("r2");
  } else if (find<StuffPanel>() != nullptr && missions().isMissionActive(WELCOME)) {
    const ItemUnit* card = get<StuffPanelItemList>().cards().front().get();
    // On a screen 720 high, a card centred at y = 750 cannot be tapped, so "furniture" is tapped
    // instead and the card is left to a later round.
    const bool isLowered = card->globalBounds().center().y > options.height;
    tapInSight(isLowered ? findNamed("furniture") : card);
  } else if (key == "1-8") {
    tapInSight(findNamed("SignForIcon"));
  } else if (key == "1-7" && hurries) {
    tapInSight(findNamed("ClockBigIcon"));
    tapInSight(&get<DeliverStatusPopup>().button());
  } else {
    skipSeconds(WAIT_SECONDS);
  }
}

DisplayObject* TutorialDriver::targetOf(const Arrow& arrow) const {
  constexpr double REACH = 160;
  // Probes 40 points, from 0 to 156 in steps of 4, along the arrow's own axis, so a turned arrow
  // is followed in its direction. The first button or thing with a hand cursor is the target; null
  // means there is none within reach.
  for (double distance = 0; distance < REACH; distance += 4) {
    DisplayObject* target = stage().targetAt(arrow.localToGlobal({0, -distance}));
    if (dynamic_cast<ButtonBase*>(target) != nullptr || target->handCursor()) return target;
  }
  return nullptr;
}

void TutorialDriver::tapInSight(const DisplayObject* thing) {
  if (thing == nullptr) throw std::runtime_error("Nothing to tap for " + shownText());
  expectInSight(thing->globalBounds());
  const DisplayObject* onTop = stage().targetAt(thing->globalBounds().center());
  const InfoPart& display = model<InfoPart>();
  for (const Sprite* panel :
       std::initializer_list<const Sprite*>{display.friendsPanel.get(), display.stuffPanel.get()}) {
    // A panel may be on top only if the target belongs to it.
    if (panel->contains(onTop) && !panel->contains(thing))
      throw std::runtime_error("A panel covers the target of " + shownText());
  }
  tap(thing);
}

void TutorialDriver::expectInSight(const Rect& box) const {
  const Rect screen = screenBox(stage());
  // Only the top left corner and the centre must be visible. On a screen of 800x480, a box at
  // (700, 100) sized 180x40 passes with its centre at (790, 120), though its right edge is at 880.
  if (!screen.contains(box.topLeft()) || !screen.contains(box.center()))
    throw std::runtime_error("The target of " + shownText() + " is off the screen");
  if (const auto* text = find<GuidePopupBase>(); text != nullptr && text->globalBounds().intersects(box))
    throw std::runtime_error("The text " + shownText() + " covers its target");
}

// --- Playing on

void TutorialDriver::workOnMission() {
  closePanels();
  for (const auto& thing : model<ItemsModel>().placedItems()) {
    const DeliveryStatus status = thing->itemData().deliveryStatus;
    // Nothing new is bought while a delivery is on its way.
    if (status == DeliveryStatus::IS_DELIVERING) return skipSeconds(WAIT_SECONDS);
    if (status != DeliveryStatus::WAIT_FOR_SIGN) continue;
    auto& arrived = dynamic_cast<Item&>(*thing);
    act([&] { map().moveToItem(arrived); });
    advanceMs(PAUSE_MS);
    // A guide may have begun during the pause, and then the next move belongs to it.
    if (isFree()) tapItem(arrived);
    return;
  }
  if (player().level() >= PlayerModel::FRIEND_LIST_LEVEL) return skipSeconds(WAIT_SECONDS);

  tap((model<InfoPart>().missionArea).get());
  settle();
  // The newest room's mission stands last among those with a cart.
  const auto notes = findAll<MissionNote>();
  const auto note = std::ranges::find_if(notes, [&](MissionNote* each) { return findNamed("ShopCartIcon", each); });
  if (note == notes.end()) return;
  const auto listed = missions().activatedList();
  // The notes are matched to the missions in reverse: of three notes, the first, at index 0,
  // belongs to `listed[2]`. This needs exactly one note for each activated mission.
  const std::string roomId = listed[static_cast<std::size_t>(notes.end() - note - 1)]->room();
  tapNamed("ShopCartIcon", *note);
  advanceMs(PAUSE_MS);
  // A first tap may only unfold the colours.
  for (int taps = 0; taps < 2 && isFree(); ++taps) {
    tap(get<StuffPanelItemList>().cards().front().get());
    advanceMs(PAUSE_MS);
    // If neither tap leads to buying, the move ends and a later one starts over.
    if (control().status() == MapController::BUY_MODE) return putDownAndBuy(roomId);
  }
}

void TutorialDriver::putDownAndBuy(const std::string& roomId) {
  const RoomVO& room = map().houseModel().getRoom(roomId)->vo;
  const double height = control().stuffPanelItem()->canPutOnWall() ? 6 : 0;
  // Tries every second spot, from high x to low. In a room of 8 by 6, a floor item gets y = 2 and
  // 4 with x = 6, 4 and 2; a wall item also gets y = 0.
  for (int y = height > 0 ? 0 : 2; y < room.ySize(); y += 2) {
    for (int x = room.xSize() - 2; x > 0; x -= 2) {
      const Point point = pointOf({room.x() + x, room.y() + y}, height);
      // Skips points where something other than the map, such as a panel, would take the tap.
      if (!map().mapContainer().contains(stage().targetAt(point))) continue;
      if (map().getMapItemAtPoint(map().globalToLocal(point)) != nullptr) continue;
      tap(point);
      // No buy button means that the spot was not accepted, so the next one is tried.
      if (findNamed("Opt_buy") != nullptr) return tapInSight(findNamed("Opt_buy"));
    }
  }
  saveScreenshot("tutorial-stuck");
  throw std::runtime_error("No free spot is in sight in " + roomId);
}

void TutorialDriver::closePanels() {
  if (find<StuffPanel>() != nullptr) closeShop();
  if (auto* panel = find<FriendsPanel>()) tapNamed("CloseButton", panel);
}

void TutorialDriver::playWholeTutorial() {
  finishGuide(FRIEND_PANEL);
  finishGuide(CLEAN);

  const auto takeHint = [&](int mid, const std::function<void()>& open) {
    // `makeMove` runs the errand whenever the player is free at home with no popup or friends
    // panel open, so it may run more than once before the guide is finished.
    errand = open;
    finishGuide(mid);
    errand = nullptr;
    closePanels();
  };
  takeHint(JOBS, [&] { tap((model<InfoPart>().jobsArea->button).get()); });
  takeHint(RESIDENTS, [&] { meetResidents(); });
  makeFriend();
  takeHint(FREE_GIFT, [&] { tapNamed("FriendsIcon"); });

  act([&] { player().setExperience(player().maxExperience()); });
  takeHint(COMBINATION, [&] { tapNamed("ShopIcon"); });

  // Things break over night.
  restart(Game::DAY_SECOND);
  finishGuide(FIX);
}

void TutorialDriver::meetResidents() {
  tapNamed("OptionAreaButton");
  settle();
  tapNamed("NPCSmallIcon");
}

void TutorialDriver::makeFriend() {
  awaitCalm();
  tapNamed("FriendsIcon");
  advanceMs(PAUSE_MS);
  tap(get<FriendsPanel>().suggestButton());
  advanceMs(PAUSE_MS);
  // Relies on the wanted button being the last `LabelButton` of the panel.
  tap(findAll<LabelButton>(&get<FriendsPanel>()).back());
  followUntil([&] { return currentPopup() == nullptr; });
  closePanels();
  restart(Game::DAY_SECOND / 24);
}

}  // namespace velmora
