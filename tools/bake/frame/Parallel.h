// Spreads independent work over the cores without letting the schedule show in the result.
#pragma once

#include <exception>
#include <type_traits>
#include <vector>

namespace velmora::bake {

/// The results in the order of the inputs. When some fail, the failure of the earliest input is thrown.
template <class Input, class Work>
auto parallelMap(const std::vector<Input>& inputs, const Work& work) {
  std::vector<std::invoke_result_t<Work, const Input&>> results(inputs.size());
  std::vector<std::exception_ptr> failures(inputs.size());
#pragma omp parallel for schedule(dynamic)
  for (std::size_t index = 0; index < inputs.size(); ++index) {
    try {
      results[index] = work(inputs[index]);
    } catch (...) {
      failures[index] = std::current_exception();
    }
  }
  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  return results;
}

}  // namespace velmora::bake
