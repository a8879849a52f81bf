/*
 * Keeps the user data and the device flags in one store and decides when they are written and what
 * may replace them. Changed models are marked and later encoded into their own sections, while
 * items and flags go straight into the store, with a write after the present event. Data from the
 * server passes through admit, which weighs it against what is held. Signals tell the rest of the
 * game about failed writes, repairs and refused data.
 */
#include "shell/manager/GameDataManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/tracer/Tracer.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Runtime.h"
#include "platform/io/Stores.h"
#include "platform/wire/CallName.h"
#include "shell/manager/BaseMonitorModel.h"
#include "shell/manager/UserDataCheck.h"
#include "shell/native/GAUtil.h"
#include "shell/server/CallEncoder.h"

namespace velmora {
namespace {

constexpr auto USER_DATA = "UserData";
constexpr auto FLAG_DATA = "FlagData";
constexpr auto ITEMS = "items";

// Puts each problem both into the local trace and into the error log of GAUtil.
void report(const std::string& place, const std::string& problem) {
  Tracer::add(place, problem);
  GAUtil::logError(place, problem);
}

/// The member, made an empty object first if it is missing or something else.
Json& objectAt(Json& parent, const char* key) {
  // Indexing creates a missing member as null, which the next line turns into an object. The
  // result refers into the parent, so writing to it changes the store.
  Json& member = parent[key];
  if (!member.is_object()) member = Json::object();
  return member;
}

}  // namespace

GameDataManager& GameDataManager::getInstance() { return service<GameDataManager>(); }

GameDataManager::GameDataManager() : store(share(&service<Stores>().open(USER_DATA, checkStoredUserData))) {
  for (const auto& problem : store->readingProblems()) report("[GameDataManager/load]", problem);
  // Remembered because later on the store may hold user data of the new game, which then must not
  // count as a save that was read.
  startedAnew = !hasUserData();
  store->setFailureListener({this, &GameDataManager::onWriteFailed});
  store->setRecoveryListener({this, &GameDataManager::onWriteRecovered});
}

void GameDataManager::onWriteFailed(const std::error_code& error) {
  report("[GameDataManager/flush]", error.message());
  // The store keeps what it could not write, and writes it with the next flush, whoever makes it.
  retryTimer.once(std::chrono::milliseconds{RETRY_DELAY}, {store.get(), &Store::flush});
  // Read before the new error is stored, so that only the first failure in a row is announced.
  // Later ones just replace the error and set the timer again.
  const bool wasSaving = !_savingProblem;
  _savingProblem = error;
  if (wasSaving) savingChanged.dispatch();
}

void GameDataManager::onWriteRecovered() {
  retryTimer.stop();
  _savingProblem.clear();
  savingChanged.dispatch();
}

// What the store found itself takes precedence; a repair by the game shows only when the store
// reports none.
StoreRecovery GameDataManager::recovery() const {
  if (store->recovery() == StoreRecovery::NONE && repairedAfterReading) return StoreRecovery::READ_WITH_REPAIRS;
  return store->recovery();
}

void GameDataManager::noteRepair(const std::string& what) {
  report("[GameDataManager/load]", what);
  store->keepAsRead("is read with repairs by the game");
  // Has to be asked before the mark below is set, as recovery() would otherwise already report the
  // repair and the signal would never go out.
  const bool told = recovery() != StoreRecovery::NONE;
  repairedAfterReading = true;
  if (!told) recoveryFound.dispatch();
}

StoreReading GameDataManager::heldReading() const {
  // A game begun anew counts as holding nothing usable when it is weighed against another copy.
  if (startedAnew) return {.unusable = "the game began anew, as no save could be read"};
  Json copy = getLocalUserData();
  return readUserData(copy);
}

bool GameDataManager::wouldAdmit(const StoreReading& reading) const { return takesThePlaceOf(reading, heldReading()); }

// Only judges the data and records the result; putting it into the store is a separate step,
// saveToLocal. Data that needed repairs can still be admitted, and listeners are then told as they
// are after a refusal.
bool GameDataManager::admit(Json& userData) {
  constexpr auto PLACE = "[GameDataManager/admit]";
  const auto reading = readUserData(userData);
  if (!wouldAdmit(reading)) {
    report(PLACE, fmt::format("the user data from the server is not taken: it {}{}",
                              reading.usable() ? "needs repair: " : "", reading.reason()));
    _arrival = Arrival::REFUSED;
    arrivalFound.dispatch();
    return false;
  }
  // From here on, the game no longer counts as begun anew, so later copies are weighed against
  // real data.
  startedAnew = false;
  _arrival = reading.whole() ? Arrival::NONE : Arrival::READ_WITH_REPAIRS;
  for (const auto& repair : reading.repairs)
    report(PLACE, "the user data from the server is read with repairs: " + repair);
  if (!reading.whole()) arrivalFound.dispatch();
  return true;
}

const Json& GameDataManager::getLocalUserData() const { return json::at(store->data(), USER_DATA); }

Json& GameDataManager::userData() { return store->data()[USER_DATA]; }

void GameDataManager::saveToLocal(Json userData) {
  // The parameter hides the method of the same name, hence the explicit this.
  this->userData() = std::move(userData);
  store->flush();
}

void GameDataManager::markChangedModel(BaseMonitorModel* model) {
  // Each list holds a model once, however often it is marked. This one serves the timed save, the
  // other the write at the end of an event.
  if (std::ranges::count(markedModels, model, &Weak<BaseMonitorModel>::get) == 0) markedModels.emplace_back(model);
  if (std::ranges::count(unwrittenModels, model, &Weak<BaseMonitorModel>::get) == 0)
    unwrittenModels.emplace_back(model);
  saveTimer.once(std::chrono::milliseconds{SAVE_DELAY}, {this, &GameDataManager::immediatelySave});
}

void GameDataManager::immediatelySave() {
  // Comes before the early return, so that what the store already holds is flushed even when no
  // model is marked.
  store->flush();
  if (markedModels.empty()) return;
  if (!hasUserData()) return report("[GameDataManager/saveData]", "userData is null");
  // Every mark enters both lists, so the encoding below covers these models as well.
  unwrittenModels.clear();
  // Walks a copy, so that a mark made during the encoding cannot disturb the loop.
  encode(std::vector(markedModels));
}

void GameDataManager::encode(std::span<const Weak<BaseMonitorModel>> models) {
  for (const auto& model : models) {
    // The references are weak: a model that is gone is skipped, and its section stays as last
    // encoded.
    if (model) userData()[std::string(model->key())] = model->encode();
  }
}

void GameDataManager::writeWithItems() {
  store->flush();
  if (!hasUserData()) return;
  // The list is emptied before the encoding starts, so a mark made meanwhile is kept for the next
  // write.
  encode(std::exchange(unwrittenModels, {}));
}

// Saves locally first, so the server gets the present state. When there is no data, or it is not
// whole, nothing is sent and the handler is not called.
void GameDataManager::saveToRemote(const ResponseHandler& onResponse, bool force) {
  immediatelySave();
  if (!hasUserData()) return report("[GameDataManager/saveToRemote]", "user data is null");
  // The server keeps its copy for the day that this device loses the player, so it never gets one that is not whole.
  Json copy = userData();
  if (const auto reading = readUserData(copy); !reading.whole())
    return report("[GameDataManager/saveToRemote]",
                  fmt::format("the user data {}{}", reading.usable() ? "needs repair: " : "", reading.reason()));
  if (force) userData()["forceSave"] = 1;
  Tracer::add("[GameDataManager/saveToRemote]", userData());
  service<HttpTransport>().send(serverEncryptor->encrypt(CallName::SAVE_DATA, userData()), onResponse);
}

void GameDataManager::modifyItem(int id, Json record) {
  if (hasUserData()) objectAt(userData(), ITEMS)[std::to_string(id)] = std::move(record);
  // Deferring the write to the end of the event puts the item and the models marked in the same
  // event into the store together, for instance a bought item and the money spent on it.
  service<EventLoop>().afterEvent({this, &GameDataManager::writeWithItems});
}

void GameDataManager::deleteItem(int id) {
  if (hasUserData()) objectAt(userData(), ITEMS).erase(std::to_string(id));
  service<EventLoop>().afterEvent({this, &GameDataManager::writeWithItems});
}

void GameDataManager::setFlag(std::string_view name, Json value) {
  // Flags lie beside the user data and not within it, so they work without any user data and are
  // not part of what saveToRemote sends.
  objectAt(store->data(), FLAG_DATA)[std::string(name)] = std::move(value);
  // A flag may come in the event of a purchase, whose write carries the models marked in it.
  service<EventLoop>().afterEvent({this, &GameDataManager::writeWithItems});
}

Json GameDataManager::getFlag(std::string_view name) const {
  return json::at(json::at(store->data(), FLAG_DATA), name);
}

}  // namespace velmora
