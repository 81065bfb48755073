// The report notation turned into a FormatSpec: items, counts, widths and the
// reversion point that leftover values restart at.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/io/record_writer.hpp"

namespace {

using bem_common::FormatSpec;
using bem_common::layout;
using Kind = bem_common::EditDescriptor::Kind;

TEST(LayoutNotation, ReadsEveryKindOfItem) {
  const FormatSpec format = layout(R"((2X, I3, 2(2X, E14.5), F9.3/"N=""1""", A))");
  ASSERT_EQ(format.items.size(), 10u);
  EXPECT_EQ(format.items[0].kind, Kind::skip);
  EXPECT_EQ(format.items[0].count, 2);
  EXPECT_EQ(format.items[1].kind, Kind::integer);
  EXPECT_EQ(format.items[1].width, 3);
  EXPECT_EQ(format.items[2].kind, Kind::group_start);
  EXPECT_EQ(format.items[2].count, 2);
  EXPECT_EQ(format.items[3].kind, Kind::skip);
  EXPECT_EQ(format.items[4].kind, Kind::exponent);
  EXPECT_EQ(format.items[4].width, 14);
  EXPECT_EQ(format.items[4].digits, 5);
  EXPECT_EQ(format.items[5].kind, Kind::group_end);
  EXPECT_EQ(format.items[6].kind, Kind::fixed);
  EXPECT_EQ(format.items[6].width, 9);
  EXPECT_EQ(format.items[6].digits, 3);
  EXPECT_EQ(format.items[7].kind, Kind::record_end);
  EXPECT_EQ(format.items[8].kind, Kind::literal);
  EXPECT_EQ(format.items[8].literal_text, "N=\"1\"");  // a doubled quote is one quote
  EXPECT_EQ(format.items[9].kind, Kind::text);
  EXPECT_EQ(format.reversion_point, 2u);
}

TEST(LayoutNotation, ReversionPointIsTheLastOuterGroup) {
  struct Case {
    const char* notation;
    std::size_t reversion_point;
  };
  const Case cases[] = {
      {"(2X, I3, 5X)", 0},                        // no group: the first element
      {R"((" ", 79("*")))", 1},
      {"(2(I3), 2X, 3(E14.5), I5)", 4},           // the last of two groups
      {"(//2X, 2(I3))", 3},                       // slashes are elements too
  };
  for (const Case& c : cases) EXPECT_EQ(layout(c.notation).reversion_point, c.reversion_point) << c.notation;
}

TEST(LayoutNotation, SlashesNeedNoCommas) {
  const FormatSpec format = layout(R"((//2X, "BOUNDARY CONDITIONS"//2X, "NODE"))");
  const Kind expected[] = {Kind::record_end, Kind::record_end, Kind::skip, Kind::literal, Kind::record_end,
                           Kind::record_end, Kind::skip, Kind::literal};
  ASSERT_EQ(format.items.size(), std::size(expected));
  for (std::size_t i = 0; i < format.items.size(); ++i) EXPECT_EQ(format.items[i].kind, expected[i]) << i;
  EXPECT_EQ(format.items[3].literal_text, "BOUNDARY CONDITIONS");
}

TEST(LayoutNotation, RefusesMalformedLayouts) {
  const char* const malformed[] = {
      "2X, I3",          // no parentheses
      "(I3 I3)",         // comma missing
      "(I3,)",           // item missing after a comma
      "(,I3)",           // item missing before a comma
      "(E14)",           // digits missing
      "(F9.)",           // digits missing after the point
      "(I)",             // width missing
      "(I0)",            // width zero
      "(0X)",            // count zero
      "(\"open)",        // literal not closed
      "(Q5)",            // unknown item
      "(I3))",           // text after the layout
      "(2(I3)",          // group not closed
      "(3I3)",           // repeat count on a single value item
  };
  for (const char* notation : malformed) EXPECT_THROW(layout(notation), std::invalid_argument) << notation;
}

}  // namespace
