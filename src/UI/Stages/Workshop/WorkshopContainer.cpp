/*
 * Shows at most one child page at a time by deactivating its siblings, and initialises those
 * children that are stages.
 */
#include "UI/Stages/Workshop/WorkshopContainer.h"

namespace corvane::ui {

void WorkshopContainer::Init() {
    Stage::Init();
    for (Node* child : Children())
        if (auto* page = dynamic_cast<IStage*>(child))
            page->Init();
}

void WorkshopContainer::Close() {
    ShowOnly(nullptr);
    Activity(false);
}

void WorkshopContainer::ShowOnly(const Node* page) {
    for (Node* child : Children())
        child->SetActive(child == page);
}

} // namespace corvane::ui
