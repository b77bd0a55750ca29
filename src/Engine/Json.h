// Turns records into JSON and back. A record lists its keys once, in a `Describe` method:
//
//     void Office::Describe(json::Fields& fields) {
//         JSON_FIELDS(fields, Level, CountOfWorkers);        // keys named like the members
//         fields("rent", rent_);                             // a key of another name
//         fields.Computed("IsFull", [&] { return IsFull(); });
//     }
//
// A member is a bool, int, int64, float, double, enum, string, record, or a vector, optional or shared_ptr
// of these. Keys are written in the listed order and read in the order of the text; unknown keys are
// skipped and absent ones leave the member as it was.
#pragma once

#include "Engine/JsonValue.h"
#include "Engine/JsonWriter.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace corvane::json {

class Fields;

template <class T>
void Write(Writer& writer, T& value);
template <class T>
void Read(Value source, T& target);

class Fields {
public:
    /// Writes each key as it is listed.
    explicit Fields(Writer& writer) : writer_(&writer) {}
    /// Collects the keys for `ReadFrom`.
    Fields() = default;

    /// For keys that are left out while they have nothing to say.
    bool Writing() const { return writer_ != nullptr; }

    template <class T>
    void operator()(std::string_view key, T& member) {
        if (writer_)
            Write(writer_->Key(key), member);
        else
            FormerKey(key, member);
    }

    /// Reading fails if the key is absent or null.
    template <class T>
    void Required(std::string_view key, T& member) {
        (*this)(key, member);
        if (!writer_)
            required_.push_back(key);
    }

    /// Written from `get()`, ignored when read.
    template <class Getter>
    void Computed(std::string_view key, Getter get) {
        if (writer_) {
            auto value = get();
            Write(writer_->Key(key), value);
        }
    }

    /// Written from `value`, read through `set(value)`.
    template <class T, class Setter>
    void Property(std::string_view key, T value, Setter set) {
        if (writer_)
            return Write(writer_->Key(key), value);
        Bind(key, [set](Value source) {
            T read{};
            Read(source, read);
            set(std::move(read));
        });
    }

    /// Read but never written: a key that older files used.
    template <class T>
    void FormerKey(std::string_view key, T& member) {
        if (!writer_)
            Bind(key, [&member](Value source) { Read(source, member); });
    }

    /// Behind `JSON_FIELDS`.
    template <class... Members>
    void List(const std::string_view* keys, Members&... members) {
        ((*this)(*keys++, members), ...);
    }

    void ReadFrom(Value object) const;

private:
    struct Binding {
        std::string_view key;
        std::function<void(Value)> read;
    };

    void Bind(std::string_view key, std::function<void(Value)> read);
    const Binding* Find(std::string_view key, std::size_t& expected) const;

    Writer* writer_ = nullptr;
    std::vector<Binding> bindings_;
    std::vector<std::string_view> required_;
};

namespace detail {

template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

template <class T, template <class...> class Template>
inline constexpr bool Is = false;
template <class... Arguments, template <class...> class Template>
inline constexpr bool Is<Template<Arguments...>, Template> = true;

template <class T>
void ReadList(Value source, std::vector<T>& list) {
    list.clear();
    source.ForEachItem([&list](Value item) {
        if (item.IsNull() && !Is<T, std::optional>)
            throw Error("a list cannot hold null");
        T read{};
        Read(item, read);
        list.push_back(std::move(read));
    });
}

/// Null empties a list, text or pointer, and leaves a record as it is.
template <class T>
void ReadNull(Value source, T& target) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        source.Fail("a value");
    else if constexpr (!Record<T>)
        target = T();
}

template <std::size_t Count>
constexpr std::array<std::string_view, Count> SplitNames(std::string_view list) {
    std::array<std::string_view, Count> names;
    for (std::string_view& name : names) {
        list.remove_prefix(list.find_first_not_of(", "));
        name = list.substr(0, list.find(','));
        list.remove_prefix(name.size());
    }
    return names;
}

template <class... Members>
std::integral_constant<std::size_t, sizeof...(Members)> CountOf(Members&...);

} // namespace detail

template <class T>
void Write(Writer& writer, T& value) {
    if constexpr (detail::Record<T>) {
        Fields fields(writer.BeginObject());
        value.Describe(fields);
        writer.EndObject();
    } else if constexpr (detail::Is<T, std::vector>) {
        writer.BeginArray();
        for (auto&& item : value)
            Write(writer, item);
        writer.EndArray();
    } else if constexpr (detail::Is<T, std::optional> || detail::Is<T, std::shared_ptr>) {
        value ? Write(writer, *value) : writer.Null();
    } else if constexpr (std::is_enum_v<T>) {
        writer.Put(int(value));
    } else {
        writer.Put(value);
    }
}

template <class T>
void Read(Value source, T& target) {
    if (source.IsNull()) {
        detail::ReadNull(source, target);
    } else if constexpr (detail::Record<T>) {
        Fields fields;
        target.Describe(fields);
        fields.ReadFrom(source);
    } else if constexpr (detail::Is<T, std::vector>) {
        detail::ReadList(source, target);
    } else if constexpr (detail::Is<T, std::optional>) {
        Read(source, target.emplace());
    } else if constexpr (detail::Is<T, std::shared_ptr>) {
        Read(source, *(target = std::make_shared<typename T::element_type>()));
    } else if constexpr (std::is_enum_v<T>) {
        target = T(source.As<int>());
    } else {
        target = source.As<T>();
    }
}

/// One line with no spaces.
template <class T>
std::string ToText(T&& value) {
    Writer writer;
    Write(writer, value);
    return writer.Text();
}

/// Throws `json::Error` for a text that is not JSON or does not fit `T`.
template <class T>
T FromText(std::string_view text) {
    T value{};
    Read(Document(text).Root(), value);
    return value;
}

} // namespace corvane::json

/// Lists members whose keys are their own names.
#define JSON_FIELDS(fields, ...)                                                                             \
    do {                                                                                                     \
        using KeyCount = decltype(::corvane::json::detail::CountOf(__VA_ARGS__));                            \
        static constexpr auto listedKeys =                                                                   \
            ::corvane::json::detail::SplitNames<KeyCount::value>(#__VA_ARGS__);                              \
        (fields).List(listedKeys.data(), __VA_ARGS__);                                                       \
    } while (false)
