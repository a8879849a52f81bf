/*
 * Loads files from a temporary content folder and pictures from a scripted web server, and checks
 * what reaches the listeners and the stage. Groups are tried with real files first, then with
 * loaders that the test finishes by hand, which makes the number running at once and the progress
 * exact. The image box is tested with replies that arrive in the wrong order or hold no picture.
 */
#include <gtest/gtest.h>

#include "base/common/IllegalOperationError.h"
#include "base/controls/ImageProxy.h"
#include "base/loading/LoaderGroup.h"
#include "base/net/Loaders.h"
#include "platform/io/Files.h"
#include "support/Driver.h"
#include "support/ScriptedHttp.h"
#include "tests/base/Journal.h"

namespace velmora {
namespace {

struct LoaderTest : testing::Test, Driver {
  LoaderTest() {
    // The content folder has to be set before start(), and the scripted server is installed on the
    // running application.
    options.profile.contentDir = content.path();
    start();
    http.install();
  }

  static std::string png(int width, int height) { return make<Picture>(width, height, 1)->encodePng(); }

  TemporaryFolder content;
  ScriptedHttp http;
  Journal log;
};

TEST_F(LoaderTest, AGroupThatNobodyKeepsFinishesDespiteFailingFiles) {
  replaceFile(content.path() / "good.json", R"({"answer": 42})");
  replaceFile(content.path() / "broken.json", "{oops");
  replaceFile(content.path() / "note.txt", "hello");
  replaceFile(content.path() / "photo.png", "not a picture");
  expectProblem("broken.json is not JSON");

  act([&] {
    // The only reference ends with this block, so the group has to stay alive by itself while it
    // loads.
    const auto group = make<LoaderGroup>(2);
    // good.json is named twice but loaded and reported once.
    for (const char* url : {"good.json", "missing.bundle", "broken.json", "good.json", "photo.png", "note.txt"}) {
      group->addURL(url);
    }
    group->itemCompleted.add({&log, [&](const LoaderGroupSignal& item) { log.note("+" + item.loader()->id()); }});
    group->itemErrored.add({&log, [&](const LoaderGroupSignal& item) { log.note("-" + item.loader()->id()); }});
    group->completed.add({&log, [&](const Signal& done) {
                            const auto* loader = done.targetAs<LoaderGroup>()->getLoaderById("good.json");
                            log.note(json::dump(dynamic_cast<const JSONLoader&>(*loader).content()));
                          }});
    group->load();
    EXPECT_THROW(group->load(), IllegalOperationError);
    // No result may arrive during load() itself, so listeners added right after it would still
    // hear everything.
    EXPECT_EQ(log.take(), "");
  });
  frames(5);
  EXPECT_EQ(log.take(), R"(+good.json -missing.bundle -broken.json -photo.png +note.txt {"answer":42})");
  // Of the three failures only the broken JSON is reported as a problem; a missing file and an
  // unreadable picture just raise the error signal.
  EXPECT_EQ(problems().size(), 1);
}

// Starting only sets a flag. The loader stays unfinished until the test dispatches one of its
// signals.
struct HandLoader : LoaderBase {
  using LoaderBase::LoaderBase;
  using LoaderBase::reportProgress;
  void load() override { running = true; }

  bool running = false;
};

TEST_F(LoaderTest, AGroupRunsAFewAtATimeAndCountsTheirShares) {
  const auto group = make<LoaderGroup>(4);
  std::vector<Ref<HandLoader>> items;
  for (int index = 0; index < 16; ++index)
    group->addLoader(items.emplace_back(make<HandLoader>(std::to_string(index))).get());
  group->load();
  // Each end, failed or not, lets the next loader start: four at first and six more make ten. The
  // progress is (6 + 4 * 0.5) / 16 = 0.5, with the failed one counted as done.
  for (int index = 0; index < 6; ++index) (index == 2 ? items[index]->errored : items[index]->completed).dispatch();
  for (int index = 6; index < 10; ++index) items[index]->reportProgress(0.5);

  EXPECT_EQ(std::ranges::count_if(items, [](const auto& item) { return item->running; }), 10);
  EXPECT_EQ(group->progress(), 0.5);
}

TEST_F(LoaderTest, AnImageBoxShowsOnlyItsLatestPictureFromTheWeb) {
  replaceFile(content.path() / "private.png", png(10, 10));
  http.reply("/old.png", png(10, 10));
  http.reply("/tall.png", png(100, 200));
  http.reply("/page.html", "<html>");
  http.hold("/old.png");
  auto box = stage().addNew<ImageProxy>(50, -1, "http://host/old.png");
  act([&] { box->load("http://host/tall.png"); });
  // The older reply comes in last and must not replace the newer picture.
  act([&] { http.release("/old.png"); });
  ASSERT_EQ(box->numChildren(), 1);
  // 100 by 200 is fitted into 50 by 50 as 25 by 50 and centred: (50 - 25) / 2 = 12.5.
  EXPECT_EQ(box->childAt(0)->boundsIn(box.get()), (Rect{12.5, 0, 25, 50}));

  // private.png exists and is a proper picture, but it is not an address on the web. The first of
  // these loads also shows that the previous picture is taken away.
  for (const char* url : {"private.png", "file:///etc/passwd", "http://host/page.html", "http://host/gone.png"}) {
    act([&] { box->load(url); });
    EXPECT_EQ(box->numChildren(), 0) << url;
  }
}

}  // namespace
}  // namespace velmora
