// Gives each view of a mapped class a mediator while the view is inside the game view.
//
//   mediatorMap->mapView<JobsArea, JobsAreaMediator>();
//   mediatorMap->mapView<LevelArea, LevelAreaMediator>({.autoRemove = false});
#pragma once

#include <typeinfo>
#include <vector>

#include "base/framework/IMediator.h"

namespace velmora {

struct MediatorOptions {
  /// The mediator is made when the view reaches the stage.
  bool autoCreate = true;
  /// The mediator is removed when the view leaves it; otherwise it stays and serves the view when that returns.
  bool autoRemove = true;
};

/// A view is matched by its exact class: a subclass of a mapped class has no mediator.
class IMediatorMap : public Object {
 public:
  /// The mediator receives the view as each of the InjectedAs classes, or else as its own class.
  template <class View, class Mediator, class... InjectedAs>
  void mapView(MediatorOptions options = {}) {
    static_assert(std::derived_from<Mediator, IMediator>, "Mediator Class does not implement IMediator");
    MappingConfig config{.mediatorClass = &typeid(Mediator),
                         .mediatorKey = classKey<Mediator>(),
                         .create = []() -> Ref<IMediator> { return make<Mediator>(); },
                         .typedViewClasses = {&viewAs<View, InjectedAs>...},
                         .options = options};
    if constexpr (sizeof...(InjectedAs) == 0) config.typedViewClasses = {&viewAs<View, View>};
    addMapping(typeid(View), std::move(config));
  }
  /// Mediators that exist stay.
  template <class View>
  void unmapView() {
    removeMapping(typeid(View));
  }
  template <class View>
  bool hasMapping() const {
    return isMapped(typeid(View));
  }

  /// The mediator that the view has, or else a new one; null when its class is not mapped.
  virtual IMediator* createMediator(Object* view) = 0;
  /// The latest mediator of a class can be injected by that class while it is registered.
  template <std::derived_from<IMediator> Mediator>
  void registerMediator(Object* view, const Ref<Mediator>& mediator) {
    registerInstance(view, mediator, classKey<Mediator>());
  }
  virtual IMediator* removeMediator(IMediator* mediator) = 0;
  IMediator* removeMediatorByView(Object* view) { return removeMediator(retrieveMediator(view)); }
  virtual IMediator* retrieveMediator(const Object* view) const = 0;
  virtual bool hasMediator(const IMediator* mediator) const = 0;
  bool hasMediatorForView(const Object* view) const { return retrieveMediator(view) != nullptr; }

 protected:
  struct MappingConfig {
    const std::type_info* mediatorClass;
    std::type_index mediatorKey;
    Ref<IMediator> (*create)();
    std::vector<Instance (*)(Object*)> typedViewClasses;
    MediatorOptions options;
  };

 private:
  template <class View, class Key>
  static Instance viewAs(Object* view) {
    return Instance::of<Key>(static_cast<View*>(view));
  }

  virtual void addMapping(std::type_index viewClass, MappingConfig config) = 0;
  virtual void removeMapping(std::type_index viewClass) = 0;
  virtual bool isMapped(std::type_index viewClass) const = 0;
  virtual void registerInstance(Object* view, IMediator* mediator, std::type_index mediatorKey) = 0;
};

}  // namespace velmora
