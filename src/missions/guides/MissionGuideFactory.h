// The hook for something that accompanies a mission while it is active. No mission has a guide of this kind: the
// tutorials are monitors.
#pragma once

#include "base/common/IDisposable.h"
#include "platform/core/Object.h"

namespace velmora {

class MissionItem;

class IMissionGuide : public Object, public IDisposable {
 public:
  virtual void start(MissionItem& mission) = 0;
};

class NullGuide final : public IMissionGuide {
 public:
  void start(MissionItem& /*mission*/) override {}
  void dispose() override {}
};

namespace MissionGuideFactory {
inline Ref<IMissionGuide> create() { return make<NullGuide>(); }
}  // namespace MissionGuideFactory

}  // namespace velmora
