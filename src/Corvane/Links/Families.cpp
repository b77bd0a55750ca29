#include "Corvane/Links/Links.h"

namespace corvane {

void LinkFamilies(Corvane&) {}

void ResumeFamilies(Corvane&) {}

} // namespace corvane
