// The plain-text form shared by models, the catalogue and the house: one statement a line, made of words and
// key=value options, with the statements indented below it as its body.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "frame/ContentError.h"

namespace velmora::bake {

struct Statement {
  Origin origin{};
  /// The first word is the command.
  std::vector<std::string> words{};
  std::map<std::string, std::string, std::less<>> options{};
  std::vector<Statement> body{};

  const std::string& command() const { return words.front(); }
  /// Refuses the statement when the word is missing; `meaning` says what should stand there.
  const std::string& word(std::size_t index, std::string_view meaning) const;
  std::optional<std::string> option(std::string_view key) const;
  int integer(std::string_view key, int fallback) const;
  /// Whole numbers separated by commas, exactly `count` of them.
  std::vector<int> integers(std::string_view text, std::size_t count) const;
  /// The values of an option, separated by bars; none when it is absent.
  std::vector<std::string> list(std::string_view key) const;

  void expectCommand(std::string_view expected) const;
  void allowOptions(const std::set<std::string_view>& known) const;
  [[noreturn]] void refuse(std::string_view problem) const { origin.refuse(problem); }
};

std::vector<Statement> parseStatements(std::string_view text, const std::filesystem::path& file);
/// The statements of all files under a folder that have the extension.
std::vector<Statement> readStatements(const std::filesystem::path& folder, std::string_view extension);

std::vector<std::string> split(std::string_view text, char separator);

}  // namespace velmora::bake
