// Parses each comma-separated text table once and keeps it. Row 0 is the header; a column is a language.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::data {

class DataCSVCache {
public:
    using Row = std::vector<std::string>;

    /// Nothing for a table, row or column that does not exist.
    std::optional<std::string> GetValueFromCsv(const std::string& fileName, int column, int row);
    /// The filled cells of a column, not counting the header. 0 for a missing table.
    int GetMaxFilledRowCount(const std::string& fileName, int columnIndex);

    /// Takes the full path, such as "CSV/contentBanks".
    void ClearCacheForFile(const std::string& filePath) { tables_.erase(filePath); }
    void ClearAllCache() { tables_.clear(); }

private:
    const std::vector<Row>* LoadCsvData(const std::string& filePath);
    static Row ParseCsvLine(std::string_view line);

    std::map<std::string, std::vector<Row>> tables_;
};

} // namespace corvane::data
