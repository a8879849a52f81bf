/*
 * Shows a message with a movie below it and, given a time-out, counts the seconds until it closes
 * itself. Counting starts in the constructor, the movie when the popup reaches the stage.
 * `stopWaiting` ends both, on leaving the stage or on disposal.
 */
#include "ui/popup/LoadingPopup.h"

#include "base/movie/MCMoive.h"
#include "base/net/AppDomainUtil.h"
#include "base/utils/DisplayUtil.h"
#include "shell/Game.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr double MOVIE_RATE = 10;
constexpr double MESSAGE_DROP_FOR_CROSS = 5;

}  // namespace

LoadingPopup::LoadingPopup(std::string message, int timeOutSeconds, bool hasClose)
    : MessagePopup(std::move(message), {.hasCancel = false, .hasConfirm = false, .width = 500, .height = 174}),
      timeOutSeconds(timeOutSeconds),
      hasClose(hasClose) {
  if (timeOutSeconds > 0) Game::secondTicker().addMethod({this, &LoadingPopup::countSecond});
  addEventListener(Event::ADDED_TO_STAGE, {this, &LoadingPopup::startMovie});
  addEventListener(Event::REMOVED_FROM_STAGE, {this, &LoadingPopup::stopWaiting});
}

// The base options leave the cross out, so it is added here, once the base has made the message
// that moves down for it.
void LoadingPopup::build() {
  MessagePopup::build();
  if (!hasClose) return;
  createCloseButton();
  messageField->moveBy(0, MESSAGE_DROP_FOR_CROSS);
}

void LoadingPopup::createContentContainer() {
  MessagePopup::createContentContainer();
  movie = make<MCMoive>(AppDomainUtil::instantiate("LoadingMovie").get(), MOVIE_RATE);
  DisplayUtil::add(movie.get(), this, popupWidth / 2.0, popupHeight - PADDING, Aligns::BOTTOM);
}

// A popup that never reached the stage gets no removal event, so its counting has to end here.
void LoadingPopup::dispose() {
  stopWaiting();
  MessagePopup::dispose();
}

void LoadingPopup::startMovie() {
  movie->play();
  Game::frameTicker().addElement(movie);
}

void LoadingPopup::stopWaiting() {
  movie->stop();
  Game::frameTicker().removeElement(movie);
  Game::secondTicker().removeMethod({this, &LoadingPopup::countSecond});
}

// With a time-out of 3, two ticks return and the third closes.
void LoadingPopup::countSecond() {
  if (++seconds < timeOutSeconds) return;
  close();
  timeOutSignal.dispatch();
}

}  // namespace velmora
