// The root view of a game: eight layers, made once and never replaced.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

/// The root view as the rest of the game sees it.
class IGameView {
 public:
  virtual Sprite* worldLayer() const = 0;
  virtual Sprite* uiLayer() const = 0;
  virtual Sprite* noticeLayer() const = 0;
  virtual Sprite* popupLayer() const = 0;
  virtual Sprite* guideLayer() const = 0;
  virtual Sprite* tooltipLayer() const = 0;
  virtual Sprite* cursorLayer() const = 0;

 protected:
  ~IGameView() = default;
};

class GameViewBase : public Sprite, public IGameView {
 public:
  GameViewBase();

  Sprite* worldLayer() const override { return layer(WORLD); }
  Sprite* uiLayer() const override { return layer(UI); }
  Sprite* noticeLayer() const override { return layer(NOTICE); }
  Sprite* popupLayer() const override { return layer(POPUP); }
  Sprite* effectLayer() const { return layer(EFFECT); }
  Sprite* guideLayer() const override { return layer(GUIDE); }
  Sprite* tooltipLayer() const override { return layer(TOOLTIP); }
  Sprite* cursorLayer() const override { return layer(CURSOR); }

 private:
  /// From the bottom up.
  enum Layer { WORLD, UI, NOTICE, POPUP, EFFECT, GUIDE, TOOLTIP, CURSOR, LAYER_COUNT };

  Sprite* layer(Layer index) const { return layers[index].get(); }

  std::array<Ref<Sprite>, LAYER_COUNT> layers;
};

}  // namespace velmora
