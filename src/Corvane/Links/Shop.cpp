#include "Corvane/Links/Links.h"

#include "Corvane/Corvane.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Shop/ShopStage.h"

namespace corvane {

void LinkShop(Corvane&) {}

void LinkShopAfterLoad(Corvane&) {}

void OpenShop(Corvane& game) {
    game.ui.shop.Activity(true);
}

} // namespace corvane
