// The stand-alone server attacked on the player's own address by callers that come back as soon as they are closed,
// while the player's own calls are made beside them, and stopped while they wait.
#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StandAlone.h"
#include "platform/io/Files.h"
#include "platform/wire/CallName.h"
#include "support/LoopbackCaller.h"
#include "support/Paths.h"
#include "support/TemporaryFolder.h"

namespace velmora::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers make every call several times slower and every allocation larger.
constexpr int SLOWER = 4;
constexpr bool SANITIZED = true;
#else
constexpr int SLOWER = 1;
constexpr bool SANITIZED = false;
#endif

constexpr auto PLAYER = "ann";
constexpr std::size_t MIB = 1 << 20;

/// Callers of the same kind, each of which opens again as soon as the server has closed it, and sends one more byte
/// of its request every second. They run on a thread of their own until they go.
class Attackers {
 public:
  struct Kind {
    /// What each sends as soon as it is connected.
    std::string opening;
    /// What it sends a byte a second of, over and over; nothing for a caller that only waits.
    std::string trickle;
    /// A caller that reads takes whatever the server says; one that does not holds a small window for it.
    bool reads = true;
  };

  Attackers(const std::string& url, std::size_t count, Kind kind)
      : port(std::stoi(url.substr(url.rfind(':') + 1))), kind(std::move(kind)), sockets(count, -1) {
    for (int& socket : sockets) socket = open();
    thread = std::jthread([this](const std::stop_token& stop) { attack(stop); });
  }
  Attackers(const Attackers&) = delete;
  Attackers& operator=(const Attackers&) = delete;
  ~Attackers() {
    thread.request_stop();
    thread.join();
    for (const int socket : sockets) close(socket);
  }

  /// How often the server has closed one of them.
  std::size_t closed() const { return closings.load(); }

 private:
  int open() const {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (!kind.reads) {
      constexpr int SMALL_WINDOW = 4096;
      setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &SMALL_WINDOW, sizeof SMALL_WINDOW);
    }
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
      close(socket);
      return -1;
    }
    fcntl(socket, F_SETFL, O_NONBLOCK);
    send(socket, kind.opening.data(), kind.opening.size(), MSG_NOSIGNAL);
    return socket;
  }

  void attack(const std::stop_token& stop) {
    std::vector<pollfd> waiting(sockets.size());
    std::array<char, 1 << 16> discarded{};
    auto nextByte = Clock::now() + 1s;
    for (std::size_t sent = 0; !stop.stop_requested();) {
      for (std::size_t index = 0; index < sockets.size(); ++index)
        waiting[index] = {.fd = sockets[index], .events = static_cast<short>((kind.reads ? POLLIN : 0) | POLLRDHUP)};
      poll(waiting.data(), waiting.size(), 20);
      for (std::size_t index = 0; index < sockets.size(); ++index) {
        const auto events = waiting[index].revents;
        bool isClosed = sockets[index] < 0 || (events & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
        if (!isClosed && (events & POLLIN) != 0)
          isClosed = recv(sockets[index], discarded.data(), discarded.size(), 0) == 0;
        if (!isClosed) continue;
        if (sockets[index] >= 0) {
          close(sockets[index]);
          ++closings;
        }
        sockets[index] = open();
      }
      if (!kind.trickle.empty() && Clock::now() >= nextByte) {
        nextByte += 1s;
        const char byte = kind.trickle[sent++ % kind.trickle.size()];
        for (const int socket : sockets) send(socket, &byte, 1, MSG_NOSIGNAL);
      }
    }
  }

  const int port;
  const Kind kind;
  std::vector<int> sockets;
  std::atomic<std::size_t> closings = 0;
  std::jthread thread;
};

/// A request exactly as the game sends it, by hand.
std::string requestText(std::string_view path, const std::string& form) {
  return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", path,
                     FORM, form.size(), form);
}

/// The player's house, with as many things in store as make it about `bytes` long.
Json houseOf(std::size_t bytes, int level) {
  Json house = json::parse(readFile(paths::bakedData() / "config/initial-user.json").value_or("")).value_or(Json());
  house["user"].update({{"uid", PLAYER}, {"level", level}});
  Json stored = house["items"]["1"];
  stored.update({{"status", "0"}, {"houseID", ""}, {"roomId", ""}, {"x", 0}, {"y", 0}});
  const auto itemBytes = json::dump(stored).size() + 8;
  for (int id = 100; static_cast<std::size_t>(id - 100) * itemBytes < bytes; ++id) {
    stored["id"] = id;
    house["items"][std::to_string(id)] = stored;
  }
  return house;
}

struct Call {
  Json reply;
  Clock::duration took;
};

/// The player's own call on a connection of its own, as the game makes it.
Call call(const std::string& url, std::string_view path, const Json& data) {
  httplib::Client client(url);
  client.set_connection_timeout(10s);
  client.set_read_timeout(30s);
  const auto form = signedForm(PLAYER, path, data);
  const auto asked = Clock::now();
  const auto result = client.Post(std::string(path), form, FORM);
  return {result ? json::parse(result->body).value_or(Json()) : Json(), Clock::now() - asked};
}

Json login() { return {{"user", {{"uid", PLAYER}, {"level", 3}, {"locale", "en_US"}}}}; }

/// How many of `count` calls, one a second, are answered well within `patience`.
int answeredWithin(const std::string& url, int count, Clock::duration patience,
                   const std::function<std::pair<std::string_view, Json>(int)>& making) {
  int answered = 0;
  for (int index = 0; index < count; ++index) {
    const auto started = Clock::now();
    const auto [path, data] = making(index);
    const Call made = call(url, path, data);
    const bool inTime = json::at(made.reply, "code") == 0 && made.took < patience;
    answered += inTime ? 1 : 0;
    if (!inTime) ADD_FAILURE() << path << " " << index << " took " << made.took / 1ms << " ms: " << made.reply;
    std::this_thread::sleep_until(started + 1s);
  }
  fmt::print("{} of {} answered within {} ms\n", answered, count, patience / 1ms);
  return answered;
}

/// Stops the server while the attackers still wait, and answers how long it took to end.
Clock::duration timeToStop(StandAlone& server) {
  const auto told = Clock::now();
  EXPECT_EQ(server.stop(SIGTERM), 0);
  const auto took = Clock::now() - told;
  fmt::print("stopped in {} ms\n", took / 1ms);
  return took;
}

struct LoadTest : testing::Test {
  LoadTest() { allowOpenFiles(4096); }

  TemporaryFolder folder;
  std::optional<StandAlone> server{std::in_place, folder.path()};
};

TEST_F(LoadTest, HeadersThatTrickleInFromThePlayersOwnAddressLockOutNoLogin) {
  // More callers than there are places, each coming back as soon as it is closed.
  const Attackers trickling(
      server->url, 800, {.opening = "POST /api/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ", .trickle = "a"});
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(answeredWithin(server->url, 10, 1s * SLOWER, [](int) { return std::pair{CallName::LOGIN, login()}; }), 10);
  EXPECT_GT(trickling.closed(), 0U);

  // A page of friends' pictures opens a few dozen connections at once.
  constexpr int PICTURES = 40;
  std::vector<int> statuses(PICTURES);
  {
    std::vector<std::jthread> fetching;
    fetching.reserve(PICTURES);
    for (int index = 0; index < PICTURES; ++index) {
      fetching.emplace_back([&, index] {
        httplib::Client client(server->url);
        client.set_read_timeout(5s);
        const auto result = client.Get(fmt::format("/friend{}/picture?type=normal", index));
        statuses[index] = result ? result->status : -1;
      });
    }
  }
  EXPECT_EQ(std::ranges::count(statuses, 200), PICTURES);
  fmt::print("the server closed {} tricklers\n", trickling.closed());
  EXPECT_LT(timeToStop(*server), 2s * SLOWER);
}

TEST_F(LoadTest, UploadsThatDeclareMuchAndSendLittleHoldUpNoSave) {
  const Json house = houseOf(200'000, 5);
  const auto declared = fmt::format(
      "POST /api/user/set HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: {}\r\nContent-Length: 8388000\r\n\r\ns=", FORM);
  const Attackers uploading(server->url, 10, {.opening = declared, .trickle = "x"});
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(answeredWithin(server->url, 5, 2s * SLOWER,
                           [&house](int index) {
                             Json save = house;
                             save["user"]["coin"] = 1000 + index;
                             return std::pair{CallName::SAVE_DATA, save};
                           }),
            5);
  EXPECT_LT(timeToStop(*server), 2s * SLOWER);

  // The last save is there at once after a restart, also after a kill in the middle of saves.
  server.emplace(folder.path());
  EXPECT_EQ(call(server->url, CallName::LOGIN, login()).reply["code"], 0);
  EXPECT_EQ(call(server->url, CallName::GET_USER_DATA, {{"uid", PLAYER}}).reply["data"]["user"]["coin"], 1004);
  {
    constexpr int SAVERS = 4;
    std::vector<std::jthread> saving;
    saving.reserve(SAVERS);
    for (int index = 0; index < SAVERS; ++index) {
      saving.emplace_back([&, index] {
        Json save = house;
        save["user"]["coin"] = 2000 + index;
        call(server->url, CallName::SAVE_DATA, save);
      });
    }
    std::this_thread::sleep_for(50ms);
    server->stop(SIGKILL);
  }
  testing::internal::CaptureStderr();
  server.emplace(folder.path());
  EXPECT_EQ(call(server->url, CallName::LOGIN, login()).reply["code"], 0);
  const Json kept = call(server->url, CallName::GET_USER_DATA, {{"uid", PLAYER}}).reply["data"];
  EXPECT_EQ(kept["items"].size(), house["items"].size());
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("new database")));
}

TEST_F(LoadTest, ReadersThatNeverReadALargeHouseHoldLittleMemoryAndTheHouseIsStillReadBack) {
  // Under the sanitizers a smaller house and fewer readers, whose calls take as long as the larger ones' do here.
  constexpr std::size_t HOUSE_BYTES = 4 * MIB / SLOWER;
  constexpr std::size_t READERS = 60 / SLOWER;
  const Json house = houseOf(HOUSE_BYTES, 6);
  Call first = call(server->url, CallName::SAVE_DATA, house);
  ASSERT_EQ(first.reply["code"], 0);
  fmt::print("a save of {} MiB took {} ms\n", json::dump(house).size() / MIB, first.took / 1ms);
  const auto before = server->residentBytes();

  const Attackers::Kind reader{
      .opening = requestText(CallName::GET_USER_DATA, signedForm(PLAYER, CallName::GET_USER_DATA, {{"uid", PLAYER}})),
      .reads = false};
  const Attackers reading(server->url, READERS, reader);
  std::this_thread::sleep_for(3s * SLOWER);
  const auto resident = server->residentBytes();
  fmt::print("resident: {} MiB before the readers, {} MiB while they wait\n", before / MIB, resident / MIB);
  if (!SANITIZED) {
    EXPECT_LE(resident, 100 * MIB);
  }

  Json changed = house;
  changed["user"]["coin"] = 4321;
  Call saved = call(server->url, CallName::SAVE_DATA, changed);
  EXPECT_EQ(saved.reply["code"], 0);
  Call read = call(server->url, CallName::GET_USER_DATA, {{"uid", PLAYER}});
  EXPECT_EQ(read.reply["data"]["user"]["coin"], 4321);
  EXPECT_EQ(read.reply["data"]["items"], house["items"]);
  // They wait only for the readers' calls that came before them (about 4 s here), never for the readers to give up.
  EXPECT_LT(saved.took + read.took, 20s * SLOWER);

  // Told to stop while saves of the house wait for the database, one after the other.
  constexpr int SAVERS = 16;
  std::vector<std::jthread> saving;
  saving.reserve(SAVERS);
  for (int index = 0; index < SAVERS; ++index)
    saving.emplace_back([&] { call(server->url, CallName::SAVE_DATA, changed); });
  std::this_thread::sleep_for(1500ms);
  EXPECT_LT(timeToStop(*server), 2s * SLOWER);
}

}  // namespace
}  // namespace velmora::server
