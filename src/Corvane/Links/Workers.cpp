#include "Corvane/Links/Links.h"

namespace corvane {

void LinkWorkers(Corvane&) {}

void LinkWorkersAfterLoad(Corvane&) {}

} // namespace corvane
