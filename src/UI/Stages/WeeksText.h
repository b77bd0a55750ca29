// A number of weeks, in the plural form that the selected language gives it.
#pragma once

#include "Engine/Widgets.h"

namespace corvane::ui {

class WeeksText : public Text {
public:
    explicit WeeksText(int weeks);

private:
    void Refresh();

    int weeks_;
};

} // namespace corvane::ui
