#include "Corvane/Links/Links.h"

namespace corvane {

void LinkFinance(Corvane&) {}

void LinkFinanceAfterLoad(Corvane&) {}

} // namespace corvane
