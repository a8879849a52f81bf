#include <cstdlib>

#include <fmt/format.h>

#include "platform/host/WindowHost.h"
#include "shell/app/Velmora.h"

int main(int argc, char** argv) {
  try {
    auto options = velmora::LaunchOptions::parse(argc, argv);
    if (!options) return EXIT_SUCCESS;
    if (const char* secret = std::getenv("VELMORA_SECRET")) options->secret = secret;
    velmora::runInWindow(*options, velmora::Velmora::start);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmora: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
