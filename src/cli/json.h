// A small JSON reader and writer for the command-line front (batch lines in, result
// objects out). Objects keep their keys in order.
#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qinglan::json {

struct Value {
  enum Type { Null, Bool, Number, String, Array, Object } type = Null;
  bool b = false;
  double num = 0;
  std::string str;
  std::vector<Value> arr;
  std::vector<std::pair<std::string, Value>> obj;

  const Value* find(const std::string& key) const {
    for (const auto& kv : obj)
      if (kv.first == key) return &kv.second;
    return nullptr;
  }
};

class ParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Value Parse(const std::string& text);  // throws ParseError

// Appends s as a JSON string literal (quotes included).
void AppendString(std::string& out, const std::string& s);

}  // namespace qinglan::json
