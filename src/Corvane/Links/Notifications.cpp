#include "Corvane/Links/Links.h"

namespace corvane {

void LinkNotifications(Corvane&) {}

void LinkNotificationsAfterLoad(Corvane&) {}

} // namespace corvane
