/*
 * Plays the camera from the viewfinder to the album and the mail, and checks the files each step
 * leaves in the profile folder. Every test goes through openCamera, which starts the game, so
 * options must be set before it. The count of mailed photos is fed by the message the game sends,
 * which lets a test tell a photo taken from a photo mailed.
 */
#include "platform/extensions/LocalMailComposer.h"
#include "platform/io/Encoding.h"
#include "platform/io/Files.h"
#include "social/camera/CameraPopup.h"
#include "social/camera/ScreenPhotoSharePopup.h"
#include "support/SocialHands.h"

namespace velmora {
namespace {

struct CameraTest : SocialTest {
  void openCamera() {
    givenSociablePlayer();
    play();
    model<MessageBus>().addListener(CommonMessage::MAIL_ROOM_PHOTO_SUCCESSED, {UNOWNED, [this] { ++mailed; }});
    useNamed("OptionAreaButton");
    useNamed("CameraIcon");
  }
  std::vector<std::filesystem::path> photosWaiting() const {
    std::vector<std::filesystem::path> photos;
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(options.profile.folder() / "temporary", missing)) {
      if (entry.is_regular_file()) photos.push_back(entry.path());
    }
    return photos;
  }
  std::vector<std::string> filesIn(const char* folder) const {
    std::vector<std::string> contents;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(options.profile.folder() / folder, missing))
      contents.push_back(readFile(entry.path()).value());
    return contents;
  }

  int mailed = 0;
};

TEST_F(CameraTest, APhotoOfTheHouseLandsInTheAlbumAndTheOutbox) {
  openCamera();
  EXPECT_EQ(hud().numChildren(), 0);
  const Point before = pointOf({9, 9});
  drag({200, 400}, {260, 400});
  settle();
  EXPECT_GT(pointOf({9, 9}).x, before.x) << "the house can be moved into the picture";
  useNamed("CameraBigIcon");

  const auto album = filesIn("album");
  ASSERT_EQ(album.size(), 1U);
  const auto photo = Picture::decode(album[0]);
  EXPECT_EQ(photo->rect(), (PixelRect{0, 0, 852, 480}));
  // The middle and a corner must differ, so a picture of one flat colour fails.
  EXPECT_NE(photo->pixel(426, 240), photo->pixel(5, 5));
  EXPECT_EQ(mailed, 0);

  useText("Send by e-mail");
  ASSERT_EQ(filesIn("outbox").size(), 1U);
  // Sixty characters of base64 stand for the first 45 bytes of the photo, enough to tell that this
  // very picture is in the mail.
  EXPECT_THAT(filesIn("outbox")[0], testing::HasSubstr(base64(album[0]).substr(0, 60)));
  EXPECT_EQ(mailed, 1);
  EXPECT_THAT(texts(topPopup()), testing::Contains("The mail with your photo is in the outbox."));
  agree();
  EXPECT_TRUE(topPopup() == nullptr && find<DesignArea>() != nullptr && map().itemEnable());
}

TEST_F(CameraTest, AMailThatIsNotSentCountsForNothing) {
  openCamera();
  useNamed("CameraBigIcon");
  useNamed("CloseButtonBig");
  ASSERT_NE(find<CameraPopup>(), nullptr);
  useNamed("CameraBigIcon");

  auto& composer = service<LocalMailComposer>();
  // First there is no composer, and the notice is closed with OK. Then there is one, but it
  // cancels. Neither may raise the count.
  composer.available = false;
  useText("Send by e-mail");
  useText("OK");
  composer.available = composer.cancels = true;
  useText("Send by e-mail");
  EXPECT_EQ(topPopup(), nullptr);
  EXPECT_EQ(mailed, 0);
}

// The desktop run has neither an album nor a mail composer: the photo is shown, and nothing claims or offers more.
TEST_F(CameraTest, WithoutExtensionsThePhotoSaysItIsNotKeptAndOffersNoMail) {
  options.extensions = false;
  openCamera();
  useNamed("CameraBigIcon");

  ASSERT_NE(find<ScreenPhotoSharePopup>(), nullptr);
  const auto shown = texts(topPopup());
  EXPECT_THAT(shown, testing::Contains("This device has no photo album or e-mail, so the photo is not kept."));
  EXPECT_THAT(shown, testing::Not(testing::Contains("The photo is in your album.")));
  EXPECT_EQ(findText("Send by e-mail"), nullptr);
  EXPECT_TRUE(filesIn("album").empty());
  // The photo lies in the temporary folder while it is shown, and closing the popup must remove
  // it.
  EXPECT_THAT(photosWaiting(), testing::SizeIs(1));
  useNamed("CloseButtonBig");
  EXPECT_NE(find<CameraPopup>(), nullptr) << "the cross still leads back to the viewfinder";
  EXPECT_THAT(photosWaiting(), testing::IsEmpty()) << "nor is it kept in the temporary folder";
}

}  // namespace
}  // namespace velmora
