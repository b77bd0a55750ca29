#include "Corvane/Links/Links.h"

namespace corvane {

void LinkWorkshop(Corvane& game) {
    LinkFamilies(game);
}

void LinkWorkshopAfterLoad(Corvane&) {}

} // namespace corvane
