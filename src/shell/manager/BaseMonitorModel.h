// The base of every saved model. Each owns one section of the user data.
#pragma once

#include <string_view>

#include "platform/core/Json.h"
#include "platform/core/Object.h"

namespace velmora {

class BaseMonitorModel : public Object {
 public:
  /// The name of the model's section.
  virtual std::string_view key() const = 0;
  /// Rebuilds the model from its section, which is untrusted, and null when absent.
  virtual void fill(const Json& section) = 0;
  virtual Json encode() const = 0;

  /// The model's section of a whole user data.
  const Json& sectionOf(const Json& userData) const { return json::at(userData, key()); }

 protected:
  /// Marks the model as changed; it is written a second after the last mark of any model.
  virtual void save();
  /// Writes the model with whatever else the present event writes, for a change that must not be lost apart from the
  /// one it follows from, as a step of a guide from the item that it waited for.
  void saveWithThisEvent();
};

}  // namespace velmora
