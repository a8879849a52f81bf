/*
 * Passes the configuration's raw JSON to saved::rulesFrom and keeps the result.
 */
#include "config/SavedRulesConfig.h"

#include "config/ConfigNode.h"

namespace velmora {

void SavedRulesConfig::merge(const ConfigNode& data) { _rules = saved::rulesFrom(data.json()); }

}  // namespace velmora
