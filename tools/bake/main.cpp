// velmora-bake: turns the content folder into the game's data folder.
#include <CLI/CLI.hpp>

#include "Bake.h"

// Writes the data folder only after bakeAll has returned, so content that is refused during the
// bake leaves that folder as it was. CLI::ParseError is itself a std::exception and must be caught
// first; commandLine.exit also handles --help, which arrives as a ParseError, and gives the exit
// code for it.
int main(int argc, char** argv) {
  std::string content, out, cache, sheets;
  CLI::App commandLine("Bakes Velmora's pictures, sounds, texts and tables.");
  commandLine.add_option("--content", content, "The folder of sources")->required()->check(CLI::ExistingDirectory);
  commandLine.add_option("--out", out, "The data folder to write")->required();
  commandLine.add_option("--cache", cache, "Where results are remembered between bakes")->required();
  commandLine.add_option("--sheets", sheets, "Also write contact sheets into this folder");
  try {
    commandLine.parse(argc, argv);
    velmora::bake::Workshop workshop{.content = content, .cache = velmora::bake::Cache(cache)};
    if (!sheets.empty()) workshop.sheets = sheets;
    velmora::bake::bakeAll(workshop);
    workshop.output.write(out);
    return 0;
  } catch (const CLI::ParseError& error) {
    return commandLine.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
