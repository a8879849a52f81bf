// What the mediator map needs of a mediator. The game's mediators derive from MediatorBase.
#pragma once

#include "base/framework/Inject.h"

namespace velmora {

class IMediator : public Object, public Injectable {
 public:
  virtual void preRegister() = 0;
  virtual void onRegister() = 0;
  virtual void preRemove() = 0;
  virtual void onRemove() = 0;
  virtual Object* getViewComponent() const = 0;
  virtual void setViewComponent(Object* view) = 0;
};

}  // namespace velmora
