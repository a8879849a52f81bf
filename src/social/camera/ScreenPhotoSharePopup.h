// Shows the photo just taken and, where the device has a mail composer, offers to mail it. Its cross leads back to
// the viewfinder.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/MediatorBase.h"
#include "ui/popup/AbstractPopup.h"

namespace velmora {

class LabelButton;
class MailComposeEvent;
class MailHelper;

class ScreenPhotoSharePopup final : public AbstractPopup {
 public:
  static constexpr int WIDTH = 750;
  static constexpr int HEIGHT = 620;

  ScreenPhotoSharePopup(Picture* photo, std::string imageInfo);

  const Ref<Picture> photoBMD;
  /// Names the photo's file to the native side.
  const std::string imageInfo;
  const Ref<LabelButton> emailButton;

  /// Of the photo's file, within the temporary storage.
  std::string path() const { return imageInfo.substr(0, imageInfo.find('|')); }

 private:
  FrameworkViewActivator activator{this};
};

class ScreenPhotoSharePopupMediator final : public MediatorBase {
 public:
  void onRegister() override;
  void onRemove() override;

 private:
  void sendMail();
  void onComposed(const MailComposeEvent& result);

  Inject<ScreenPhotoSharePopup> view{this};
  Ref<MailHelper> mailHelper;
};

}  // namespace velmora
