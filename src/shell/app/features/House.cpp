#include "shell/app/features/Features.h"

namespace velmora {

void setUpHouse(const Composition& /*game*/) {}

}  // namespace velmora
