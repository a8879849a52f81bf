/*
 * Reports page views and events to up to three trackers, made by a factory in initialize(). The
 * main and VIP trackers receive the same reports, the latter with a "vip-" prefix, while the
 * global one gets page views through global() alone. A tracker that is absent is skipped, so calls
 * before initialize() do nothing.
 */
#include "base/tracer/Tracking.h"

#include <chrono>
#include <cmath>
#include <ratio>

#include "base/tracer/Tracer.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"

namespace velmora::Tracking {
namespace {

struct Trackers {
  static constexpr bool MADE_ON_FIRST_USE = true;
  std::unique_ptr<ITracker> main;
  std::unique_ptr<ITracker> vip;
  std::unique_ptr<ITracker> global;
};

// A failure is logged and becomes null, so a tracker that cannot be made does not stop the game or
// the other trackers.
std::unique_ptr<ITracker> createTracker(DisplayObject* display, const std::string& id) {
  try {
    return service<ITrackerFactory>().createTracker(display, id);
  } catch (const std::exception& error) {
    Tracer::add("[Error] [Tracking/createTracker] " + id, error.what());
    return nullptr;
  }
}

}  // namespace

void initialize(DisplayObject* display, const std::string& id, bool isVIP, const std::string& vipID,
                const std::string& globalID) {
  Tracer::add("[Tracking/initialize]", {{"id", id}, {"isVIP", isVIP}, {"vipID", vipID}, {"globalID", globalID}});
  auto& trackers = service<Trackers>();
  trackers.main = createTracker(display, id);
  if (isVIP && !vipID.empty()) trackers.vip = createTracker(display, vipID);
  if (!globalID.empty()) trackers.global = createTracker(display, globalID);
  // Reports a first page view as soon as the global tracker has been set up.
  global();
}

void track(const std::string& page) {
  const auto& trackers = service<Trackers>();
  if (trackers.main) trackers.main->trackPageview(page);
  // The prefix goes on the page here and on the category in trackEvent(); action and label stay as
  // they are.
  if (trackers.vip) trackers.vip->trackPageview("vip-" + page);
}

void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                std::optional<double> value) {
  // An event needs at least one non-empty text; a value alone is not reported.
  if (category.empty() && action.empty() && label.empty()) return;
  // Seconds since the start, to the hundredth.
  using Centiseconds = std::chrono::duration<double, std::centi>;
  // At 12346 ms this is 1234.6 hundredths, rounded to 1235 and sent as 12.35. A value given by the
  // caller is passed on unrounded.
  if (!value) value = std::round(std::chrono::duration_cast<Centiseconds>(service<Clock>().elapsed()).count()) / 100;
  const auto& trackers = service<Trackers>();
  if (trackers.main) trackers.main->trackEvent(category, action, label, *value);
  if (trackers.vip) trackers.vip->trackEvent("vip-" + category, action, label, *value);
}

void global(const std::string& page) {
  if (const auto& tracker = service<Trackers>().global) tracker->trackPageview(page);
}

}  // namespace velmora::Tracking
