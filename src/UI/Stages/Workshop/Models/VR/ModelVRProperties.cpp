/*
 * Adds one body with its logo for each entry of vr::Bodies(), then lets Apply show one of them and
 * recolour the set. The lists and the turntable's children share the table's order, so one index
 * serves for all three.
 */
#include "UI/Stages/Workshop/Models/VR/ModelVRProperties.h"

#include "Logic/Dynamic/Products/FamilyProduct.h"
#include "UI/Stages/Workshop/Models/VR/VRMeshes.h"

#include <algorithm>

namespace corvane::ui {

ModelVRProperties::ModelVRProperties()
    : DeviceModel({{{0, -0.04f, 0}, {2.85f, 2}, 16}, 34, -0.68f, {2.2f, 2.5f}}) {
    for (const vr::Body& style : vr::Bodies()) {
        bodies.push_back(&turntable.Add<MeshObject>(std::to_string(bodies.size()), style.build,
                                                    trim::Materials(style.finish, style.picture)));
        logos.push_back(&AddLogo(*bodies.back(), style.logo));
    }
    Apply({});
}

void ModelVRProperties::UpdateModel(const logic::VRProduct& product) {
    Apply(product.properties);
}

void ModelVRProperties::Apply(const data::VRProperties<int>& properties, const Sprite& companyIcon) {
    // The form factor is used directly as a child index, so nothing else may be added to the
    // turntable ahead of the bodies.
    turntable.ShowOnlyChild(std::clamp(properties.bodyType, 0, turntable.ChildCount() - 1));
    // Hidden bodies are painted too, each with its own finish, so no body keeps an old colour.
    for (std::size_t type = 0; type < bodies.size(); ++type)
        bodies[type]->SetMaterial(trim::Painted,
                                  CaseMaterial(properties.caseColor, vr::Bodies()[type].finish));
    for (MeshObject* logo : logos)
        ShowLogo(*logo, companyIcon.empty() ? CompanyLogo() : companyIcon, InkOnCase(properties.caseColor),
                 properties.logotype == 1);
}

} // namespace corvane::ui
