/*
 * Serves the toolkit's calls from the profile: queries return identifiers and fixed values,
 * analytics calls become lines in a log, and a described picture is copied from the temporary area
 * to the album. The constructor binds each function name to its handler, and the handlers keep no
 * state in the object.
 */
#include "platform/extensions/LocalToolkit.h"

#include <fmt/format.h>

#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/core/Runtime.h"
#include "platform/extensions/ImageInfo.h"
#include "platform/extensions/Uuid.h"
#include "platform/io/Files.h"
#include "platform/io/Stores.h"

namespace velmora {
namespace {

// An empty or absent entry counts as no identifier yet. The new one is flushed before it is
// returned, so that later starts find the same one.
std::string deviceIdentifier() {
  Store& store = service<Stores>().open("Device");
  if (json::toText(json::at(store.data(), "identifier")).empty()) {
    store.data()["identifier"] = makeUuid();
    store.flush();
  }
  return json::toText(store.data()["identifier"]);
}

void recordAnalytics(std::string_view function, const Json& arguments) {
  // The division leaves whole seconds: 1999 ms is logged as 1.
  const Json entry = {{"time", service<Clock>().wallMs() / 1000}, {"call", function}, {"arguments", arguments}};
  appendLine(service<Profile>().folder() / LocalToolkit::ANALYTICS_FILE, json::dump(entry),
             LocalToolkit::MAX_ANALYTICS_BYTES);
}

void saveToAlbum(const Json& arguments) {
  const auto image = ImageInfo::read(json::toText(json::at(arguments, 0)));
  // A malformed description or a vanished file ends the request quietly; a failed write is told on
  // the terminal only, not to the game.
  if (!image) return;
  const auto file = unusedPath(service<Profile>().folder() / "album" / image->fileName);
  if (const auto error = replaceFile(file, image->bytes)) {
    fmt::print(stderr, "velmora: {} cannot be written: {}\n", file.string(), error.message());
  }
}

}  // namespace

LocalToolkit::LocalToolkit() {
  defineQuery("getIdentifer", [](const Json&) { return deviceIdentifier(); });
  // Differs on each call, unlike the stored identifier above.
  defineQuery("getUniqueID", [](const Json&) { return makeUuid(); });
  defineQuery("getAppVersion", [](const Json&) { return VELMORA_VERSION; });
  defineQuery("isSilentSwitchOn", [](const Json&) { return false; });
  defineAction("saveImageToPhotoAlbum", saveToAlbum);
  for (const std::string_view function : {"flurrySetUserId", "flurrySetAge", "flurrySetGender", "flurryLogEvent",
                                          "flurryLogError", "flurryEndTimedEvent"}) {
    // The name is captured by value, as the handler outlives the loop; the view stays valid
    // because it points to a string literal.
    defineAction(function, [function](const Json& arguments) { recordAnalytics(function, arguments); });
  }
  // The arguments are keys, which stay out of the file.
  for (const std::string_view function : {"flurryStartSession", "startTapjoyConnect"}) {
    defineAction(function, [function](const Json&) { recordAnalytics(function, Json::array()); });
  }
  defineAction("initSilentSwitch", [](const Json&) {});
}

}  // namespace velmora
