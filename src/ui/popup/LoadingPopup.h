// A wait box. Its opener closes it when the answer arrives.
#pragma once

#include "ui/popup/MessagePopup.h"

namespace velmora {

class MCMoive;

class LoadingPopup : public MessagePopup {
 public:
  /// A time-out above 0 runs from now on, also while the popup waits for its turn.
  explicit LoadingPopup(std::string message, int timeOutSeconds = 0, bool hasClose = false);

  /// Fires after the time-out has closed the popup.
  Signal timeOutSignal{this};

  void dispose() override;

 protected:
  void build() override;
  void createContentContainer() override;

 private:
  void startMovie();
  void stopWaiting();
  void countSecond();

  Ref<MCMoive> movie;
  int seconds = 0;
  int timeOutSeconds;
  bool hasClose;
};

}  // namespace velmora
