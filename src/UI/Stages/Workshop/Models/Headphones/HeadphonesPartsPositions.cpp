/*
 * Assembles the headphones by pairing each list of variants with a function that places the chosen
 * mesh in the model. Cup parts are modelled once, in the right cup's space, then moved into place
 * and mirrored; the headband is used as it is, and the microphone goes on the right cup alone.
 */
#include "UI/Stages/Workshop/Models/Headphones/HeadphonesPartsPositions.h"

#include "UI/Stages/Workshop/Models/Headphones/HeadphonesMeshes.h"
#include "UI/Stages/Workshop/Models/Trim.h"

namespace corvane::ui {

using namespace headphones;

namespace {

Mesh AsBuilt(const Mesh& mesh) {
    return mesh;
}

Mesh OnBothSides(const Mesh& mesh) {
    return mesh.Paired();
}

Mesh OnBothCups(const Mesh& mesh) {
    // Mirroring has to come last, in the model's space. Done earlier, it would double the part
    // within the right cup.
    return OnRightCup(mesh).Paired();
}

Mesh OnBothBacks(const Mesh& mesh) {
    return OnBothCups(mesh.Moved({0, 0, CupDepth}));
}

VariantObject& AddPart(Object3D& parent, std::string name, Variants variants, Mesh (*place)(const Mesh&)) {
    // The copied span stays valid, as the variant tables are static.
    const auto build = [=](int variant) { return place(variants[std::size_t(variant)]()); };
    return parent.Add<VariantObject>(std::move(name), int(variants.size()), build, trim::Materials());
}

} // namespace

HeadphonesPartsPositions::HeadphonesPartsPositions()
    : ambushur(AddPart(*this, "ambushur", Cushions(), OnBothCups)),
      buttons(AddPart(*this, "buttons", Buttons(), OnBothCups)),
      cable(Add<MeshObject>("cable", Cable, trim::Materials())),
      derzhatel(AddPart(*this, "derzhatel", Holders(), OnBothCups)),
      duzhka(AddPart(*this, "duzhka", Headbands(), AsBuilt)),
      headphonesCenter(AddPart(*this, "headphonesCenter", CentrePieces(), OnBothCups)),
      kontsyDuzhek(AddPart(*this, "kontsyDuzhek", HeadbandEnds(), OnBothSides)),
      micro(AddPart(*this, "micro", Microphones(), OnRightCup)),
      zadnyayaKryshka(AddPart(*this, "zadnyayaKryshka", BackCovers(), OnBothBacks)) {}

} // namespace corvane::ui
