// The parts that the player owns for building combination items.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "shell/manager/BaseMonitorModel.h"

namespace velmora {

class ItemVO;

struct NeededPart {
  std::string gid;
  int count = 0;
};

/// What the item is made of, in the order of its entry.
std::vector<NeededPart> partsOf(const ItemVO& item);

class PartsModel final : public BaseMonitorModel {
 public:
  std::string_view key() const override { return "gifts"; }
  void fill(const Json& section) override;
  Json encode() const override { return json::write(amounts); }
  void reset(const Json& section);

  int getPartsAmount(const std::string& gid) const;
  void updatePartsAmout(const std::string& gid, int count);

 private:
  void trace() const;

  std::map<std::string, int> amounts;
};

}  // namespace velmora
