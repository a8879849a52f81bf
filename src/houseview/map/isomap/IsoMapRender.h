// The window of a map and the one scene in it. Operations on a node that is not in the scene do nothing.
#pragma once

#include "platform/iso/IsoView.h"

namespace velmora {

class IsoMapRender {
 public:
  IsoMapRender(Sprite& container, double width, double height) : _viewport(container.addNew<IsoView>(width, height)) {}

  IsoView* viewport() const { return _viewport.get(); }

  void addNode(IsoSprite* node) { scene().add(node); }
  void removeNode(IsoSprite* node) { scene().remove(node); }
  void removeAll() { scene().removeAll(); }
  /// These two hold until the next `render`.
  void setNodeIndex(IsoSprite* node, int index) { scene().setIndex(node, index); }
  void setNodeToTopLayout(IsoSprite* node) { setNodeIndex(node, scene().numChildren() - 1); }

  void depthSortEnable(bool enabled) { scene().setDepthSortEnabled(enabled); }
  void render() { scene().render(); }

 private:
  IsoScene& scene() const { return *_viewport->scene(); }

  Ref<IsoView> _viewport;
};

}  // namespace velmora
