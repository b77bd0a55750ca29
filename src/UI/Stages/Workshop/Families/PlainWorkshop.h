// The workshops that keep no draft: every way in from the naming page starts from an empty design.
#pragma once

#include "UI/Stages/Workshop/Families/FamilyWorkshop.h"
#include "UI/Stages/Workshop/Families/HeadphonesCreation.h"
#include "UI/Stages/Workshop/Families/PaintedCreation.h"

namespace corvane::ui {

template <class Creation>
class PlainWorkshop : public FamilyWorkshop<Creation> {
public:
    using Product = typename Creation::Product;

    explicit PlainWorkshop(Warning& teamBusy);

    /// A busy team may look at its models, but cannot go on.
    void OpenButton() { this->ShowNaming(); }
    void OpenCreation();
    /// Starts a new design from a released one. Does nothing while the team is busy.
    void UpdateButtonDevices(const Product& product);
};

class WorkshopHeadphones : public PlainWorkshop<HeadphonesCreation> {
    using PlainWorkshop::PlainWorkshop;
};

class WorkshopSmartWatch : public PlainWorkshop<SmartWatchCreation> {
    using PlainWorkshop::PlainWorkshop;
};

class WorkshopTelevision : public PlainWorkshop<TelevisionCreation> {
    using PlainWorkshop::PlainWorkshop;
};

} // namespace corvane::ui
