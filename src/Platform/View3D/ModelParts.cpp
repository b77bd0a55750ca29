/*
 * Turns a model's draw list into rows for a view while reusing the parts it already has. Entries
 * that find no suitable part get a new one, and parts left over are marked unused but stay in the
 * list. Rows are therefore added at the end and never removed, and a part keeps its row from model
 * to model.
 */
#include "Platform/View3D/ModelParts.h"

#include "Engine/Scene3D/DeferredModel.h"
#include "Platform/View3D/ToQt.h"

namespace corvane::platform {

namespace {

/// Gives each entry a free part that suits it, and takes both off their lists.
void Match(std::vector<Drawn>& waiting, std::vector<ModelPart*>& free,
           bool (ModelPart::*suits)(const Drawn&) const) {
    std::erase_if(waiting, [&](const Drawn& drawn) {
        const auto found = std::ranges::find_if(free, [&](ModelPart* part) { return (part->*suits)(drawn); });
        if (found == free.end())
            return false;
        (*found)->Show(drawn);
        free.erase(found);
        return true;
    });
}

} // namespace

void ModelParts::show(ModelItem* item) {
    if (!item || !item->Model())
        return;
    const auto* deferred = dynamic_cast<const DeferredModel*>(item->Model());
    // Owns what `model` may refer to, so it has to last until the framing is read.
    const std::unique_ptr<Model3D> built = deferred ? deferred->Build() : nullptr;
    const Model3D& model = built ? *built : *item->Model();
    std::vector<Drawn> waiting = DrawList(model, item->GetDrawing());
    std::vector<ModelPart*> free = parts_;
    // Exact holders go first, or an entry of the same finish could take a part whose geometry
    // another entry needs.
    Match(waiting, free, &ModelPart::Holds);
    Match(waiting, free, &ModelPart::CanShow);
    for (const Drawn& drawn : waiting)
        Append(drawn);
    for (ModelPart* part : free)
        part->SetUsed(false);
    Frame(model.GetFraming());
}

void ModelParts::Append(const Drawn& drawn) {
    auto* part = new ModelPart(drawn.object->GetMaterial(drawn.slot).finish);
    part->setParent(this);
    part->Show(drawn);
    beginInsertRows({}, int(parts_.size()), int(parts_.size()));
    parts_.push_back(part);
    endInsertRows();
}

void ModelParts::Frame(const Framing& framing) {
    // Empty at first, so the first framing is announced.
    if (std::exchange(framing_, framing) == framing)
        return;
    centre_ = ToQt(framing.centre);
    size_ = {framing.size.x, framing.size.y};
    pitch_ = framing.pitch;
    emit framingChanged();
}

} // namespace corvane::platform
