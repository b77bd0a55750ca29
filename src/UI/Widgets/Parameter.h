// What all parameter widgets share: a node, an index, and numbers that most of them merely keep.
#pragma once

#include "Architecture/IParameter.h"
#include "Engine/Widgets.h"

namespace corvane::ui {

template <class B>
class Parameter : public Node, public IParameter<int, B> {
public:
    int Current() const override { return value_; }
    int MaxCurrent() const override { return maxCurrent_; }
    void SetMaxCurrent(int count) override { maxCurrent_ = count; }
    int Max() const override { return max_; }
    void SetMax(int max) override { max_ = max; }
    int Limit() const override { return limit_; }
    void SetLimit(int limit) override { limit_ = limit; }
    void LoadValues(std::vector<B>) override {}

protected:
    int value_ = 0;
    int maxCurrent_ = 0;
    int max_ = 0;
    int limit_ = -1;
};

/// Any control of a design page: a list, a check box or an option group.
using DesignParameter = Parameter<std::string>;

} // namespace corvane::ui
