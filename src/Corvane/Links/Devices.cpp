#include "Corvane/Links/Links.h"

namespace corvane {

void LinkDevicesAfterLoad(Corvane&) {}

} // namespace corvane
