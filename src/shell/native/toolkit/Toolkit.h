// The toolkit extension: device identifier, application version, analytics, photo album and silent switch. Without
// native extensions nothing happens and every answer is empty.
#pragma once

#include <string>
#include <vector>

namespace velmora::Toolkit {

std::string getIdentifer();
std::string getUniqueID();
std::string getAppVersion();

void initSilentSwitch();
bool isSilentSwitchOn();
/// Takes the text from `ImageInfo::writeSnapshot`.
void saveImageToPhotoAlbum(const std::string& imageInfo);

void flurryStartSession(const std::string& apiKey);
void flurrySetUserId(const std::string& userId);
void flurrySetAge(int age);
void flurrySetGender(const std::string& gender);
void flurryLogEvent(const std::string& event, const std::vector<std::string>& eventInfo, bool timed = false);
void flurryLogError(const std::string& errorName, const std::string& errorMessage);
void flurryEndTimedEvent(const std::string& event, const std::vector<std::string>& eventInfo);
void startTapjoyConnect(const std::string& appId, const std::string& secretKey);

}  // namespace velmora::Toolkit
