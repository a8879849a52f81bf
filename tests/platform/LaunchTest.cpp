/*
 * Checks the way from the command line to a running profile: reading the options, describing the
 * device from them, and locking the profile's folder for one game. The option tests work on values
 * alone, while the lock tests use real folders, since the lock also clears the temporary storage
 * and reports the system's own errors.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/host/Alerts.h"
#include "platform/host/LaunchOptions.h"
#include "platform/host/ProfileLock.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

// Puts a program name in front, as in a real argument list, and lets the parser's exceptions
// through to the test.
LaunchOptions parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "velmora");
  return LaunchOptions::parse(static_cast<int>(arguments.size()), arguments.data()).value();
}

TEST(LaunchTest, OptionsDescribeTheDevice) {
  const auto options = parse({"--profile", "ann_2", "--data-dir", "saves", "--size", "960x640", "--locale", "zh_TW"});
  EXPECT_EQ(options.profile.folder(), "saves/ann_2");
  // The locale option wins over the system's en_GB and is rewritten from zh_TW to zh-TW. Without
  // the option, en_GB becomes plain en.
  const auto phone = SystemInfo::describe(options, options.width, options.height, "en_GB");
  EXPECT_EQ(std::tie(phone.language, phone.screenWidth), std::tuple("zh-TW", 960));
  // Without extensions the reported width is 800, although 1280 is passed in.
  const auto desktop = SystemInfo::describe(parse({"--no-extensions"}), 1280, 720, "en_GB");
  EXPECT_EQ(std::tie(desktop.language, desktop.screenWidth), std::tuple("en", 800));

  const auto small = parse({"--no-extensions"});
  EXPECT_EQ(std::tie(small.width, small.height), std::tuple(800, 480)) << "The window is the size the server hears of";
  const auto chosen = parse({"--no-extensions", "--size", "1280x720"});
  EXPECT_EQ(std::tie(chosen.width, chosen.height), std::tuple(1280, 720));
}

TEST(LaunchTest, BadOptionsAreRefused) {
  const std::vector<const char*> cases[] = {
      {"--profile", "../other"}, {"--profile", ""},           {"--size", "big"}, {"--size", "1280x0"},
      {"--size", "800x480x"},    {"--server", "file:///etc"}, {"--unheard-of"}};
  for (const auto& arguments : cases) EXPECT_THROW(parse(arguments), std::runtime_error) << arguments.back();
}

TEST(LaunchTest, AProfileIsPlayedByOneGameAtATime) {
  const TemporaryFolder folder;
  const Profile ann{.dataDir = folder.path(), .name = "ann"};
  const auto photo = ann.temporaryFolder() / "shot" / "Snapshots.png";
  const auto takePhoto = [&] {
    std::filesystem::create_directories(photo.parent_path());
    std::ofstream(photo) << "png";
  };
  // Stands for a photo left over from an earlier run, which the first lock must clear away.
  takePhoto();
  {
    const ProfileLock first(ann);
    EXPECT_FALSE(std::filesystem::exists(photo)) << "The temporary storage starts empty";
    takePhoto();
    // The refusal has to come before any clearing, or the photo just taken would be lost.
    EXPECT_THROW(ProfileLock{ann}, std::runtime_error);
    EXPECT_TRUE(std::filesystem::exists(photo)) << "A game turned away leaves the photos of the one playing";
    // As a second start on the profile does.
    RecordedAlerts alerts;
    // The failure is both shown as an alert and thrown on to the caller.
    EXPECT_THROW(alertOnFailure(alerts, [&] { const ProfileLock second(ann); }), std::runtime_error);
    EXPECT_THAT(alerts.messages, testing::ElementsAre(testing::HasSubstr("already in use")));
    EXPECT_NO_THROW(ProfileLock({.dataDir = folder.path(), .name = "bo"}));
  }
  // The first lock ended with its block, so the profile can be taken again.
  EXPECT_NO_THROW(ProfileLock{ann});
}

TEST(LaunchTest, AProfileFolderThatCannotBeMadeIsRefusedForTheRightReason) {
  // No one may make folders here, whatever the system says about why.
  const Profile locked{.dataDir = "/sys/velmora", .name = "ann"};
  // Tries the same folder beforehand to learn the system's reason on this machine; the lock's
  // message must end with the same words.
  std::error_code why;
  std::filesystem::create_directories(locked.folder(), why);
  ASSERT_TRUE(why);
  try {
    const ProfileLock lock(locked);
    ADD_FAILURE() << "the lock was taken";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::EndsWith(why.message()));
  }
}

}  // namespace
}  // namespace velmora
