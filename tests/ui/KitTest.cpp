#include "base/controls/SoundManager.h"
#include "base/layout/LineLayout.h"
#include "base/loading/PreloaderUI.h"
#include "base/utils/DrawUtil.h"
#include "platform/audio/SilentAudio.h"
#include "support/GameDriver.h"
#include "ui/asset/Asset.h"
#include "ui/asset/SoundName.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/button/ButtonFactory.h"
#include "ui/button/SwitcherButton.h"
#include "ui/effect/ObjectLighter.h"
#include "ui/page/FlipPage.h"
#include "ui/tab/TabGroup.h"
#include "ui/text/TimeFormatter.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// Widgets stand on a sheet of their own over the running game, in the stage's pixels.
struct KitTest : GameTest {
  KitTest() {
    givenSave();
    play();
    sheet = stage().addNew<Sprite>().get();
    // The fill gives the sheet a surface of its own, so presses beside a widget end on it and not
    // on the game beneath.
    DrawUtil::fillRect(sheet->graphics(), 0, stage().stageWidth(), stage().stageHeight());
  }

  // Belongs to the display list of the stage; this is only a pointer to it.
  Sprite* sheet;
};

TEST_F(KitTest, ANineSliceKeepsItsCornersAndItsLeastSize) {
  const auto source = make<Picture>(5, 5);
  source->fill(0xFFFF0000);
  const auto centre = make<Picture>(1, 1);
  centre->fill(0xFF0000FF);
  // One blue pixel in the middle of a red square, so a sample tells whether it came from the
  // border or from the stretched centre.
  source->copyPixels(*centre, centre->rect(), {2, 2, 1, 1});

  const auto bitmap = make<NineSliceBitmap>(source.get());
  // Columns 2 to 5 would be needed, but the picture ends at column 4.
  EXPECT_THROW(bitmap->setSliceGrid(PixelRect{2, 2, 4, 1}), std::invalid_argument);
  bitmap->setSliceGrid(PixelRect{2, 2, 1, 1});
  // The fraction is dropped: 40.9 gives 40 pixels.
  bitmap->setSize(40.9, 20);
  const Picture& drawn = *bitmap->picture();
  EXPECT_EQ(drawn.rect(), (PixelRect{0, 0, 40, 20}));
  // The borders are 2 pixels wide, so the centre covers columns 2 to 37 and rows 2 to 17. The
  // first and last samples lie just outside it and stay red.
  EXPECT_THAT((std::array{drawn.pixel(1, 1), drawn.pixel(2, 2), drawn.pixel(37, 17), drawn.pixel(38, 17)}),
              ElementsAre(0xFFFF0000, 0xFF0000FF, 0xFF0000FF, 0xFFFF0000));

  // The two side borders need 2 + 2 pixels, so a width of 1 becomes 4. Taking the grid away
  // afterwards keeps that size.
  bitmap->setSize(1, 10);
  bitmap->setSliceGrid(std::nullopt);
  EXPECT_EQ(bitmap->globalBounds(), (Rect{0, 0, 4, 10}));
}

TEST_F(KitTest, AMissingPictureShowsAsNothingAndIsReported) {
  expectProblem("Nowhere");
  // Asking for the raw picture gives null and reports nothing; only the bitmap made from the name
  // reports the gap.
  EXPECT_FALSE(Asset::getBMD("Nowhere"));
  EXPECT_TRUE(problems().empty());
  EXPECT_EQ(Asset::getBitmap("Nowhere")->width(), 0);
  EXPECT_EQ(problems().size(), 1);
  EXPECT_EQ(Asset::getBMD("1010"), Asset::getBitmap("1010")->picture());
}

TEST_F(KitTest, AButtonLooksPressedWhileHeldAndIgnoresTapsWhileDisabled) {
  auto button = sheet->addNew<AssetButton>("ShopIcon");
  auto labelled = sheet->addNew<IconLabelButton>("CoinIcon", "Buy", 10);
  labelled->setX(200);
  int clicks = 0;
  // Clicks bubble up to the sheet. Those aimed at the sheet itself are left out, so that a tap
  // that a disabled button lets through does not count.
  sheet->addEventListener(PointerEvent::CLICK,
                          {UNOWNED, [&](PointerEvent& event) { clicks += event.target() != sheet; }});

  press({50, 50});
  EXPECT_EQ(button->picture(), Asset::getBMD("ShopIcon_press"));
  // Sliding off the button while holding restores the normal look before the release.
  movePointer({150, 300});
  EXPECT_EQ(button->picture(), Asset::getBMD("ShopIcon"));
  release();

  for (const bool enabled : {false, true}) {
    button->setEnable(enabled);
    labelled->setEnabled(enabled);
    labelled->setText(enabled ? "Go" : "Buy them all");
    // The width follows the new text even while disabled: whole pixels of the label, a margin of
    // 10 on both sides and the icon.
    EXPECT_EQ(labelled->width(), std::trunc(labelled->label->width()) + 2 * 10 + IconLabelButton::ICON_WIDTH);
    tap(button.get());
    tap(labelled.get());
    EXPECT_EQ(clicks, enabled ? 2 : 0);
  }
}

TEST_F(KitTest, ASwitchFlipsOnThePress) {
  auto button = sheet->addNew<SwitcherButton>(true);
  std::vector<bool> states;
  button->changed.add({UNOWNED, [&] { states.push_back(button->isOn()); }});
  // It is on already, so this must announce nothing; the first state recorded is the one from the
  // press.
  button->setIsOn(true);
  press({20, 20});
  EXPECT_THAT(states, ElementsAre(false));
  release();
  tap(button.get());
  EXPECT_THAT(states, ElementsAre(false, true));
}

struct Tab : ITabButton {
  Tab() { DrawUtil::fillRect(graphics(), 0, 50, 50); }
  void setSelected(bool value) override { selected = value; }

  bool selected = false;
};

TEST_F(KitTest, ATabGroupSelectsThePressedTab) {
  // The group places its tabs through the layout it is given, here a row on a sprite of its own.
  TabGroup group(make<HLineLayout>((sheet->addNew<Sprite>()).get()));
  std::vector<std::pair<int, int>> changes;
  group.changed.add({UNOWNED, [&](const TabGroupChangedSignal& change) {
                       changes.emplace_back(change.prevIndex(), change.currentIndex());
                     }});
  const std::array tabs{make<Tab>(), make<Tab>()};
  for (const auto& tab : tabs) group.addTab(tab.get());
  group.layout();

  // The second tap hits the tab that is already selected and adds no change.
  for (const int index : {1, 1, 0}) tap(tabs[index].get());
  // With two tabs, index 2 is refused and the selection stays as it was.
  EXPECT_THROW(group.selectByIndex(2), std::out_of_range);
  EXPECT_TRUE(tabs[0]->selected && !tabs[1]->selected);
  // Clearing also forgets the selection, so the next change comes from -1. The tab added
  // afterwards has index 0, although it was the second one before.
  group.clear();
  group.addTab(tabs[1].get());
  group.selectByIndex(0);
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{-1, 1}, {1, 0}, {-1, 0}}));
}

struct Cell : PageCellBase {
  // Keeps the address of its counter, so the counter must outlive the cell and stay where it is.
  void reset(int& clickCount) {
    clicks = &clickCount;
    DrawUtil::fillRect(graphics(), 0, 100, 200);
  }
  void onClick() override { ++*clicks; }

  int* clicks = nullptr;
};

struct FlipPageTest : KitTest {
  void showPage(std::size_t cells) {
    // Has to come before the page is made, because the cells point into this vector and a later
    // resize could move it.
    clicks.resize(cells);
    sheet->addChild(FlipPage::create<Cell>(clicks).get());
  }
  // The cells share one parent, the strip that slides, so its x tells how far the page has moved.
  double rowX() const { return get<Cell>().parent()->x(); }
  bool canTurn(std::string_view arrow) const { return dynamic_cast<AssetButton&>(*findNamed(arrow)).enable(); }

  std::vector<int> clicks;
};

TEST_F(FlipPageTest, TheArrowsPageFromCellToCellWithinTheStrip) {
  showPage(16);
  EXPECT_FALSE(canTurn("ArrowLeft"));
  std::vector<double> places;
  for (const char* arrow : {"ArrowRight", "ArrowRight", "ArrowLeft", "ArrowLeft"}) {
    tapNamed(arrow);
    places.push_back(rowX());
    // The second turn reaches the end of the strip, which is why it moves 410 and not 670 like the
    // first; only there is the right arrow off.
    EXPECT_EQ(canTurn("ArrowRight"), places.size() != 2);
  }
  EXPECT_THAT(places, ElementsAre(-665, -1075, -315, 5));
}

TEST_F(FlipPageTest, ADragFlingsTheStripAndOnlyATapOpensACell) {
  showPage(16);
  tap(Point{170, 150});
  drag({600, 150}, {400, 150}, 20);
  // Position at the moment of release. The strip has to run on by more than 100 from here with no
  // pointer down.
  const double released = rowX();
  advanceMs(700);
  EXPECT_LT(rowX(), released - 100);
  EXPECT_TRUE(canTurn("ArrowLeft"));
  // Only the tap on the second cell counted; the drag, which began and ended over the strip,
  // opened nothing.
  EXPECT_EQ(std::ranges::count(clicks, 0), 15);
  EXPECT_EQ(clicks[1], 1);
}

TEST_F(FlipPageTest, AStripThatFitsStaysPut) {
  showPage(3);
  drag({280, 150}, {100, 150});
  advanceMs(700);
  EXPECT_EQ(rowX(), 10);
  EXPECT_FALSE(canTurn("ArrowLeft") || canTurn("ArrowRight"));
}

TEST_F(KitTest, AHighlightPulsesUntilItsTargetIsPressedOrItsTimeIsUp) {
  auto target = sheet->addNew<AssetButton>("TaskIcon");
  const auto lighter = make<ObjectLighter>(target.get(), LighterOptions{.stopDelay = 1000, .autoStart = true});
  advanceMs(620);
  // The highlight lies above its target, as the second child of the sheet.
  EXPECT_LT(sheet->childAt(1)->alpha(), 0.2);
  // Starting again renews the whole second. 900 ms later, 1520 ms after the first start, it still
  // runs, and 100 ms more end it.
  lighter->start();
  advanceMs(900);
  EXPECT_TRUE(lighter->running());
  advanceMs(100);
  EXPECT_FALSE(lighter->running());

  lighter->start();
  tap(target.get());
  EXPECT_EQ(sheet->numChildren(), 1);
}

TEST_F(KitTest, DurationsNameOnlyTheUnitsTheyHave) {
  using TimeFormatter::format;
  EXPECT_THAT(
      (std::array{format(0), format(-5), format(59, false), format(3600), format(176461), format(176461, true, false)}),
      ElementsAre("0 s", "0 s", "under a minute", "1 h", "2 days 1 h 1 min 1 s", "49 h 1 min 1 s"));
}

TEST_F(KitTest, TheSoundSwitchesStopTheMusicButOnlyMuteEffects) {
  auto& sounds = SoundManager::getInstance();
  const auto& played = dynamic_cast<SilentAudio&>(service<Audio>()).played();
  // The last sound started so far is the music that came with the game.
  const Ref<SoundChannel> music = played.back();
  sounds.playSound(SoundName::CAMERA, 3);
  const Ref<SoundChannel> effect = played.back();

  // Switches both off: the music stops, while the running effect plays on at volume 0. Until the
  // switch is back on, new sounds are not started and stopSound leaves the muted effect running.
  sounds.initialize(false, false);
  sounds.playMusic(SoundName::BG_MUSIC);
  sounds.stopSound(SoundName::CAMERA);
  EXPECT_EQ(sounds.playSound(SoundName::ADD_STH), nullptr);
  EXPECT_EQ(played.back(), effect);
  EXPECT_TRUE(!music->playing() && effect->playing() && effect->volume() == 0);

  sounds.setSoundOn(true);
  EXPECT_EQ(effect->volume(), 1);
  sounds.stopSound(SoundName::CAMERA);
  EXPECT_FALSE(effect->playing());
}

TEST_F(KitTest, ThePreloaderCountsTo95UntilItShowsAnError) {
  auto screen = sheet->addNew<PreloaderUI>();
  // The figure is scaled to 95 and cut, not rounded: 0.999 gives 94.9 and shows 94%.
  screen->showProgress(0.999);
  EXPECT_THAT(texts(screen.get()), ElementsAre("94%"));
  screen->showError("Broken");
  // Late progress must not replace the error.
  screen->showProgress(1);
  EXPECT_THAT(texts(screen.get()), ElementsAre("Broken"));
}

}  // namespace
}  // namespace velmora
