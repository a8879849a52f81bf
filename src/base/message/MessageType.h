// The kinds of message on the bus. A type is its own identity and names the class of its payload, which needs only to
// be declared:
//
//   struct CommonMessage {
//     static constexpr MessageType<JobEvent> HANDLE_JOB_MESSAGE{};
//     static constexpr MessageType<> GO_HOME{};
//   };
#pragma once

namespace velmora {

/// A message type without its payload class.
class AnyMessageType {
 public:
  constexpr AnyMessageType() = default;
  AnyMessageType(const AnyMessageType&) = delete;
  AnyMessageType& operator=(const AnyMessageType&) = delete;

  constexpr bool operator==(const AnyMessageType& other) const { return this == &other; }
};

/// The payload is an Object, such as an event or a signal, or a plain value such as a text.
template <class Payload = void>
class MessageType : public AnyMessageType {
 public:
  constexpr MessageType() = default;
};

}  // namespace velmora
