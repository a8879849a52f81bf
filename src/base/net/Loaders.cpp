#include "base/net/Loaders.h"

#include <stdexcept>

#include "base/net/URLUtil.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Runtime.h"
#include "platform/display/Picture.h"
#include "platform/io/Assets.h"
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
    errored.dispatch();
    throw std::runtime_error(url() + " is not JSON");
  }
  _content = std::move(*parsed);
  completed.dispatch();
}

Picture* DisplayLoader::content() const { return _content; }

void DisplayLoader::load() {
  if (URLUtil::getExtension(url()) == BUNDLE_EXTENSION) {
    service<EventLoop>().post({this, &DisplayLoader::openBundle});
  } else {
    LoaderItemBase::load();
  }
}

void DisplayLoader::receive(const std::string& body) {
  _content = Picture::decode(body);
  (_content ? completed : errored).dispatch();
}

void DisplayLoader::openBundle() {
  if (!service<Assets>().addBundle(url())) {
    errored.dispatch();
    return;
  }
  started.dispatch();
  reportProgress(1);
  completed.dispatch();
}

}  // namespace velmora
