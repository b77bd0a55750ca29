// A parsed JSON text and read-only views of its values.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane::json {

/// The message leads with the keys down to the offending value: "team: workers: 2: icon: expected...".
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Valid while its document lives.
class Value {
public:
    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// For bool, int, int64, float, double and string. Throws unless the value fits the type.
    template <class T>
    T As() const;

    /// Null if this is no object or has no such key.
    Value operator[](std::string_view key) const;
    /// These throw if this is no array, or no object.
    void ForEachItem(const std::function<void(Value)>& visit) const;
    void ForEachMember(const std::function<void(std::string_view, Value)>& visit) const;

    [[noreturn]] void Fail(std::string_view expected) const;

private:
    friend class Document;
    explicit Value(const void* node) : node_(node) {}

    const void* node_;
};

// clang-format off
template <> bool Value::As() const;
template <> int Value::As() const;
template <> std::int64_t Value::As() const;
template <> float Value::As() const;
template <> double Value::As() const;
template <> std::string Value::As() const;
// clang-format on

class Document {
public:
    /// Throws `Error` for a text that is not JSON. No depth of nesting can overflow the stack.
    explicit Document(std::string_view text);
    ~Document();

    Value Root() const;

    /// Sets a key of one of this document's objects. Views of that object's other members go stale.
    void Set(Value object, std::string_view key, int value);

private:
    struct Tree;
    std::unique_ptr<Tree> tree_;
};

} // namespace corvane::json
