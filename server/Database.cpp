/*
 * Runs SQL on one SQLite connection and turns failures into exceptions. rows() does the work for
 * value() and change(): it prepares, binds, steps and copies each row into JSON before the
 * statement is finalized. Result codes go through check(), which reads the connection's latest
 * error text, so it has to come right after the call it judges.
 */
#include "server/Database.h"

#include <stdexcept>
#include <string>

#include <sqlite3.h>

namespace velmora::server {
namespace {

constexpr int LOCK_PATIENCE_MS = 5000;

// SQLITE_STATIC makes SQLite read the caller's bytes in place, so the parameters must outlive the
// statement. In rows() they do, as the statement is finalized before it returns.
int bind(sqlite3_stmt* statement, int position, const Json& value) {
  if (!value.is_string()) return sqlite3_bind_int64(statement, position, json::toInt64(value));
  const auto& text = value.get_ref<const std::string&>();
  return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Json column(sqlite3_stmt* statement, int index) {
  const int type = sqlite3_column_type(statement, index);
  if (type == SQLITE_NULL) return {};
  if (type == SQLITE_INTEGER) return sqlite3_column_int64(statement, index);
  // The text is fetched before its length, because fetching may convert the value, and the byte
  // count has to be that of the converted text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, &sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // SQLite usually hands out a connection even when opening fails. Owning it before the check lets
  // check() read its message and gets it closed when the constructor throws.
  connection.reset(opened);
  check(result);
  sqlite3_busy_timeout(opened, LOCK_PATIENCE_MS);
}

bool Database::isSound() {
  std::string verdict;
  const auto note = [](void* text, int columns, char** values, char**) {
    // Each row overwrites the last. A sound file gives the single row "ok", while a damaged one
    // gives descriptions of its faults.
    if (columns > 0 && values[0] != nullptr) *static_cast<std::string*>(text) = values[0];
    return 0;
  };
  const int result = sqlite3_exec(connection.get(), "PRAGMA quick_check", note, &verdict, nullptr);
  // Another server that holds the lock for longer than the patience is busy, not damaged.
  return result == SQLITE_BUSY || (result == SQLITE_OK && verdict == "ok");
}

void Database::runScript(const char* sql) { check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

std::vector<Json> Database::rows(const char* sql, Parameters parameters) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, &sqlite3_finalize);
  for (int position = 1; const Json& parameter : parameters) check(bind(statement, position++, parameter));

  std::vector<Json> found;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Json& row = found.emplace_back(Json::array());
    for (int index = 0; index < sqlite3_column_count(statement); ++index) row.push_back(column(statement, index));
  }
  // The loop also ends on an error, and then the rows found so far are dropped with the exception.
  check(result);
  return found;
}

Json Database::value(const char* sql, Parameters parameters) {
  auto found = rows(sql, parameters);
  return found.empty() ? Json() : std::move(found.front()[0]);
}

int Database::change(const char* sql, Parameters parameters) {
  rows(sql, parameters);
  // SQLite counts for the latest INSERT, UPDATE or DELETE, so other SQL would get an older count
  // here. An ignored insert counts as 0, which callers use to notice duplicates.
  return sqlite3_changes(connection.get());
}

void Database::transact(const std::function<void()>& work) {
  // Taking the write lock first keeps another process from slipping in between a check and its change.
  runScript("BEGIN IMMEDIATE");
  try {
    work();
    runScript("COMMIT");
  } catch (...) {
    // The result is ignored so that the first exception is the one that reaches the caller. A
    // failed COMMIT ends up here too.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::check(int result) const {
  if (result != SQLITE_OK && result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(connection.get()));
}

}  // namespace velmora::server
