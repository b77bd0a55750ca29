/*
 * Forwards the workshop's linking to its parts; only production has a step after loading.
 */
#include "Corvane/Links/Links.h"

namespace corvane {

void LinkWorkshop(Corvane& game) {
    LinkSmartphoneDesign(game);
    LinkProduction(game);
    LinkFamilies(game);
}

void LinkWorkshopAfterLoad(Corvane& game) {
    LinkProductionAfterLoad(game);
}

} // namespace corvane
