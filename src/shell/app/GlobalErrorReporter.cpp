/*
 * Listens to the platform's diagnostics and passes uncaught errors on in three ways: to the
 * tracer, to analytics and, as an event, to its own listeners. `init` has to run first, since
 * nothing is heard before it.
 */
#include "shell/app/GlobalErrorReporter.h"

#include "base/tracer/Tracer.h"
#include "config/Config.h"
#include "platform/core/Diagnostics.h"
#include "shell/native/GAUtil.h"

namespace velmora {

GlobalErrorReporter& GlobalErrorReporter::getInstance() { return service<GlobalErrorReporter>(); }

void GlobalErrorReporter::init() { service<Diagnostics>().listen({this, &GlobalErrorReporter::onProblem}); }

void GlobalErrorReporter::onProblem(const Problem& problem) {
  if (problem.kind != Problem::Kind::UNCAUGHT_ERROR) return;
  Tracer::add("error id:" + std::to_string(problem.errorId), "message:" + problem.text);
  GAUtil::logError(Config::HOST().ucode(), problem.text);
  emit(GlobalErrorEvent::VELMORA_GLOBAL_ERROR, problem.errorId, problem.text);
}

}  // namespace velmora
