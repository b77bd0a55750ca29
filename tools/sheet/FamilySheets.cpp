/*
 * Fills sheets with models of headphones, laptops, watches, televisions and headsets, one
 * captioned cell for each design. Most helpers turn a column number into a design by small tables
 * and arithmetic, so Families can run four of them over the same six columns. Headphones take a
 * level or a random choice for all their parameters instead. The cells are added in the order of
 * the calls, six for each family in Families.
 */
#include "sheet/Sheet.h"

#include "Engine/Random.h"
#include "Logic/Dynamic/Products/FamilyProduct.h"
#include "UI/Stages/Workshop/Models/Headphones/ModelHeadphonesProperties.h"
#include "UI/Stages/Workshop/Models/Laptop/ModelLaptopProperties.h"
#include "UI/Stages/Workshop/Models/SmartWatch/ModelSmartWatchProperties.h"
#include "UI/Stages/Workshop/Models/Television/ModelTelevisionProperties.h"
#include "UI/Stages/Workshop/Models/VR/ModelVRProperties.h"

#include <fmt/core.h>

namespace corvane::sheet {

namespace {

constexpr int Columns = 6;

// The number follows the count of children and starts again at 20: a count of 7 gives logo-07.svg,
// and 23 gives logo-03.svg.
Sprite NextLogo(const Sheet& sheet) {
    return fmt::format("logos/logo-{:02}.svg", sheet.ChildCount() % 20);
}

void AddHeadphones(Sheet& sheet, std::string caption, bool wired, const std::function<int()>& pick) {
    logic::HeadphonesProduct product;
    for (const data::Parameter& parameter : product.properties.Parameters())
        product.properties[parameter] = pick();
    // Set after the loop, so that a picked value cannot replace it.
    product.properties.designCable = wired ? 0 : 1;
    sheet.Cell<ui::ModelHeadphonesProperties>(std::move(caption)).UpdateModel(product);
}

void AddHeadphonesOfLevel(Sheet& sheet, int level) {
    // The caption counts from 1 while the level counts from 0. Levels 0 to 2 are wired, and those
    // from 3 up are not.
    AddHeadphones(sheet, fmt::format("Headphones, level {}", level + 1), level < 3,
                  [level] { return level; });
}

// The draw is made anew for each parameter, so one pair of headphones mixes parts of different
// levels.
void AddMixedHeadphones(Sheet& sheet) {
    AddHeadphones(sheet, "Headphones, mixed", false, [] { return Rng().Range(0, 10); });
}

template <class Palette>
logic::PartColors<Palette> Painted(const std::array<int, Palette::Parts.size()>& chosen) {
    logic::PartColors<Palette> colors;
    // `chosen` is indexed by the value of the part, not by the row's place in Parts. Its numbers
    // must therefore stand in the order of the parts' values.
    for (const auto& row : Palette::Parts)
        colors.Set(row.part, chosen[std::size_t(row.part)]);
    return colors;
}

void AddLaptop(Sheet& sheet, int column) {
    constexpr const char* Names[] = {"Classic laptop", "Ultrabook", "Gaming laptop"};
    constexpr int Colors[Columns] = {0, 3, 1, 4, 2, 5};
    data::LaptopProperties<int> design;
    // Two columns share each body: 0, 0, 1, 1, 2, 2.
    design.bodyType = column / 2;
    // Odd columns take 4 and even ones their own number, so the columns run 0, 4, 2, 4, 4, 4. The
    // last two laptops differ only in colour, apart from their logos.
    design.diagonal = design.thickness = column % 2 ? 4 : column;
    design.caseColor = Colors[column];
    design.logotype = column > 0;
    sheet.Cell<ui::ModelLaptopProperties>(Names[design.bodyType]).Apply(design, NextLogo(sheet));
}

void AddWatch(Sheet& sheet, int column) {
    constexpr std::array<int, 5> Colors[Columns] = {{0, 0, 0, 0, 0}, {2, 1, 1, 1, 2}, {3, 1, 6, 0, 0},
                                                    {6, 0, 4, 1, 6}, {5, 8, 8, 8, 0}, {7, 2, 8, 4, 3}};
    sheet.Cell<ui::ModelSmartWatchProperties>("Smart watch")
        .Apply(Painted<logic::SmartWatchPalette>(Colors[column]));
}

void AddTelevision(Sheet& sheet, int column) {
    data::TelevisionProperties<int> design;
    // The last column skips size 5 and shows 6, so the captions run from 1 to 5 and end with 7.
    design.diagonal = column == Columns - 1 ? 6 : column;
    design.thickness = column / 2;
    // Six columns share four stands: 0, 1, 2, 3, 2, 3.
    design.standType = column < 4 ? column : column - 2;
    sheet.Cell<ui::ModelTelevisionProperties>(fmt::format("Television, size {}", design.diagonal + 1))
        .Apply(design, Painted<logic::TelevisionPalette>({column % 3, column / 2, (column + 1) % 3}));
}

void AddHeadset(Sheet& sheet, int column) {
    constexpr const char* Names[] = {"AR glasses", "Standalone headset", "PC headset", "Mixed reality"};
    // The first two columns share a body, and so do the last two. The colours below tell them
    // apart.
    constexpr int Bodies[Columns] = {0, 0, 1, 2, 3, 3};
    constexpr int Colors[Columns] = {0, 5, 3, 2, 1, 4};
    data::VRProperties<int> design;
    design.bodyType = Bodies[column];
    design.caseColor = Colors[column];
    design.logotype = 1;
    sheet.Cell<ui::ModelVRProperties>(Names[design.bodyType]).Apply(design, NextLogo(sheet));
}

} // namespace

void Families(Sheet& sheet) {
    sheet.columns = Columns;
    sheet.cellWidth = 400;
    sheet.cellHeight = 370;
    for (const int level : {0, 2, 4, 6, 7, 10})
        AddHeadphonesOfLevel(sheet, level);
    // The four functions have the same signature, which lets the list deduce one pointer type. A
    // new family needs the same parameters to join it.
    for (const auto add : {AddLaptop, AddWatch, AddTelevision, AddHeadset})
        for (int column = 0; column < Columns; ++column)
            add(sheet, column);
}

void Headphones(Sheet& sheet) {
    for (int level = 0; level <= 10; ++level)
        AddHeadphonesOfLevel(sheet, level);
    // Fills up to three rows' worth of cells. With 6 columns, the 11 levels leave 7 of 18 cells
    // for mixed headphones; with 3 columns or fewer they leave none.
    while (sheet.ChildCount() < 3 * sheet.columns)
        AddMixedHeadphones(sheet);
}

} // namespace corvane::sheet
