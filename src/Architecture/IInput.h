// A widget from which a screen reads what the player has entered.
#pragma once

namespace corvane {

template <class T>
class IInput {
public:
    virtual T Current() const = 0;

protected:
    ~IInput() = default;
};

} // namespace corvane
