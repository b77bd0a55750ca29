// Builds a compact JSON text value by value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace corvane::json {

class Writer {
public:
    Writer();
    ~Writer();

    Writer& BeginObject();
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
    void Put(std::string_view value);
    void Put(const char* value) { Put(std::string_view(value)); }

    std::string Text() const;

private:
    struct Output;
    std::unique_ptr<Output> output_;
};

} // namespace corvane::json
