/*
 * Forwards log calls to the model of the current console. Each call looks the model up afresh, so
 * it takes effect or is dropped according to the console's state at that moment.
 */
#include "base/tracer/Tracer.h"

#include "base/tracer/TracerCore.h"
#include "base/tracer/TracerModel.h"
#include "platform/core/Runtime.h"

namespace velmora::Tracer {
namespace {

struct Current {
  static constexpr bool MADE_ON_FIRST_USE = true;
  Ref<TracerCore> core;
};

// Null both before initialize() and while the console is inactive; callers must test it.
TracerModel* activeModel() {
  const auto& core = service<Current>().core;
  return core ? core->activeModel() : nullptr;
}

}  // namespace

TracerCore& initialize(Stage* stage, const TracerGeometry& geometry) {
  // The previous core is released here, so a reference kept from an earlier call may dangle.
  return *(service<Current>().core = make<TracerCore>(stage, geometry));
}

int add(const std::string& title, const Json& content) {
  TracerModel* model = activeModel();
  return model == nullptr ? NO_ENTRY : model->add(title, content);
}

void appendTo(int index, const Json& content, bool newLine) {
  if (TracerModel* model = activeModel()) model->appendTo(index, content, newLine);
}

void update(int index, const std::string& title, const Json& content) {
  if (TracerModel* model = activeModel()) model->update(index, title, content);
}

void updateContent(int index, const Json& content) {
  if (TracerModel* model = activeModel()) model->updateContent(index, content);
}

void error(const std::string& text) {
  if (TracerModel* model = activeModel()) model->error(text);
}

// Needs initialize() first, though not an active console. A core made by a later initialize() does
// not listen until this is called again.
void listenUncaughtError() {
  if (const auto& core = service<Current>().core) core->listenUncaughtError();
}

}  // namespace velmora::Tracer
