// Deals the rows of a text table in random order, so that no two cards of a screen read the same.
#pragma once

#include <string>
#include <vector>

namespace corvane::ui {

class RowDeck {
public:
    explicit RowDeck(std::string table) : table_(std::move(table)) {}

    /// Starts over when every row has been dealt.
    int Draw();

private:
    std::string table_;
    std::vector<int> rows_;
};

} // namespace corvane::ui
