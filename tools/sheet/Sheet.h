// A contact sheet: models side by side, each with a caption. To add one, write a function and list it in
// main.cpp.
#pragma once

#include "UI/Stages/Workshop/Models/DeviceModel.h"

namespace corvane::sheet {

class Sheet : public Node {
public:
    /// The model of the next cell, for the caller to dress.
    template <class Model>
    Model& Cell(std::string caption) {
        captions.push_back(std::move(caption));
        return Add<Model>(std::to_string(ChildCount()));
    }

    std::vector<std::string> captions;
    int columns = 5;
    /// In pixels.
    int cellWidth = 400;
    int cellHeight = 440;
};

/// The lowest design, the highest, ten random ones and the three boxes.
void Phones(Sheet& sheet);
/// Close-ups of the six finishes.
void PhoneFinishes(Sheet& sheet);
/// Every camera style with every count, on the cases with the least room.
void PhoneCameras(Sheet& sheet);
/// Every material in every colour.
void Boxes(Sheet& sheet);
/// A row each of headphones, laptops, watches, televisions and VR headsets.
void Families(Sheet& sheet);
/// Every level of all parts at once, then random mixes.
void Headphones(Sheet& sheet);

} // namespace corvane::sheet
