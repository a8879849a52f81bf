/*
 * Takes pictures of what lies over the game: counters, tips and popups. onEachDevice gives a save,
 * then for each device sets the options, plays, runs the test's lambda and quits. The same loop
 * sets the fixture's suffix, which take() appends to the picture's name, so the sizes do not
 * overwrite each other. NewPlayer goes without the loop and names its pictures directly.
 */
#include <span>

#include "base/lang/Lang.h"
#include "platform/io/Files.h"
#include "support/Paths.h"
#include "support/ScreenTest.h"
#include "ui/effect/FireworkEffect.h"
#include "ui/info/FriendArea.h"
#include "ui/info/InfoPart.h"
#include "ui/info/JobsArea.h"
#include "ui/info/MissionArea.h"
#include "ui/info/NewsArea.h"
#include "ui/popup/CongratulateNoticePopup.h"
#include "ui/popup/CostErrorPopup.h"
#include "ui/popup/DailyRewardPopup.h"
#include "ui/popup/LevelUpPopup.h"
#include "ui/popup/LoadingPopup.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/NPCMessagePopup.h"
#include "ui/popup/NewItemsPopup.h"
#include "ui/popup/ResetGamePopup.h"
#include "ui/popup/RewardPopup.h"
#include "ui/popup/UpdatePopups.h"
#include "ui/tip/NoticeTipManager.h"

namespace velmora {
namespace {

// The name is the ending of a picture's name and is empty for the usual size: "hud-home" stays as
// it is at 1280 by 720 and becomes "hud-home-960" at 960 by 640. Names must differ within a list,
// as "-desktop" shows, which has the usual size and differs only in its extensions.
struct Device {
  std::string name;
  int width;
  int height;
  bool extensions = true;
};

const Device DEVICES[] = {
    {"", 1280, 720}, {"-960", 960, 640}, {"-1024", 1024, 768}, {"-2400", 2400, 1080}, {"-desktop", 1280, 720, false}};
/// The counters and the level star are among what a new player reads first, so they are seen on the smallest screen
/// too.
const Device HEAD_UP_DEVICES[] = {DEVICES[0], DEVICES[1], DEVICES[2], DEVICES[3], DEVICES[4], {"-800x480", 800, 480}};

/// Takes every picture on each of the devices, for a player with the largest amounts that must fit.
struct InterfaceScreens : ScreenTest {
  // The save is given once, ahead of the loop, so a lambda must not count on a fresh one for each
  // device. With the default list the lambda runs five times, with HEAD_UP_DEVICES six times. The
  // suffix and the options keep the last device's values afterwards.
  void onEachDevice(const std::function<void()>& takePictures, std::span<const Device> devices = DEVICES) {
    givenSave([](Json& save) {
      // Coins, cash and home value have nine digits each, the widest text the counters are tested
      // with, and still fit a signed 32-bit number. Fields not named here keep the values of the
      // save.
      save["user"].update({{"level", 28},
                           {"experience", 4000},
                           {"coin", 987654321},
                           {"cash", 123456789},
                           {"homeValue", 888888888},
                           {"socialLevel", 11},
                           {"socialExp", 300},
                           {"loginDays", 2}});
    });
    for (const Device& device : devices) {
      // All of these are set before play(), so that the game starts with the device's size and
      // extensions.
      suffix = device.name;
      options.width = device.width;
      options.height = device.height;
      options.extensions = device.extensions;
      play();
      takePictures();
      quit();
    }
  }

  void take(const std::string& name) { shoot(name + suffix); }
  // Shows the popup and puts "popup-" before the name, so "reward" becomes "popup-reward-960" on
  // the second device. Callers pass the pointer of a temporary handle, which lives until their
  // statement ends and so covers both the showing and the picture. Do not keep the pointer here
  // for later.
  void take(const std::string& name, PopupBase* popup) {
    show(popup);
    take("popup-" + name);
  }

  // Every locale other than en_US gets the Chinese text, so a third locale would need a case of
  // its own.
  std::string localised(const char* english, const char* chinese) const {
    return options.locale == "en_US" ? english : chinese;
  }

  std::string suffix;
};
INSTANTIATE_TEST_SUITE_P(, InterfaceScreens, ScreenTest::LOCALES, ScreenTest::nameOf);

TEST_P(InterfaceScreens, NewPlayer) {
  givenSave();
  play();
  act([&] {
    auto& tips = model<NoticeTipManager>();
    tips.bubbleTip(BubbleTipType::EXP, "+12", {600, 400});
    tips.bubbleTip(BubbleTipType::HOME_VALUE, "+40", {600, 400});
    tips.arrowTip(Aligns::BOTTOM_RIGHT, (model<InfoPart>().missionArea).get());
    for (const auto type : {FlyTipType::COIN, FlyTipType::CASH, FlyTipType::EXP, FlyTipType::HOME_VALUE}) {
      tips.flyTip(type, {600, 400});
    }
  });
  // All tips start in the one act() above, and a fixed 700 ms later they are caught at the same
  // point of their course in every run.
  advanceMs(700);
  snap("hud-tips");
  tapNamed("FriendsIcon");
  shoot("popup-friends-locked");
}

TEST_P(InterfaceScreens, HeadUpDisplay) {
  // The path is that of the headURL handed to goVisit below, so the visited player's picture comes
  // from the baked files. It is registered once and serves every device.
  http.reply("/picture", readFile(paths::bakedData() / "server/avatars/bobo.png").value());
  onEachDevice(
      [&] {
        auto& hud = model<InfoPart>();
        act([&] {
          hud.showMailsIcon();
          hud.newsArea->show(12);
          hud.jobsArea->setCountDown(3725);
          hud.missionArea->flash();
        });
        tapNamed("OptionAreaButton");
        take("hud-home");

        act([&] { hud.openStuffPanel(); });
        take("hud-shop");
        act([&] {
          // The panel is closed before the visit begins, as all three pictures come from one
          // session. The visit stands last, and the next device starts anew at home.
          hud.closeStuffPanel();
          hud.goVisit({.name = localised("Maximiliane", "王小明的家"),
                       .headURL = "http://avatars.test/picture",
                       .level = 28,
                       .homeValue = 888888888,
                       .isvip = true},
                      false);
        });
        take("hud-visit");
      },
      HEAD_UP_DEVICES);
}

TEST_P(InterfaceScreens, CommonPopups) {
  onEachDevice([&] {
    take("message", make<MessagePopup>(Lang::getWord("friendslist", "friendslist_disable"),
                                       MessageOptions{.hasCancel = false, .width = 550})
                        .get());
    take("loading", make<LoadingPopup>(Lang::getWord("popup", "wait_popup_content")).get());
    take("loading-closable", make<LoadingPopup>(Lang::getWord("popup", "wait_popup_content"), 0, true).get());
    take("cost-error", make<CostErrorPopup>().get());
    take("update-version", make<UpdateVersionPopup>(Lang::getWord("friendslist", "account_version_error")).get());
    take("update-game", make<UpdateGamePopup>().get());
    take("reset", make<ResetGamePopup>().get());
    take("new-items",
         make<NewItemsPopup>(std::vector<std::string>{"1010", "1310", "2160", "3210", "3810", "2010", "1530"}).get());
    take("resident", make<NPCMessagePopup>(
                         localised("Gift Sent", "禮物已送出"),
                         localised("Your gift is on its way.\nHow kind of you!", "禮物已經在路上了，\n你真貼心！"))
                         .get());
  });
}

TEST_P(InterfaceScreens, RewardPopups) {
  onEachDevice([&] {
    take("reward", make<RewardPopup>(localised("Thank you for dropping by! Here is a little something.",
                                               "謝謝你來拜訪！這是一點小心意。"),
                                     Reward{.coin = 1250, .exp = 15, .cash = 5, .gid = "1010"})
                       .get());
    take("daily-reward", make<DailyRewardPopup>().get());
    take("room-unlocked", make<CongratulateNoticePopup>("RoomUnlockNotice").get());
    take("mission-complete", make<CongratulateNoticePopup>("MissionCompleteNotice").get());
    take("level-up-plain", make<LevelUpPopup>(12).get());
    // The firework starts only after the plain level-up picture has been taken, which therefore
    // stays free of it.
    act([&] { model<EffectManager>().show(make<FireworkEffect>().get()); });
    take("level-up", make<LevelUpPopup>(4, std::vector<std::string>{"1010", "1310", "2010", "1530"}).get());
  });
}

}  // namespace
}  // namespace velmora
