/*
 * Calls the platform extensions and checks both what they answer and what they leave in the
 * profile's folder. The fixture starts the driver before each test body. Calls that answer through
 * status events go through a helper that gathers the events while the driver acts, and files are
 * read back straight from the profile. Two tests restart the driver midway, so that whatever they
 * find afterwards must have come through the restart.
 */
#include <gmock/gmock.h>

#include "platform/extensions/Facebook.h"
#include "platform/extensions/ImageInfo.h"
#include "platform/extensions/LocalBilling.h"
#include "platform/extensions/LocalMailComposer.h"
#include "platform/extensions/LocalToolkit.h"
#include "platform/io/Encoding.h"
#include "platform/io/Files.h"
#include "support/Driver.h"

namespace velmora {
namespace {

using testing::HasSubstr;

struct ExtensionsTest : testing::Test, Driver {
  ExtensionsTest() { start(); }

  /// The levels of the status events that the call leads to, by their codes.
  std::map<std::string, std::string> answers(ExtensionContext& context, std::string_view function,
                                             const Json::array_t& arguments) {
    // Keyed by code, so a later event with the same code replaces the earlier one.
    std::map<std::string, std::string> heard;
    // The listener writes to a local by reference, so it must be gone before this function
    // returns. The removal below clears the whole context, including listeners that a test has
    // added itself.
    context.addEventListener(StatusEvent::STATUS,
                             {UNOWNED, [&](const StatusEvent& status) { heard[status.code] = status.level; }});
    act([&] { context.call(function, arguments); });
    context.removeAllListeners();
    return heard;
  }

  // A missing file reads as empty text, so an expectation about its content fails instead of
  // throwing.
  std::string profileFile(const std::string& name) const {
    return readFile(options.profile.folder() / name).value_or("");
  }
};

TEST_F(ExtensionsTest, EachProfileKeepsADeviceIdOfItsOwn) {
  // Looks the service up at each call, so no reference is carried over a restart.
  const auto identifier = [] { return service<LocalToolkit>().call("getIdentifer"); };
  const Json first = identifier();
  restart();
  EXPECT_EQ(identifier(), first);
  options.profile.name = "ann";
  restart();
  EXPECT_NE(identifier(), first);
}

TEST_F(ExtensionsTest, TheAnalyticsFileStaysBounded) {
  // 100 entries of 9000 characters make 900,000 bytes, more than three times the 262,144 allowed.
  // The lower bound rules out a log that stays small by keeping nothing.
  for (int count = 0; count < 100; ++count) service<LocalToolkit>().call("flurryLogError", {std::string(9000, 'x')});
  EXPECT_THAT(profileFile("analytics.log").size(), testing::AllOf(testing::Gt(0), testing::Le(256 * 1024)));
}

TEST_F(ExtensionsTest, ASnapshotReachesTheAlbumAndTheOutbox) {
  for (const auto* png : {"first", "second"}) {
    // The snapshot's descriptor, not its bytes, is what the album receives. Both photos carry the
    // same file name, so the second is saved with "-2" added.
    service<LocalToolkit>().call("saveImageToPhotoAlbum", {ImageInfo::writeSnapshot(png)});
  }
  EXPECT_EQ(profileFile("album/Snapshots.png"), "first");
  EXPECT_EQ(profileFile("album/Snapshots-2.png"), "second");
  const auto earlier = ImageInfo::writeSnapshot("earlier");
  ImageInfo::writeSnapshot("later");
  EXPECT_EQ(ImageInfo::read(earlier).value().bytes, "earlier") << "A new photo leaves the earlier ones alone";
  // A descriptor's path may not climb with "..", even though a photo was saved as
  // album/Snapshots.png above.
  EXPECT_FALSE(ImageInfo::read("../album/Snapshots.png|temporary|image/png|Snapshots.png"));

  const Json mail = {{"subject", "我的家"}, {"attachmentsData", ImageInfo::writeSnapshot("third")}};
  EXPECT_EQ(answers(service<LocalMailComposer>(), "sendMailWithSubject", {mail})["MAIL_COMPOSE_EVENT"], "MAIL_SENT");
  // The mail carries the subject and the attachment encoded, so the search is for their base64
  // forms.
  EXPECT_THAT(profileFile("outbox/mail.eml"), testing::AllOf(HasSubstr(base64("我的家")), HasSubstr(base64("third"))));
}

TEST_F(ExtensionsTest, AnUnansweredPurchaseIsRestoredUntilItIsConsumed) {
  // Gives the order reported under the "restore" code, or no value when nothing usable came under
  // it.
  const auto restored = [this] {
    return json::parse(
        answers(service<LocalBilling>(), "queryInventory", {Json::array(), "list", "restore"})["restore"]);
  };
  // A stalled purchase sends neither the "yes" nor the "no" event, which leaves the order open
  // over the restart.
  service<LocalBilling>().purchase = LocalBilling::Behaviour::STALL;
  EXPECT_TRUE(answers(service<LocalBilling>(), "launchPurchaseFlow", {"pack", "yes", "no"}).empty());
  restart();

  Json order = restored().value();
  EXPECT_EQ(order["productId"], "pack");
  EXPECT_THAT(answers(service<LocalBilling>(), "consumePurchase", {order["orderId"], "done"})["done"],
              HasSubstr("succed"));
  EXPECT_FALSE(restored());
}

TEST_F(ExtensionsTest, FacebookFriendsAreTheOtherProfilesAndNeedALogin) {
  for (const auto* name : {"bo", "default"}) replaceFile(options.profile.dataDir / name / "UserData.json", "{}");
  auto& facebook = service<Facebook>();
  // The token is read afresh for each request, so the same lambda serves before and after the
  // login. Without an answer the reply stays null, and neither expectation can hold.
  const auto friends = [&] {
    Json reply;
    act([&] {
      facebook.graphRequest("/me/friends", {{"accessToken", facebook.accessToken()}}, "GET",
                            {UNOWNED, [&](const Json& answer) { reply = answer; }});
    });
    return reply;
  };
  EXPECT_TRUE(friends().contains("error"));
  facebook.login({}, {});
  EXPECT_EQ(friends()["data"].dump(), R"([{"id":"bo","name":"Bo","username":"bo","installed":true}])");
}

}  // namespace
}  // namespace velmora
