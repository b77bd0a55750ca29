// The nine parts of a pair of headphones. Every variant of one fits every variant of the others.
#pragma once

#include "Engine/Scene3D/MeshObject.h"

namespace corvane::ui {

class HeadphonesPartsPositions : public Object3D {
public:
    HeadphonesPartsPositions();

    /// The ear cushions.
    VariantObject& ambushur;
    VariantObject& buttons;
    MeshObject& cable;
    /// The holders, in which the cups swivel.
    VariantObject& derzhatel;
    /// The headband.
    VariantObject& duzhka;
    /// The centre piece of each cup, between its cushion and its back cover.
    VariantObject& headphonesCenter;
    /// The ends of the headband.
    VariantObject& kontsyDuzhek;
    VariantObject& micro;
    /// The back covers.
    VariantObject& zadnyayaKryshka;
};

} // namespace corvane::ui
