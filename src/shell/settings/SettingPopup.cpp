/*
 * Builds the settings popup and the contact popup. The settings go in from top to bottom at fixed
 * offsets: sound block, notification block, info line and button. The number behind each `Setting`
 * indexes both the `SWITCHES` table and the setting data, so their orders must agree. A flipped
 * switch stores nothing here; it is passed on through `changed` with its setting and new state.
 */
#include "shell/settings/SettingPopup.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/asset/Palette.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/button/LabelButton.h"
#include "ui/button/SwitcherButton.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

// `name` becomes the button's name in the display tree, and `labelKey` picks its word from the
// "setting" texts.
struct SwitchSpec {
  std::string_view name;
  std::string_view labelKey;
};

/// In the order of `Setting`.
constexpr std::array SWITCHES = {SwitchSpec{"nameMusic", "music"}, SwitchSpec{"nameSound", "sound"},
                                 SwitchSpec{"nameCollection", "collection_notify"},
                                 SwitchSpec{"nameDeliver", "deliver_notify"},
                                 SwitchSpec{"nameRoombuild", "roombuild_notify"}};

// The size handed to `NormalPopup`; the layout below works from `contentWidth` instead.
constexpr int WIDTH = 700;
constexpr int HEIGHT = 560;
/// From the front panel's edge to a block, and to what stands in the block.
constexpr double MARGIN = 16;
constexpr double INSET = 34;
constexpr double SOUND_BLOCK_HEIGHT = 76;
// The sound block runs from 16 to 92, so this leaves a gap of 12. The notification block then ends
// at 354, above the info line at 376.
constexpr double NOTIFY_BLOCK_TOP = 104;
constexpr double NOTIFY_BLOCK_HEIGHT = 250;
constexpr double ROW_HEIGHT = 58;
constexpr double INFO_LINE_MIDDLE = 376;

constexpr int CONTACT_WIDTH = 560;
constexpr int CONTACT_HEIGHT = 300;

}  // namespace

SettingPopup::SettingPopup(const SettingData& settingData)
    : NormalPopup(WIDTH, HEIGHT, Lang::getWord("setting", "title")), settingData(settingData) {}

std::string_view SettingPopup::switchName(Setting setting) {
  // `at` throws for a value beyond the table, so a new `Setting` needs its row there.
  return SWITCHES.at(static_cast<std::size_t>(setting)).name;
}

// The popup's OK button, which `createContent` labels for contact.
LabelButton* SettingPopup::contactButton() const { return okButton.get(); }

void SettingPopup::createContent() {
  createSoundBlock();
  createNotifyBlock();
  createInfoLine();
  setButtonMode(Lang::getWord("popup", "contact_us"));
}

void SettingPopup::createSoundBlock() {
  addPanel(MARGIN, SOUND_BLOCK_HEIGHT);
  const double middle = MARGIN + SOUND_BLOCK_HEIGHT / 2;
  // The two switches share one line, each with half the width. For a content width of 700 they
  // would span 34 to 334 and 366 to 666.
  addSwitch(Setting::MUSIC, INSET, contentWidth / 2.0 - MARGIN, middle);
  addSwitch(Setting::SOUND, contentWidth / 2.0 + MARGIN, contentWidth - INSET, middle);
}

void SettingPopup::createNotifyBlock() {
  addPanel(NOTIFY_BLOCK_TOP, NOTIFY_BLOCK_HEIGHT);
  // The heading sits at 138 and the three rows follow at 196, 254 and 312, all within the panel
  // that ends at 354.
  double middle = NOTIFY_BLOCK_TOP + INSET;
  DisplayUtil::add(
      GameTextField::createLabel(Lang::getWord("setting", "notify"), Config::STYLE().popupHeadField()).get(),
      contentContainer.get(), INSET, middle, Aligns::LEFT);
  for (const auto setting : {Setting::COLLECTION_NOTIFY, Setting::DELIVER_NOTIFY, Setting::ROOM_BUILD_NOTIFY}) {
    middle += ROW_HEIGHT;
    addSwitch(setting, INSET, contentWidth - INSET, middle);
  }
}

void SettingPopup::createInfoLine() {
  const auto addFact = [this](std::string_view key, const std::string& value, double x, Aligns align) {
    // An empty value drops the whole fact, so no caption stands alone.
    if (value.empty()) return;
    const auto text = Lang::getWord("common", "fact", Lang::getWord("common", key), escapeMarkup(value));
    const auto label = GameTextField::createLabel(text, Config::STYLE().popupSmallField().withColor(Palette::WALNUT));
    // Each fact starts `INSET` from its own edge and may reach the middle at most, which keeps the
    // two from overlapping.
    DisplayUtil::restrain(label.get(), contentWidth / 2.0 - INSET);
    DisplayUtil::add(label.get(), contentContainer.get(), x, INFO_LINE_MIDDLE, align);
  };
  addFact("user_id", Config::HOST().ucode(), INSET, Aligns::LEFT);
  addFact("game_version", Config::HOST().appVersion(), contentWidth - INSET, Aligns::RIGHT);
}

void SettingPopup::addPanel(double top, double height) {
  const auto panel = NineSliceBitmapFactory::getWhiteBG();
  panel->setSize(contentWidth - 2 * MARGIN, height);
  DisplayUtil::add(panel.get(), contentContainer.get(), MARGIN, top);
}

void SettingPopup::addSwitch(Setting setting, double left, double right, double middle) {
  const auto index = static_cast<std::size_t>(setting);
  const auto button = make<SwitcherButton>(settingData.at(index));
  button->setName(std::string(switchName(setting)));
  // The setting is captured by value, because the listener outlives this call. The new state is
  // read from the button that sent the signal.
  button->changed.add({this, [this, setting](const Signal& flip) {
                         changed.dispatch(setting, flip.targetAs<SwitcherButton>()->isOn());
                       }});
  // Placed before the label, whose room is measured from the button's final x. With `left` at 34
  // and the button at 560, the label gets 526.
  DisplayUtil::add(button.get(), contentContainer.get(), right, middle, Aligns::RIGHT);

  const auto text = Lang::getWord("setting", SWITCHES.at(index).labelKey);
  DisplayUtil::add(GameTextField::createFitted(text, Config::STYLE().popupField(), button->x() - left).get(),
                   contentContainer.get(), left, middle, Aligns::LEFT);
}

ContactUsPopup::ContactUsPopup() : NormalPopup(CONTACT_WIDTH, CONTACT_HEIGHT, Lang::getWord("popup", "contact_us")) {}

void ContactUsPopup::createContent() {
  const double width = contentWidth - 2 * INSET;
  const auto& styles = Config::STYLE();
  const auto texts = make<Sprite>();
  // The settings, where the ID also shows, have closed for this popup.
  const std::string& ucode = Config::HOST().ucode();
  // Without a ucode a different text is shown, one that is given no ID to insert.
  const std::string text = ucode.empty() ? Lang::getWord("popup", "contact_popup_content_offline")
                                         : Lang::getWord("popup", "contact_popup_content", escapeMarkup(ucode));
  const auto invitation = GameTextField::createParagraph(text, styles.popupField().withBold(), width);
  texts->addChild(invitation.get());
  // Placed by the measured height of the invitation, so a longer text above pushes this paragraph
  // down.
  DisplayUtil::add(GameTextField::createParagraph(Lang::getWord("popup", "qq_and_email"),
                                                  styles.popupSmallField().withColor(Palette::DARK_TEAL), width)
                       .get(),
                   texts.get(), 0, invitation->height() + MARGIN);
  // Both paragraphs sit in one sprite, so they are centred in height as a group, whatever their
  // length.
  DisplayUtil::add(texts.get(), contentContainer.get(), INSET, contentHeight / 2.0, Aligns::LEFT);
}

}  // namespace velmora
