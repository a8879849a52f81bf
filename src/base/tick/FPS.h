// Counts the ticks of the last complete second.
#pragma once

#include <utility>

#include "base/tick/ITick.h"

namespace velmora {

// Adds up elapsed time and ticks, and publishes the tick count when a second is full. The excess
// carries over: 990 ms plus 20 leaves 10 for the next second.
class FPS final : public ITick {
 public:
  void tick(std::chrono::milliseconds elapsed) override {
    inCountTime += static_cast<int>(elapsed.count());
    ++inCountValue;
    if (inCountTime < SECOND_MS) return;
    inCountTime -= SECOND_MS;
    _value = std::exchange(inCountValue, 0);
  }

  int value() const { return _value; }

 private:
  static constexpr int SECOND_MS = 1000;

  int inCountTime = 0;
  int inCountValue = 0;
  int _value = 0;
};

}  // namespace velmora
