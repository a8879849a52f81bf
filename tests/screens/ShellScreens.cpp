#include <cerrno>

#include <fmt/format.h>

#include "base/loading/PreloaderUI.h"
#include "platform/io/Stores.h"
#include "shell/account/AccountPopups.h"
#include "shell/app/LoadingScene.h"
#include "shell/manager/GameDataManager.h"
#include "shell/settings/SettingPopup.h"
#include "support/ScreenTest.h"

namespace velmora {
namespace {

struct ShellScreens : ScreenTest {};

/// A disk on which every write fails, for the same reason each time.
class RefusingDisk final : public DataDisk {
 public:
  std::error_code replace(const std::filesystem::path& file, std::string_view bytes,
                          const std::filesystem::path& previous) override {
    return error ? error : DataDisk::replace(file, bytes, previous);
  }

  std::error_code error;
};
INSTANTIATE_TEST_SUITE_P(, ShellScreens, ScreenTest::LOCALES);

TEST_P(ShellScreens, Loading) {
  givenSave();
  http.hold(std::string(CallName::LOGIN));
  launch();
  // The bundles load too fast to be seen, so the preloader is put back over the loading scene.
  act([this] { get<LoadingScene>().parent()->addNew<PreloaderUI>()->showProgress(0.42); });
  shoot("preloader");
  act([this] { get<PreloaderUI>().removeFromParent(); });
  shoot("loading");

  editConfig([](Json& data) { data.erase("items"); });
  launch();
  shoot("loading-failed");
}

TEST_P(ShellScreens, Settings) {
  givenSave([](Json& save) { save["user"]["ucode"] = "48201937"; });
  play();
  show(make<SettingPopup>(SettingData{true, false, true, true, false}));
  shoot("settings");
  show(make<ContactUsPopup>());
  shoot("settings-contact");
}

TEST_P(ShellScreens, SavingNotices) {
  givenSave();
  const auto disk = std::make_shared<RefusingDisk>();
  beforeLaunch = [disk] { Runtime::current().install<DataDisk>(disk); };
  for (const auto& [width, height] : {std::pair(1280, 720), std::pair(800, 480)}) {
    options.width = width;
    options.height = height;
    const auto size = fmt::format("{}x{}", width, height);
    for (const auto& [problem, name] : {std::pair(ENOSPC, "full"), std::pair(EROFS, "locked")}) {
      disk->error.clear();
      play();
      disk->error = std::error_code(problem, std::generic_category());
      leaveAndReturn();
      shoot(fmt::format("saving-{}-{}", name, size));
      act([] { Game::popupManager().removeAll(); });
    }
    disk->error.clear();
    advanceMs(GameDataManager::RETRY_DELAY);
    shoot("saving-resumed-" + size);
    quit();
  }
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
  show(make<ConnectSocialPopup>());
  shoot("account-connect");
  show(make<SelectAccountPopup>(std::vector{here, there}));
  shoot("account-select");
  show(make<RecoverDataPopup>(std::vector{there, here}));
  shoot("account-recover");
}

}  // namespace
}  // namespace velmora
