// A thin owner of one SQLite connection. Values only ever travel as parameters, and rows come back as JSON arrays.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/core/Json.h"

struct sqlite3;

namespace velmora::server {

class Database {
 public:
  /// Texts and whole numbers, for the placeholders ?1, ?2, ...
  using Parameters = std::initializer_list<Json>;

  /// Other processes may have the same file open. Every failure throws.
  explicit Database(const std::filesystem::path& file);

  /// False when the file is not a database, or some of its pages are damaged.
  bool isSound();

  void runScript(const char* sql);
  std::vector<Json> rows(const char* sql, Parameters parameters);
  /// The first column of the first row; null without a row.
  Json value(const char* sql, Parameters parameters);
  int number(const char* sql, Parameters parameters) { return json::toInt(value(sql, parameters)); }
  /// Answers the number of rows changed.
  int change(const char* sql, Parameters parameters);

  /// On return the work is on the disk; when it throws, nothing has changed.
  void transact(const std::function<void()>& work);

 private:
  void check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace velmora::server
