#include "Corvane/Links/Links.h"

namespace corvane {

void LinkInfo(Corvane&) {}

void LinkInfoAfterLoad(Corvane&) {}

} // namespace corvane
