/*
 * Answers cell and count queries from tables parsed on first use. Both queries go through
 * `LoadCsvData`, which returns the cached table or loads, splits and parses the file.
 */
#include "Data/DataCSVCache.h"

#include "Engine/IResources.h"
#include "Engine/Strings.h"

#include <algorithm>

namespace corvane::data {

std::optional<std::string> DataCSVCache::GetValueFromCsv(const std::string& fileName, int column, int row) {
    const std::vector<Row>* table = LoadCsvData("CSV/" + fileName);
    // A negative row turns into a huge unsigned number and is rejected here too.
    if (!table || std::size_t(row) >= table->size())
        return std::nullopt;
    const Row& cells = (*table)[std::size_t(row)];
    return std::size_t(column) < cells.size() ? std::optional(cells[std::size_t(column)]) : std::nullopt;
}

int DataCSVCache::GetMaxFilledRowCount(const std::string& fileName, int columnIndex) {
    const std::vector<Row>* table = LoadCsvData("CSV/" + fileName);
    if (!table)
        return 0;
    const auto column = std::size_t(columnIndex);
    const auto filled = [column](const Row& row) { return column < row.size() && !row[column].empty(); };
    // The header is counted and then taken off: a header and 3 names give 3. This equals the last
    // row's number while the column has no gaps.
    return int(std::ranges::count_if(*table, filled)) - 1;
}

// The pointer stays valid when other tables are added, as `std::map` does not move its entries,
// but not after the cache is cleared. A missing file is not remembered, so the next query tries
// again.
const std::vector<DataCSVCache::Row>* DataCSVCache::LoadCsvData(const std::string& filePath) {
    if (const auto cached = tables_.find(filePath); cached != tables_.end())
        return &cached->second;
    const std::optional<std::string> text = Resources().Load(filePath + ".csv");
    if (!text)
        return nullptr;
    std::vector<Row>& table = tables_[filePath];
    // Lines are split before quotes are read, so a cell cannot span lines. Blank lines take no row
    // number.
    for (const std::string_view line : Split(*text, '\n'))
        if (!line.empty() && line != "\r")
            table.push_back(ParseCsvLine(line));
    return &table;
}

DataCSVCache::Row DataCSVCache::ParseCsvLine(std::string_view line) {
    Row row(1);
    bool insideQuotes = false;
    for (const char character : line) {
        // Quote marks are dropped and only switch the meaning of commas: `a,"b, c",d` gives three
        // cells.
        if (character == '"')
            insideQuotes = !insideQuotes;
        else if (character == ',' && !insideQuotes)
            row.emplace_back();
        else
            row.back() += character;
    }
    for (std::string& cell : row)
        cell = Trim(cell);
    return row;
}

} // namespace corvane::data
