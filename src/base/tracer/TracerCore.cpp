/*
 * Switches the console between inactive and active. The open code leads to activate(), which makes
 * the views on first use and shows the icon; the close code leads to deactivate(). Both pass
 * through setActive(), which swaps the codes and saves the state. The icon's double click toggles
 * the panel.
 */
#include "base/tracer/TracerCore.h"

#include "base/tracer/TracerConsole.h"
#include "base/tracer/TracerModel.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/io/Stores.h"

namespace velmora {

TracerCore::TracerCore(Stage* stage, const TracerGeometry& geometry)
    : stage(stage), geometry(geometry), openCode("ymtcuwimzu", stage, false), closeCode("hcmliohflmy", stage, false) {
  openCode.passed.add({this, &TracerCore::activate});
  closeCode.passed.add({this, &TracerCore::deactivate});
}

TracerModel* TracerCore::activeModel() const { return active ? model.get() : nullptr; }

void TracerCore::listenUncaughtError() { service<Diagnostics>().listen({this, &TracerCore::onProblem}); }

void TracerCore::createViews() {
  model = make<TracerModel>();
  panel = make<TracerConsole>(model.get(), geometry.consoleWidth, geometry.consoleHeight);
  // A stage 1000 wide and a panel 550 wide give an x of 225 unless the geometry sets one.
  panel->moveTo(geometry.consoleX.value_or((stage->stageWidth() - geometry.consoleWidth) / 2),
                geometry.consoleY.value_or((stage->stageHeight() - geometry.consoleHeight) / 2));
  icon = make<TracerConsoleIcon>();
  icon->moveTo(geometry.iconX.value_or((stage->stageWidth() - TracerConsoleIcon::ICON_WIDTH) / 2),
               geometry.iconY.value_or(0));
  icon->doubleClicked.add({this, &TracerCore::togglePanel});
}

void TracerCore::activate() {
  // The views are made once, so the log outlives a deactivation.
  if (!model) createViews();
  stage->addChild(icon.get());
  setActive(true);
}

void TracerCore::deactivate() {
  icon->removeFromParent();
  setActive(false);
}

void TracerCore::setActive(bool value) {
  active = value;
  // One code listens at a time after the first switch; before it, the open code waits for
  // armOpenCode().
  openCode.setEnabled(!active);
  closeCode.setEnabled(active);
  Store& store = service<Stores>().open("velmoraTracer");
  store.data()["open"] = active;
  store.flush();
}

void TracerCore::togglePanel() {
  // The parent is asked instead of a flag, because the title bar also removes the panel by itself.
  if (panel->parent() != nullptr) {
    panel->removeFromParent();
  } else {
    stage->addChild(panel.get());
  }
}

void TracerCore::onProblem(const Problem& problem) {
  // The test of active also protects the lines below, as model and panel are null until the first
  // activation.
  if (!active || problem.kind != Problem::Kind::UNCAUGHT_ERROR) return;
  model->error(problem.text);
  stage->addChild(panel.get());
}

}  // namespace velmora
