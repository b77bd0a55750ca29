/*
 * Tests how CSV text becomes cells addressed by column and row, both from 0, and how long a parsed
 * table is kept. Each test puts its text in resources->overrides before the lookup that should see
 * it.
 */
#include "Data/DataCSVReader.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace corvane::data {
namespace {

struct DataCSVReaderTest : testing::Test, test::TestWorld {
    DataCSVReader reader;
};

TEST_F(DataCSVReaderTest, ReadsQuotedCellsAndSkipsBlankLines) {
    resources->overrides["CSV/table.csv"] = "en,es,it\r\na, \"b, c\" ,d\r\n\r\n\n\"\"e, \r\n";
    EXPECT_EQ(reader.GetValueFromCsv("table", 2, 0), "it");
    EXPECT_EQ(reader.GetValueFromCsv("table", 1, 1), "b, c");
    EXPECT_EQ(reader.GetValueFromCsv("table", 0, 2), "e");
    for (const auto& [column, row] : {std::pair{2, 2}, {0, 3}, {-1, 0}, {0, -1}})
        EXPECT_EQ(reader.GetValueFromCsv("table", column, row), std::nullopt) << column << ',' << row;
    // Column 1 ends at row 1 because its cell in row 2 is blank; a column outside the table gives
    // -1.
    for (const auto& [column, rows] : {std::pair{0, 2}, {1, 1}, {3, -1}, {-1, -1}})
        EXPECT_EQ(reader.GetMaxRow("table", column), rows) << column;
}

TEST_F(DataCSVReaderTest, KeepsATableOnceItIsFound) {
    // A failed lookup must not be cached, or the table added next would stay invisible.
    EXPECT_EQ(reader.GetMaxRow("table", 0), 0);
    resources->overrides["CSV/table.csv"] = "first";
    EXPECT_EQ(reader.GetValueFromCsv("table", 0, 0), "first");
    resources->overrides["CSV/table.csv"] = "second";
    EXPECT_EQ(reader.GetValueFromCsv("table", 0, 0), "first");
    reader.csvCache.ClearCacheForFile("CSV/table");
    EXPECT_EQ(reader.GetValueFromCsv("table", 0, 0), "second");
}

} // namespace
} // namespace corvane::data
