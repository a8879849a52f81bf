// A network for tests: it answers by the path of the address, and remembers what was asked. A path without a script is
// unreachable.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/io/Http.h"

namespace velmora {

class ScriptedHttp {
 public:
  using Script = std::function<Response(const HttpRequest&)>;

  /// The part of an address after the host and before the query: "/api/user/login".
  static std::string pathOf(std::string_view url);

  /// Becomes the network of the current runtime. Scripts and the list of requests carry over from earlier runtimes.
  void install();

  /// Each of these holds for every later request to the path.
  void script(const std::string& path, Script answer) { scripts[path] = std::move(answer); }
  void scriptAllOthers(Script answer) { otherwise = std::move(answer); }
  void reply(const std::string& path, std::string body);
  void fail(const std::string& path, Response::Outcome outcome = Response::Outcome::IO_ERROR);

  /// Leaves requests to the path unanswered until `release`, which answers them by the script of that moment.
  void hold(const std::string& path) { heldPaths.insert(path); }
  void release(const std::string& path);

  const std::vector<HttpRequest>& requests() const { return _requests; }

 private:
  class Transport;

  std::map<std::string, Script> scripts;
  Script otherwise;
  std::set<std::string> heldPaths;
  Weak<Transport> transport;
  std::vector<HttpRequest> _requests;
};

}  // namespace velmora
