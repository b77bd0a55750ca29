// A widget that shows one design parameter and reports its changes.
#pragma once

#include "Engine/Event.h"

#include <vector>

namespace corvane {

/// `A` is the index type and `B` the type of the listed values.
template <class A, class B>
class IParameter {
public:
    virtual A Current() const = 0;
    virtual void SetCurrent(A index) = 0;
    /// How far the values are opened. Setting it moves the selection, so set it before `Current`.
    virtual A MaxCurrent() const = 0;
    virtual void SetMaxCurrent(A count) = 0;
    /// A number kept for the caller: the highest level that improvements can reach.
    virtual A Max() const = 0;
    virtual void SetMax(A max) = 0;
    /// A cap on the index that the player can select.
    virtual A Limit() const = 0;
    virtual void SetLimit(A limit) = 0;
    virtual void LoadValues(std::vector<B> values) = 0;

    /// Raised on every set, also when the index stays the same.
    Event<A> ValueChangedActionEvent;

protected:
    ~IParameter() = default;
};

} // namespace corvane
