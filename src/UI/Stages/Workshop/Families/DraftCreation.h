// The creation screens of laptops and VR headsets, which keep the design as a draft and show how it performs.
#pragma once

#include "UI/Stages/Workshop/Families/FamilyCreation.h"

namespace corvane::ui {

template <class Family>
class DraftCreation : public FamilyCreation<Family> {
public:
    using Product = typename Family::Product;

    /// Forgets the name and the draft as well.
    void CleanPrototype() override;
    /// Takes the name and the markup as well, but not the number of copies.
    void LoadProduct(const Product& product) override;
    /// Puts a copy of the design into the company, to be saved with it.
    void SaveDraft();

protected:
    void OnEdited() override { SaveDraft(); }
    void ChooseLevel(const data::Parameter& parameter, int level) override;
};

class LaptopCreation : public DraftCreation<logic::LaptopFamily> {
public:
    /// Unlike other bars, this one is better the emptier it is.
    static Color TemperatureColor(float degrees);

    Readout& fps = readouts.Add<Readout>("fps", "creation_fps");
    Readout& temperature = readouts.Add<Readout>("temperature", "creation_temperature");
    Readout& balance = readouts.Add<Readout>("balance", "creation_balance");

protected:
    void RefreshConfiguration() override;
};

class VRCreation : public DraftCreation<logic::VRFamily> {
public:
    Readout& fps = readouts.Add<Readout>("fps", "creation_fps");
    Readout& latency = readouts.Add<Readout>("latency", "family_latency");
    Readout& comfort = readouts.Add<Readout>("comfort", "creation_comfort");

protected:
    void RefreshConfiguration() override;
};

} // namespace corvane::ui
