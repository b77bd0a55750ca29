/*
 * Passes the nine design levels of a product on to the matching parts of the model. Each level
 * affects its own part alone, so the order of the calls is free, and UpdateModel can be repeated
 * whenever the design changes.
 */
#include "UI/Stages/Workshop/Models/Headphones/ModelHeadphonesProperties.h"

#include "Logic/Dynamic/Products/FamilyProduct.h"

namespace corvane::ui {

ModelHeadphonesProperties::ModelHeadphonesProperties()
    : DeviceModel({{{0, -0.17f, 0}, {2.1f, 2.6f}, 10}, 42, -1.2f, {2.1f, 1.3f}}) {}

void ModelHeadphonesProperties::UpdateModel(const logic::HeadphonesProduct& product) {
    const auto& design = product.properties;
    ChangeAmbushur(design.designAmbushur);
    ChangeButtons(design.designButtons);
    ChangeCable(design.designCable);
    ChangeDerzhatel(design.designDerzhatel);
    ChangeDuzhka(design.designDuzhka);
    ChangeHeadphonesCenter(design.designHeadphonesCenter);
    ChangeKontsyDuzhek(design.designKontsyDuzhek);
    ChangeMicro(design.designMicro);
    ChangeZadnyayaKryshka(design.designZadnyayaKryshka);
}

} // namespace corvane::ui
