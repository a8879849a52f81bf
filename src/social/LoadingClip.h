// The looping wait animation of a page whose content has yet to come. It plays for as long as it exists.
#pragma once

#include "base/movie/MCMoive.h"

namespace velmora {

class LoadingClip final : public MCMoive {
 public:
  LoadingClip();
};

}  // namespace velmora
