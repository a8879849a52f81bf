/*
 * Shows one frame of a shared clip at a time in a single bitmap child. While it plays, the frame
 * event asks the clock how many frames are due, so a slow screen skips frames but keeps the pace.
 * A zero `frameMs` means stopped.
 */
#include "platform/display/Clip.h"

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"

namespace velmora {

Clip::Clip(ClipData* data) : data(share(data)), bitmap(addNew<Bitmap>()) { show(1); }

int Clip::totalFrames() const { return data ? static_cast<int>(data->frames.size()) : 0; }

void Clip::gotoAndStop(int frame) {
  stop();
  show(frame);
}

void Clip::play(double framesPerSecond) {
  if (totalFrames() < 2) return;
  frameMs = 1000 / framesPerSecond;
  frameShownAtMs = static_cast<double>(service<Clock>().elapsedMs());
  addEventListener(Event::ENTER_FRAME, {this, &Clip::advance});
}

void Clip::stop() {
  if (std::exchange(frameMs, 0) != 0) removeEventListener(Event::ENTER_FRAME, {this, &Clip::advance});
}

void Clip::show(int frame) {
  if (totalFrames() == 0) return;
  _currentFrame = std::clamp(frame, 1, totalFrames());
  const ClipData::Frame& shown = data->frames[_currentFrame - 1];
  bitmap->setPicture(shown.picture.get());
  bitmap->moveTo(shown.offset);
}

void Clip::advance() {
  if (frameMs == 0) return;
  const auto steps = static_cast<std::int64_t>((service<Clock>().elapsedMs() - frameShownAtMs) / frameMs);
  if (steps == 0) return;
  // Moves on by whole frames and keeps the rest: at 40 ms a frame, 100 ms make 2 steps and leave
  // 20 ms.
  frameShownAtMs += steps * frameMs;
  show(static_cast<int>((_currentFrame - 1 + steps) % totalFrames()) + 1);
}

}  // namespace velmora
