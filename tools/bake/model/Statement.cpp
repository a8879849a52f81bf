/*
 * Reads indented text into a tree of statements and gives typed access to their words and options.
 * parseStatements splits the text into lines, readWords sorts each line into words and options,
 * and the indent then decides whose body the statement joins. Values stay text until an accessor
 * converts them, and whatever does not fit is refused with the statement's origin.
 */
#include "model/Statement.h"

#include <charconv>

#include "frame/Files.h"

namespace velmora::bake {
namespace {

void readWords(std::string_view line, Statement& statement) {
  // A \"#\" starts a comment only where a word could start, so \"a#b\" is one word. The loop also
  // ends when no further word is found, since npos is larger than any size.
  for (std::size_t start = line.find_first_not_of(' '); start < line.size() && line[start] != '#';) {
    const bool quoted = line[start] == '"';
    if (quoted) ++start;
    const std::size_t end = std::min(line.find(quoted ? '"' : ' ', start), line.size());
    if (quoted && end == line.size()) statement.refuse("a quotation is not closed");
    const std::string word(line.substr(start, end - start));
    // A quoted piece is a word even if it holds \"=\". Otherwise the first \"=\" divides key from
    // value: \"a=b=c\" sets a to \"b=c\".
    if (const auto equals = word.find('='); quoted || equals == std::string::npos) {
      statement.words.push_back(word);
    } else if (!statement.options.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
      statement.refuse(fmt::format("\"{}\" is given twice", word.substr(0, equals)));
    }
    start = line.find_first_not_of(' ', end + 1);
  }
}

std::string heading(const Statement& statement) {
  return statement.words.size() < 2 ? statement.command() : statement.command() + " " + statement.words[1];
}

}  // namespace

const std::string& Statement::word(std::size_t index, std::string_view meaning) const {
  // An empty quotation does count as a word when the line is read, but is refused here like a
  // missing one.
  if (index >= words.size() || words[index].empty()) refuse(fmt::format("{} is missing", meaning));
  return words[index];
}

std::optional<std::string> Statement::option(std::string_view key) const {
  const auto found = options.find(key);
  return found == options.end() ? std::nullopt : std::optional(found->second);
}

int Statement::integer(std::string_view key, int fallback) const {
  const auto text = option(key);
  return text ? integers(*text, 1).front() : fallback;
}

std::vector<int> Statement::integers(std::string_view text, std::size_t count) const {
  std::vector<int> numbers;
  for (const std::string& piece : split(text, ',')) {
    const char* end = piece.data() + piece.size();
    const auto result = std::from_chars(piece.data(), end, numbers.emplace_back());
    // The number must fill the whole piece, so \"12a\", \" 3\" and the empty piece in \"1,,2\" are
    // all refused.
    if (result.ec != std::errc{} || result.ptr != end) refuse(fmt::format("\"{}\" is not a whole number", piece));
  }
  if (numbers.size() != count) refuse(fmt::format("\"{}\" should be {} number(s)", text, count));
  return numbers;
}

std::vector<std::string> Statement::list(std::string_view key) const {
  const auto text = option(key);
  // An option that is present but empty gives one empty value, not none, because split answers at
  // least one piece.
  return text ? split(*text, '|') : std::vector<std::string>{};
}

void Statement::expectCommand(std::string_view expected) const {
  if (command() != expected) refuse(fmt::format("expected \"{}\", not \"{}\"", expected, command()));
}

void Statement::allowOptions(const std::set<std::string_view>& known) const {
  for (const auto& [key, value] : options)
    if (!known.contains(key)) refuse(fmt::format("unknown option \"{}\"", key));
}

std::vector<Statement> parseStatements(std::string_view text, const std::filesystem::path& file) {
  constexpr std::size_t INDENT = 2;
  std::vector<Statement> statements;
  int number = 0;
  for (const std::string& line : split(text, '\n')) {
    // Counted before blank lines are skipped, so that the number matches the line in the file.
    Statement statement{.origin = {file, fmt::format("line {}", ++number)}};
    readWords(line, statement);
    if (statement.words.empty() && statement.options.empty()) continue;
    // Refuses a line made of options alone; heading and command() below need a first word.
    statement.word(0, "the command");

    const std::size_t indent = line.find_first_not_of(' ');
    std::vector<Statement>* siblings = &statements;
    // Each two spaces step into the body of the latest statement one level up: an indent of 4 goes
    // down twice. The walk starts anew for each line, so no pointer outlives the push_back that
    // may move the statements.
    for (std::size_t depth = 0; depth < indent; depth += INDENT) {
      if (siblings->empty() || indent % INDENT != 0) statement.refuse("indent by two spaces a level");
      siblings = &siblings->back().body;
    }
    const std::string within = indent == 0 ? "" : heading(statements.back()) + ", ";
    statement.origin.entry += fmt::format(" ({}{})", within, heading(statement));
    siblings->push_back(std::move(statement));
  }
  return statements;
}

std::vector<Statement> readStatements(const std::filesystem::path& folder, std::string_view extension) {
  std::vector<Statement> all;
  for (const auto& file : listFiles(folder, extension))
    std::ranges::move(parseStatements(readFile(file), file), std::back_inserter(all));
  return all;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Runs up to and including the size, so a separator at the end yields a last empty piece:
  // \"a,,b,\" gives \"a\", \"\", \"b\" and \"\".
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

}  // namespace velmora::bake
