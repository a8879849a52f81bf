/*
 * Checks whom the Admission closes, and whom it refuses, when connections, request bodies or
 * replies reach their limits. Times are passed in by hand, so nothing sleeps and every wait is
 * exact. open() gives each connection two callbacks, one that notes its name in closed and one
 * that answers from queued. A test then leads the places through receiving, answering, writing and
 * waiting, and compares closed and the counts. A closed place stays in the map until the test
 * erases it.
 */
#include <gmock/gmock.h>

#include "server/Admission.h"

namespace velmora::server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// The admission and the names of the connections that it closed, in order.
struct AdmissionTest : testing::Test {
  // The limits are small enough to work out by hand: a fourth connection or the 101st byte forces
  // a choice, and a body keeps pace at 5 bytes a second.
  explicit AdmissionTest(
      Admission::Limits limits = {.connections = 3, .bodyBytes = 100, .replyBytes = 100, .steadyBytesPerSecond = 5})
      : admission(limits) {}

  static Admission::Clock::time_point at(std::chrono::milliseconds time) { return Admission::Clock::time_point(time); }

  // Throws when no place is given, so a test that expects a refusal calls admission.connection()
  // itself. The callbacks copy the name, as they outlive this call. A name must not be in the map
  // already, since emplace would keep the old place and return that. References returned stay
  // valid while other places come and go.
  Admission::Place& open(const std::string& name, std::chrono::milliseconds time) {
    auto place = admission.connection(
        at(time), [this, name] { closed.push_back(name); }, [this, name] { return queued[name]; });
    if (!place) throw std::runtime_error("no place for " + name);
    return places.emplace(name, std::move(*place)).first->second;
  }

  // Declared before the places, so that they are destroyed first, while the admission still
  // exists.
  Admission admission;
  std::map<std::string, Admission::Place> places;
  std::vector<std::string> closed;
  /// So much more of its reply went to the system, where `waiting` of what went has not been taken yet.
  void sent(const std::string& name, std::size_t bytes, std::size_t waiting, std::chrono::milliseconds time) {
    // Set before the place is told, so that a question from the admission during the call gets the
    // new number.
    queued[name] = waiting;
    places.at(name).sent(bytes, at(time));
  }

  /// What waits in the system for each, as the system would tell.
  std::map<std::string, std::size_t> queued;
};

TEST_F(AdmissionTest, AFullServerClosesWhoHasWaitedLongestForAWholeRequestAndNeverOneBeingAnswered) {
  open("answered", 0ms).answering();
  open("idle", 1ms);
  open("trickling", 2ms);
  open("newcomer", 3ms);
  // The answered connection is the oldest but is exempt, so the one waiting since 1 ms goes, and
  // after it the one waiting since 2 ms.
  EXPECT_THAT(closed, ElementsAre("idle"));
  open("stranger", 4ms);
  EXPECT_THAT(closed, ElementsAre("idle", "trickling"));
  EXPECT_EQ(admission.connections(), 3U);

  for (const char* name : {"newcomer", "stranger"}) places.at(name).answering();
  EXPECT_FALSE(admission.connection(
      at(5ms), [] {}, [] { return 0; }))
      << "only the newcomer may give way to none";
  places.at("stranger").waiting(at(6ms));
  open("late", 7ms);
  EXPECT_THAT(closed, ElementsAre("idle", "trickling", "stranger")) << "kept alive and idle";

  // Its connection was closed long ago, so erasing the place must not lower the count a second
  // time. The place of "late" is still open, and erasing it takes the count from 3 to 2.
  places.erase("idle");
  EXPECT_EQ(admission.connections(), 3U) << "a closed place was given back once";
  places.erase("late");
  EXPECT_EQ(admission.connections(), 2U);
}

TEST_F(AdmissionTest, AFullServerClosesAnIncompleteHeaderBeforeABodyBehindThePaceAndNeverASteadyBody) {
  Admission::Place& steady = open("steady", 0ms);
  Admission::Place& crawling = open("crawling", 0ms);
  for (Admission::Place* body : {&steady, &crawling}) body->receiving(at(0ms));
  open("header", 5000ms);
  // At 5 bytes a second, 60 bytes cover 12 s, so this body is 2 s ahead at 10 s. The crawling
  // one's 10 bytes cover 2 s and leave it 8 s behind, yet the header, which has waited 5 s, goes
  // first.
  EXPECT_TRUE(steady.received(60, at(10'000ms)));
  EXPECT_TRUE(crawling.received(10, at(10'000ms)));

  open("newcomer", 10'000ms).answering();
  EXPECT_THAT(closed, ElementsAre("header")) << "though the crawling body is further behind than the header waited";
  open("late", 10'500ms).answering();
  EXPECT_THAT(closed, ElementsAre("header", "crawling"));
  EXPECT_FALSE(admission.connection(
      at(11'000ms), [] {}, [] { return 0; }))
      << "the steady body is ahead of the pace by 1 s";
  EXPECT_TRUE(admission.connection(
      at(12'500ms), [] {}, [] { return 0; }))
      << "and behind it by 0.5 s at 12.5 s";
  EXPECT_THAT(closed, ElementsAre("header", "crawling", "steady"));
}

TEST_F(AdmissionTest, BodiesAreChargedAsTheyArriveAndTheSlowestUploadMakesRoom) {
  const auto upload = [this](const std::string& name, std::chrono::milliseconds time) -> Admission::Place& {
    Admission::Place& place = open(name, time);
    place.receiving(at(time));
    return place;
  };
  Admission::Place& slow = upload("slow", 0ms);
  EXPECT_TRUE(slow.received(30, at(1000ms)));
  EXPECT_TRUE(upload("fast", 9000ms).received(50, at(10'000ms)));
  // 30 and 50 bytes are held, and 30 more would make 110 of 100. Closing the slow upload returns
  // its 30, which leaves 50 + 30 = 80.
  EXPECT_TRUE(upload("mine", 10'000ms).received(30, at(10'500ms)));
  EXPECT_THAT(closed, ElementsAre("slow"));
  EXPECT_FALSE(slow.received(1, at(10'600ms))) << "closed";
  EXPECT_EQ(admission.bodyBytes(), 80U);

  places.erase("slow");
  Admission::Place& crawler = upload("crawler", 0ms);
  // 80 + 21 is one byte over the limit, while the 20 tried below fill it exactly. The refused
  // bytes are not charged, or the second attempt would fail too.
  EXPECT_FALSE(crawler.received(21, at(20'000ms))) << "itself the slowest";
  EXPECT_THAT(closed, ElementsAre("slow"));
  EXPECT_TRUE(crawler.received(20, at(20'000ms)));
  places.erase("crawler");

  places.at("fast").answering();
  // 80 + 30 is too much again, and the 50 bytes of the request being answered cannot be taken
  // back. Once its reply is written they go, and 30 remain.
  EXPECT_FALSE(places.at("mine").received(30, at(20'500ms))) << "a request being answered keeps its body";
  EXPECT_TRUE(places.at("fast").writing(admission.share("{}"), at(21'000ms)));
  EXPECT_EQ(admission.bodyBytes(), 30U) << "the body goes when the reply is written";
}

// Nine connections are more than these tests open, so only the reply bytes set a limit here. A
// reader counts as standing still after 500 ms.
struct ReplyAdmissionTest : AdmissionTest {
  ReplyAdmissionTest() : AdmissionTest({.connections = 9, .bodyBytes = 100, .replyBytes = 100, .stillAfter = 500ms}) {}
};

TEST_F(ReplyAdmissionTest, AReplyIsChargedOnceForAllWhoShareItAndEachReaderForWhatWaitsInTheSystemForIt) {
  const auto house = admission.share(std::string(40, 'h'));
  EXPECT_EQ(admission.share(std::string(40, 'h')), house);
  for (const char* name : {"idle", "reading"}) EXPECT_TRUE(open(name, 0ms).writing(house, at(0ms)));
  sent("idle", 20, 20, 1000ms);
  sent("reading", 30, 5, 1000ms);
  // The shared 40 bytes count once, and to them come the 20 and the 5 that wait in the system.
  EXPECT_EQ(admission.replyBytes(), 65U);

  places.erase("idle");
  EXPECT_EQ(admission.replyBytes(), 45U) << "what waited for the closed reader, and not the house that is still read";
  sent("reading", 10, 0, 2000ms);
  EXPECT_EQ(admission.replyBytes(), 40U);
  places.at("reading").waiting(at(3000ms));
  // The variable house still holds the text here, so the charge follows the readers and not the
  // handles.
  EXPECT_EQ(admission.replyBytes(), 0U) << "the house goes with its last reader";
}

TEST_F(ReplyAdmissionTest, TheReaderThatHasTakenNothingForLongestMakesRoomAndNeverOneThatTakesItsReply) {
  EXPECT_TRUE(open("stalled", 0ms).writing(admission.share(std::string(50, 'a')), at(0ms)));
  sent("stalled", 30, 0, 100ms);
  EXPECT_TRUE(open("fresh", 0ms).writing(admission.share(std::string(30, 'b')), at(19'999ms)));
  // 50 + 30 + 40 is over 100. The stalled reader last took something at 100 ms and gives way,
  // which leaves 70.
  EXPECT_TRUE(open("mine", 0ms).writing(admission.share(std::string(40, 'c')), at(20'000ms)));
  EXPECT_THAT(closed, ElementsAre("stalled")) << "it took much, but nothing for 20 s";
  sent("fresh", 30, 30, 20'000ms);
  // 30 + 40 for the two replies and 30 waiting in the system fill the limit exactly, which is
  // still allowed.
  EXPECT_EQ(admission.replyBytes(), 100U);

  queued["fresh"] = 10;
  // What waits for the fresh reader fell from 30 to 10, so 80 are held and 30 more are too many.
  // The fresh reader is moving, and the other has stood still for 1 s, so that one goes: 30 + 10 +
  // 30 = 70.
  EXPECT_TRUE(open("another", 0ms).writing(admission.share(std::string(30, 'd')), at(21'000ms)));
  EXPECT_THAT(closed, ElementsAre("stalled", "mine"))
      << "the fresh reply is being taken, as the system tells though no write of it has been done since";
  // At 101 bytes the reply could not fit even with every other reader gone, so nobody is closed
  // for it.
  EXPECT_FALSE(open("large", 0ms).writing(admission.share(std::string(101, 'l')), at(21'000ms)));
  EXPECT_FALSE(open("late", 0ms).writing(admission.share(std::string(50, 'e')), at(21'100ms)))
      << "no reader has stood still for long enough";
  EXPECT_THAT(closed, ElementsAre("stalled", "mine"));
  EXPECT_EQ(admission.replyBytes(), 70U);

  places.clear();
  EXPECT_EQ(admission.replyBytes(), 0U);
  EXPECT_EQ(admission.connections(), 0U);
}

}  // namespace
}  // namespace velmora::server
