// A design parameter, and the macro that turns one list of parameters into a record with a field for each.
//
// One record serves every table of a family: `LaptopProperties<int>` holds levels,
// `LaptopProperties<std::vector<float>>` prices, `LaptopProperties<Slider*>` controls. A field is reached as
// `levels.ram`, `levels["ram"]` or, in a loop, `for (const Parameter& p : levels.Parameters()) levels[p]`.
#pragma once

#include <array>
#include <string_view>

namespace corvane::data {

enum class ParameterKind {
    /// With n levels opened, 0 to n - 1 may be chosen.
    List,
    /// Off or on. Opened 0 allows only off, opened 1 both.
    Toggle,
    /// A row of exclusive options, opened in order like a list.
    Choice
};

struct Parameter {
    std::string_view name;
    ParameterKind kind = ParameterKind::List;
    /// The position in its record's `Parameters()`.
    int index = 0;

    constexpr bool IsToggle() const { return kind == ParameterKind::Toggle; }
    constexpr bool IsChoice() const { return kind == ParameterKind::Choice; }
};

/// A record's parameters in declaration order, which is also the order of sums and of saved keys.
class ParameterList {
public:
    template <std::size_t Count>
    constexpr ParameterList(const std::array<Parameter, Count>& all) : first_(all.data()), size_(Count) {}

    constexpr const Parameter* begin() const { return first_; }
    constexpr const Parameter* end() const { return first_ + size_; }
    constexpr int size() const { return size_; }

    /// Null for an unknown name.
    const Parameter* Find(std::string_view name) const;
    /// Throws `std::out_of_range` for an unknown name.
    const Parameter& operator[](std::string_view name) const;
    /// Also takes a namesake from another list, as the own system's features are in two.
    int IndexOf(const Parameter& parameter) const;

private:
    const Parameter* first_;
    int size_;
};

template <std::size_t Count>
constexpr std::array<Parameter, Count> Numbered(std::array<Parameter, Count> parameters) {
    for (std::size_t index = 0; index < Count; ++index)
        parameters[index].index = int(index);
    return parameters;
}

} // namespace corvane::data

#define PARAMETER_FIELD(name, kind) T name{};
#define PARAMETER_ENTRY(name, kind) Parameter{#name, ParameterKind::kind},
#define PARAMETER_MEMBER(name, kind) &Self::name,
#define PARAMETER_VALUE(name, kind) name,
#define PARAMETER_KEY(name, kind) fields(#name, name);

/// Access by name and by parameter, for a record that has `At(index)`.
#define PARAMETER_ACCESS(Record, LIST)                                                                       \
    using Self = Record;                                                                                     \
    static ParameterList Parameters() {                                                                      \
        static constexpr auto all = Numbered(std::array{LIST(PARAMETER_ENTRY)});                             \
        return all;                                                                                          \
    }                                                                                                        \
    T& operator[](const Parameter& parameter) {                                                              \
        return At(Parameters().IndexOf(parameter));                                                          \
    }                                                                                                        \
    T& operator[](std::string_view name) {                                                                   \
        return At(Parameters()[name].index);                                                                 \
    }                                                                                                        \
    const T& operator[](const Parameter& parameter) const {                                                  \
        return const_cast<Self&>(*this)[parameter];                                                          \
    }                                                                                                        \
    const T& operator[](std::string_view name) const {                                                       \
        return const_cast<Self&>(*this)[name];                                                               \
    }                                                                                                        \
    bool operator==(const Record&) const = default;

/// The fields of `LIST` and every way to reach them.
#define PARAMETER_FIELDS(Record, LIST)                                                                       \
    LIST(PARAMETER_FIELD)                                                                                    \
    PARAMETER_ACCESS(Record, LIST)                                                                           \
    T& At(int index) {                                                                                       \
        static constexpr T Self::*members[] = {LIST(PARAMETER_MEMBER)};                                      \
        return this->*members[index];                                                                        \
    }

/// The whole body of a record that is saved with one key for each field.
#define PARAMETER_RECORD(Record, LIST)                                                                       \
    PARAMETER_FIELDS(Record, LIST)                                                                           \
    template <class Fields>                                                                                  \
    void Describe(Fields& fields) {                                                                          \
        LIST(PARAMETER_KEY)                                                                                  \
    }
