#include "Corvane/Links/Links.h"

namespace corvane {

void LinkInfo(Corvane& game) {
    LinkDebt(game);
}

void LinkInfoAfterLoad(Corvane& game) {
    LinkDebtAfterLoad(game);
}

} // namespace corvane
