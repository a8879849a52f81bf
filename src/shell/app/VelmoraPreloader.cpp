#include "shell/app/VelmoraPreloader.h"

#include <array>

#include <fmt/format.h>

#include "base/loading/PreloaderUI.h"
#include "base/net/Loaders.h"
#include "base/tracer/Tracer.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace velmora {
namespace {

constexpr int CONNECTIONS = 4;
constexpr std::array ASSETS = {"item",  "item2",  "item3",  "item4",  "item5",  "item6", "item7", "item8",
                               "item9", "item10", "item11", "locale", "motion", "sound", "ui",    "ui2"};

}  // namespace

VelmoraPreloader::VelmoraPreloader() : bundles(make<LoaderGroup>(CONNECTIONS)) {
  PreloaderUI* ui = addNew<PreloaderUI>().get();
  for (const auto* name : ASSETS) bundles->addURL(fmt::format("asset/{}.{}", name, DisplayLoader::BUNDLE_EXTENSION));
  bundles->progressed.add({ui, [ui](const ProgressSignal& progress) { ui->showProgress(progress.value()); }});
  // Only logged: a message box would hold the start until it was closed, and a start without a player waits forever.
  bundles->itemErrored.add({this, [](const LoaderGroupSignal& failure) {
                              Tracer::add("[VelmoraPreloader/assetsLoader_itemErroredHandler]", failure.loader()->id());
                              fmt::print(stderr, "velmora: {} cannot be read\n", failure.loader()->id());
                            }});
  bundles->completed.addOnce({this, [this] {
                                Tracer::add("[VelmoraPreloader/assetsLoader_completedHandler]");
                                assetLoadComplete.dispatch();
                              }});
  // The screen, at 0%, is drawn before the first bundle opens: loading starts with the first frame.
  service<Stage>().addEventListener(Event::ENTER_FRAME, {this, &VelmoraPreloader::startLoading});
}

void VelmoraPreloader::startLoading() {
  service<Stage>().removeEventListener(Event::ENTER_FRAME, {this, &VelmoraPreloader::startLoading});
  bundles->load();
}

}  // namespace velmora
