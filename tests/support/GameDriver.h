// Plays the real game, on the baked content and a temporary data folder, against a scripted server.
//
//   TEST_F(JobsTest, AFinishedJobPays) {            // struct JobsTest : GameTest {};
//     givenSave([](Json& save) { save["user"]["level"] = 5; });
//     reply(CallName::LOGIN, {{"vipStatus", true}});
//     play();
//     tapText("Start");
//     EXPECT_EQ(saved()["job"]["jobType"], 2);
//
// The language, the screen and the extensions are set in `options` before `play`.
#pragma once

#include <gmock/gmock.h>

#include "base/framework/IInjector.h"
#include "base/message/MessageBus.h"
#include "platform/core/Json.h"
#include "platform/wire/CallName.h"
#include "platform/wire/ServerCode.h"
#include "shell/Game.h"
#include "shell/player/PlayerModel.h"
#include "support/Driver.h"
#include "support/ScriptedHttp.h"

namespace velmora {

class GameDriver : public Driver {
 public:
  using Edit = std::function<void(Json&)>;

  /// Requests go to `http` for as long as `options.server` is this.
  static constexpr std::string_view SCRIPTED_SERVER = "http://scripted.test";

  GameDriver();
  ~GameDriver() override;

  // --- Before the game runs

  /// Changes the `data` of the configuration, or the initial user data, in a private copy of the content.
  void editConfig(const Edit& edit);
  void editInitialUser(const Edit& edit);
  /// Changes the saved user data. Where there is none yet it makes a returning player from the initial user data, one
  /// who was last here at the start time and has seen the announcement of new items and is done with all guides and
  /// missions.
  void givenSave(const Edit& edit = {});
  void givenFlag(const std::string& name, Json value);
  /// Plays against the real stand-in server, embedded as in a normal run, in place of the scripted one. Its calendar
  /// follows the driver's clock. For a second player: `quit()`, set `options.profile.name`, `play()`.
  void useStandInServer() { options.server.clear(); }
  /// Runs in each new runtime before the game does: the place to set up the native sides.
  std::function<void()> beforeLaunch;

  // --- Life cycle

  /// Starts the game, without waiting for it.
  void launch();
  /// Starts the game and plays until it is up and its login has been answered.
  void play();
  /// Quits, lets the time pass, and plays again.
  void restart(std::int64_t secondsAway = 0);
  /// Goes into the background for that long, and comes back.
  void leaveAndReturn(std::int64_t secondsAway = 0);
  /// Lets replies arrive and popups finish opening.
  void settle();
  /// Reads the message boxes on the screen, one after the other as each is closed, and answers their texts.
  std::vector<std::string> readMessages();
  bool isUp() const;

  // --- The running game

  /// A model, a service or a permanent part of the screen.
  template <class T>
  T& model() const {
    T* found = Game::injector().getInstance<T>();
    if (found == nullptr) throwEmptyReference();
    return *found;
  }
  PlayerModel& player() const { return model<PlayerModel>(); }

  /// Sends a message on the bus, as one event.
  template <class Payload, class... Data>
  void send(const MessageType<Payload>& type, Data&&... payload) {
    act([&] { model<MessageBus>().dispatch(type, std::forward<Data>(payload)...); });
  }

  // --- What it leaves behind

  /// The user data in the saved file, after a running game has had the time to write its changes.
  Json saved();
  Json savedFlag(const std::string& name) const;
  /// The file of a store as it is now; null when there is none.
  Json storeFile(const std::string& name) const;
  /// Such as "usecoin levelSpan:1-5 coin:30", "level2 true" (timed), "end level1" and "error <name> <message>".
  std::vector<std::string> analytics() const;
  /// The names of the sounds started in this run.
  std::vector<std::string> soundsPlayed() const;

  // --- The server. A call without a scripted reply fails as if the server were down.

  void reply(std::string_view callName, const Json& data = Json::object());
  void refuse(std::string_view callName, ServerCode code);
  /// The data of each call of that name so far. The repair request of a start counts as a login, with `isInit`.
  std::vector<Json> calls(std::string_view callName) const;
  std::vector<std::string> callNames() const;

  ScriptedHttp http;

 private:
  void editContent(const std::string& file, const Edit& edit);
  void editStore(const Edit& edit);
};

struct GameTest : testing::Test, GameDriver {};

}  // namespace velmora
