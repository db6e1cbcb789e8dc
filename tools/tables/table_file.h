// Prints a family's tables.cpp. Its tables.h, written by hand, declares and explains the tables.
#pragma once

#include <array>
#include <iostream>
#include <sstream>
#include <string>
#include <type_traits>

namespace qqmath::tables {

// Writes to standard output as it goes: the constructor prints the opening, each add one table,
// and the destructor the closing brace. The object must therefore outlive its last add, and a copy
// would close the namespace twice.
class TableFile {
 public:
  explicit TableFile(const std::string& family) {
    std::cout << "// Written by tools/tables/" << family
              << ".cpp: change that, and run `make tables`.\n"
              << "// clang-format off\n"
              << "#include \"array/" << family << "/tables.h\"\n\nnamespace qqmath {\n";
  }
  TableFile(const TableFile&) = delete;
  TableFile& operator=(const TableFile&) = delete;
  ~TableFile() { std::cout << "\n}  // namespace qqmath\n"; }

  // A table whose entry i is rule(i): a double, a float, or a std::array of them.
  void add(const std::string& name, int size, auto rule) const {
    // The extra call of rule(0) serves only to pick the element type, which must be exactly double
    // or float, alone or in an array.
    std::cout << "\nalignas(64) const " << declarator(name + dimension(size), rule(0)) << " = {";
    // A full column makes the first entry start a new line.
    size_t column = lineLength;
    for (int i = 0; i < size; ++i) {
      const std::string entry = ' ' + literal(rule(i)) + ',';
      // Lines break only between entries, so a row longer than the limit stays whole on its own
      // line.
      if (column + entry.size() > lineLength) {
        std::cout << "\n ";
        column = 1;
      }
      std::cout << entry;
      column += entry.size();
    }
    std::cout << "\n};\n";
  }

 private:
  static constexpr size_t lineLength = 100;

  static std::string dimension(size_t size) { return '[' + std::to_string(size) + ']'; }

  static std::string declarator(const std::string& name, double) { return "double " + name; }
  static std::string declarator(const std::string& name, float) { return "float " + name; }
  template <class T, size_t width>
  static std::string declarator(const std::string& name, const std::array<T, width>&) {
    // Dimensions gather to the right of the name: 128 entries of four doubles end up as double
    // name[128][4].
    return declarator(name + dimension(width), T());
  }

  template <class T>
  static std::string literal(T x) {
    std::ostringstream text;
    // Hexadecimal digits give back the same value when compiled, with no decimal rounding: 0.5f is
    // written as 0x1p-1f.
    text << std::hexfloat << x << (std::is_same_v<T, float> ? "f" : "");
    return text.str();
  }
  template <class T, size_t width>
  static std::string literal(const std::array<T, width>& row) {
    std::string text;
    for (const T& x : row) text.append(text.empty() ? "{" : ", ").append(literal(x));
    return text + "}";
  }
};

}  // namespace qqmath::tables
