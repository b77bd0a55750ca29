/*
 * Turns saved colour levels into paints and contrasting inks, and puts the company's logo on a
 * model. The paints are stored as reflected light, which CaseColor converts for display while
 * InkOnCase measures it directly. A logo is made once by AddLogo and then updated through
 * ShowLogo.
 */
#include "UI/Stages/Workshop/Models/Paintwork.h"

#include "Data/CorvaneData.h"
#include "Engine/Scene3D/Solids.h"
#include "Logic/CorvaneLogic.h"

#include <cmath>

namespace corvane::ui {

namespace {

/// The share of the light that each paint gives back.
constexpr Color CaseColors[] = {{0.035f, 0.035f, 0.035f}, {0.7f, 0.73f, 0.76f},  {0.19f, 0.21f, 0.23f},
                                {0.9f, 0.9f, 0.9f},       {0.06f, 0.22f, 0.65f}, {0.65f, 0.035f, 0.06f}};

} // namespace

Color CaseColor(int level) {
    // Materials take a colour as the eye sees it.
    const Color& light = NearestOf(CaseColors, level);
    // The square root brightens the dark paints most: 0.035 becomes about 0.19, but 0.9 only about
    // 0.95.
    return {std::sqrt(light.r), std::sqrt(light.g), std::sqrt(light.b)};
}

// A level outside the list keeps the body's own finish, which agrees with CaseColor, since neither
// the first nor the last paint is silver or white.
Material CaseMaterial(int level, Finish finish) {
    constexpr int Silver = 1;
    constexpr int White = 3;
    return {level == Silver ? Finish::Metal : level == White ? Finish::Ceramic : finish, CaseColor(level)};
}

Color InkOnCase(int level) {
    const Color& light = NearestOf(CaseColors, level);
    // Silver comes to about 0.72 and gets dark ink, while blue comes to about 0.22 and gets white.
    const float luminance = 0.299f * light.r + 0.587f * light.g + 0.114f * light.b;
    return luminance > 0.5f ? Color{0.06f, 0.06f, 0.06f} : Color{};
}

Sprite CompanyLogo() {
    const auto* hub = logic::CorvaneLogic::handler;
    const auto* data = data::CorvaneData::handler;
    // The icon list must not be empty here, because NearestOf has no valid entry to return from an
    // empty list.
    if (!hub || !hub->currentProfile || !data || data->companyIcons.empty())
        return {};
    return NearestOf(data->companyIcons, hub->currentProfile->companyIcon);
}

MeshObject& AddLogo(Object3D& parent, const LogoPlace& place) {
    const auto build = [width = place.width] { return Quad(width, width); };
    auto& logo = parent.AddHidden<MeshObject>("logo", build, MeshObject::Materials{{Finish::Foil}});
    logo.SetLocalPosition(place.position);
    logo.SetLocalRotation(place.rotation);
    return logo;
}

void ShowLogo(MeshObject& logo, const Sprite& picture, Color tint, bool wanted) {
    logo.SetPicture(0, picture);
    logo.SetColor(0, tint);
    logo.SetActive(wanted && !picture.empty());
}

} // namespace corvane::ui
