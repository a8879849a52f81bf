/*
 * Requests move from the queue, through an optional delay, onto the stack of open popups.
 * checkQueue starts the next one when nothing is open or delayed; it runs again after a close, an
 * expired delay or a change of the switch. A popup reports its end through its closed signal,
 * which leads to popupClosedHandler. A delayed request exists only while the stack is empty,
 * because addToStack puts it back into the queue before it opens another.
 */
#include "base/popup/PopupManager.h"

#include <algorithm>

#include "base/popup/ColorPopupMasker.h"

namespace velmora {
namespace {

/// Whether a popup stacked over the one on top waits for its turn instead.
bool holdsBack(const PopupBase& top, const PopupOptions& stacked) {
  return top.isNotice() || (top.waitsForItsButton() && !stacked.urgent);
}

}  // namespace

PopupManager::PopupManager(Sprite* container, IPopupMasker* masker) : _container(container), masker(share(masker)) {
  if (masker == nullptr) this->masker = make<ColorPopupMasker>();
}

void PopupManager::setEnable(bool enable) {
  _enable = enable;
  checkQueue();
}

void PopupManager::popup(PopupBase* popup, PopupOptions options) {
  if (!_enable) return;
  if (isIdle()) {
    checkPopup({share(popup), options});
  } else {
    // Queued before the closing, since closeCurrent ends by starting the next in the queue.
    queue.push_back({share(popup), options});
    closeCurrent();
  }
}

void PopupManager::addToQueue(PopupBase* popup, PopupOptions options) {
  if (!_enable) return;
  queue.push_back({share(popup), options});
  checkQueue();
}

void PopupManager::addToQueueFirst(PopupBase* popup, PopupOptions options) {
  if (!_enable) return;
  queue.push_front({share(popup), options});
  checkQueue();
}

void PopupManager::addToStack(PopupBase* popup, PopupOptions options) {
  if (!_enable) return;
  // The overtaken popup keeps its delay and waits it out anew when its turn comes again.
  if (const auto overtaken = takeDelayed()) queue.push_front(*overtaken);
  if (!stack.empty() && holdsBack(*stack.back().popup, options)) return queue.push_front({share(popup), options});
  open({share(popup), options});
}

void PopupManager::removeAll() {
  if (_enable) closeCurrent();
}

void PopupManager::checkQueue() {
  // The loop passes over popups that were closed while waiting, and goes on if one closes during
  // its own opening.
  while (_enable && isIdle() && !queue.empty()) {
    const PopupData next = std::move(queue.front());
    queue.pop_front();
    if (!next.popup->isClosed()) checkPopup(next);
  }
}

void PopupManager::checkPopup(const PopupData& request) {
  if (request.options.delay > 0) {
    delayed = request;
    openTimer.once(std::chrono::milliseconds{request.options.delay}, {this, &PopupManager::openDelayed});
  } else {
    open(request);
  }
}

void PopupManager::openDelayed() {
  // Going through the queue repeats the checks for a closed popup and a disabled manager. With the
  // delay set to 0 it does not wait twice.
  queue.push_front(*takeDelayed());
  queue.front().options.delay = 0;
  checkQueue();
}

std::optional<PopupManager::PopupData> PopupManager::takeDelayed() {
  openTimer.stop();
  return std::exchange(delayed, std::nullopt);
}

void PopupManager::open(const PopupData& request) {
  stack.push_back(request);
  updateMask();
  // The popup is on the stack and listened to before it opens, so that one which closes itself
  // while opening is still taken off.
  request.popup->closed.addOnce({this, &PopupManager::popupClosedHandler});
  request.popup->open(_container.get());
  if (request.options.die > 0)
    callAfter(std::chrono::milliseconds{request.options.die}, {request.popup, &PopupBase::close});
}

// The manager is idle before the first `closed` listener runs, so a popup that one of them opens is tracked and masked.
void PopupManager::closeCurrent() {
  // Once the stack is empty, popupClosedHandler finds none of these popups and returns, so their
  // closing cannot start another round.
  std::vector<PopupData> closing = std::exchange(stack, {});
  if (const auto waiting = takeDelayed()) closing.push_back(*waiting);
  updateMask();
  for (const PopupData& request : closing) request.popup->close();
  checkQueue();
}

void PopupManager::popupClosedHandler(const Signal& closed) {
  const auto found =
      std::ranges::find_if(stack, [&](const PopupData& request) { return request.popup == closed.target(); });
  if (found == stack.end()) return;
  if (found->options.closeStack) {
    // The popup that has just closed is still on the stack, but closing it again does nothing.
    closeCurrent();
    return;
  }
  stack.erase(found);
  updateMask();
  checkQueue();
}

bool PopupManager::isBlocking() const { return masker->isDisplaying(); }

void PopupManager::updateMask() {
  const bool wasBlocking = masker->isDisplaying();
  // The mask must be out of the container before the index is taken. With popups A and B at 0 and
  // 1, the mask goes in at 1 and so lies between them; counted in, it would shift B.
  masker->remove();
  closingBlockTimer.stop();
  if (stack.empty()) {
    // An unseen mask stays on top while the taps that closed the popup may still come.
    if (wasBlocking && _container) {
      masker->display(&*_container, false);
      closingBlockTimer.once(std::chrono::milliseconds{CLOSING_BLOCK_MS}, {this, &PopupManager::endClosingBlock});
    }
    return;
  }
  const auto& [top, options] = stack.back();
  // A popup that is about to open has no index yet, which puts the mask on top.
  if (options.mask || options.block) masker->display(&*_container, options.mask, _container->childIndex(top.get()));
}

void PopupManager::endClosingBlock() {
  if (stack.empty()) masker->remove();
}

}  // namespace velmora
