// Memory between two inaccessible pages: a read or write just outside it stops the test.
#pragma once

#include <sys/mman.h>

#include <cerrno>
#include <cstddef>
#include <span>
#include <string>
#include <system_error>

namespace qqmath::test {

template <class T>
class Fenced {
 public:
  explicit Fenced(size_t capacity) : bytes((capacity * sizeof(T) + page - 1) / page * page) {
    void* const mapping =
        mmap(nullptr, bytes + 2 * page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) fail("mmap", errno);
    start = static_cast<char*>(mapping) + page;
    if (mprotect(start, bytes, PROT_READ | PROT_WRITE) != 0) {
      const int error = errno;
      munmap(mapping, bytes + 2 * page);
      fail("mprotect", error);
    }
  }
  Fenced(const Fenced&) = delete;
  Fenced& operator=(const Fenced&) = delete;
  ~Fenced() { munmap(start - page, bytes + 2 * page); }

  // Everything between the fences. Its first(n) and last(n) each touch one of them.
  std::span<T> all() const { return {reinterpret_cast<T*>(start), bytes / sizeof(T)}; }

 private:
  // The test then fails, saying how much memory it wanted.
  [[noreturn]] void fail(const char* call, int error) const {
    throw std::system_error(error, std::generic_category(),
                            std::string(call) + " of " + std::to_string(bytes) + " bytes");
  }

  static constexpr size_t page = 4096;
  size_t bytes;
  char* start;
};

}  // namespace qqmath::test
