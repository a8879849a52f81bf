#include <deque>

#include <gmock/gmock.h>

#include "server/Admission.h"

namespace velmora::server {
namespace {

TEST(AdmissionTest, CapsConnectionsByAddressAndInAllAndTakesBackWhatGoes) {
  Admission admission({.connections = 3, .connectionsPerAddress = 2, .bodyBytes = 100});
  std::deque<Admission::Grant> held;
  for (const char* address : {"a", "a", "b"}) held.push_back(*admission.connection(address));
  EXPECT_FALSE(admission.connection("a")) << "beyond the cap of its address";
  EXPECT_FALSE(admission.connection("c")) << "beyond the cap of all";

  held.pop_front();
  EXPECT_EQ(admission.connections(), 2U);
  auto again = admission.connection("a");
  ASSERT_TRUE(again);
  EXPECT_FALSE(admission.connection("a"));
  { const Admission::Grant moved = std::move(*again); }
  EXPECT_EQ(admission.connections(), 2U) << "a grant that was moved gives back once";
}

TEST(AdmissionTest, BodiesShareOneBudget) {
  Admission admission({.connections = 1, .connectionsPerAddress = 1, .bodyBytes = 100});
  auto first = admission.body(60);
  ASSERT_TRUE(first);
  EXPECT_FALSE(admission.body(41));
  EXPECT_TRUE(admission.body(40));
  EXPECT_EQ(admission.bodyBytes(), 60U) << "the grant of 40 went at the end of its statement";
  first.reset();
  EXPECT_TRUE(admission.body(100));
  EXPECT_EQ(admission.bodyBytes(), 0U);
}

}  // namespace
}  // namespace velmora::server
