#include <gmock/gmock.h>

#include "server/Admission.h"

namespace velmora::server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// The admission and the names of the connections that it closed, in order.
struct AdmissionTest : testing::Test {
  explicit AdmissionTest(Admission::Limits limits = {.connections = 3, .bodyBytes = 100, .replyBytes = 100})
      : admission(limits) {}

  static Admission::Clock::time_point at(std::chrono::milliseconds time) { return Admission::Clock::time_point(time); }

  Admission::Place& open(const std::string& name, std::chrono::milliseconds time) {
    auto place = admission.connection(at(time), [this, name] { closed.push_back(name); });
    if (!place) throw std::runtime_error("no place for " + name);
    return places.emplace(name, std::move(*place)).first->second;
  }

  Admission admission;
  std::map<std::string, Admission::Place> places;
  std::vector<std::string> closed;
};

TEST_F(AdmissionTest, AFullServerClosesWhoHasWaitedLongestForAWholeRequestAndNeverOneBeingAnswered) {
  open("answered", 0ms).answering();
  open("idle", 1ms);
  open("trickling", 2ms);
  open("newcomer", 3ms);
  EXPECT_THAT(closed, ElementsAre("idle"));
  open("stranger", 4ms);
  EXPECT_THAT(closed, ElementsAre("idle", "trickling"));
  EXPECT_EQ(admission.connections(), 3U);

  for (const char* name : {"newcomer", "stranger"}) places.at(name).answering();
  EXPECT_FALSE(admission.connection(at(5ms), [] {})) << "only the newcomer may give way to none";
  places.at("stranger").waiting(at(6ms));
  open("late", 7ms);
  EXPECT_THAT(closed, ElementsAre("idle", "trickling", "stranger")) << "kept alive and idle";

  places.erase("idle");
  EXPECT_EQ(admission.connections(), 3U) << "a closed place was given back once";
  places.erase("late");
  EXPECT_EQ(admission.connections(), 2U);
}

TEST_F(AdmissionTest, BodiesAreChargedAsTheyArriveAndTheSlowestUploadMakesRoom) {
  Admission::Place& slow = open("slow", 0ms);
  EXPECT_TRUE(slow.received(30, at(1000ms)));
  EXPECT_TRUE(open("fast", 9000ms).received(50, at(10'000ms)));
  EXPECT_TRUE(open("mine", 10'000ms).received(30, at(10'500ms)));
  EXPECT_THAT(closed, ElementsAre("slow"));
  EXPECT_FALSE(slow.received(1, at(10'600ms))) << "closed";
  EXPECT_EQ(admission.bodyBytes(), 80U);

  places.erase("slow");
  Admission::Place& crawler = open("crawler", 0ms);
  EXPECT_FALSE(crawler.received(21, at(20'000ms))) << "itself the slowest";
  EXPECT_THAT(closed, ElementsAre("slow"));
  EXPECT_TRUE(crawler.received(20, at(20'000ms)));
  places.erase("crawler");

  places.at("fast").answering();
  EXPECT_FALSE(places.at("mine").received(30, at(20'500ms))) << "a request being answered keeps its body";
  EXPECT_TRUE(places.at("fast").writing(admission.share("{}"), at(21'000ms)));
  EXPECT_EQ(admission.bodyBytes(), 30U) << "the body goes when the reply is written";
}

struct ReplyAdmissionTest : AdmissionTest {
  ReplyAdmissionTest() : AdmissionTest({.connections = 9, .bodyBytes = 100, .replyBytes = 100}) {}
};

TEST_F(ReplyAdmissionTest, RepliesAreChargedOnceForAllWhoShareThemAndTheReaderWhoTakesLeastMakesRoom) {
  const auto house = admission.share(std::string(60, 'h'));
  EXPECT_EQ(admission.share(std::string(60, 'h')), house);
  for (const char* name : {"idle", "reading"}) EXPECT_TRUE(open(name, 0ms).writing(house, at(0ms)));
  places.at("reading").taken(40);
  EXPECT_TRUE(open("other", 0ms).writing(admission.share(std::string(30, 'o')), at(5000ms)));
  EXPECT_EQ(admission.replyBytes(), 90U);

  EXPECT_TRUE(open("mine", 0ms).writing(admission.share(std::string(40, 'm')), at(10'000ms)));
  EXPECT_THAT(closed, ElementsAre("idle", "other")) << "the shared house stays with the reader who takes it";
  EXPECT_EQ(admission.replyBytes(), 100U);
  EXPECT_FALSE(open("large", 0ms).writing(admission.share(std::string(101, 'l')), at(11'000ms)));

  places.at("reading").waiting(at(12'000ms));
  EXPECT_EQ(admission.replyBytes(), 40U) << "a reply is given back when it is written";
  places.clear();
  EXPECT_EQ(admission.replyBytes(), 0U);
  EXPECT_EQ(admission.connections(), 0U);
}

}  // namespace
}  // namespace velmora::server
