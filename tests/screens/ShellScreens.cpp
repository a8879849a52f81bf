/*
 * Takes pictures of loading, settings, accounts and the notices about saved data that cannot be
 * written or read. Many of the tests bring the trouble about themselves: a held or faulty server
 * reply, a disk that refuses, or save files replaced on the disk. Such files are replaced between
 * quit() and play(), while no game is running that could overwrite them, and the next start reads
 * them.
 */
#include <fmt/format.h>

#include "base/lang/Lang.h"
#include "base/loading/PreloaderUI.h"
#include "platform/io/Files.h"
#include "shell/account/AccountBar.h"
#include "shell/account/AccountPopups.h"
#include "shell/app/LoadingScene.h"
#include "shell/manager/GameDataManager.h"
#include "shell/settings/SettingPopup.h"
#include "support/RefusingDisk.h"
#include "support/ScreenTest.h"

namespace velmora {
namespace {

struct ShellScreens : ScreenTest {};
INSTANTIATE_TEST_SUITE_P(, ShellScreens, ScreenTest::LOCALES, ScreenTest::nameOf);

struct ShellScreensAtBothSizes : ScreenTest {};
INSTANTIATE_TEST_SUITE_P(, ShellScreensAtBothSizes, ScreenTest::LOCALES_AT_BOTH_SIZES, ScreenTest::nameOf);

TEST_P(ShellScreens, Loading) {
  givenSave();
  // With the login held back, loading cannot finish, so its screen stands still for the picture.
  http.hold(std::string(CallName::LOGIN));
  launch();
  // The first frame, drawn before any bundle opens.
  snap("preloader");
  shoot("loading");

  editConfig([](Json& data) { data.erase("items"); });
  launch();
  shoot("loading-failed");
}

TEST_P(ShellScreensAtBothSizes, Settings) {
  givenSave([](Json& save) { save["user"]["ucode"] = "48201937"; });
  play();
  show(make<SettingPopup>(SettingData{true, false, true, true, false}).get());
  shoot("settings");
  show(make<ContactUsPopup>().get());
  shoot("settings-contact");
}

TEST_P(ShellScreensAtBothSizes, SavingNotices) {
  givenSave();
  const auto disk = std::make_shared<RefusingDisk>();
  // The callback holds a shared pointer of its own, so the disk lives as long as a launch may
  // still install it.
  beforeLaunch = [disk] { disk->install(); };
  for (const auto& [problem, name] :
       {std::pair(std::errc::no_space_on_device, "full"), std::pair(std::errc::read_only_file_system, "locked")}) {
    // The second round begins with the disk still refusing from the first, and the game is to
    // start on a working one. The refusal comes only after play().
    disk->accept();
    play();
    disk->refuse(problem);
    leaveAndReturn();
    shoot(fmt::format("saving-{}", name));
    act([] { Game::popupManager().removeAll(); });
  }
  // The disk has to accept again before the delay passes, or the retry would fail like the
  // attempts before it.
  disk->accept();
  advanceMs(GameDataManager::RETRY_DELAY);
  shoot("saving-resumed");
}

TEST_P(ShellScreensAtBothSizes, DamagedSaveNotices) {
  givenSave();
  play();
  quit();
  const auto folder = options.profile.folder();
  const auto good = *readFile(folder / "UserData.json");
  // Parses the good text anew on each call, so the damages do not add up: the unusable save lacks
  // its user, and the repairable one differs from the good save only in its coins.
  const auto damaged = [&](const std::function<void(Json&)>& damage) {
    Json store = Json::parse(good);
    damage(store["UserData"]);
    return json::dump(store);
  };
  const auto repairable = damaged([](Json& userData) { userData["user"]["coin"] = -5; });
  const auto unusable = damaged([](Json& userData) { userData.erase("user"); });
  replaceFile(folder / "UserData.previous", good);
  replaceFile(folder / "UserData.json", repairable);
  play();
  shoot("save-restored");
  quit();
  // Without the earlier copy there is nothing to restore, so the same damaged save as before now
  // has to be repaired. It is written once more because the last run may have replaced it.
  std::filesystem::remove(folder / "UserData.previous");
  replaceFile(folder / "UserData.json", repairable);
  play();
  shoot("save-repaired");
  quit();
  replaceFile(folder / "UserData.previous", unusable);
  replaceFile(folder / "UserData.json", unusable);
  play();
  shoot("save-unusable");
}

TEST_P(ShellScreensAtBothSizes, ServerDataNotices) {
  givenSave();
  // The value of "repair" is JSON text within a string, not an object.
  reply(CallName::LOGIN, {{"repair", R"({"user": {"level": 3}})"}});
  play();
  shoot("server-data-refused");
  quit();

  // After a start anew, the server's copy is taken with its repairs.
  Json copy = saved();
  copy["user"]["coin"] = -5;
  // A lone brace does not parse, and with the earlier copy removed too, the device has no save
  // left to go by.
  replaceFile(options.profile.folder() / "UserData.json", "{");
  std::filesystem::remove(options.profile.folder() / "UserData.previous");
  reply(CallName::GET_USER_DATA, copy);
  reply(CallName::LOGIN, {{"status", 0}, {"user", {{"uid", "defaultplayer"}, {"level", 2}}}});
  play();
  for (AccountBar* row : findAll<AccountBar>()) {
    // Picks the account that already exists and passes over the row that offers a new one.
    if (!row->account.isNew) tapText(Lang::getWord("social_connect", "select_button"), row);
  }
  shoot("server-data-repaired");
}

TEST_P(ShellScreens, Accounts) {
  givenSave();
  play();
  const auto here = AccountData::onDevice(player().encode());
  const auto there = AccountData::onServer({{"level", 28},
                                            {"coin", 1284500},
                                            {"cash", 1240},
                                            {"homeValue", 386420},
                                            {"lastLoginTime", START_TIME - 400000}});
  show(make<ConnectSocialPopup>().get());
  shoot("account-connect");
  show(make<SelectAccountPopup>(std::vector{here, there}).get());
  shoot("account-select");
  // The same two accounts as above, in the opposite order.
  show(make<RecoverDataPopup>(std::vector{there, here}).get());
  shoot("account-recover");
}

}  // namespace
}  // namespace velmora
