// Draws the eye to a display object with a green highlight that pulses over it.
#pragma once

#include "platform/core/Timer.h"
#include "platform/display/DisplayObject.h"

namespace velmora {

struct LighterOptions {
  bool stopOnPress = true;
  /// In milliseconds from each start; 0 or less means never.
  int stopDelay = -1;
  bool autoStart = false;
  /// Seconds for each half of a pulse.
  double duration = 0.3;
  /// What pulses; by default a green silhouette of the target.
  Ref<DisplayObject> overlay;
};

/// Created by `make`. It lives for as long as it runs, and ends with its target.
class ObjectLighter final : public Object {
 public:
  explicit ObjectLighter(DisplayObject* target, LighterOptions options = {});

  DisplayObject* target() const { return _target.get(); }
  bool running() const { return _running; }

  /// While it runs, this only restarts the stop delay.
  void start();
  /// Also gives the target back the filters it had when the lighter was made.
  void stop();

 private:
  void onCreated() override;
  void brighten() { pulseTo(1, {this, &ObjectLighter::fade}); }
  void fade() { pulseTo(0, {this, &ObjectLighter::brighten}); }
  void pulseTo(double alpha, const Callback<>& then);

  Weak<DisplayObject> _target;
  LighterOptions options;
  std::vector<Filter> originalFilters;
  Timer stopTimer;
  bool _running = false;
};

}  // namespace velmora
