/*
 * Fills sheets with smartphones and their boxes. AddPhone chooses a level for each parameter
 * through a callback, hands the product to the model in a new cell and returns that model.
 * PhoneFinishes and PhoneCameras start from a phone of the highest levels and then change single
 * parts, so their changes must follow the building. AddBox works without a product and sets up its
 * model directly.
 */
#include "sheet/Sheet.h"

#include "Data/CorvaneData.h"
#include "Engine/Random.h"
#include "Logic/Dynamic/Products/SmartphoneProduct.h"
#include "UI/Stages/Workshop/Models/Box/BoxSmartphoneProperties.h"
#include "UI/Stages/Workshop/Models/Phone/ModelSmartphoneProperties.h"

#include <fmt/core.h>

namespace corvane::sheet {

namespace {

using Phone = ui::ModelSmartphoneProperties;

constexpr const char* FinishNames[] = {"Plastic", "Metal", "Glass", "Ceramic", "Carbon", "Titanium"};
constexpr const char* BoxStyleNames[] = {"Budget", "Ordinary", "Premium"};

/// `pick` chooses each level from the highest that there is.
Phone& AddPhone(Sheet& sheet, std::string caption, int color, const std::function<int(int)>& pick) {
    logic::SmartphoneProduct product;
    auto& design = product.properties;
    // The highest level is the last index in the parameter's list of texts: 8 texts make it 7.
    for (const data::Parameter& parameter : design.Parameters())
        design[parameter] =
            pick(int(data::CorvaneData::handler->smartphone.textValues[parameter].size()) - 1);
    // Reads a value that the loop has just chosen, so it must come after it. The height is then
    // picked again with 6 as its highest level, whatever the length of its list.
    if (design.layoutScreenIslands == 1)
        design.layoutScreenHeight = pick(6);
    auto& phone = sheet.Cell<Phone>(std::move(caption));
    phone.UpdateModel(product, fmt::format("logos/logo-{:02}.svg", sheet.ChildCount() % 20));
    phone.ChangeColor(1, color, {});
    return phone;
}

// std::identity gives back the highest level it is handed, so each parameter gets its top.
Phone& AddHighest(Sheet& sheet, std::string caption, int color) {
    return AddPhone(sheet, std::move(caption), color, std::identity());
}

// One size serves all three dimensions, and the style also chooses the charger and the wire. A
// style must be an index into BoxStyleNames, so 0 to 2.
void AddBox(Sheet& sheet, int style, int size, int material, int color) {
    auto& box = sheet.Cell<ui::BoxSmartphoneProperties>(std::string(BoxStyleNames[style]) + " box");
    box.ChangeStyleBox(style, size, size, size);
    box.ChangeColorAndMaterial(1, color, material, {});
    box.ChangeChargePsu(style);
    box.ChangeChargeWire(style);
}

} // namespace

void Phones(Sheet& sheet) {
    AddPhone(sheet, "Lowest", 0, [](int) { return 0; });
    AddHighest(sheet, "Highest", 7);
    // The colour starts again after 8: phone 9 gets colour 0 and phone 10 gets colour 1.
    for (int number = 1; number <= 10; ++number)
        AddPhone(sheet, fmt::format("Random {}", number), number % 9,
                 [](int top) { return Rng().Range(0, top + 1); });
    AddBox(sheet, 0, 0, 0, 3);
    AddBox(sheet, 1, 3, 1, 1);
    AddBox(sheet, 2, 6, 2, 4);
}

void PhoneFinishes(Sheet& sheet) {
    sheet.columns = 3;
    sheet.cellWidth = 640;
    sheet.cellHeight = 700;
    constexpr int Colors[] = {3, 2, 5, 1, 0, 6};
    // One number drives the material, technology, resolution and camera style together, while the
    // front camera alternates between 0 and 1. The limit must match the lengths of FinishNames and
    // Colors.
    for (int finish = 0; finish < 6; ++finish) {
        Phone& phone = AddHighest(sheet, FinishNames[finish], Colors[finish]);
        phone.ChangeMaterial(finish);
        phone.ChangeTechnology(finish);
        phone.ChangeResolution(finish);
        phone.ChangePrimaryCamera(2, finish, 1, 0);
        phone.ChangePositionPrimaryCamera(0);
        phone.ChangeFrontCamera(0, finish % 2);
        phone.ChangePositionFrontCamera(1);
        phone.ChangeLogo(1, "logos/logo-03.svg");
    }
}

void PhoneCameras(Sheet& sheet) {
    sheet.columns = 6;
    sheet.cellWidth = 320;
    sheet.cellHeight = 280;
    for (int cell = 0; cell < 36; ++cell) {
        // Rows are styles and columns are counts. Cell 20 has style 3 and count 2, and is
        // captioned "Style 4, count 3".
        const int style = cell / 6;
        const int count = cell % 6;
        Phone& phone = AddHighest(sheet, fmt::format("Style {}, count {}", style + 1, count + 1), style + 1);
        phone.ChangeCaseWidth(0);
        // The third argument is true from the second column on, and the last one in the columns
        // with count 2 and 5.
        phone.ChangePrimaryCamera(count, style, count > 0, count % 3 == 2);
        phone.ChangePositionPrimaryCamera(0);
        phone.SetFraming({{-0.44f, 0.62f, -0.2f}, {0.9f, 0.85f}, 6});
    }
}

void Boxes(Sheet& sheet) {
    sheet.columns = 6;
    sheet.cellWidth = 330;
    // The added row number shifts the styles by one in each row, so a column shows all three
    // styles, each in another material. Cell 7 gets style (7 + 1) % 3 = 2, size 0, material 1 and
    // colour 1.
    for (int cell = 0; cell < 18; ++cell)
        AddBox(sheet, (cell + cell / 6) % 3, cell % 7, cell / 6, cell % 6);
}

} // namespace corvane::sheet
