/*
 * Works the settings popup by tapping its switches and reading its texts, then compares that with
 * the audio channels, the stored file and the popup it leads to. Options and the save are prepared
 * before play(), since the start reads them.
 */
#include "base/controls/SoundManager.h"
#include "platform/audio/SilentAudio.h"
#include "shell/settings/SettingPopup.h"
#include "support/GameDriver.h"

namespace velmora {
namespace {

struct SettingsTest : GameTest {
  void openSettings() {
    act([] { Game::popupManager().popup(make<SettingPopup>(SettingDataManager::getInstance().settingData()).get()); });
    settle();
  }

  // Played channels stay listed after they stop, so the name alone would not do. The cast throws
  // if the audio service is not the silent one.
  static bool musicPlays() {
    return std::ranges::any_of(dynamic_cast<SilentAudio&>(service<Audio>()).played(), [](const auto& channel) {
      return channel->playing() && channel->sound()->name() == "BG_MUSIC";
    });
  }
};

TEST_F(SettingsTest, SwitchesActAtOnceAndOutliveACrash) {
  givenSave();
  play();
  EXPECT_TRUE(musicPlays());
  openSettings();
  // The room switch is tapped twice and so ends where it began, which is why it alone is true in
  // the file.
  for (const auto* name : {"nameMusic", "nameSound", "nameDeliver", "nameRoombuild", "nameRoombuild"}) tapNamed(name);
  EXPECT_FALSE(musicPlays());
  EXPECT_FALSE(SoundManager::getInstance().isSoundOn());
  EXPECT_EQ(storeFile("SettingData").dump(),
            R"({"isMusicOn":false,"isSoundOn":false,"isDeliverNotifyOn":false,"isRoomBuildNotifyOn":true})");

  // The file was already complete above, so the switches need no orderly exit to be kept.
  kill();
  play();
  EXPECT_TRUE(soundsPlayed().empty());
  openSettings();
  tapNamed("nameMusic");
  EXPECT_TRUE(musicPlays());
  deactivate();
  EXPECT_FALSE(musicPlays());
}

TEST_F(SettingsTest, ShowsTheServersCodeAsPlainTextAndLeadsToTheContactPopup) {
  givenSave([](Json& save) { save["user"]["ucode"] = "<b>7</b>"; });
  play();
  openSettings();
  // The tags must show up as typed; read as markup they would vanish and leave a bare 7.
  EXPECT_THAT(texts(&get<SettingPopup>()), testing::Contains("Player ID: <b>7</b>"));
  tapText("Contact Us");
  settle();
  EXPECT_NE(find<ContactUsPopup>(), nullptr);
  EXPECT_EQ(find<SettingPopup>(), nullptr);
  EXPECT_NE(findText("your player ID: <b>7</b>", &get<ContactUsPopup>()), nullptr) << "It quotes the ID itself";
}

TEST_F(SettingsTest, InChineseTheFactsTakeTheFullWidthColon) {
  options.locale = "zh_TW";
  givenSave([](Json& save) { save["user"]["ucode"] = "2417713"; });
  play();
  openSettings();
  EXPECT_THAT(texts(&get<SettingPopup>()), testing::Contains("玩家編號：2417713"));
}

}  // namespace
}  // namespace velmora
