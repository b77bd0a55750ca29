#include "Corvane/Links/Links.h"

namespace corvane {

void LinkShop(Corvane&) {}

void LinkShopAfterLoad(Corvane&) {}

} // namespace corvane
