// The rules that say when a pending mission may become active. Each watches one thing, passes once and stays passed.
// Nothing of them is saved.
#pragma once

#include "base/common/IDisposable.h"
#include "base/framework/Inject.h"
#include "missions/Subscriptions.h"

namespace velmora {

class MissionsModel;
class PlayerModel;

namespace MissionRulesUtil {
/// "5-10" holds from 5 to 10, "5-0" from 5 on, "0-10" up to 10, and "7" for 7 alone.
bool isInterval(int value, std::string_view interval);
}  // namespace MissionRulesUtil

class MissionActivateRuleBase : public Object, public Injectable, public IDisposable {
 public:
  Signal passed{this};

  bool isPass() const { return _isPass; }
  /// False when waiting for it is of no use.
  virtual bool canPass() const { return true; }
  void dispose() override;

 protected:
  void pass();

  /// They end when the rule passes.
  Subscriptions subscriptions;

 private:
  bool _isPass = false;
};

/// A rule of the configuration, as opposed to a group of them.
class IMissionActivateRule : public MissionActivateRuleBase {
 public:
  /// Passes at once, or starts to listen.
  virtual void fill(const std::string& value) = 0;
};

/// Passes when a figure of the player's lies in the interval.
class IntervalRule : public IMissionActivateRule {
 public:
  void fill(const std::string& value) final;

 protected:
  IntervalRule(int (PlayerModel::*figure)() const, Signal PlayerModel::*changed) : figure(figure), changed(changed) {}

 private:
  Inject<PlayerModel> player{this};
  int (PlayerModel::*figure)() const;
  Signal PlayerModel::*changed;
};

class LevelRule final : public IntervalRule {
 public:
  LevelRule();
};

class HomeValueRule final : public IntervalRule {
 public:
  HomeValueRule();
};

/// Passes when the named tutorial message is next sent.
class EventRule final : public IMissionActivateRule {
 public:
  void fill(const std::string& value) override;

 private:
  Inject<MessageBus> messageBus{this};
};

/// Passes when another mission is completed. Of a silent one it learns only at the next start.
class MissionRule final : public IMissionActivateRule {
 public:
  void fill(const std::string& value) override;

 private:
  Inject<MissionsModel> missions{this};
};

/// Stands for an unknown name.
class NullRule final : public IMissionActivateRule {
 public:
  bool canPass() const override { return false; }
  void fill(const std::string& value) override;
};

}  // namespace velmora
