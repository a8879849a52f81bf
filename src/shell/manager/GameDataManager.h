// The owner of the player's saved state: the user data, with one section for each saved model, which the server also
// keeps; and the flags, which never leave the device.
#pragma once

#include <span>
#include <system_error>
#include <vector>

#include "base/framework/Inject.h"
#include "base/signals/Signal.h"
#include "platform/core/Json.h"
#include "platform/core/Timer.h"
#include "platform/io/Http.h"
#include "platform/io/Stores.h"
#include "shell/manager/FlagDataName.h"

namespace velmora {

class BaseMonitorModel;
class ServerEncryptor;

class GameDataManager final : public Object, public Injectable {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  static constexpr int SAVE_DELAY = 1000;
  /// How often a save that failed is tried again while nothing else writes.
  static constexpr int RETRY_DELAY = 10'000;

  static GameDataManager& getInstance();
  GameDataManager();

  /// Null for a new player. The reference is good until the next change.
  const Json& getLocalUserData() const;
  /// Stores a whole user data. Models that are marked write their sections over it at the next write.
  void saveToLocal(Json userData);

  /// A model stays marked for the whole run: every write encodes all that ever changed.
  void markChangedModel(BaseMonitorModel* model);
  void immediatelySave();
  /// Writes the marked models at the end of the present event, once there is user data to write them into.
  void saveMarkedModels() {
    if (hasUserData()) immediatelySave();
  }

  /// Writes the marked models, then posts the whole user data, outside the server link's queue; one that is not whole
  /// is not sent, and reported. With `force` it is marked, now and in every later save, to be taken even if the server
  /// holds a more advanced one.
  void saveToRemote(const ResponseHandler& onResponse = {}, bool force = false);

  /// Item records are written at the end of the event, together with every model marked meanwhile: a purchase's item
  /// and its price reach the disk in one write.
  void addItem(int id, Json record) { modifyItem(id, std::move(record)); }
  void modifyItem(int id, Json record);
  void deleteItem(int id);

  void setFlag(std::string_view name, Json value);
  /// Null when never set.
  Json getFlag(std::string_view name) const;

  /// Why the last write failed; empty while saving works.
  std::error_code savingProblem() const { return _savingProblem; }
  /// Saving has stopped working, or works again.
  Signal savingChanged{this};
  /// Whether the save was not whole as it was read, and what was loaded in its place.
  StoreRecovery recovery() const;
  /// For the notice of a recovery, which is told once.
  Signal recoveryFound{this};
  /// A repair that the game makes in what it read, as the reading's own: the save as it was is kept beside it, and
  /// the player is told, once for all repairs.
  void noteRepair(const std::string& what);

  /// What became of the last user data that came from the server.
  enum class Arrival {
    NONE,
    /// It was taken, read with the repairs that the check made in it.
    READ_WITH_REPAIRS,
    /// It was not taken, and the save in hand stays.
    REFUSED,
  };
  /// Reads user data that comes from the server (a repair applied to the save in hand, or the server's copy) by the
  /// reading of the files, and makes in it the repairs that the reading names. Answers whether the game is to take it
  /// in place of the save in hand: by the order of choice between the files, against the save in hand as it stands,
  /// or as none after a start anew in place of a save that could not be read. What it does with repairs or refuses
  /// it reports, and tells the player once.
  bool admit(Json& userData);
  /// Whether data of that reading would be taken by `admit`.
  bool wouldAdmit(const StoreReading& reading) const;
  Arrival arrival() const { return _arrival; }
  /// For the notice of an arrival that was not simply taken.
  Signal arrivalFound{this};

 private:
  bool hasUserData() const { return getLocalUserData().is_object(); }
  StoreReading heldReading() const;
  Json& userData();
  void onWriteFailed(const std::error_code& error);
  void onWriteRecovered();
  void writeWithItems();
  /// Puts each model's section into the user data.
  void encode(std::span<const Weak<BaseMonitorModel>> models);

  Inject<ServerEncryptor> serverEncryptor{this};
  Ref<Store> store;
  std::vector<Weak<BaseMonitorModel>> markedModels;
  /// Marked since the last write.
  std::vector<Weak<BaseMonitorModel>> unwrittenModels;
  bool repairedAfterReading = false;
  /// The store held no save of the player's, and the game began a new one.
  bool startedAnew = false;
  Arrival _arrival = Arrival::NONE;
  Timer saveTimer;
  Timer retryTimer;
  std::error_code _savingProblem;
};

}  // namespace velmora
