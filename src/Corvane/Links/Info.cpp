// What the popups over every screen watch: debt and the monthly incidents.
#include "Corvane/Links/Links.h"

namespace corvane {

void LinkInfo(Corvane& game) {
    LinkDebt(game);
    LinkIncidents(game);
}

void LinkInfoAfterLoad(Corvane& game) {
    LinkDebtAfterLoad(game);
    LinkIncidentsAfterLoad(game);
}

} // namespace corvane
