/*
 * Reads the `init` section into strings, of which only the name of the user data file is required.
 * When the section gives no version, appVersion() asks the toolkit for it on demand, which is why
 * that getter is not const and needs the device configuration to be initialised first.
 */
#include "config/HostConfig.h"

#include "base/tracer/Tracer.h"
#include "config/Config.h"
#include "config/ConfigNode.h"
#include "shell/native/toolkit/Toolkit.h"

namespace velmora {
namespace {

/// Those after "newItems" serve other platforms, and are accepted unread.
constexpr std::array KEYS = {"initUserDataFile", "api",        "secret",     "graphHost",     "appVersion",
                             "flurryApiKey",     "mailLink",   "appLink",    "uid",           "ucode",
                             "inviteCode",       "newItems",   "app_id",     "app_weixin_id", "configVersion",
                             "verifyHost",       "alipayHost", "yeepayHost", "platformType"};

}  // namespace

void HostConfig::merge(const ConfigNode& init) {
  // Unknown keys are only traced; loading goes on.
  init.traceUnknownKeys("[HostConfig/merge]", KEYS);
  // This lookup throws when the key is missing, whereas the optional ones below leave an empty
  // text.
  _initUserDataFile = init["initUserDataFile"].text();
  _api = init.optional("api").text();
  _secret = init.optional("secret").text();
  _graphHost = init.optional("graphHost").text();
  _appVersion = init.optional("appVersion").text();
  _flurryApiKey = init.optional("flurryApiKey").text();
  _mailLink = init.optional("mailLink").text();
  _appLink = init.optional("appLink").text();
  _uid = init.optional("uid").text();
  _ucode = init.optional("ucode").text();
  _inviteCode = init.optional("inviteCode").text();
  // The type is tested first because elements() would throw on anything but an array. A value of
  // the wrong type is traced instead, and the list stays as it was.
  if (const auto symbols = init.optional("newItems"); symbols.json().is_array()) {
    for (const auto& symbol : symbols.elements()) _newItems.push_back(symbol.text());
  } else if (symbols.exists()) {
    // Every other field takes any value as text; only the list can be given the wrong type.
    Tracer::add("[HostConfig/merge]", "newItems");
  }
}

const std::string& HostConfig::appVersion() {
  // The answer is stored, so the toolkit is asked again only while the version is still empty.
  if (_appVersion.empty() && Config::DEVICE().hasNativeExtensions()) _appVersion = Toolkit::getAppVersion();
  return _appVersion;
}

}  // namespace velmora
