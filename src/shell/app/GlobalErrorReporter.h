// The last stop of errors that escape every handler: each goes to the debug console and to analytics, and is announced.
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace velmora {

struct Problem;

class GlobalErrorEvent final : public Event {
 public:
  static constexpr EventType<GlobalErrorEvent> VELMORA_GLOBAL_ERROR{"velmoraGlobalError"};

  GlobalErrorEvent(EventType<GlobalErrorEvent> type, int code, std::string message)
      : Event(type), code(code), message(std::move(message)) {}

  /// 0 when the error has no number.
  const int code;
  const std::string message;
};

class GlobalErrorReporter final : public EventDispatcher {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  static GlobalErrorReporter& getInstance();

  void init();

 private:
  void onProblem(const Problem& problem);
};

}  // namespace velmora
