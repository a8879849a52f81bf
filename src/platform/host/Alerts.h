// Tells the player of a failure in a message box of the system, for the failures that the game cannot show itself, such
// as a profile already in use. The headless host keeps what it was told, so that a test can read it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

class Alerts {
 public:
  virtual ~Alerts() = default;
  virtual void show(const std::string& message) = 0;
};

/// The system's own message box; it waits for the player.
class SystemAlerts final : public Alerts {
 public:
  void show(const std::string& message) override;
};

class RecordedAlerts final : public Alerts {
 public:
  void show(const std::string& message) override { messages.push_back(message); }

  std::vector<std::string> messages;
};

/// Runs the steps; what they throw is shown before it goes on its way.
void alertOnFailure(Alerts& alerts, const std::function<void()>& steps);

}  // namespace velmora
