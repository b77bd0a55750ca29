#include "Corvane/Links/Links.h"

namespace corvane {

void LinkContract(Corvane&) {}

void LinkContractAfterLoad(Corvane&) {}

void OfferFirstContracts(Corvane&) {}

} // namespace corvane
