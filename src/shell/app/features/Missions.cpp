#include "shell/app/features/Features.h"

namespace velmora {

void setUpMissions(const Composition& /*game*/) {}

}  // namespace velmora
