#include "shell/app/features/Features.h"

namespace velmora {

void setUpEconomy(const Composition& /*game*/) {}

}  // namespace velmora
