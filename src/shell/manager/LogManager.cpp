/*
 * Appends each entry as a text to the array "logArray" in the store "Log", and hands the whole
 * list to the server as one request joined by "|". Entries leave the list only when the server has
 * answered. Until then `entriesInFlight` counts the ones the request carries, and keeps a second
 * request from starting.
 */
#include "shell/manager/LogManager.h"

#include <fmt/format.h>

#include "config/Config.h"
#include "platform/core/Text.h"
#include "platform/io/Stores.h"
#include "shell/Game.h"
#include "shell/native/NetworkUtil.h"
#include "shell/server/IServer.h"

namespace velmora {
namespace {

Store& store() { return service<Stores>().open("Log"); }

Json& entries() {
  // A value that is missing or not an array becomes an empty array, so the callers can append and
  // erase without a check.
  Json& list = store().data()["logArray"];
  if (!list.is_array()) list = Json::array();
  return list;
}

}  // namespace

void LogManager::log(int code, int amount) { append(fmt::format("{}:{}", code, amount)); }

void LogManager::log(int code, const std::string& gid, int price) { append(fmt::format("{}:{}:{}", code, gid, price)); }

void LogManager::append(std::string entry) {
  entries().push_back(std::move(entry));
  store().flush();
}

void LogManager::startSendLog() {
  // The time compared is that of the last stop, not of the last send.
  if (std::chrono::seconds{Game::now() - lastSendLogTime} >= SEND_LOG_DELTA_TIME) send();
  timer.repeat(SEND_LOG_DELTA_TIME, {this, &LogManager::send});
}

void LogManager::stopSendLog() {
  timer.stop();
  lastSendLogTime = Game::now();
}

void LogManager::send() {
  if (!Config::DEVICE().hasNativeExtensions() || !NetworkUtil::get3GAvaliable()) return;
  if (entries().empty() || entriesInFlight > 0) return;
  entriesInFlight = std::ssize(entries());
  server->call(CallName::SEND_LOG, join(json::read<std::vector<std::string>>(entries()), "|"),
               {this, &LogManager::onSent}, {this, &LogManager::onFailed});
}

void LogManager::onSent() {
  // New entries join at the back while a request is out, so those that were sent are still the
  // first: with 3 sent and 2 added since, 3 go and 2 stay. The exchange also zeroes the count,
  // which lets `send` run again.
  entries().erase(entries().begin(), entries().begin() + std::exchange(entriesInFlight, 0));
  store().flush();
}

}  // namespace velmora
