// The picture on a device's card. Its model is the card's own, so it never touches a workshop's controls.
#pragma once

#include "Engine/Scene3D/DeferredModel.h"

namespace corvane::ui {

class CardModel : public DeferredModel {
public:
    /// Takes the design of a product of any of the six families as it is now.
    template <class Product>
    void UpdateModel(const Product& product);
};

} // namespace corvane::ui
