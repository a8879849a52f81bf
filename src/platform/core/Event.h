// Events and whatever sends them. An event type knows its event class, so a listener's parameter is checked at compile
// time.
//
//   button->addEventListener(PointerEvent::CLICK, {this, &Popup::onClick});
//   emit(RoomEvent::BUILD, room);   // dispatchEvent(make<RoomEvent>(RoomEvent::BUILD, room))
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/ListenerList.h"

namespace velmora {

/// An event type without its class, for tables. Types are equal when name and class are.
class AnyEventType {
 public:
  constexpr std::string_view name() const { return _name; }
  constexpr bool operator==(const AnyEventType&) const = default;

 protected:
  constexpr AnyEventType(std::string_view name, const void* eventClass) : _name(name), eventClass(eventClass) {}

 private:
  std::string_view _name;
  const void* eventClass;
};

/// Declared as a constant of the event class: `static constexpr EventType<RoomEvent> BUILD{"build"};`
template <class E>
class EventType : public AnyEventType {
 public:
  constexpr explicit EventType(std::string_view name) : AnyEventType(name, &CLASS_TAG) {}

 private:
  static constexpr char CLASS_TAG = 0;
};

class EventDispatcher;

enum class Bubbles : bool { NO, YES };

class Event : public Object {
 public:
  enum class Phase { CAPTURE, TARGET, BUBBLE };

  static constexpr EventType<Event> ADDED{"added"};      ///< To a parent; bubbles.
  static constexpr EventType<Event> REMOVED{"removed"};  ///< From a parent, while still attached; bubbles.
  static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
  static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};  ///< While still attached.
  static constexpr EventType<Event> ENTER_FRAME{
      "enterFrame"};                                       ///< To each display object that listens, on stage or not.
  static constexpr EventType<Event> ACTIVATE{"activate"};  ///< From the stage: back in the foreground.
  static constexpr EventType<Event> DEACTIVATE{"deactivate"};  ///< From the stage: into the background.
  static constexpr EventType<Event> RESIZE{"resize"};
  static constexpr EventType<Event> CHANGE{"change"};
  static constexpr EventType<Event> COMPLETE{"complete"};
  static constexpr EventType<Event> FOCUS_IN{"focusIn"};
  static constexpr EventType<Event> FOCUS_OUT{"focusOut"};

  explicit Event(EventType<Event> type, Bubbles bubbles = Bubbles::NO) : _type(type), _bubbles(bubbles) {}

  AnyEventType type() const { return _type; }
  bool bubbles() const { return _bubbles == Bubbles::YES; }
  Phase phase() const { return _phase; }
  EventDispatcher* target() const { return _target.get(); }
  EventDispatcher* currentTarget() const { return _currentTarget.get(); }
  /// The target, when it is a T.
  template <class T>
  T* targetAs() const {
    return dynamic_cast<T*>(target());
  }

  /// The other listeners of the current object still hear the event.
  void stopPropagation() { stopped = true; }
  void stopImmediatePropagation() { stopped = stoppedAtOnce = true; }
  void preventDefault() { _defaultPrevented = true; }
  bool defaultPrevented() const { return _defaultPrevented; }

 protected:
  /// For a derived class, with one of its own types.
  template <class E>
  explicit Event(EventType<E> type, Bubbles bubbles = Bubbles::NO) : _type(type), _bubbles(bubbles) {}

 private:
  friend class EventDispatcher;

  AnyEventType _type;
  Bubbles _bubbles;
  Phase _phase = Phase::TARGET;
  Weak<EventDispatcher> _target;
  Weak<EventDispatcher> _currentTarget;
  bool stopped = false;
  bool stoppedAtOnce = false;
  bool _defaultPrevented = false;
};

struct ListenOptions {
  /// Hear events on their way down to a descendant, instead of at the target and on the way up.
  bool capture = false;
  /// Higher is called first; equal ones in the order of addition.
  int priority = 0;
};

/// Delivery is synchronous. Each object calls the listeners it had when the event reached it.
class EventDispatcher : public Object {
 public:
  template <class E>
  using Listener = std::type_identity_t<Callback<E&>>;

  /// Adding a listener a second time changes nothing.
  template <class E>
  void addEventListener(EventType<E> type, const Listener<E>& listener, ListenOptions options = {}) {
    if constexpr (std::is_same_v<E, Event>) {
      add({type, listener, options});
    } else {
      // The type names the class, so the event that it brings is an E.
      add({type,
           listener.template offering<Event&>([](Event& event) { return std::tuple<E&>(static_cast<E&>(event)); }),
           options});
    }
  }
  template <class E>
  void removeEventListener(EventType<E> type, const Listener<E>& listener, ListenOptions options = {}) {
    removeAnyListener(type, listener, options);
  }
  /// The same pair for tables of event types.
  void addAnyListener(AnyEventType type, const Callback<Event&>& listener, ListenOptions options = {});
  void removeAnyListener(AnyEventType type, const AnyCallback& listener, ListenOptions options = {});

  /// Removes every listener whose receiver is `receiver`.
  void removeListenersOf(const Object* receiver);
  void removeAllListeners() { entries.clear(); }
  bool hasEventListener(AnyEventType type) const;

  /// False when a listener prevented the default.
  bool dispatchEvent(Event* event);
  /// Makes the event only when somebody on its way listens to its type.
  template <class E, class... Args>
  bool emit(EventType<E> type, Args&&... args) {
    if (!heardOnTheWay(type)) return true;
    return dispatchEvent(make<E>(type, std::forward<Args>(args)...).get());
  }

 protected:
  /// The next object on the way up.
  virtual EventDispatcher* eventParent() const { return nullptr; }
  virtual void onListenerAdded(AnyEventType) {}

 private:
  struct Entry {
    AnyEventType type;
    Callback<Event&> listener;
    ListenOptions options;
  };

  void add(Entry entry);
  bool heardOnTheWay(AnyEventType type) const;
  void notify(Event& event, Event::Phase phase);

  /// In order of priority.
  ListenerList<Entry> entries;
};

}  // namespace velmora
