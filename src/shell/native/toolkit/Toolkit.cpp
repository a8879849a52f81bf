/*
 * Passes toolkit requests to the native extension by function name, through one helper that
 * obtains the context and packs the arguments. Without a context the helper answers null, which
 * the getters turn into text or a truth value, so callers need no check of their own. Only the
 * preparation of the silent switch does more, as it keeps a sound playing around its call.
 */
#include "shell/native/toolkit/Toolkit.h"

#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/extensions/ExtensionContext.h"

namespace velmora::Toolkit {
namespace {

// Each argument becomes one element of the array, in order: an age of 30 is sent as [30], nullptr
// as [null], and a vector as one nested array.
template <class... Arguments>
Json call(std::string_view function, const Arguments&... arguments) {
  const auto context = ExtensionContext::create("com.quorvane.mobile.toolkit", "ToolkitContext");
  if (!context) return nullptr;
  return context->call(function, Json::array_t{Json(arguments)...});
}

}  // namespace

std::string getIdentifer() { return json::toText(call("getIdentifer", nullptr)); }

std::string getUniqueID() { return json::toText(call("getUniqueID", nullptr)); }

std::string getAppVersion() { return json::toText(call("getAppVersion", nullptr)); }

// The device can only tell how its switch stands while something plays.
void initSilentSwitch() {
  const auto channel = service<Audio>().play(Sound::silence().get());
  call("initSilentSwitch", nullptr);
  // Playing may yield no channel, and then there is nothing to stop.
  if (channel) channel->stop();
}

bool isSilentSwitchOn() { return json::isTruthy(call("isSilentSwitchOn")); }

void saveImageToPhotoAlbum(const std::string& imageInfo) { call("saveImageToPhotoAlbum", imageInfo); }

void flurryStartSession(const std::string& apiKey) { call("flurryStartSession", apiKey, nullptr); }

void flurrySetUserId(const std::string& userId) { call("flurrySetUserId", userId); }

void flurrySetAge(int age) { call("flurrySetAge", age); }

void flurrySetGender(const std::string& gender) { call("flurrySetGender", gender); }

void flurryLogEvent(const std::string& event, const std::vector<std::string>& eventInfo, bool timed) {
  // An untimed event is sent with two arguments, not with a trailing false.
  if (timed) {
    call("flurryLogEvent", event, eventInfo, true);
  } else {
    call("flurryLogEvent", event, eventInfo);
  }
}

void flurryLogError(const std::string& errorName, const std::string& errorMessage) {
  call("flurryLogError", errorName, errorMessage);
}

void flurryEndTimedEvent(const std::string& event, const std::vector<std::string>& eventInfo) {
  call("flurryEndTimedEvent", event, eventInfo);
}

void startTapjoyConnect(const std::string& appId, const std::string& secretKey) {
  call("startTapjoyConnect", appId, secretKey);
}

}  // namespace velmora::Toolkit
