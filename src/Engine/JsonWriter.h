// Builds a compact JSON text value by value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::json {

class Writer {
public:
    Writer& BeginObject();
    /// Keys are the code's own names of members, which never need an escape, so they are copied as they are.
    Writer& Key(std::string_view key);
    void EndObject();
    void BeginArray();
    void EndArray();

    void Null();
    void Put(bool value);
    void Put(int value);
    void Put(std::int64_t value);
    /// The shortest text that reads back the same. JSON has no NaN or infinity, and a file must stay
    /// readable, so they become 0 and the largest number.
    void Put(float value);
    void Put(double value);
    /// Quotes, backslashes and control characters are escaped; everything else is copied as it is.
    void Put(std::string_view value);
    void Put(const char* value) { Put(std::string_view(value)); }

    /// Hands the text over, which leaves the writer empty.
    std::string Text();

private:
    /// The comma that goes before a value, if one does.
    void Separate();
    /// Where `count` more characters can be written. `Wrote` then says where they ended.
    char* Room(std::size_t count) {
        if (used_ + count > text_.size())
            Grow(count);
        return text_.data() + used_;
    }
    void Grow(std::size_t count);
    void Wrote(const char* end) { used_ = std::size_t(end - text_.data()); }
    void Open(char bracket);
    void Close(char bracket);
    template <class Number>
    void PutNumber(Number value);
    void PutString(std::string_view value);

    /// Grown ahead of the text, which is its first `used_` characters.
    std::string text_;
    std::size_t used_ = 0;
    /// For each open object and array, whether it has a value yet.
    std::vector<std::uint8_t> filled_;
    bool afterKey_ = false;
};

} // namespace corvane::json
