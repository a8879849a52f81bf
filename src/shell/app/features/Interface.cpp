#include "shell/app/features/Features.h"

namespace velmora {

void setUpInterface(const Composition& /*game*/) {}

}  // namespace velmora
