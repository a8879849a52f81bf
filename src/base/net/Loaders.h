// The loaders of single files, by what the file holds. A URL is a web address or a path below the content folder.
#pragma once

#include <fstream>
#include <memory>

#include "base/net/LoaderBase.h"
#include "platform/core/Json.h"

namespace velmora {

class Picture;
struct Response;

class LoaderItemBase : public LoaderBase {
 public:
  /// The id defaults to the URL.
  explicit LoaderItemBase(std::string url, const std::string& id = {});

  const std::string& url() const { return _url; }

  void load() override;

 protected:
  /// Takes the bytes of the file and ends with `completed` or `errored`.
  virtual void receive(const std::string& body) = 0;

 private:
  void onResponse(const Response& response);

  std::string _url;
};

class TextLoader final : public LoaderItemBase {
 public:
  using LoaderItemBase::LoaderItemBase;

  const std::string& content() const { return _content; }

 private:
  void receive(const std::string& body) override;

  std::string _content;
};

/// A file that is not JSON fires `errored`, and is also reported as an uncaught error.
class JSONLoader final : public LoaderItemBase {
 public:
  using LoaderItemBase::LoaderItemBase;

  const Json& content() const { return _content; }

 private:
  void receive(const std::string& body) override;

  Json _content;
};

/// Loads a picture, or an asset bundle, whose definitions AppDomainUtil then finds.
class DisplayLoader final : public LoaderItemBase {
 public:
  static constexpr std::string_view BUNDLE_EXTENSION = "bundle";

  using LoaderItemBase::LoaderItemBase;

  /// Null for a bundle.
  Picture* content() const;

  void load() override;

 private:
  void receive(const std::string& body) override;
  void startBundle();
  void readBundleSlice();
  void openBundle();

  Ref<Picture> _content;
  /// A bundle is read through a slice at a time, an event each, so that its progress shows while it loads.
  std::unique_ptr<std::ifstream> bundleFile;
  double bundleBytes = 0;
  double bundleBytesRead = 0;
};

}  // namespace velmora
