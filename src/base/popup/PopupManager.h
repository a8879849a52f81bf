// Decides which popups are on screen. It owns a stack of those that are open together, whose top is the current one,
// and a queue of those that wait until nothing is open. The listeners of a closing popup may call it again.
//
//   popupManager->popup(make<CameraPopup>(), {.mask = false, .block = false});
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "base/popup/PopupBase.h"
#include "platform/core/Timer.h"

namespace velmora {

class IPopupMasker;

struct PopupOptions {
  /// Milliseconds to wait, once it is the popup's turn. A stacked popup never waits.
  int delay = 0;
  /// Dim what lies beneath, which also blocks input to it.
  bool mask = true;
  /// Block input to what lies beneath, dimmed or not.
  bool block = true;
  /// Milliseconds after which the popup is closed; never when 0 or less.
  int die = -1;
  /// When the popup closes, so does the whole stack.
  bool closeStack = false;
  /// Stacked over a guide's text all the same, for what the player must know at once.
  bool urgent = false;
};

class PopupManager final : public Object {
 public:
  /// After the last blocking popup has gone, input stays blocked for this long, so that the quick taps that closed it
  /// do not land on what lay beneath.
  static constexpr int CLOSING_BLOCK_MS = 300;

  /// The default masker is half-opaque black.
  explicit PopupManager(Sprite* container = nullptr, IPopupMasker* masker = nullptr);

  Sprite* container() const { return _container.get(); }
  void setContainer(Sprite* container) { _container = container; }
  /// While off, requests are ignored and nothing opens.
  bool enable() const { return _enable; }
  void setEnable(bool enable);

  /// Interrupts: closes what is open and joins the end of the queue, so popups that already wait come first.
  void popup(PopupBase* popup, PopupOptions options = {});
  void addToQueue(PopupBase* popup, PopupOptions options = {});
  void addToQueueFirst(PopupBase* popup, PopupOptions options = {});
  /// Opens at once, over what is open; over a notice, or a guide's text unless it is urgent, right after it.
  void addToStack(PopupBase* popup, PopupOptions options = {});
  /// Closes what is open, bottom first; the queue then moves on.
  void removeAll();

  /// Whether input beneath the popups is blocked, by a popup or by one that has just gone.
  bool isBlocking() const;

  /// The popup on top; null when none is open.
  PopupBase* currentPopup() const { return stack.empty() ? nullptr : stack.back().popup.get(); }

 private:
  struct PopupData {
    Ref<PopupBase> popup;
    PopupOptions options;
  };

  bool isIdle() const { return stack.empty() && !delayed; }
  void checkQueue();
  void checkPopup(const PopupData& request);
  void openDelayed();
  std::optional<PopupData> takeDelayed();
  void open(const PopupData& request);
  void closeCurrent();
  void popupClosedHandler(const Signal& closed);
  /// Puts the mask directly beneath the popup on top, as that popup asked for it.
  void updateMask();
  void endClosingBlock();

  Weak<Sprite> _container;
  Ref<IPopupMasker> masker;
  bool _enable = true;
  std::deque<PopupData> queue;
  std::vector<PopupData> stack;
  /// The request whose turn it is, while it waits out its delay.
  std::optional<PopupData> delayed;
  Timer openTimer;
  Timer closingBlockTimer;
};

}  // namespace velmora
