#include "Engine/JsonWriter.h"

#include "Engine/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <rapidjson/writer.h>

namespace corvane::json {

struct Writer::Output {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};

    template <class Real>
    void PutReal(Real value) {
        constexpr Real largest = std::numeric_limits<Real>::max();
        value = std::isnan(value) || value == 0 ? 0 : Clamp(value, -largest, largest);
        std::array<char, 32> text;
        const char* end = std::to_chars(text.begin(), text.end(), value).ptr;
        writer.RawValue(text.data(), std::size_t(end - text.data()), rapidjson::kNumberType);
    }
};

Writer::Writer() : output_(std::make_unique<Output>()) {}

Writer::~Writer() = default;

Writer& Writer::BeginObject() {
    output_->writer.StartObject();
    return *this;
}

Writer& Writer::Key(std::string_view key) {
    Put(key);
    return *this;
}

void Writer::EndObject() {
    output_->writer.EndObject();
}

void Writer::BeginArray() {
    output_->writer.StartArray();
}

void Writer::EndArray() {
    output_->writer.EndArray();
}

void Writer::Null() {
    output_->writer.Null();
}

void Writer::Put(bool value) {
    output_->writer.Bool(value);
}

void Writer::Put(int value) {
    output_->writer.Int(value);
}

void Writer::Put(std::int64_t value) {
    output_->writer.Int64(value);
}

void Writer::Put(float value) {
    output_->PutReal(value);
}

void Writer::Put(double value) {
    output_->PutReal(value);
}

void Writer::Put(std::string_view value) {
    output_->writer.String(value.empty() ? "" : value.data(), rapidjson::SizeType(value.size()));
}

std::string Writer::Text() const {
    return {output_->buffer.GetString(), output_->buffer.GetSize()};
}

} // namespace corvane::json
