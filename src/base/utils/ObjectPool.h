// Keeps objects for reuse; the one stored last is handed out first.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "base/common/IDisposable.h"
#include "platform/core/Object.h"

namespace velmora {

template <class T>
class ObjectPool final : public IDisposable {
 public:
  /// Without a factory, such as `make<T>`, an empty pool hands out nothing.
  explicit ObjectPool(std::function<Ref<T>()> factory = {}) : factory(std::move(factory)) {}

  std::size_t length() const { return pool.size(); }
  bool isEmpty() const { return pool.empty(); }

  void add(T* object) {
    if (std::find(pool.begin(), pool.end(), object) == pool.end()) pool.emplace_back(share(object));
  }

  Ref<T> pop() {
    if (pool.empty()) return factory ? factory() : Ref<T>();
    Ref<T> object = std::move(pool.back());
    pool.pop_back();
    return object;
  }

  void dispose() override { pool.clear(); }

 private:
  std::function<Ref<T>()> factory;
  std::vector<Ref<T>> pool;
};

}  // namespace velmora
