/*
 * Plays the part of the Facebook service on this machine. login() ends as loginBehaviour says, and
 * on success stores a fresh token and the right to publish. graphRequest() has answer() check that
 * token, then serves the user, friends made from the other local profiles, or a post appended to a
 * feed file. Handlers are called from the event loop, not from inside the request.
 */
#include "platform/extensions/Facebook.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <fmt/format.h>

#include "platform/core/EventLoop.h"
#include "platform/core/Profile.h"
#include "platform/core/Runtime.h"
#include "platform/extensions/Uuid.h"
#include "platform/io/Encoding.h"
#include "platform/io/Files.h"

namespace velmora {
namespace fs = std::filesystem;
namespace {

constexpr std::uintmax_t MAX_FEED_BYTES = 256 * 1024;

Facebook::Identity identityOf(const std::string& profileName) {
  auto name = profileName;
  // The cast matters, as toupper() is undefined for negative values. The profile "anna" keeps that
  // id and gets the name "Anna".
  if (!name.empty()) name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
  return {.id = profileName, .name = name};
}

Json userRecord(const Facebook::Identity& user) {
  return {{"id", user.id}, {"name", user.name}, {"username", user.id}};
}

Json otherProfiles() {
  const auto& profile = service<Profile>();
  std::set<std::string> names;
  std::error_code error;
  // With the error code, a data folder that cannot be opened gives an empty list instead of an
  // exception. The set puts the names in a fixed order, whatever order the folder yields.
  for (const auto& entry : fs::directory_iterator(profile.dataDir, error)) {
    if (fs::exists(entry.path() / "UserData.json", error)) names.insert(entry.path().filename());
  }
  names.erase(profile.name);

  Json friends = Json::array();
  for (const auto& name : names) friends.emplace_back(userRecord(identityOf(name)))["installed"] = true;
  return friends;
}

Json failure(std::string_view message) { return {{"error", {{"message", message}}}}; }

Json publish(Json story) {
  // Keeps the session's token out of the feed file. The story is a copy, so the caller's
  // parameters stay whole.
  story.erase("accessToken");
  const auto error = appendLine(service<Profile>().folder() / Facebook::FEED_FILE, json::dump(story), MAX_FEED_BYTES);
  return error ? failure(error.message()) : Json{{"id", makeUuid()}};
}

template <class Result>
void answerLater(const Callback<const Result&>& handler, Result result) {
  // The handler takes a reference, so the closure owns the result until it runs.
  service<EventLoop>().post({UNOWNED, [handler = handler.retained(), result = std::move(result)] { handler(result); }});
}

}  // namespace

std::string Facebook::pictureUrl(std::string_view graphHost, std::string_view id) {
  return fmt::format("{}/{}/picture?type=normal", graphHost, percentEncode(id));
}

void Facebook::login(const std::vector<std::string>& permissions, const Callback<const FacebookLogin&>& handler) {
  const FacebookLogin result{.success = loginBehaviour == LoginBehaviour::SUCCEED,
                             .cancelled = loginBehaviour == LoginBehaviour::CANCEL,
                             .error = loginBehaviour == LoginBehaviour::FAIL ? "The login was refused" : ""};
  // A refused or cancelled login leaves an earlier session as it was.
  if (result.success) {
    _accessToken = makeUuid();
    // Set anew by each successful login, so one without the permission takes the right away again.
    mayPublish = std::ranges::count(permissions, "publish_actions") > 0;
  }
  answerLater(handler, result);
}

void Facebook::graphRequest(std::string_view path, const Json& parameters, std::string_view method,
                            const Callback<const Json&>& handler) {
  // The answer is worked out now and only its delivery waits. While graphStalls is set, the
  // handler is not called at all.
  if (!graphStalls) answerLater(handler, answer(path, parameters, method));
}

Json Facebook::answer(std::string_view path, const Json& parameters, std::string_view method) const {
  // A token from before the latest successful login no longer matches.
  if (!isSessionOpen() || json::toText(json::at(parameters, "accessToken")) != _accessToken) {
    return failure("Not logged in");
  }
  if (method == "GET" && path == "/me") return userRecord(identity.value_or(identityOf(service<Profile>().name)));
  if (method == "GET" && path == "/me/friends") return {{"data", otherProfiles()}};
  // Without the right to publish, a post falls through to the failure below and nothing is
  // written.
  if (method == "POST" && path == "/me/feed" && mayPublish) return publish(parameters);
  return failure("Unsupported request");
}

}  // namespace velmora
