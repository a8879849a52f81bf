/*
 * Expands the bracket notations of drawings by text substitution and reads lists of numbers. One
 * template finds the bracketed pieces and asks a callback for each replacement: arguments are
 * looked up and perhaps reckoned with, keyframes are interpolated. No state is kept between calls.
 */
#include "drawings/Notation.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace velmora::bake {
namespace {

// The callback gets the content without its brackets. Brackets don't nest, as the first closing
// one ends the piece.
template <class Fill>
std::string replaceBracketed(std::string text, char open, char close, const Fill& fill) {
  for (auto start = text.find(open); start != std::string::npos; start = text.find(open, start)) {
    const auto end = text.find(close, start);
    if (end == std::string::npos) throw std::invalid_argument(fmt::format("no closing {} in \"{}\"", close, text));
    const std::string value = fill(text.substr(start + 1, end - start - 1));
    text.replace(start, end - start + 1, value);
    // Continues behind the inserted value, so brackets inside a value are not expanded again. With
    // x = "12", "a{x}b" becomes "a12b" and the search goes on at "b".
    start += value.size();
  }
  return text;
}

// Has no precedence: "2+3*4" gives 20.
double reckon(const std::string& formula) {
  std::istringstream stream(formula);
  double value = 0, operand = 0;
  stream >> value;
  for (char operation = 0; stream >> operation >> operand;) {
    if (operation == '+') value += operand;
    if (operation == '-') value -= operand;
    if (operation == '*') value *= operand;
    if (operation == '/') value /= operand;
  }
  // An argument that is no number, as in "red+2", stops the stream before its end.
  if (!stream.eof()) throw std::invalid_argument(fmt::format("cannot reckon \"{}\"", formula));
  return value;
}

}  // namespace

std::string fillArguments(const std::string& text, const Arguments& arguments) {
  return replaceBracketed(text, '{', '}', [&](const std::string& formula) {
    // The first operator ends the name, so a name cannot contain "-". For "{w/2-4}" with w = "40",
    // reckon() gets "40/2-4" and the result is "16".
    const auto nameEnd = formula.find_first_of("+-*/");
    const std::string name = formula.substr(0, nameEnd);
    const auto argument = arguments.find(name);
    if (argument == arguments.end()) throw std::invalid_argument(fmt::format("no value for \"{}\"", name));
    // Without an operator the argument goes in verbatim, so it may be a colour or a word.
    if (nameEnd == std::string::npos) return argument->second;
    return fmt::format("{:g}", reckon(argument->second + formula.substr(nameEnd)));
  });
}

std::string fillKeyframes(const std::string& text, double time) {
  return replaceBracketed(text, '[', ']', [time](const std::string& list) {
    const std::vector<double> keys = readNumbers(list);
    if (keys.size() < 2) throw std::invalid_argument(fmt::format("[{}] needs two keyframes", list));
    const double position = time * static_cast<double>(keys.size() - 1);
    // At time 1 the position is the last key, which has no successor; the limit picks the last
    // pair instead. "[0;40;50]" at 0.75 has position 1.5 and gives "45.000".
    const std::size_t index = std::min(static_cast<std::size_t>(position), keys.size() - 2);
    return fmt::format("{:.3f}", std::lerp(keys[index], keys[index + 1], position - static_cast<double>(index)));
  });
}

// Text without a bar serves every locale.
std::string chooseLocale(const std::string& text, std::size_t locale) {
  const auto bar = text.find('|');
  if (bar == std::string::npos) return text;
  std::string choice = locale == 0 ? text.substr(0, bar) : text.substr(bar + 1);
  if (choice.empty()) throw std::invalid_argument(fmt::format("\"{}\" lacks one language", text));
  return choice;
}

// Semicolons and white space both separate; an empty text gives an empty list.
std::vector<double> readNumbers(std::string text) {
  std::ranges::replace(text, ';', ' ');
  std::istringstream stream(text);
  std::vector<double> numbers;
  for (double number = 0; stream >> number;) numbers.push_back(number);
  if (!stream.eof()) throw std::invalid_argument(fmt::format("\"{}\" is not a list of numbers", text));
  return numbers;
}

}  // namespace velmora::bake
