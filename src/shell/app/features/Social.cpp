#include "shell/app/features/Features.h"

namespace velmora {

void setUpSocial(const Composition& /*game*/) {}

}  // namespace velmora
