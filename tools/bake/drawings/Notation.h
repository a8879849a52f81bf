// The three things a drawing may write inside an attribute or a text, beyond plain SVG. Each function throws
// std::invalid_argument for what it cannot read.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace velmora::bake {

using Arguments = std::map<std::string, std::string>;

/// "{tone}" is a part's argument; "{w/2-4}" reckons with one, from left to right.
std::string fillArguments(const std::string& text, const Arguments& arguments);

/// "[0;40;50]" holds keyframes spread evenly over a clip; `time` runs from 0 to 1.
std::string fillKeyframes(const std::string& text, double time);

/// "Sale|特價" holds one choice for each locale.
std::string chooseLocale(const std::string& text, std::size_t locale);

std::vector<double> readNumbers(std::string text);

}  // namespace velmora::bake
