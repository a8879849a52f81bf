/*
 * A plain file is fetched whole, and onResponse passes its body to the receive of the subclass,
 * which decodes it and fires the closing signal. A bundle goes another way: startBundle opens it
 * as a local file, readBundleSlice posts itself until the end, and openBundle registers it with
 * the assets.
 */
#include "base/net/Loaders.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

#include "base/net/URLUtil.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Profile.h"
#include "platform/core/Runtime.h"
#include "platform/display/Picture.h"
#include "platform/io/Assets.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"

namespace velmora {

LoaderItemBase::LoaderItemBase(std::string url, const std::string& id)
    : LoaderBase(id.empty() ? url : id), _url(std::move(url)) {}

void LoaderItemBase::load() { fetch(_url, {this, &LoaderItemBase::onResponse}); }

void LoaderItemBase::onResponse(const Response& response) {
  if (!response.ok()) {
    errored.dispatch();
    return;
  }
  started.dispatch();
  const auto size = static_cast<double>(response.body.size());
  // An empty body reports no progress but still goes to receive.
  if (size > 0) reportProgress(1, size, size);
  receive(response.body);
}

void TextLoader::receive(const std::string& body) {
  _content = body;
  completed.dispatch();
}

void JSONLoader::receive(const std::string& body) {
  auto parsed = json::parse(body);
  if (!parsed) {
    // The signal goes out before the throw, which would otherwise leave the listeners without an
    // answer. The content keeps its former value.
    errored.dispatch();
    throw std::runtime_error(url() + " is not JSON");
  }
  _content = std::move(*parsed);
  completed.dispatch();
}

Picture* DisplayLoader::content() const { return _content.get(); }

void DisplayLoader::load() {
  if (URLUtil::getExtension(url()) == BUNDLE_EXTENSION) {
    // Posting lets load return before the first signal of the bundle fires.
    service<EventLoop>().post({this, &DisplayLoader::startBundle});
  } else {
    LoaderItemBase::load();
  }
}

void DisplayLoader::receive(const std::string& body) {
  _content = Picture::decode(body);
  (_content ? completed : errored).dispatch();
}

void DisplayLoader::startBundle() {
  const auto file = pathInside(service<Profile>().contentDir, url());
  std::error_code unknown;
  const auto size = file ? std::filesystem::file_size(*file, unknown) : 0;
  if (file) bundleFile = std::make_unique<std::ifstream>(*file, std::ios::binary);
  // Without a path no stream was made; a stream that did not open or a size that could not be read
  // fails as well.
  if (!bundleFile || !*bundleFile || unknown) {
    bundleFile.reset();
    errored.dispatch();
    return;
  }
  bundleBytes = static_cast<double>(size);
  started.dispatch();
  readBundleSlice();
}

void DisplayLoader::readBundleSlice() {
  static constexpr std::streamsize SLICE_BYTES = 256 * 1024;
  static std::array<char, SLICE_BYTES> discarded;
  bundleFile->read(discarded.data(), SLICE_BYTES);
  bundleBytesRead += static_cast<double>(bundleFile->gcount());
  // A bundle of 600 KiB takes three slices and reports about 0.43, 0.85 and 1.
  if (bundleBytes > 0) reportProgress(std::min(bundleBytesRead / bundleBytes, 1.0), bundleBytesRead, bundleBytes);
  // Both conditions are needed. A file of exactly 256 KiB leaves the stream good after one slice,
  // so the byte count ends it; a file that turns out shorter than its size ends by the stream.
  if (*bundleFile && bundleBytesRead < bundleBytes) {
    service<EventLoop>().post({this, &DisplayLoader::readBundleSlice});
    return;
  }
  bundleFile.reset();
  openBundle();
}

// The archive opens from what the reading has just brought into the system's cache.
void DisplayLoader::openBundle() {
  if (!service<Assets>().addBundle(url())) {
    errored.dispatch();
    return;
  }
  completed.dispatch();
}

}  // namespace velmora
