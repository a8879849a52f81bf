// The three things that the player can do about a job. The event bubbles.
#pragma once

#include "config/TimeConfig.h"
#include "platform/core/Event.h"

namespace velmora {

class JobEvent final : public Event {
 public:
  static constexpr EventType<JobEvent> SELECT_JOB{"selectJob"};
  static constexpr EventType<JobEvent> QUICK_FINISH_JOB{"quickFinishJob"};
  static constexpr EventType<JobEvent> GET_JOB_INCOME{"getJobIncome"};

  JobEvent(EventType<JobEvent> type, const JobVO& vo) : Event(type, Bubbles::YES), vo(vo) {}

  const JobVO vo;
};

}  // namespace velmora
