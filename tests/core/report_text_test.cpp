#include <gtest/gtest.h>

#include "core/report_text.h"

namespace qinglan {
namespace {

TEST(ReportText, EmptySlotsKeepTheirLinesAndEveryLineEndsWithCrLf) {
  ReportText r(10);
  for (int k = 1; k <= 10; ++k)
    if (k != 3 && k != 10) r.set(k, "L" + std::to_string(k));
  EXPECT_EQ(r.render(), "L1\r\nL2\r\n\r\nL4\r\nL5\r\nL6\r\nL7\r\nL8\r\nL9\r\n\r\n");
  r.clear();
  EXPECT_EQ(r.render(), std::string(20, ' ').replace(0, 20, "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
  EXPECT_THROW(r.set(11, "x"), std::out_of_range);
}

}  // namespace
}  // namespace qinglan
