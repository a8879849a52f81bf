/*
 * Sets up the game's files, starts it, steers it past message boxes and reads back what it wrote,
 * sent and played. Edits made before a run go to disk: configuration and initial user data into a
 * linked copy of the content, saves and flags into the profile's UserData.json. `launch` starts
 * the game and `play` adds the wait until it is up. Content edits have to come before the first
 * `givenSave`, which builds its player from them.
 */
#include "support/GameDriver.h"

#include "base/lang/Lang.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Text.h"
#include "platform/extensions/LocalToolkit.h"
#include "platform/io/Files.h"
#include "shell/app/GameView.h"
#include "shell/app/Velmora.h"
#include "shell/manager/GameDataManager.h"
#include "ui/popup/MessagePopup.h"

namespace velmora {
namespace fs = std::filesystem;
namespace {

constexpr auto CONFIG_FILE = "config/config.data";
constexpr auto INITIAL_USER_FILE = "config/initial-user.json";
constexpr int SETTLE_MS = 400;
/// Longer than the start waits for a repair.
constexpr int START_LIMIT_MS = 15'000;

// A file that is missing or does not parse gives null, so an edit can start from nothing and build
// the object itself.
Json readJson(const fs::path& file) { return json::parse(readFile(file).value_or("")).value_or(Json()); }

void editJson(const fs::path& file, const GameDriver::Edit& edit) {
  Json value = readJson(file);
  edit(value);
  if (const auto error = replaceFile(file, json::dump(value))) throw std::system_error(error, file);
}

void linkFiles(const fs::path& from, const fs::path& to) {
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    if (entry.is_directory()) continue;
    const auto link = to / entry.path().lexically_relative(from);
    fs::create_directories(link.parent_path());
    fs::create_symlink(entry.path(), link);
  }
}

// Starts from an explicit array, so that no missions gives an empty array and not null. A mission
// with the `mid` 5 becomes {"mid": 5, "status": 2}.
Json allCompleted(const Json& missions) {
  Json states = Json::array();
  for (const Json& mission : missions) states.push_back({{"mid", mission["mid"]}, {"status", 2}});
  return states;
}

// Flattens nested arrays in order: an array adds no word of its own, only those of its elements.
void appendWords(const Json& value, std::vector<std::string>& words) {
  if (!value.is_array()) words.push_back(json::toText(value));
  for (const Json& element : json::elements(value)) appendWords(element, words);
}

}  // namespace

GameDriver::GameDriver() {
  options.server = SCRIPTED_SERVER;
  options.secret = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
}

// The scripted network has to outlive the game.
GameDriver::~GameDriver() {
  // `http` is destroyed before the base class, which owns the running host. Ending the game here
  // keeps the network alive until the game is gone.
  if (running()) kill();
}

void GameDriver::editConfig(const Edit& edit) {
  editContent(CONFIG_FILE, [&](Json& file) { edit(file["data"]); });
}

void GameDriver::editInitialUser(const Edit& edit) { editContent(INITIAL_USER_FILE, edit); }

void GameDriver::editContent(const std::string& file, const Edit& edit) {
  auto& content = options.profile.contentDir;
  // `content` refers to the option itself, so the first edit redirects later starts to the copy.
  // Further edits find it already there and skip the linking, which would fail on links that
  // exist.
  if (const auto copy = options.profile.dataDir / ".content"; content != copy) {
    linkFiles(content, copy);
    content = copy;
  }
  // Replacing the link leaves the baked file as it is.
  editJson(content / file, edit);
}

void GameDriver::givenSave(const Edit& edit) {
  editStore([&](Json& store) {
    // The player is made only once; later calls change the one already in the file. A flag set
    // earlier by `givenFlag` does not prevent it, as only "UserData" is looked for.
    if (!store.contains("UserData")) {
      const auto& content = options.profile.contentDir;
      Json& user = (store["UserData"] = readJson(content / INITIAL_USER_FILE))["user"];
      user["uid"] = options.profile.name + "player";
      user["createTime"] = START_TIME - Game::WEEK_SECOND;
      user["lastLoginTime"] = START_TIME;
      const Json config = readJson(content / CONFIG_FILE)["data"];
      user["rawdata"]["version"] = config["init"]["appVersion"];
      store["UserData"]["missions"] = allCompleted(config["missions"]);
      store["FlagData"][std::string(FlagDataName::SHOW_NEW_ITEM_POPUP)] = 3;
    }
    if (edit) edit(store["UserData"]);
  });
}

void GameDriver::givenFlag(const std::string& name, Json value) {
  editStore([&](Json& store) { store["FlagData"][name] = std::move(value); });
}

void GameDriver::editStore(const Edit& edit) {
  // The game has to be gone before its file is edited; the next start then reads the edited file.
  if (running()) quit();
  editJson(options.profile.folder() / "UserData.json", edit);
}

void GameDriver::launch() {
  // Runs as the first event of each new runtime, so the network is installed again every time,
  // ahead of `beforeLaunch` and the game's first request.
  start([this] {
    if (options.server == SCRIPTED_SERVER) http.install();
    if (beforeLaunch) beforeLaunch();
    Velmora::start();
  });
}

void GameDriver::play() {
  launch();
  if (!advanceUntil([this] { return isUp(); }, START_LIMIT_MS)) throw std::runtime_error("The game did not come up");
  settle();
}

// Hides the base class's version, which would start again without waiting. This one moves the
// clock while nothing runs and then waits in `play` for the game to come up.
void GameDriver::restart(std::int64_t secondsAway) {
  if (running()) quit();
  setWallSeconds(wallSeconds() + secondsAway);
  play();
}

void GameDriver::leaveAndReturn(std::int64_t secondsAway) {
  deactivate();
  skipSeconds(secondsAway);
  activate();
  settle();
}

void GameDriver::settle() { advanceMs(SETTLE_MS); }

bool GameDriver::isUp() const { return find<GameView>() != nullptr; }

Json GameDriver::saved() {
  // One millisecond past the save delay, so that a change made just before the call is written
  // too. A stopped game needs no wait.
  if (running()) advanceMs(GameDataManager::SAVE_DELAY + 1);
  return json::at(storeFile("UserData"), "UserData");
}

// Reads the file as it stands, without the wait that `saved` makes.
Json GameDriver::savedFlag(const std::string& name) const {
  return json::at(json::at(storeFile("UserData"), "FlagData"), name);
}

Json GameDriver::storeFile(const std::string& name) const {
  return readJson(options.profile.folder() / (name + ".json"));
}

std::vector<std::string> GameDriver::readMessages() {
  std::vector<std::string> read;
  settle();
  while (auto* message = find<MessagePopup>()) {
    std::ranges::copy(texts(message), std::back_inserter(read));
    // Held weakly because closing may destroy the popup. The check below needs this very popup,
    // since another one may have come up in its place.
    const Weak<MessagePopup> tapped = message;
    tapText(Lang::getWord("button", "confirm"), message);
    settle();
    if (tapped && !tapped->isClosed()) {
      ADD_FAILURE() << "A message box stays open: " << join(texts(message), " ");
      // Without this the loop would find the same box forever, as ADD_FAILURE only records the
      // failure and goes on.
      break;
    }
  }
  return read;
}

std::vector<std::string> GameDriver::analytics() const {
  // Calls not listed here are left out. The prefix goes before the arguments: flurryEndTimedEvent
  // with ["level1"] gives "end level1".
  const std::map<std::string, std::vector<std::string>> prefixes = {
      {"flurryLogEvent", {}}, {"flurryEndTimedEvent", {"end"}}, {"flurryLogError", {"error"}}};
  std::vector<std::string> entries;
  for (const auto& line : split(readFile(options.profile.folder() / LocalToolkit::ANALYTICS_FILE).value_or(""), "\n")) {
    const Json entry = json::parse(line).value_or(Json());
    if (const auto prefix = prefixes.find(json::toText(json::at(entry, "call"))); prefix != prefixes.end()) {
      auto words = prefix->second;
      appendWords(json::at(entry, "arguments"), words);
      entries.push_back(join(words, " "));
    }
  }
  return entries;
}

std::vector<std::string> GameDriver::soundsPlayed() const {
  std::vector<std::string> names;
  // Needs a running game; the cast throws if the audio service is any other than the silent one.
  for (const auto& channel : dynamic_cast<SilentAudio&>(service<Audio>()).played()) {
    names.push_back(channel->sound()->name());
  }
  return names;
}

void GameDriver::reply(std::string_view callName, const Json& data) {
  http.reply(std::string(callName), json::dump({{"code", 0}, {"data", data}}));
}

void GameDriver::refuse(std::string_view callName, ServerCode code) {
  http.reply(std::string(callName), json::dump({{"code", code}}));
}

// Looks only at requests that carry a form, whose first field has to hold the JSON of the call.
// The results keep the order of sending.
std::vector<Json> GameDriver::calls(std::string_view callName) const {
  std::vector<Json> sent;
  for (const auto& request : http.requests()) {
    if (request.form && ScriptedHttp::pathOf(request.url) == callName) {
      sent.push_back(json::at(json::parse(request.form->front().second).value(), "data"));
    }
  }
  return sent;
}

std::vector<std::string> GameDriver::callNames() const {
  std::vector<std::string> names;
  for (const auto& request : http.requests()) {
    if (request.form) names.push_back(ScriptedHttp::pathOf(request.url));
  }
  return names;
}

}  // namespace velmora
