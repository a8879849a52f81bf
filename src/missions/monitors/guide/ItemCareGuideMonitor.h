// The lessons in cleaning and fixing, each given the first time that something needs it.
#pragma once

#include "config/ItemCareType.h"
#include "missions/monitors/guide/GuideMissionMonitor.h"

namespace velmora {

class CareItemModel;
class PlayerModel;

class ItemCareGuideMonitor : public GuideMissionMonitor {
 protected:
  struct Lesson {
    ItemCareType careType;
    std::string_view iconAsset;
    std::string_view introduction;
    std::string_view task;
    std::string_view closing;
  };

  explicit ItemCareGuideMonitor(const Lesson& lesson) : GuideMissionMonitor(Entrance::ON_CUE), lesson(lesson) {}

  Inject<CareItemModel> careItemModel{this};

 private:
  Steps initSteps() final { return {{this, &ItemCareGuideMonitor::awaitNeed}}; }

  void awaitNeed();
  bool isGoodMoment() const;
  void introduce();
  void awaitCare();
  void close();

  Lesson lesson;
};

/// From its end on, things also need watering and fixing.
class ItemCleanGuideMonitor final : public ItemCareGuideMonitor {
 public:
  ItemCleanGuideMonitor() : ItemCareGuideMonitor({ItemCareType::CLEAN, "CleanIcon", "4-1-1", "4-1-2", "4-1-3"}) {}

 private:
  void onCompleted() override;
};

class ItemFixGuideMonitor final : public ItemCareGuideMonitor {
 public:
  ItemFixGuideMonitor() : ItemCareGuideMonitor({ItemCareType::FIX, "FixIcon", "5-1-1", "5-1-2", "5-1-3"}) {}

 private:
  void onCompleted() override;

  Inject<PlayerModel> player{this};
};

}  // namespace velmora
