// The stand-alone server attacked on the player's own address by callers that come back as soon as they are closed,
// while the player's own calls are made beside them, and stopped while they wait.
#include <atomic>
#include <csignal>
#include <limits>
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
#include "server/Database.h"
#include "server/Refusal.h"
#include "server/Secret.h"
#include "server/StandInServer.h"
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

/// Callers of the same kind, each of which opens again as soon as the server has closed it, sends its opening as fast
/// as the server takes it, and then one more byte of its request every second. They run on a thread of their own until
/// they go.
class Attackers {
 public:
  static constexpr std::size_t ALL = std::numeric_limits<std::size_t>::max();

  struct Kind {
    /// What each sends as soon as it is connected.
    std::string opening;
    /// What it sends a byte a second of, over and over; nothing for a caller that only waits.
    std::string trickle;
    /// How much of what the server sends it takes before it stands still. One that does not take all holds a small
    /// window for it.
    std::size_t takes = ALL;
  };

  Attackers(const std::string& url, std::size_t count, Kind kind)
      : port(std::stoi(url.substr(url.rfind(':') + 1))), kind(std::move(kind)), sockets(count) {
    for (Socket& socket : sockets) socket = open();
    thread = std::jthread([this](const std::stop_token& stop) { attack(stop); });
  }
  Attackers(const Attackers&) = delete;
  Attackers& operator=(const Attackers&) = delete;
  ~Attackers() {
    thread.request_stop();
    thread.join();
    for (const Socket& socket : sockets) close(socket.descriptor);
  }

  /// How often the server has closed one of them.
  std::size_t closed() const { return closings.load(); }

 private:
  struct Socket {
    int descriptor = -1;
    std::size_t sent = 0;
    std::size_t taken = 0;
  };

  Socket open() const {
    Socket opened{.descriptor = ::socket(AF_INET, SOCK_STREAM, 0)};
    if (kind.takes != ALL) {
      constexpr int SMALL_WINDOW = 4096;
      setsockopt(opened.descriptor, SOL_SOCKET, SO_RCVBUF, &SMALL_WINDOW, sizeof SMALL_WINDOW);
    }
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(opened.descriptor, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
      close(opened.descriptor);
      return {};
    }
    fcntl(opened.descriptor, F_SETFL, O_NONBLOCK);
    return opened;
  }

  void attack(const std::stop_token& stop) {
    std::vector<pollfd> waiting(sockets.size());
    std::array<char, 1 << 16> discarded{};
    auto nextByte = Clock::now() + 1s;
    for (std::size_t sent = 0; !stop.stop_requested();) {
      for (std::size_t index = 0; index < sockets.size(); ++index) {
        const Socket& socket = sockets[index];
        const bool sending = socket.sent < kind.opening.size();
        waiting[index] = {.fd = socket.descriptor,
                          .events = static_cast<short>((socket.taken < kind.takes ? POLLIN : 0) |
                                                       (sending ? POLLOUT : 0) | POLLRDHUP)};
      }
      poll(waiting.data(), waiting.size(), 20);
      for (std::size_t index = 0; index < sockets.size(); ++index) {
        Socket& socket = sockets[index];
        const auto events = waiting[index].revents;
        bool isClosed = socket.descriptor < 0 || (events & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
        if (!isClosed && (events & POLLOUT) != 0) {
          const auto count = send(socket.descriptor, kind.opening.data() + socket.sent,
                                  kind.opening.size() - socket.sent, MSG_NOSIGNAL);
          socket.sent += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        }
        if (!isClosed && (events & POLLIN) != 0) {
          const auto count =
              recv(socket.descriptor, discarded.data(), std::min(discarded.size(), kind.takes - socket.taken), 0);
          isClosed = count == 0;
          socket.taken += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        }
        if (!isClosed) continue;
        if (socket.descriptor >= 0) {
          close(socket.descriptor);
          ++closings;
        }
        socket = open();
      }
      if (!kind.trickle.empty() && Clock::now() >= nextByte) {
        nextByte += 1s;
        const char byte = kind.trickle[sent++ % kind.trickle.size()];
        for (const Socket& socket : sockets) send(socket.descriptor, &byte, 1, MSG_NOSIGNAL);
      }
    }
  }

  const int port;
  const Kind kind;
  std::vector<Socket> sockets;
  std::atomic<std::size_t> closings = 0;
  std::jthread thread;
};

/// A request exactly as the game sends it, by hand; one that closes asks the server to close after the reply.
std::string requestText(std::string_view path, const std::string& form, bool closes = false) {
  return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}\r\n{}", path,
                     FORM, form.size(), closes ? "Connection: close\r\n" : "", form);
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

/// The player's call on a link that sends its body evenly over the given time, as a slow link would.
Call callSlowly(const std::string& url, std::string_view path, const Json& data, Clock::duration over) {
  const auto form = signedForm(PLAYER, path, data);
  const auto request = requestText(path, form, true);
  // Connected only when the request is made: while the server is full, a caller that sends nothing gives way.
  const LoopbackCaller link(url);
  const auto asked = Clock::now();
  link.send(std::string_view(request).substr(0, request.size() - form.size()));
  constexpr std::size_t PIECES = 50;
  for (std::size_t piece = 0; piece < PIECES; ++piece) {
    std::this_thread::sleep_until(asked + over * (piece + 1) / PIECES);
    const auto begin = form.size() * piece / PIECES;
    link.send(std::string_view(form).substr(begin, form.size() * (piece + 1) / PIECES - begin));
  }
  const auto answer = link.answer(30s);
  const auto body = answer.find("\r\n\r\n");
  const auto reply = body == std::string::npos ? std::string() : answer.substr(body + 4, answer.rfind('<') - body - 4);
  return {json::parse(reply).value_or(Json()), Clock::now() - asked};
}

Json load() { return {{"uid", PLAYER}}; }

/// The player's load of its house on a link that takes the reply at the given pace, as a slow link would.
Call loadSlowly(const std::string& url, std::size_t bytesPerSecond) {
  const int link = ::socket(AF_INET, SOCK_STREAM, 0);
  constexpr int WINDOW = 64 << 10;
  setsockopt(link, SOL_SOCKET, SO_RCVBUF, &WINDOW, sizeof WINDOW);
  sockaddr_in server{.sin_family = AF_INET,
                     .sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))))};
  server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const auto asked = Clock::now();
  std::string answer;
  if (connect(link, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0) {
    const auto request =
        requestText(CallName::GET_USER_DATA, signedForm(PLAYER, CallName::GET_USER_DATA, load()), true);
    send(link, request.data(), request.size(), MSG_NOSIGNAL);
    constexpr auto TICK = 20ms;
    std::vector<char> piece(bytesPerSecond * TICK / 1s);
    for (auto next = Clock::now(); Clock::now() < asked + 60s; next += TICK) {
      std::this_thread::sleep_until(next);
      pollfd waiting{.fd = link, .events = POLLIN};
      if (poll(&waiting, 1, 0) == 0) continue;
      const auto count = recv(link, piece.data(), piece.size(), 0);
      if (count <= 0) break;
      answer.append(piece.data(), static_cast<std::size_t>(count));
    }
  }
  close(link);
  const auto body = answer.find("\r\n\r\n");
  return {json::parse(body == std::string::npos ? "" : answer.substr(body + 4)).value_or(Json()), Clock::now() - asked};
}

Json login() { return {{"user", {{"uid", PLAYER}, {"level", 3}, {"locale", "en_US"}}}}; }

/// How many of `count` calls, one a second, are answered well within `patience`.
int answeredWithin(const std::string& url, int count, Clock::duration patience,
                   const std::function<std::pair<std::string_view, Json>(int)>& making) {
  int answered = 0;
  Clock::duration slowest{};
  for (int index = 0; index < count; ++index) {
    const auto started = Clock::now();
    const auto [path, data] = making(index);
    const Call made = call(url, path, data);
    slowest = std::max(slowest, made.took);
    const bool inTime = json::at(made.reply, "code") == 0 && made.took < patience;
    answered += inTime ? 1 : 0;
    if (!inTime) ADD_FAILURE() << path << " " << index << " took " << made.took / 1ms << " ms: " << made.reply;
    std::this_thread::sleep_until(started + 1s);
  }
  fmt::print("{} of {} answered within {} ms, the slowest in {} ms\n", answered, count, patience / 1ms, slowest / 1ms);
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

  /// Stops the server and stores the houses in its database, as saves of the players that their keys name.
  void store(const std::map<std::string, std::string>& houses) {
    server.reset();
    Database db(privateFolder(folder.path()) / "velmora.db");
    db.runScript("CREATE TABLE IF NOT EXISTS saves (uid TEXT PRIMARY KEY, data TEXT)");
    for (const auto& [uid, house] : houses) db.change("REPLACE INTO saves (uid, data) VALUES (?1, ?2)", {uid, house});
    server.emplace(folder.path());
  }

  TemporaryFolder folder;
  std::optional<StandAlone> server{std::in_place, folder.path()};
};

TEST_F(LoadTest, FormsOfTinyValuesWithoutTheSecretCostNoParseAndLockOutNoLogin) {
  // The smallest values there are, as a form may carry them unescaped, in all that a body may hold.
  std::string values = R"(s={"data":[{})";
  while (values.size() < StandInServer::MAX_BODY_BYTES / SLOWER - 64) values += ",{}";
  const auto form = values + R"(],"key":"17","sig":"guessed","uid":"ann"})";
  // More of them than there are bodies in flight and workers together.
  constexpr std::size_t FLOODS = 12;
  const Attackers flooding(server->url, FLOODS, {.opening = requestText(CallName::SAVE_DATA, form, true)});
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(answeredWithin(server->url, 10, 1s * SLOWER, [](int) { return std::pair{CallName::LOGIN, login()}; }), 10);
  const auto peak = server->peakResidentBytes();
  fmt::print("peak resident {} MiB; the server closed {} forms\n", peak / MIB, flooding.closed());
  // The sanitizers read the forms too slowly for many to be answered in the time of the logins.
  if (!SANITIZED) {
    EXPECT_GT(flooding.closed(), FLOODS) << "each was answered and came back";
    EXPECT_LT(peak, 160 * MIB);
  }
  EXPECT_LT(timeToStop(*server), 2s * SLOWER);
}

TEST_F(LoadTest, SlowSavesBesideTricklingCallersThatComeBackAreStored) {
  const Attackers trickling(
      server->url, 800, {.opening = "POST /api/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ", .trickle = "a"});
  std::this_thread::sleep_for(1s);
  int stored = 0;
  for (int index = 0; index < 5; ++index) {
    Json house = houseOf((1 + index % 4) * MIB / SLOWER, 5);
    house["user"]["coin"] = 1000 + index;
    const Call saved = callSlowly(server->url, CallName::SAVE_DATA, house, 2s);
    stored += json::at(saved.reply, "code") == 0 ? 1 : 0;
    fmt::print("a save of {} MiB sent over 2 s: code {} after {} ms\n", 1 + index % 4,
               json::at(saved.reply, "code").dump(), saved.took / 1ms);
  }
  EXPECT_EQ(stored, 5);
  EXPECT_GT(trickling.closed(), 0U);
  EXPECT_EQ(call(server->url, CallName::GET_USER_DATA, load()).reply["data"]["user"]["coin"], 1004);
}

TEST_F(LoadTest, ReadersThatStandStillAfterAMebibyteGiveWayToThePlayersOwnLoads) {
  // Houses of other players, larger than what the system takes in for a caller who does not read, that hold more than
  // all replies in flight may, each read by callers that take a mebibyte of it and then stand still.
  constexpr int HOLDERS = 12;
  Json house = houseOf(6 * MIB, 5);
  std::map<std::string, std::string> houses;
  for (int index = 0; index < HOLDERS; ++index) {
    house["user"]["uid"] = fmt::format("holder{}", index);
    houses[fmt::format("holder{}", index)] = json::dump(house);
  }
  store(houses);
  const Json own = houseOf(2 * MIB, 6);
  ASSERT_EQ(call(server->url, CallName::SAVE_DATA, own).reply["code"], 0);

  std::vector<std::unique_ptr<Attackers>> holding;
  for (const auto& [uid, text] : houses) {
    const auto form = signedForm(uid, CallName::GET_USER_DATA, {{"uid", uid}});
    holding.push_back(std::make_unique<Attackers>(
        server->url, 2, Attackers::Kind{.opening = requestText(CallName::GET_USER_DATA, form), .takes = MIB}));
  }
  std::this_thread::sleep_for(2s);
  // The player's house over a link that takes it in about 2 s, while the readers that stand still come back as soon
  // as they are closed. While only readers that have not yet stood still for long hold the replies, a load may be
  // refused as busy before it begins, and is asked again; once it is being taken, it is never cut off.
  int whole = 0;
  int busy = 0;
  for (int index = 0; index < 3; ++index) {
    Call loaded;
    // Readers that come back as soon as they are closed may keep the replies full of readers that have only just
    // stood still for a while, on a busy machine for some seconds.
    for (const auto until = Clock::now() + 15s;; ++busy) {
      loaded = loadSlowly(server->url, MIB);
      if (json::at(loaded.reply, "code") != static_cast<int>(Code::BUSY) || Clock::now() > until) break;
      std::this_thread::sleep_for(100ms);
    }
    whole += json::at(json::at(loaded.reply, "data"), "items") == own["items"] ? 1 : 0;
    fmt::print("the player's load {}: {} after {} ms\n", index, json::at(loaded.reply, "code").dump(),
               loaded.took / 1ms);
  }
  EXPECT_EQ(whole, 3);
  fmt::print("the player's loads were refused as busy {} times before they began\n", busy);
  std::size_t closed = 0;
  for (const auto& holders : holding) closed += holders->closed();
  fmt::print("the server closed {} readers that stood still\n", closed);
  EXPECT_GT(closed, 0U);
}

TEST_F(LoadTest, ALoginBesideSixtyLoadersOfALargeHouseAnswersWithinASecond) {
  ASSERT_EQ(call(server->url, CallName::SAVE_DATA, houseOf(4 * MIB / SLOWER, 6)).reply["code"], 0);
  const Attackers loading(
      server->url, 60,
      {.opening = requestText(CallName::GET_USER_DATA, signedForm(PLAYER, CallName::GET_USER_DATA, load()), true)});
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(answeredWithin(server->url, 10, 1s * SLOWER, [](int) { return std::pair{CallName::LOGIN, login()}; }), 10);
  fmt::print("{} loads answered beside the logins\n", loading.closed());
  EXPECT_GT(loading.closed(), 60U);
  EXPECT_LT(timeToStop(*server), 2s * SLOWER);
}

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
      .takes = 0};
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
