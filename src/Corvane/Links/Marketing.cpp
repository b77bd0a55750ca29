#include "Corvane/Links/Links.h"

namespace corvane {

void LinkMarketing(Corvane&) {}

void LinkMarketingAfterLoad(Corvane&) {}

} // namespace corvane
