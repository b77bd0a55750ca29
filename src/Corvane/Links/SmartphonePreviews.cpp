// Connects the controls of the phone's creation pages to the live phone and box.
#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Data/CorvaneData.h"
#include "Logic/Dynamic/Profile.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Workshop/Models/Box/BoxSmartphoneProperties.h"
#include "UI/Stages/Workshop/Models/Phone/ModelSmartphoneProperties.h"
#include "UI/Stages/Workshop/Smartphones/WorkshopSmartphone.h"
#include "UI/Stages/Workshop/WorkshopStage.h"

namespace corvane {

namespace {

using Phone = ui::ModelSmartphoneProperties;
using Box = ui::BoxSmartphoneProperties;
using Controls = data::SmartphoneProperties<ui::DesignParameter*>;

/// A parameter whose level is all that the model needs.
template <class Model>
struct Preview {
    // The key by which the control is looked up among the creation page's parameters, so it must
    // match the parameter's name exactly.
    std::string_view parameter;
    // The model's method that takes the new level. As a plain member pointer it can sit in a
    // constexpr table, and the model is supplied only when the link is made.
    void (Model::*change)(int);
};

// Holds only the phone's parameters that can be shown from one level. Those that need other
// controls too, such as the screen's size, the camera counts and the logotype, are linked by hand
// below. A parameter should be in one place or the other, or the model would be changed twice for
// one move.
constexpr Preview<Phone> PhonePreviews[] = {{"layoutCaseWidth", &Phone::ChangeCaseWidth},
                                            {"layoutCaseHeight", &Phone::ChangeCaseHeight},
                                            {"layoutCaseAngles", &Phone::ChangeCaseAngles},
                                            {"layoutCaseThickness", &Phone::ChangeCaseThickness},
                                            {"layoutCaseRoundings", &Phone::ChangeCaseRoundings},
                                            {"layoutCaseCenterButton", &Phone::ChangeCaseCenterButton},
                                            {"layoutCaseSpeaker", &Phone::ChangeCaseSpeaker},
                                            {"layoutCaseBlocking", &Phone::ChangeCaseBlocking},
                                            {"layoutCaseSoundButtons", &Phone::ChangeCaseSoundButtons},
                                            {"layoutScreenTouchID", &Phone::ChangeTouchID},
                                            {"layoutScreenFaceID", &Phone::ChangeFaceID},
                                            {"layoutScreenAngles", &Phone::ChangeScreenAngles},
                                            {"layoutScreenTechnology", &Phone::ChangeTechnology},
                                            {"layoutScreenResolution", &Phone::ChangeResolution},
                                            {"camerasPrimaryPosition", &Phone::ChangePositionPrimaryCamera},
                                            {"camerasPrimaryScale", &Phone::ChangeScalePrimaryCamera},
                                            {"camerasFrontPosition", &Phone::ChangePositionFrontCamera},
                                            {"camerasFrontScale", &Phone::ChangeScaleFrontCamera},
                                            {"designDecorationStrokes", &Phone::ChangeDecorationStrokes},
                                            {"designDecorationMarking", &Phone::ChangeMarking},
                                            {"designMaterial", &Phone::ChangeMaterial}};

// The box's counterpart. The style and the material are left out, because the style also needs the
// container's sizes and the material needs the active colours.
constexpr Preview<Box> BoxPreviews[] = {{"packageChargePsu", &Box::ChangeChargePsu},
                                        {"packageChargeWire", &Box::ChangeChargeWire},
                                        {"packageContainerWidth", &Box::ChangeCaseWidth},
                                        {"packageContainerHeight", &Box::ChangeCaseHeight},
                                        {"packageContainerThickness", &Box::ChangeCaseThickness}};

/// The places of the colours that are on, ascending.
std::vector<int> ActiveColors(const ui::SmartphoneCreation::Controls& colors) {
    // Colours whose levels are 1, 0 and 1 give the places 0 and 2. With none on, the result is
    // empty.
    std::vector<int> active;
    for (int index = 0; const ui::DesignParameter* color : colors) {
        if (color->Current() == 1)
            active.push_back(index);
        // Counts the colours that are off as well, so that a place here means the same as the
        // index that LinkFinish and LinkBox give to a colour.
        ++index;
    }
    return active;
}

void LinkScreen(const Controls& c, Phone& phone) {
    // The screen's size and its islands depend on each other, so a change to one is sent with the
    // present level of the other. The new level comes from the event, the rest from the controls.
    c.layoutScreenWidth->ValueChangedActionEvent +=
        [&](int level) { phone.ChangeScreenWidth(level, c.layoutScreenIslands->Current()); };
    c.layoutScreenHeight->ValueChangedActionEvent +=
        [&](int level) { phone.ChangeScreenHeight(level, c.layoutScreenIslands->Current()); };
    c.layoutScreenIslands->ValueChangedActionEvent += [&](int level) {
        // The height goes before the width here. Both are plain numbers, so the compiler would not
        // notice a swap.
        phone.ChangeNoIslands(level, c.layoutScreenHeight->Current(), c.layoutScreenWidth->Current());
    };
}

void LinkCameras(const Controls& c, Phone& phone) {
    // The primary camera is built from four choices together, so a change to one of them sends all
    // four. Changing the flashlight, for example, also passes the present count, style and
    // telephoto.
    for (ui::DesignParameter* control : {c.camerasPrimaryCount, c.camerasPrimaryStyle,
                                         c.camerasPrimaryFlashlight, c.camerasPrimaryTelephoto})
        control->ValueChangedActionEvent += [&](int) {
            // The event's own level is ignored and the changed control is read again like the
            // others. This relies on a control already holding its new level when it raises the
            // event.
            phone.ChangePrimaryCamera(c.camerasPrimaryCount->Current(), c.camerasPrimaryStyle->Current(),
                                      c.camerasPrimaryFlashlight->Current(),
                                      c.camerasPrimaryTelephoto->Current());
        };
    for (ui::DesignParameter* control : {c.camerasFrontCount, c.camerasFrontStyle})
        control->ValueChangedActionEvent += [&](int) {
            // Works as for the primary camera, with two choices in place of four.
            phone.ChangeFrontCamera(c.camerasFrontCount->Current(), c.camerasFrontStyle->Current());
        };
}

void LinkFinish(Corvane& game, const ui::SmartphoneCreation& creation) {
    Phone& phone = creation.smartphoneModel;
    // The capture copies the present index and then moves the counter on, so three colours get 0,
    // 1 and 2. Captured by reference, the index would be gone by the time a colour is pressed.
    for (int index = 0; ui::DesignParameter * color : creation.designColors)
        color->ValueChangedActionEvent += [&, index = index++](int on) {
            // The model gets both the colour that changed and the full list of those that are on.
            // With the first colour on, switching on the third passes 1, 2 and the places 0 and 2.
            phone.ChangeColor(on, index, ActiveColors(creation.designColors));
        };
    creation.propertiesSmartphonParameters.designDecorationLogotype->ValueChangedActionEvent +=
        [&](int level) {
            // The icon is looked up at the change and not at linking, so the pages can be linked
            // before a company is loaded. One must be loaded when the logotype changes.
            phone.ChangeLogo(level, game.data.companyIcons.at(std::size_t(game.Company().companyIcon)));
        };
}

void LinkBox(const ui::SmartphoneCreation& creation) {
    const Controls& c = creation.propertiesSmartphonParameters;
    Box& box = creation.smartphoneBox;
    // A new style is sent with the box's present width, height and thickness, so that the sizes
    // already chosen can be applied to it.
    c.packageStyle->ValueChangedActionEvent += [&](int level) {
        box.ChangeStyleBox(level, c.packageContainerWidth->Current(), c.packageContainerHeight->Current(),
                           c.packageContainerThickness->Current());
    };
    // One method serves both material and colour. A new material is no press of a colour, so the
    // pressed state and the index are passed as 0, and the colours that count are those in the
    // active list.
    c.packageMaterial->ValueChangedActionEvent +=
        [&](int level) { box.ChangeColorAndMaterial(0, 0, level, ActiveColors(creation.packageColors)); };
    for (int index = 0; ui::DesignParameter * color : creation.packageColors)
        color->ValueChangedActionEvent += [&, index = index++](int on) {
            // The reverse of the material's handler: the changed colour comes from the event, and
            // the material is read from its control so that it is kept.
            box.ChangeColorAndMaterial(on, index, c.packageMaterial->Current(),
                                       ActiveColors(creation.packageColors));
        };
}

} // namespace

void LinkSmartphonePreviews(Corvane& game) {
    const ui::SmartphoneCreation& creation = game.ui.workshop.smartphone.creation;
    const Controls& controls = creation.propertiesSmartphonParameters;
    // Goes through the table and binds the method in each row to the live phone. A new parameter
    // that needs only its level takes one more row and no code here.
    for (const auto& [parameter, change] : PhonePreviews)
        controls[parameter]->ValueChangedActionEvent.Add(creation.smartphoneModel, change);
    for (const auto& [parameter, change] : BoxPreviews)
        controls[parameter]->ValueChangedActionEvent.Add(creation.smartphoneBox, change);
    // The remaining links cover the controls that cannot be in the tables. They attach handlers
    // and change no model yet, so these four calls do not depend on their order.
    LinkScreen(controls, creation.smartphoneModel);
    LinkCameras(controls, creation.smartphoneModel);
    LinkFinish(game, creation);
    LinkBox(creation);
}

} // namespace corvane
