// How long a login takes at the stand-in server when nobody else calls, and when many slow callers hold connections.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include "platform/core/Json.h"
#include "platform/io/Encoding.h"
#include "platform/wire/CallName.h"
#include "server/StandInServer.h"
#include "support/Driver.h"
#include "support/LoopbackCaller.h"
#include "support/Paths.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

// The form is signed with this and the server is given the same, or the logins would fail.
constexpr auto SECRET = "A-SECRET-FOR-THE-BENCH";
constexpr std::size_t LOGINS = 200;
constexpr std::size_t SLOW_CALLERS = 500;
constexpr auto DRIP_PAUSE = 1500ms;
constexpr double PERCENTILE = 0.99;
constexpr int HTTP_OK = 200;
// There is no blank line at the end, so the request is still unfinished when all of it is sent.
// Its 48 bytes, one at a time, last at least 72 seconds at the pause above.
constexpr std::string_view TRICKLE = "POST /api/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\n";

std::string loginForm() {
  // The user and the key are part of the signed text, so they must be the same as the uid and key
  // sent below.
  const auto signature = md5Hex(fmt::format("bench|{}|{}|1", CallName::LOGIN, SECRET));
  const Json data = {{"user", {{"level", 3}}}};
  return encodeForm({{"s", json::dump({{"data", data}, {"sig", signature}, {"uid", "bench"}, {"key", "1"}})}});
}

/// The seconds of each login, sorted; each on a connection of its own, as a starting game makes it.
std::vector<double> loginTimes(const std::string& url) {
  // Built once, outside the timing.
  const auto form = loginForm();
  std::vector<double> times;
  for (std::size_t count = 0; count < LOGINS; ++count) {
    const auto start = std::chrono::steady_clock::now();
    // The client is a temporary, so connecting and closing both fall within the measured time.
    const auto result =
        httplib::Client(url).Post(std::string(CallName::LOGIN), form, "application/x-www-form-urlencoded");
    // A refused login may be quick, and would pass for a good time if it were counted.
    if (!result || result->status != HTTP_OK) throw std::runtime_error("a login failed");
    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(times);
  return times;
}

// Needs at least one time. Of 200, a share of 0.5 takes index 100 and 0.99 takes index 198, the
// second longest; the cap keeps a share of 1 inside the list.
double percentile(const std::vector<double>& sorted, double share) {
  return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
}

void loginLatency(benchmark::State& state) {
  // Both ends of a connection are open in this process, so 500 slow callers take 1,000 files;
  // 2,000 leaves room for the rest.
  allowOpenFiles(4 * SLOW_CALLERS);
  const TemporaryFolder folder;
  const server::StandInServer server(
      {.dataDir = folder.path(), .contentDir = paths::bakedData(), .secret = SECRET, .now = [] {
         return Driver::START_TIME;
       }});
  server.awaitReady();
  // A first round whose times are thrown away, so that the server's first work does not count as
  // quiet time.
  loginTimes(server.url());

  std::vector<double> quiet;
  std::vector<double> busy;
  for ([[maybe_unused]] const auto iteration : state) {
    quiet = loginTimes(server.url());
    std::vector<std::unique_ptr<LoopbackCaller>> callers;
    for (std::size_t index = 0; index < SLOW_CALLERS; ++index)
      callers.push_back(std::make_unique<LoopbackCaller>(server.url(), LoopbackCaller::address(index)));
    std::atomic<bool> measured = false;
    // Sends one byte on every connection, then pauses, while the logins are timed on this thread.
    std::jthread dripping([&] {
      for (std::size_t sent = 0; sent < TRICKLE.size() && !measured; ++sent) {
        for (const auto& caller : callers) caller->send(TRICKLE.substr(sent, 1));
        std::this_thread::sleep_for(DRIP_PAUSE);
      }
    });
    busy = loginTimes(server.url());
    // The thread looks at this only between rounds, so the join may wait for a pause; the times
    // are already taken by then.
    measured = true;
    dripping.join();
    // The row's time is the median login among slow callers, not the length of the turn.
    state.SetIterationTime(percentile(busy, 0.5));
  }
  // Each turn replaces both lists, so the counters describe the last turn alone.
  constexpr double MILLISECONDS = 1000;
  state.counters["median ms"] = percentile(quiet, 0.5) * MILLISECONDS;
  state.counters["p99 ms"] = percentile(quiet, PERCENTILE) * MILLISECONDS;
  state.counters["slow median ms"] = percentile(busy, 0.5) * MILLISECONDS;
  state.counters["slow p99 ms"] = percentile(busy, PERCENTILE) * MILLISECONDS;
  state.counters["x median"] = percentile(busy, 0.5) / percentile(quiet, 0.5);
  state.counters["x p99"] = percentile(busy, PERCENTILE) / percentile(quiet, PERCENTILE);
}
BENCHMARK(loginLatency)
    ->Name("server/login latency, 500 slow connections")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
