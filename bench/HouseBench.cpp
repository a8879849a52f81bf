#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <malloc.h>

#include "base/popup/PopupBase.h"
#include "bench/ChildPrograms.h"
#include "bench/PlainBlits.h"
#include "bench/Rows.h"
#include "config/Config.h"
#include "house/items/ItemsModel.h"
#include "house/panel/StuffPanel.h"
#include "house/panel/StuffPanelItemList.h"
#include "house/shop/ShopModel.h"
#include "houseview/map/HouseModelBase.h"
#include "platform/core/Random.h"
#include "platform/display/Renderer.h"
#include "platform/iso/IsoView.h"
#include "platform/wire/SavedData.h"
#include "shell/manager/GameDataManager.h"
#include "shell/manager/UserDataCheck.h"
#include "support/HouseDriver.h"
#include "support/Paths.h"

namespace velmora {
namespace {

constexpr int SPOT_CELLS = 5;
constexpr int FIRST_ID = 1000;
constexpr Point MIDDLE{640, 360};

/// Ends the row with that reason.
[[noreturn]] void fail(const std::string& reason) { throw std::runtime_error(reason); }

void require(bool holds, const std::string& reason) {
  if (!holds) fail(reason);
}

/// The ten rooms, enlarged so that houses of every size are furnished about as densely, with all the catalogue's
/// things that fit a spot. The house is what the game writes: it lays the walls of the enlarged rooms, as it does for
/// any house whose rooms have changed, and it writes the save that the rows start from.
class FurnishedHouse : public HouseDriver {
 public:
  explicit FurnishedHouse(const benchmark::State& state) : count(static_cast<int>(state.range())) {
    editConfig([&](Json& config) {
      enlarge(config["maps"]["beijing"]);
      chooseThings(config["items"]);
    });
    Json& written = writtenHouses()[count];
    if (written.is_null()) written = writeAsTheGameDoes();
    givenSave([&](Json& save) { save = written; });
    readFrom = written;
  }

  /// Starts the game on the house, and holds it to being what the rows claim to measure.
  void enter() {
    show();
    requireWhole();
  }

  void show() {
    play();
    act([&] { map().focusRoom("r9"); });
    renderer = std::make_unique<Renderer>(stage(), options.width, options.height);
    renderer->render();
  }

  /// The house was read as it was written, nothing stands over it, and it shows every thing that it was given.
  void requireWhole() {
    Json checked = readFrom;
    const saved::Verdict verdict = saved::check(checked, savedDataRules());
    require(verdict.whole(), fmt::format("The house of {} things is not whole: {}", count, verdict.reason()));
    if (!problems().empty())
      fail(fmt::format("The house of {} things came with a problem: {}", count, problems().front().text));
    require(find<PopupBase>() == nullptr, fmt::format("A popup stands over the house of {} things", count));
    require(map().mapContainer().contains(stage().targetAt(MIDDLE)),
            fmt::format("Something stands over the middle of the house of {} things", count));
    const auto shown = std::ranges::count_if(findAll<Item>(&map().mapContainer()),
                                             [&](const Item* item) { return isFurniture(item->itemData().gid()); });
    require(shown == count, fmt::format("The house of {} things shows {}", count, shown));
  }

  /// The frames of a whole turn of the swing, at an eighth of a radian a frame.
  static constexpr int TURN_FRAMES = 51;

  /// One frame of the pointer swinging about its point, on whole pixels as a mouse reports it. Answers what changed.
  const std::vector<PixelRect>& swing(Point centre) {
    const Point point = centre + Point{std::sin(++step / 8.0), std::cos(step / 8.0)} * 90;
    movePointer({std::round(point.x), std::round(point.y)});
    return renderer->render();
  }

  const IsoView& view() const { return dynamic_cast<const IsoView&>(map().mapContainer()); }

  std::unique_ptr<Renderer> renderer;

 private:
  /// The saves that the game wrote, by the number of things, as every row of a size starts from the same house.
  static std::map<int, Json>& writtenHouses() {
    static std::map<int, Json> houses;
    return houses;
  }

  void enlarge(Json& plan) {
    const int factor = count <= 100 ? 1 : count <= 1000 ? 2 : 4;
    for (const auto& [roomId, room] : plan.items()) {
      for (Json& figure : room) figure = figure.get<int>() * factor;
      for (int x = 1; x + SPOT_CELLS <= room["xSize"]; x += SPOT_CELLS) {
        for (int y = 1; y + SPOT_CELLS <= room["ySize"]; y += SPOT_CELLS) {
          spots.emplace_back(roomId, CellPoint{room["x"].get<int>() + x, room["y"].get<int>() + y});
        }
      }
    }
  }

  void chooseThings(const Json& catalogue) {
    for (const auto& [gid, entry] : json::members(catalogue)) {
      const auto size = [&entry = entry](const char* key) { return json::toInt(json::at(entry, key)); };
      if (size("status") == 1 && size("zSize") > 0 && !json::has(entry, "canPutOnWall") &&
          !json::has(entry, "isWall") && std::max(size("xSize"), size("ySize")) <= SPOT_CELLS) {
        gids.push_back(gid);
      }
      if (json::toText(json::at(entry, "cate")) == "building:floor") floors.push_back(gid);
    }
  }

  bool isFurniture(const std::string& gid) const { return std::ranges::find(gids, gid) != gids.end(); }

  /// The showpiece's rooms, residents, floors and walls, with the things in place of its own. Its walls stand where
  /// rooms of the usual size have them, so the game lays those of enlarged rooms again as it reads the house, keeping
  /// their papers. Answers the save that the game then writes.
  Json writeAsTheGameDoes() {
    givenSave([&](Json& save) {
      Json home = showpiece();
      save["houses"] = home["houses"];
      save["residents"] = home["residents"];
      save["items"] = Json::object();
      for (const auto& [key, record] : json::members(home["items"])) {
        const bool isFloor = std::ranges::find(floors, json::toText(json::at(record, "gid"))) != floors.end();
        if (isFloor || json::has(record, "wallData")) save["items"][key] = record;
      }
      furnish(save);
    });
    play();
    for (const auto& thing : model<ItemsModel>().placedItems()) {
      auto* item = dynamic_cast<Item*>(thing.get());
      if (item != nullptr && isFurniture(item->itemData().gid()) && !control().canPlace(*item)) {
        fail(fmt::format("The game would not let {} stand at {},{}", item->itemData().gid(), item->tilePos().x,
                         item->tilePos().y));
      }
    }
    act([] { GameDataManager::getInstance().immediatelySave(); });
    Json written = saved();
    quit();
    // Every row starts from a profile that holds nothing but this save, and not the file as it was before the repair.
    std::filesystem::remove_all(options.profile.folder());
    return written;
  }

  void furnish(Json& save) const {
    Random random(1);
    for (int index = 0; index < count; ++index) {
      const auto& [roomId, cell] = spots[index * spots.size() / count];
      addItem(save, FIRST_ID + index, gids[random.below(std::ssize(gids))], cell)
          .update({{"roomId", roomId}, {"o", random.below(4)}});
    }
  }

  int count;
  std::vector<std::pair<std::string, CellPoint>> spots;
  std::vector<std::string> gids;
  std::vector<std::string> floors;
  Json readFrom;
  int step = 0;
};

constexpr int MAX_SLIDE_FRAMES = 60;
constexpr int LOOK_ON_FRAMES = 2 * Stage::FRAMES_PER_SECOND;
constexpr std::chrono::microseconds FRAME{1'000'000 / Stage::FRAMES_PER_SECOND};

std::vector<Yardstick> frameYardsticks(FurnishedHouse& house) {
  return {plainCairoBlits(house.stage()), sdlPreScaled(house.stage()), sdlScaling(house.stage())};
}

/// Frames in which a finger, held down on the grip until the press has become a hold, circles round it, and carries
/// what it holds.
void measureSwinging(benchmark::State& state, FurnishedHouse& house, Point grip, const DisplayObject& held) {
  house.press(grip);
  house.settle();
  // A row of cards held at its first card moves only once the finger swings left.
  const Rect before = held.globalBounds();
  for (int step = 0; step < FurnishedHouse::TURN_FRAMES && held.globalBounds() == before; ++step) house.swing(grip);
  require(held.globalBounds() != before, "The finger does not carry what it holds");
  auto yardsticks = frameYardsticks(house);
  yardsticks.push_back(frameShift(house.stage()));
  compare(
      state, [&] { house.swing(grip); }, yardsticks);
}

// Each frame is shown in a window. A pan changes the whole frame, so the least that it can cost takes in the window's
// conversion of all of it. The yardsticks that only draw a frame are held against the drawing alone.
void panning(benchmark::State& state) {
  FurnishedHouse house(state);
  house.enter();
  Presenter presenter(house.options.width, house.options.height);
  house.press(MIDDLE);
  house.settle();
  const Point before = house.view().currentPoint();
  house.swing(MIDDLE);
  require(house.view().currentPoint() != before, "A finger held on the house does not pan it");
  auto yardsticks = frameYardsticks(house);
  for (Yardstick& yardstick : yardsticks) yardstick.forPart = true;
  yardsticks.push_back({"frame shift", [&, shift = frameShift(house.stage()).work] {
                          shift();
                          presenter.present(house.renderer->frame());
                        }});
  TimedPart drawing;
  compare(
      state,
      [&] {
        const std::vector<PixelRect>* changed = nullptr;
        drawing.time([&] { changed = &house.swing(MIDDLE); });
        presenter.present(house.renderer->frame(), *changed);
      },
      yardsticks, &drawing);
}

void dragging(benchmark::State& state) {
  FurnishedHouse house(state);
  house.enter();
  house.openShop();
  Point grip = MIDDLE - Point{0, 150};
  const auto heldAt = [&] { return house.map().getMapItemAtPoint(house.map().globalToLocal(grip)); };
  for (; heldAt() == nullptr; grip.x += 8) require(grip.x < house.options.width, "No thing lies across the house");
  measureSwinging(state, house, grip, *heldAt());
}

// As in a pinch, no two frames have the same zoom.
void zooming(benchmark::State& state) {
  FurnishedHouse house(state);
  house.enter();
  const auto zoom = [&] {
    house.pinch(MIDDLE, 0.995);
    house.renderer->render();
  };
  const double before = house.view().zoom();
  zoom();
  require(house.view().zoom() != before, "A pinch does not zoom the house");
  // The blits show the pictures as they were before the first frame; Cairo draws them at each frame's zoom. Until the
  // zoom rests, its frames are drafts, whose pictures and floors are sampled at the nearest pixel.
  auto yardsticks = frameYardsticks(house);
  yardsticks.push_back(cairoScene(house.stage(), "Cairo same filter", {}));
  yardsticks.push_back(cairoScene(house.stage(), "Cairo same filter, bitmaps only", {.figures = false}));
  yardsticks.push_back(cairoScene(house.stage(), "Cairo bilinear", {.smooth = true}));
  compare(state, zoom, yardsticks);
}

// A notch of the wheel, now in and now out, and the frames that follow it at the game's pace until the zoom has rested
// and its smooth picture is on screen: the processor's time of all threads, against a frame of Cairo drawing the same
// pictures as smoothly.
void wheelNotch(benchmark::State& state) {
  FurnishedHouse house(state);
  house.enter();
  const IsoView& view = house.view();
  int turn = 1;
  int frames = 0;
  const auto atPace = [&](const std::function<void()>& frame) {
    const auto due = std::chrono::steady_clock::now() + FRAME;
    frame();
    std::this_thread::sleep_until(due);
  };
  const auto notch = [&] {
    frames = 1;
    atPace([&] {
      house.wheel(MIDDLE, turn = -turn);
      house.renderer->render();
    });
    for (bool rested = false; !rested; ++frames) {
      atPace([&] {
        house.frames(1);
        rested = view.zoomHasRested();
        house.renderer->render();
      });
    }
  };
  // The residents' poses are unpacked and scaled once, as they are first seen.
  for (int step = 0; step < LOOK_ON_FRAMES; ++step) atPace([&] { house.frames(1); });
  const double before = view.zoom();
  notch();
  require(view.zoom() != before, "A notch of the wheel does not zoom the house");
  compareCpu(state, notch,
             {cairoScene(house.stage(), "Cairo frame", {.smooth = true}),
              cairoScene(house.stage(), "Cairo frame, bitmaps only", {.smooth = true, .figures = false})});
  state.counters["frames"] = frames;
}

void residentsWalking(benchmark::State& state) {
  FurnishedHouse house(state);
  house.enter();
  const auto walk = [&] {
    house.frames(5);
    house.renderer->render();
  };
  const auto fullFrame = [&, step = 2.0]() mutable {
    house.map().pan({step = -step, 0});
    house.renderer->render();
  };
  // Each pose is unpacked and scaled once, when it is first seen; what counts is the frames after that.
  for (int step = 0; step < 600; ++step) walk();
  compare(state, walk, {{"full frame", fullFrame}});
}

// A frame of looking on, while the residents walk about.
void idle(benchmark::State& state) {
  FurnishedHouse house(state);
  house.enter();
  compare(state, [&] {
    house.frames(1);
    house.renderer->render();
  });
}

/// Points all over the screen, so that a test finds many things under some and none under others.
std::vector<Point> screenPoints() {
  std::vector<Point> points;
  for (int x = 40; x < 1280; x += 80) {
    for (int y = 30; y < 720; y += 60) points.push_back({1.0 * x, 1.0 * y});
  }
  return points;
}

// One search of what lies under a point, in a frame in which the residents have moved on. The first search files the
// house's things by where they reach; what counts is the searches after that.
void hitTest(benchmark::State& state) {
  FurnishedHouse house(state);
  house.enter();
  const auto points = screenPoints();
  require(std::ranges::any_of(
              points,
              [&](Point point) { return house.map().getMapItemAtPoint(house.map().globalToLocal(point)) != nullptr; }),
          "No point of the screen lies over a thing");
  house.stage().targetAt(points.front());
  std::size_t next = 0;
  for ([[maybe_unused]] const auto iteration : state) {
    house.frames(1);
    state.SetIterationTime(
        secondsFor([&] { benchmark::DoNotOptimize(house.stage().targetAt(points[next++ % points.size()])); }));
  }
}

// A fast mouse reports several moves within one frame; the pointer is up, so each may hover over something new.
void pointerMoves(benchmark::State& state) {
  FurnishedHouse house(state);
  house.enter();
  const auto points = screenPoints();
  std::size_t next = 0;
  const auto frameWith = [&](int moves) {
    return [&, moves] {
      house.act([&] {
        for (int move = 0; move < moves; ++move) house.stage().movePointer(points[next++ % points.size()]);
      });
      house.frames(1);
      house.renderer->render();
    };
  };
  compareCpu(state, frameWith(8), {{"one move", frameWith(1)}});
}

// A whole frame, changed, shown in a window.
void presenting(benchmark::State& state) {
  FurnishedHouse house(state);
  house.enter();
  Presenter presenter(house.options.width, house.options.height);
  compare(state, [&] { presenter.present(house.renderer->frame()); }, {plainCairoBlits(house.stage())});
}

// The processor's time, of all threads, for the whole slide of the shop onto the screen, frame by frame, from the tap
// to the frame in which the panel has come to rest.
void shopSlide(benchmark::State& state) {
  FurnishedHouse house(state);
  house.enter();
  const Point icon = house.findNamed("ShopIcon")->globalBounds().center();
  // A player looks at the house for a moment before reaching for the shop, while the frames come at their own pace.
  const double lookingOn = cpuSeconds();
  for (int frame = 0; frame < LOOK_ON_FRAMES; ++frame) {
    house.frames(1);
    house.renderer->render();
    std::this_thread::sleep_for(std::chrono::milliseconds(1000 / Stage::FRAMES_PER_SECOND));
  }
  state.counters["looking on, CPU ms"] = (cpuSeconds() - lookingOn) * 1000;
  int frames = 0;
  double first = 0;
  for ([[maybe_unused]] const auto iteration : state) {
    const double start = cpuSeconds();
    house.tap(icon);
    house.renderer->render();
    const double opened = cpuSeconds();
    // Looked up once, outside the measured time: the driver's search walks the whole house.
    const DisplayObject* panel = house.find<StuffPanel>();
    const double found = cpuSeconds();
    require(panel != nullptr, "A tap on the shop's icon does not open the shop");
    frames = 0;
    for (double lastY = NAN; frames < MAX_SLIDE_FRAMES; ++frames) {
      house.frames(1);
      house.renderer->render();
      const double y = panel->globalBounds().y;
      if (y == std::exchange(lastY, y)) break;
    }
    const double spent = cpuSeconds() - start - (found - opened);
    if (first == 0) first = spent;
    state.SetIterationTime(spent);
    house.closeShop();
    house.renderer->render();
  }
  state.counters["frames"] = frames;
  // The first opening also unpacks the cards' pictures.
  state.counters["first, ms"] = first * 1000;
}

void depthSorting(benchmark::State& state) {
  FurnishedHouse house(state);
  house.enter();
  std::vector<IsoBox> boxes;
  for (const IsoSprite* sprite : house.findAll<IsoSprite>()) boxes.push_back(sprite->box());
  require(std::ssize(boxes) > state.range(), "The house sorts fewer boxes than it has things");
  compare(state, [&] { depthSort(boxes); });
}

void openingTheShop(benchmark::State& state) {
  FurnishedHouse house(state);
  house.enter();
  for ([[maybe_unused]] const auto iteration : state) {
    state.SetIterationTime(secondsFor([&] {
      house.tapNamed("ShopIcon");
      house.renderer->render();
    }));
    require(house.find<StuffPanel>() != nullptr, "A tap on the shop's icon does not open the shop");
    house.settle();
    house.closeShop();
  }
}

/// Opens the shop on the tab with the most cards, and answers the middle of its second card.
Point openLargestTab(FurnishedHouse& house, benchmark::State& state) {
  std::pair<std::size_t, std::pair<std::string, std::string>> largest;
  for (const std::string& cate : Config::ITEM_CATES().cates()) {
    for (const std::string& subCate : Config::ITEM_CATES().getSubCates(cate)) {
      largest = std::max(largest, {house.model<ShopModel>().getItems(subCate).size(), {cate, subCate}});
    }
  }
  house.openTab(largest.second.first, largest.second.second);
  state.counters["cards"] = static_cast<double>(largest.first);
  return house.get<StuffPanelItemList>().cards()[1]->globalBounds().center();
}

void draggingTheCards(benchmark::State& state) {
  FurnishedHouse house(state);
  house.enter();
  const Point grip = openLargestTab(house, state);
  measureSwinging(state, house, grip, *house.get<StuffPanelItemList>().cards()[1]->parent());
}

// One frame of a slide after a fling; whenever the row has come to rest it is flung the other way.
void flingingTheCards(benchmark::State& state) {
  FurnishedHouse house(state);
  house.enter();
  const Point grip = openLargestTab(house, state);
  const DisplayObject& row = *house.get<StuffPanelItemList>().cards()[1]->parent();
  double lastX = std::numeric_limits<double>::quiet_NaN();
  double throwBy = -400;
  const auto fling = [&] {
    house.drag(grip, grip + Point{throwBy, 0}, 3);
    throwBy = -throwBy;
  };
  const double before = row.x();
  fling();
  require(row.x() != before, "A fling does not move the cards");
  const auto frame = [&] {
    if (row.x() == lastX) {
      fling();
    } else {
      house.frames(1);
    }
    lastX = row.x();
    house.renderer->render();
  };
  compare(state, frame, frameYardsticks(house));
}

void saving(benchmark::State& state) {
  FurnishedHouse house(state);
  house.enter();
  compare(state, [&] { house.act([] { GameDataManager::getInstance().immediatelySave(); }); });
}

double peakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  double kilobytes = 0;
  while (status >> word && word != "VmHWM:") {
  }
  status >> kilobytes;
  return kilobytes / 1024;
}

void forgetPeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak is taken after a look at the whole house at every zoom, and at the shop.
void startUp(benchmark::State& state) {
  FurnishedHouse house(state);
  forgetPeak();
  for ([[maybe_unused]] const auto iteration : state) {
    state.SetIterationTime(secondsFor([&] { house.show(); }));
  }
  house.requireWhole();
  for (const auto& room : house.map().houseModel().roomsArray()) {
    house.map().focusRoom(room->id());
    for (const int turn : {1, 1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 1, 1, 1, 1, 1, 1}) {
      house.wheel(MIDDLE, turn);
      house.renderer->render();
    }
  }
  house.openShop();
  house.renderer->render();
  state.counters["peak MB"] = peakMegabytes();
}

// From the exec of the real program, in a window, to the first frame of the house that it shows.
void realStartUp(benchmark::State& state) {
  FurnishedHouse house(state);
  const std::vector<std::string> command{
      paths::programs() / "velmora",    "--data-dir", house.options.profile.dataDir, "--content",
      house.options.profile.contentDir, "--profile",  house.options.profile.name,    "--announce-playable"};
  std::vector<std::string> environment{"SDL_AUDIODRIVER=dummy"};
  if (std::getenv("DISPLAY") == nullptr) environment.emplace_back("SDL_VIDEODRIVER=dummy");
  state.SetLabel(std::getenv("DISPLAY") != nullptr ? "on the display" : "without a display");
  for ([[maybe_unused]] const auto iteration : state) {
    const auto start = std::chrono::steady_clock::now();
    double seconds = 0;
    runPrinting(command, environment, [&](const std::string& line) {
      if (line != "playable") return true;
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      return false;
    });
    if (seconds == 0) state.SkipWithError("the program ended before it showed the house");
    state.SetIterationTime(seconds);
  }
  // The game keeps aside a file that it could read only with repairs, or not at all.
  for (const auto& file : std::filesystem::directory_iterator(house.options.profile.folder())) {
    const auto kind = file.path().extension();
    require(kind != ".damaged" && kind != ".unreadable", "The program did not read the house whole");
  }
}

// Ten minutes of the game's time, played at random in a process of its own, frame after frame drawn.
void memoryAfterLongPlay(benchmark::State& state) {
  for ([[maybe_unused]] const auto iteration : state) {
    std::vector<double> figures;
    const auto start = std::chrono::steady_clock::now();
    runPrinting({ownProgram(), PLAY_AT_RANDOM, "1"}, {}, [&](const std::string& line) {
      std::istringstream words(line);
      for (double figure = 0; words >> figure;) figures.push_back(figure);
      return false;
    });
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (figures.size() != 3) return state.SkipWithError("the player printed no figures");
    state.counters["MB after 1 min"] = figures[0];
    state.counters["MB at the end"] = figures[1];
    state.counters["peak MB"] = figures[2];
  }
}

struct Row {
  const char* name;
  void (*measure)(benchmark::State&);
  int iterations;
  benchmark::TimeUnit unit = benchmark::kMillisecond;
  bool forEachHouse = true;
};

constexpr Row ROWS[] = {
    {"house/start-up, in the bench", startUp, 1},
    {"house/start-up of the program", realStartUp, 3},
    {"random play/memory", memoryAfterLongPlay, 1, benchmark::kSecond, false},
    {"house/panning", panning, 150},
    {"house/dragging", dragging, 150},
    {"house/zooming", zooming, 60},
    {"house/wheel notch", wheelNotch, 20},
    {"house/residents walking", residentsWalking, 100},
    {"house/idle, residents walking", idle, 200},
    {"house/depth sort", depthSorting, 30},
    {"house/opening the shop, first frame", openingTheShop, 5},
    {"house/shop slide, CPU", shopSlide, 5},
    {"house/one hit test", hitTest, 400, benchmark::kMicrosecond},
    {"house/frame with 8 pointer moves", pointerMoves, 600},
    {"house/presenting a frame", presenting, 100},
    {"house/dragging the cards", draggingTheCards, 150},
    {"house/flinging the cards", flingingTheCards, 150},
    {"house/saving", saving, 10},
};

}  // namespace

void registerHouseRows(const Pass& pass) {
  for (const Row& row : ROWS) {
    auto* registered = benchmark::RegisterBenchmark(row.name, [measure = row.measure](benchmark::State& state) {
      try {
        measure(state);
      } catch (const std::exception& error) {
        state.SkipWithError(error.what());
      }
    });
    registered->UseManualTime()->Unit(row.unit)->Iterations(pass.iterations(row.iterations));
    if (!row.forEachHouse) continue;
    for (const int things : pass.brief ? std::vector{100, 4000} : std::vector{100, 1000, 4000}) registered->Arg(things);
  }
}

}  // namespace velmora
