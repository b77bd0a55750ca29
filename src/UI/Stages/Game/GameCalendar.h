// The date on the game screen: a dial for the week, the month and the year.
#pragma once

#include "Engine/Widgets.h"

namespace corvane::logic {
class Profile;
}

namespace corvane::ui {

class GameCalendar : public Node {
public:
    void StartTime(const logic::Profile& profile);
    void SetWeek(int week);
    void SetMonth(int month);
    void SetYear(int year);

    /// A quarter turn for each week of the month that has passed.
    Dial& rectWeek = Add<Dial>("week");
    Text& textMonth = Add<Text>("month");
    Text& textYear = Add<Text>("year");
};

} // namespace corvane::ui
