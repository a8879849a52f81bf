// Leaving the foreground: saves at once, stops what runs only there and sends the whole user data to the server.
#pragma once

#include "shell/lifecycle/ForegroundCommand.h"

namespace velmora {

struct Response;

class AppDeactiveCommand final : public ForegroundCommand {
 public:
  void execute() override;

 private:
  void endFirstRun();
  void onSaveAnswered(const Response& response);
};

}  // namespace velmora
