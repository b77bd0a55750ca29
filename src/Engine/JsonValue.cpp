/*
 * Wraps RapidJSON so that callers see only `Value` and `Document`. A `Value` is a bare pointer to
 * a node, so it is valid only while its document's tree lives. The `As` conversions are strict:
 * they throw `Error` on a wrong type or range, and the narrower number types build on the wider
 * ones. The two `ForEach` methods add the place to such errors as they pass outwards.
 */
#include "Engine/JsonValue.h"

#include <cmath>
#include <fmt/core.h>
#include <limits>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace corvane::json {

namespace {

const rapidjson::Value& NodeOf(const void* node) {
    return *static_cast<const rapidjson::Value*>(node);
}

std::string_view TextOf(const rapidjson::Value& node) {
    return {node.GetString(), node.GetStringLength()};
}

// The parser would reject the three bytes of a UTF-8 byte order mark as an invalid value.
std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.substr(text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
}

// Nested visits each put their place in front, outermost first. Reading {"rooms": [1, "x"]} into a
// list of ints ends in "rooms: 1: expected a number", with list places counted from 0.
template <class Place, class Step>
void NamingFailures(const Place& place, Step step) {
    try {
        step();
    } catch (const Error& error) {
        throw Error(fmt::format("{}: {}", place, error.what()));
    }
}

} // namespace

bool Value::IsNull() const {
    return NodeOf(node_).IsNull();
}

bool Value::IsNumber() const {
    return NodeOf(node_).IsNumber();
}

bool Value::IsString() const {
    return NodeOf(node_).IsString();
}

bool Value::IsArray() const {
    return NodeOf(node_).IsArray();
}

bool Value::IsObject() const {
    return NodeOf(node_).IsObject();
}

void Value::Fail(std::string_view expected) const {
    throw Error(fmt::format("expected {}", expected));
}

template <>
bool Value::As() const {
    if (!NodeOf(node_).IsBool())
        Fail("true or false");
    return NodeOf(node_).GetBool();
}

template <>
double Value::As() const {
    if (!IsNumber() || !std::isfinite(NodeOf(node_).GetDouble()))
        Fail("a number");
    return NodeOf(node_).GetDouble();
}

template <>
float Value::As() const {
    // The shortest text of the largest float lies a little above it.
    constexpr double largest = std::numeric_limits<float>::max();
    const auto number = As<double>();
    // The slack lets 3.4028235e38 through, which the clamp below then brings back to the largest
    // float. 1e39 fails.
    if (std::abs(number) > largest * (1 + 1e-7))
        Fail("a smaller number");
    return float(std::fmax(-largest, std::fmin(number, largest)));
}

template <>
std::int64_t Value::As() const {
    // Taken directly, because a double cannot hold every integer beyond 2^53.
    if (NodeOf(node_).IsInt64())
        return NodeOf(node_).GetInt64();
    const auto number = As<double>();
    // Whole numbers written as decimals pass, so 1e3 gives 1000, while 2.5 fails. The bound comes
    // before the cast, which is undefined for a double outside the range.
    if (number != std::trunc(number) || std::abs(number) >= 0x1p63)
        Fail("a whole number of at most 64 bits");
    return std::int64_t(number);
}

template <>
int Value::As() const {
    const auto number = As<std::int64_t>();
    // The cast changes a number that does not fit: 3000000000 becomes -1294967296, which differs
    // and fails.
    if (number != int(number))
        Fail("a whole number of at most 32 bits");
    return int(number);
}

template <>
std::string Value::As() const {
    if (!IsString())
        Fail("a text");
    return std::string(TextOf(NodeOf(node_)));
}

Value Value::operator[](std::string_view key) const {
    // A `Value` must point at a node, so an absent key gets this one, which outlives every
    // document. Looking up a key in a null or a non-object gives null too, so lookups can be
    // chained.
    static const rapidjson::Value null;
    if (IsObject())
        for (const auto& member : NodeOf(node_).GetObject())
            if (TextOf(member.name) == key)
                return Value(&member.value);
    return Value(&null);
}

void Value::ForEachItem(const std::function<void(Value)>& visit) const {
    if (!IsArray())
        Fail("a list");
    int index = 0;
    for (const rapidjson::Value& item : NodeOf(node_).GetArray())
        NamingFailures(index++, [&] { visit(Value(&item)); });
}

void Value::ForEachMember(const std::function<void(std::string_view, Value)>& visit) const {
    if (!IsObject())
        Fail("an object");
    // Repeated keys are all visited in order, whereas `operator[]` stops at the first.
    for (const auto& member : NodeOf(node_).GetObject())
        NamingFailures(TextOf(member.name), [&] { visit(TextOf(member.name), Value(&member.value)); });
}

struct Document::Tree {
    /// Parsed in place: the tree's strings point into it.
    std::string text;
    // Declared after `text` so that it is destroyed before the characters it points into.
    rapidjson::Document root;
};

Document::Document(std::string_view text) : tree_(std::make_unique<Tree>()) {
    // The parser overwrites its input, so it works on a copy, and the caller's text need not
    // outlive the constructor. Error offsets count from behind the byte order mark.
    tree_->text = WithoutByteOrderMark(text);
    rapidjson::Document& root = tree_->root;
    if (root.ParseInsitu<rapidjson::kParseIterativeFlag>(tree_->text.data()).HasParseError())
        throw Error(fmt::format("not JSON at byte {}: {}", root.GetErrorOffset(),
                                rapidjson::GetParseError_En(root.GetParseError())));
}

Document::~Document() = default;

Value Document::Root() const {
    // The cast to the base class comes before the type is lost, because `NodeOf` casts back to
    // exactly `rapidjson::Value`.
    return Value(static_cast<const rapidjson::Value*>(&tree_->root));
}

// `object` must belong to this document, whose allocator supplies the new memory. Adding a key can
// move the object's members, so a `Value` taken from one of them earlier may no longer be valid.
void Document::Set(Value object, std::string_view key, int value) {
    if (!object.IsObject())
        object.Fail("an object");
    auto& node = const_cast<rapidjson::Value&>(NodeOf(object.node_));
    auto& allocator = tree_->root.GetAllocator();
    // Passing the allocator copies the key, which is only a view and may end before the tree does.
    rapidjson::Value name(key.data(), rapidjson::SizeType(key.size()), allocator);
    if (node.HasMember(name))
        node[name].SetInt(value);
    else
        node.AddMember(name, value, allocator);
}

} // namespace corvane::json
