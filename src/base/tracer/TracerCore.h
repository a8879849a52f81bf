// The state of the debug console: two key codes switch it on and off, and its icon opens and closes the panel.
#pragma once

#include "base/tracer/KeyboardCode.h"
#include "base/tracer/Tracer.h"

namespace velmora {

class TracerConsole;
class TracerConsoleIcon;
class TracerModel;
struct Problem;

class TracerCore final : public Object {
 public:
  /// Shows nothing and arms neither code.
  TracerCore(Stage* stage, const TracerGeometry& geometry);

  /// Null while the console is inactive.
  TracerModel* activeModel() const;

  void armOpenCode() { openCode.setEnabled(true); }
  void listenUncaughtError();

 private:
  void createViews();
  void activate();
  void deactivate();
  void setActive(bool value);
  void togglePanel();
  void onProblem(const Problem& problem);

  Weak<Stage> stage;
  TracerGeometry geometry;
  KeyboardCode openCode;
  KeyboardCode closeCode;
  Ref<TracerModel> model;
  Ref<TracerConsole> panel;
  Ref<TracerConsoleIcon> icon;
  bool active = false;
};

}  // namespace velmora
