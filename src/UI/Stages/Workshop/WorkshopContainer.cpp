#include "UI/Stages/Workshop/WorkshopContainer.h"

namespace corvane::ui {

void WorkshopContainer::Init() {
    Stage::Init();
    for (Node* child : Children())
        if (auto* page = dynamic_cast<IStage*>(child))
            page->Init();
}

} // namespace corvane::ui
