// Page views and events for a web-analytics service. This game never calls `initialize`, so there is no tracker and
// every call does nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace velmora {

class DisplayObject;

class ITracker {
 public:
  virtual ~ITracker() = default;

  virtual void trackPageview(const std::string& page) = 0;
  virtual void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                          double value) = 0;
};

/// The service that an application installs to supply trackers.
class ITrackerFactory {
 public:
  virtual ~ITrackerFactory() = default;

  virtual std::unique_ptr<ITracker> createTracker(DisplayObject* display, const std::string& accountId) = 0;
};

namespace Tracking {

/// A tracker that cannot be made is logged and left out.
void initialize(DisplayObject* display, const std::string& id, bool isVIP = false, const std::string& vipID = {},
                const std::string& globalID = {});

/// These two go to the main tracker, and with "vip-" in front to the VIP tracker.
void track(const std::string& page);
/// The value defaults to the seconds since the application started.
void trackEvent(const std::string& category, const std::string& action, const std::string& label = {},
                std::optional<double> value = {});

void global(const std::string& page = "/");

}  // namespace Tracking
}  // namespace velmora
