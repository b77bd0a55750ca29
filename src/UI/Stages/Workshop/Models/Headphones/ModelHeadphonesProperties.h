// The live 3D headphones: one operation for each of the nine design parameters.
#pragma once

#include "UI/Stages/Workshop/Models/DeviceModel.h"
#include "UI/Stages/Workshop/Models/Headphones/HeadphonesPartsPositions.h"

namespace corvane::logic {
class HeadphonesProduct;
}

namespace corvane::ui {

/// It starts as the lowest design. A level beyond a part's variants gives the nearest one.
class ModelHeadphonesProperties : public DeviceModel {
public:
    ModelHeadphonesProperties();

    void UpdateModel(const logic::HeadphonesProduct& product);

    void ChangeAmbushur(int value) { headphones.ambushur.Show(value); }
    void ChangeButtons(int value) { headphones.buttons.Show(value); }
    /// Level 0 is wired.
    void ChangeCable(int value) { headphones.cable.SetActive(value == 0); }
    void ChangeDerzhatel(int value) { headphones.derzhatel.Show(value); }
    void ChangeDuzhka(int value) { headphones.duzhka.Show(value); }
    void ChangeHeadphonesCenter(int value) { headphones.headphonesCenter.Show(value); }
    void ChangeKontsyDuzhek(int value) { headphones.kontsyDuzhek.Show(value); }
    void ChangeMicro(int value) { headphones.micro.Show(value); }
    void ChangeZadnyayaKryshka(int value) { headphones.zadnyayaKryshka.Show(value); }

    HeadphonesPartsPositions& headphones = turntable.Add<HeadphonesPartsPositions>("headphones");
};

} // namespace corvane::ui
