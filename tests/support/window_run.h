// Shared pieces of the calculator tests: a sheet split into its lines and the message
// boxes a compute raised, in order.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/form.h"

namespace qinglan::testing {

// The lines of a sheet; every line, the last one included, must end with CR LF.
inline std::vector<std::string> SheetLines(const std::string& sheet) {
  std::vector<std::string> out;
  size_t p = 0;
  for (size_t q; (q = sheet.find("\r\n", p)) != std::string::npos; p = q + 2) out.push_back(sheet.substr(p, q - p));
  EXPECT_EQ(p, sheet.size()) << "the sheet must end with CR LF";
  return out;
}

// "text/title" of every message box, in the order shown.
inline std::vector<std::string> MessageTexts(const RecordingSink& sink) {
  std::vector<std::string> out;
  for (const auto& m : sink.messages) out.push_back(m.text + "/" + m.title);
  return out;
}

}  // namespace qinglan::testing
