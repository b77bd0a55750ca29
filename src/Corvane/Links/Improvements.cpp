#include "Corvane/Links/Links.h"

namespace corvane {

void LinkImprovements(Corvane&) {}

void LinkImprovementsAfterLoad(Corvane&) {}

} // namespace corvane
