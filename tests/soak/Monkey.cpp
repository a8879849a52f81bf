#include "soak/Monkey.h"

#include <httplib.h>

#include "base/popup/PopupManager.h"
#include "houseview/item/CareTip.h"
#include "soak/Mutation.h"

namespace velmora::soak {
namespace {

constexpr std::array TYPED{"Mo", "小花", "<b>", "100001", " ", "&"};
constexpr std::array KEYS{Key::BACKSPACE, Key::ENTER, Key::ESCAPE, Key::LEFT, Key::HOME, Key{'A'}};

bool isControl(const DisplayObject& object) {
  const auto* field = dynamic_cast<const TextField*>(&object);
  return object.handCursor() || object.hasEventListener(PointerEvent::PRESS) ||
         object.hasEventListener(PointerEvent::CLICK) || (field != nullptr && field->editable());
}

}  // namespace

// The clock given to the server reads serverTime, which is declared before standIn and so is ready
// first and destroyed last. Four seeds in a row cover both languages in both widths: 0 is en_US at
// 1080, 1 is zh_TW at 1280, 2 is en_US at 1280 and 3 is zh_TW at 1080.
Monkey::Monkey(std::uint64_t seed)
    : random(seed),
      standIn({.dataDir = options.profile.dataDir,
               .contentDir = options.profile.contentDir,
               .secret = options.secret,
               .now = [this] { return serverTime.load(); }}) {
  this->seed = seed;
  options.locale = seed % 2 == 0 ? "en_US" : "zh_TW";
  options.width = seed % 3 == 0 ? 1080 : 1280;
  http.scriptAllOthers([this](const HttpRequest& request) { return answer(request); });
}

void Monkey::givenAdvancedSave() {
  givenShowpiece();
  givenSave([](Json& save) {
    save["user"].update({{"level", 12}, {"coin", 200000}, {"cash", 2000}, {"homeValue", 5000}});
    // The ids run from 5000 to 5007, and those divisible by 3, namely 5001, 5004 and 5007, are
    // still to be delivered.
    int id = 5000;
    for (const char* gid : {"1010", "1310", "2160", "3210", "3810", "5110", "5210", "1530"}) {
      addItem(save, id, gid, {}).update({{"status", "0"}, {"needDeliver", id % 3 == 0}, {"hasBuy", id % 3 == 0}});
      ++id;
    }
  });
}

Response Monkey::answer(const HttpRequest& request) {
  if (random.next() < failures) return {.outcome = Response::Outcome::IO_ERROR};
  // Set before forwarding, since the server reads this clock while it handles the request.
  serverTime = wallSeconds();
  httplib::Client client(standIn.url());
  const std::string path = ScriptedHttp::pathOf(request.url);
  const auto result =
      request.form ? client.Post(path, httplib::Params(request.form->begin(), request.form->end())) : client.Get(path);
  if (!result) return {.outcome = Response::Outcome::IO_ERROR};
  if (random.next() >= damage) return {.body = result->body};

  ++damagedReplies;
  auto reply = json::parse(result->body);
  if (!reply || random.below(8) == 0) return {.body = mutateBytes(result->body, random)};
  // The kind of data is tested before it is indexed, because indexing a missing key would add it.
  // Four times in five the damage goes inside data, otherwise anywhere in the reply.
  mutateValues(json::at(*reply, "data").is_structured() && random.below(5) > 0 ? (*reply)["data"] : *reply, random);
  return {.body = json::dump(*reply)};
}

Point Monkey::anyTarget() {
  auto candidates = shown();
  const bool onMap = random.below(4) == 0;
  std::erase_if(candidates, [&](const DisplayObject* object) {
    return onMap ? dynamic_cast<const Item*>(object) == nullptr && dynamic_cast<const CareTip*>(object) == nullptr
                 : !isControl(*object);
  });
  for (int tries = 0; tries < 40 && !candidates.empty(); ++tries) {
    DisplayObject* object = candidates[random.below(static_cast<int>(candidates.size()))];
    const Point point = object->globalBounds().center();
    if (!Rect{0, 0, 1.0 * stage().stageWidth(), 1.0 * stage().stageHeight()}.contains(point)) continue;
    const auto* sprite = dynamic_cast<Sprite*>(object);
    const DisplayObject* target = stage().targetAt(point);
    // A thing on the map is taken whatever lies over it. A control counts only if the hit at its
    // centre is the control itself or something inside it.
    if (onMap || target == object || (sprite != nullptr && sprite->contains(target))) return point;
  }
  return anyPoint();
}

// Left to chance alone, the view would wander over the lawn for thousands of steps.
void Monkey::lookForTheHouse() {
  const Point middle{stage().stageWidth() / 2.0, stage().stageHeight() / 3.0};
  // Brings cell 14,14 towards a point a third of the way down, in a drag no longer than that
  // point's distance from the top. With 240 above it and the cell 600 away, the factor is 0.4.
  const Point way = middle - pointOf({14, 14});
  drag(middle, middle + way * std::min(1.0, middle.y / std::max(way.length(), 1.0)), 2);
}

void Monkey::step() {
  // Rolls under 30 fall through to the tap on a target unless a purchase is in hand, so such taps
  // take 62 in 100 normally and 32 while buying.
  const int roll = random.below(100);
  if (roll < 30 && control().status() == MapController::BUY_MODE && control().focusItem() == nullptr) {
    // With something from the shop in hand, a player aims at the floor.
    tap(pointOf({random.below(28), random.below(28)}));
  } else if (roll < 62) {
    tap(anyTarget());
  } else if (roll < 74) {
    tap(anyPoint());
  } else if (roll < 76) {
    lookForTheHouse();
  } else if (roll < 84) {
    const Point from = anyTarget();
    drag(from, from + (anyPoint() - from) * 0.3, 1 + random.below(4));
  } else if (roll < 87) {
    const Point point = anyPoint();
    roll == 84 ? pinch(point, 0.7 + random.next() * 0.6) : wheel(point, random.below(3) - 1);
  } else if (roll < 90) {
    type(TYPED[random.below(TYPED.size())]);
  } else if (roll < 92) {
    key(KEYS[random.below(KEYS.size())]);
  } else if (roll < 99) {
    advanceMs(random.below(900));
  } else {
    skipSeconds(random.below(90));
  }
  // Sometimes the next step comes while things are still sliding.
  if (random.below(3) > 0) advanceMs(random.below(350));
}

bool Monkey::isFree() const {
  DisplayObject* shop = findNamed("ShopIcon");
  // The icon must itself be the hit at its own centre, so anything lying over it there makes this
  // false.
  return Game::popupManager().currentPopup() == nullptr && model<WorldPart>().enabled() && shop != nullptr &&
         stage().targetAt(shop->globalBounds().center()) == shop;
}

}  // namespace velmora::soak
