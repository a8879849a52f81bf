// The in-game diagnostic log. Titles name their caller in square brackets, and everything is read as markup.
//
// The console is inactive until its open code is typed, and nothing arms that code in this game, so every call here is
// ignored. Arming it would show players the texts of their requests.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Effects.h"

namespace velmora {

class Stage;
class TracerCore;

namespace TracerColors {
inline constexpr Rgb TITLE = 0x711B5F;
inline constexpr Rgb GREEN = 0x4BAB3F;
inline constexpr Rgb RED = 0xFF0000;
inline constexpr Rgb BLUE = 0x0000FF;
}  // namespace TracerColors

/// In the stage's pixels. By default the panel is centred, and the icon is at the top centre.
struct TracerGeometry {
  double consoleWidth = 550;
  double consoleHeight = 400;
  std::optional<double> consoleX, consoleY, iconX, iconY;
};

namespace Tracer {

/// The index of no entry, which the operations that take one ignore.
inline constexpr int NO_ENTRY = -1;

/// Replaces any earlier console by an inactive one.
TracerCore& initialize(Stage* stage, const TracerGeometry& geometry = {});

/// Content that is not a text is written as JSON. Answers the index of the new entry.
int add(const std::string& title, const Json& content = {});
void appendTo(int index, const Json& content, bool newLine = true);
void update(int index, const std::string& title, const Json& content = {});
/// Keeps the entry's first line.
void updateContent(int index, const Json& content);
void error(const std::string& text);

/// From now on an uncaught error is logged, and brings up the panel of an active console.
void listenUncaughtError();

}  // namespace Tracer
}  // namespace velmora
