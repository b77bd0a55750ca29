#include "Corvane/Links/Links.h"

namespace corvane {

void LinkOffices(Corvane&) {}

void LinkOfficeAfterLoad(Corvane&) {}

} // namespace corvane
