// Many threads make the first call of a name at once. This is a program of its own, so that no
// other test has bound the name before.
#include <array>
#include <atomic>
#include <barrier>
#include <thread>
#include <vector>

#include "qqmath.h"

int main() {
  constexpr int threadCount = 16;
  std::barrier start(threadCount);
  std::atomic<int> wrong = 0;
  const auto race = [&] {
    for (auto* const floor : {qqfloor, qqfloor_, QQFLOOR, QQFLOOR_}) {
      std::array x = {1.5, -2.5, 3.0};
      const int n = x.size();
      start.arrive_and_wait();
      floor(x.data(), x.data(), &n);
      wrong += x != std::array{1.0, -3.0, 3.0};
    }
  };
  std::vector<std::thread> threads(threadCount);
  for (std::thread& thread : threads) thread = std::thread(race);
  for (std::thread& thread : threads) thread.join();
  return wrong;
}
