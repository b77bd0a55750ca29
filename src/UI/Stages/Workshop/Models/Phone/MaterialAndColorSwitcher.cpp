/*
 * Keeps one finish index and one colour index, and repaints the phone's parts from that pair. The
 * two switch methods check their index, store it and call UpdateMaterial, so changing the finish
 * keeps the colour and the other way round. UpdateMaterial also chooses the ink of strokes, logos
 * and marking, so that they stand out from the case.
 */
#include "UI/Stages/Workshop/Models/Phone/MaterialAndColorSwitcher.h"

#include "Engine/Log.h"

namespace corvane::ui {

namespace {

// The finish of the faces and that of the frame, which differ for glass and carbon.
struct Build {
    Finish faces;
    Finish frame;
};

// The position in this list is the type index, so the order must stay that of SwitchMaterialType.
constexpr Build Builds[] = {{Finish::Plastic, Finish::Plastic}, {Finish::Metal, Finish::Metal},
                            {Finish::Glass, Finish::Chrome},    {Finish::Ceramic, Finish::Ceramic},
                            {Finish::Carbon, Finish::Metal},    {Finish::Titanium, Finish::Titanium}};

struct Paint {
    Color color;
    // Marks the paints that need dark ink.
    bool light = false;
};

constexpr Paint Paints[] = {
    {Color::Rgb(43, 46, 58)},          {Color::Rgb(244, 244, 240), true}, {Color::Rgb(48, 108, 226)},
    {Color::Rgb(214, 36, 50)},         {Color::Rgb(252, 208, 44), true},  {Color::Rgb(138, 82, 220)},
    {Color::Rgb(178, 186, 198), true}, {Color::Rgb(222, 178, 110), true}, {Color::Rgb(16, 156, 116)}};

} // namespace

MaterialAndColorSwitcher::MaterialAndColorSwitcher(PhonePartsPositions& phone) : phone_(phone) {
    UpdateMaterial();
}

// A bad index is logged and leaves the phone as it was, which keeps the unchecked lookups in
// UpdateMaterial within their lists.
void MaterialAndColorSwitcher::SwitchMaterialType(int typeIndex) {
    if (typeIndex < 0 || typeIndex >= std::ssize(Builds))
        return Log::Warning("Invalid material type index");
    currentMaterialTypeIndex_ = typeIndex;
    UpdateMaterial();
}

void MaterialAndColorSwitcher::SwitchMaterial(int index) {
    if (index < 0 || index >= std::ssize(Paints))
        return Log::Warning("Invalid material index");
    currentMaterialIndex_ = index;
    UpdateMaterial();
}

void MaterialAndColorSwitcher::UpdateMaterial() {
    const Build& build = Builds[currentMaterialTypeIndex_];
    const Paint& paint = Paints[currentMaterialIndex_];
    std::vector<MeshObject*> parts{&phone_.phoneRenderer, &phone_.cameraPedestal, &phone_.centralButton,
                                   &phone_.blockButton, &phone_.volumeButtons};
    parts.insert(parts.end(), phone_.primaryStyles.begin(), phone_.primaryStyles.end());
    for (MeshObject* part : parts) {
        part->SetMaterial(PhoneSlot::Case, {build.faces, paint.color});
        part->SetMaterial(PhoneSlot::Frame, {build.frame, paint.color});
    }
    // The display takes the finish of the faces in its Case slot only; its other slots are left
    // alone.
    phone_.display.SetMaterial(PhoneSlot::Case, {build.faces, paint.color});
    // Carbon counts as dark whatever the paint: white on plastic gets dark ink, but white on
    // carbon gets light ink.
    PaintDecoration(paint.light && build.faces != Finish::Carbon);
}

void MaterialAndColorSwitcher::PaintDecoration(bool lightCase) {
    const Color ink = lightCase ? Color::Rgb(52, 54, 64) : Color::Rgb(240, 242, 248);
    for (MeshObject* stroke : {&phone_.line, &phone_.line2})
        stroke->SetMaterial(0, {Finish::Plastic, ink});
    // Prints get only a new colour, whereas the strokes above get a whole material.
    for (MeshObject* logo : phone_.logos)
        logo->SetColor(0, ink);
    phone_.marking.SetColor(0, ink);
}

} // namespace corvane::ui
