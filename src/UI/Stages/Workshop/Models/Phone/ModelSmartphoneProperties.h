// The live 3D phone, shown from the front and from the back: one operation for each visible design parameter.
#pragma once

#include "Engine/Widgets.h"
#include "UI/Stages/Workshop/Models/DeviceModel.h"
#include "UI/Stages/Workshop/Models/Phone/CameraPlacement.h"
#include "UI/Stages/Workshop/Models/Phone/MaterialAndColorSwitcher.h"
#include "UI/Stages/Workshop/Models/Phone/ResolutionShaderController.h"
#include "UI/Stages/Workshop/Models/Phone/ScreenEffects.h"

namespace corvane::logic {
class SmartphoneProduct;
}

namespace corvane::ui {

/// It starts as the lowest design. A level beyond a list of sizes or parts gives the nearest one.
class ModelSmartphoneProperties : public DeviceModel {
public:
    ModelSmartphoneProperties();

    /// Applies a whole design. Without an icon the logo stays as it was.
    void UpdateModel(const logic::SmartphoneProduct& smartphoneProduct, const Sprite& companyIcon = {});
    /// The indices of the design colours that are on, ascending.
    static std::vector<int> CheckActiveSmartphoneColor(const logic::SmartphoneProduct& smartphoneProduct);

    void ChangeCaseWidth(int value);
    void ChangeCaseHeight(int value);
    void ChangeCaseAngles(int value);
    void ChangeCaseThickness(int value);
    void ChangeCaseRoundings(int value);
    void ChangeCaseCenterButton(int value) { phone.centralButton.Show(value); }
    void ChangeCaseSpeaker(int value) { phone.speaker.Show(value); }
    void ChangeCaseBlocking(int value) { phone.blockButton.Show(value); }
    void ChangeCaseSoundButtons(int value) { phone.volumeButtons.Show(value); }

    void ChangeScreenWidth(int value, int valueNoBorder);
    void ChangeScreenHeight(int value, int valueNoBorder);
    void ChangeScreenAngles(int value);
    void ChangeNoIslands(int value, int valueHeight, int valueWidth);
    void ChangeTouchID(int value) { touchIDEffect.SetFlickering(value == 1); }
    void ChangeFaceID(int value) { faceScanner.SetActive(value == 1); }
    void ChangeTechnology(int value) { resolutionShaderController.ApplyTechnology(value); }
    void ChangeResolution(int value) { resolutionShaderController.ApplyResolution(value); }

    void ChangePrimaryCamera(int count, int type, int flashlight, int telephoto);
    void ChangeFrontCamera(int count, int type);
    void ChangePositionPrimaryCamera(int value);
    void ChangeScalePrimaryCamera(int value);
    void ChangePositionFrontCamera(int value);
    void ChangeScaleFrontCamera(int value);

    void ChangeDecorationStrokes(int value);
    void ChangeMaterial(int value) { materialAndColorSwitcher.SwitchMaterialType(value); }
    void ChangeColor(int value, int color, const std::vector<int>& activeColor);
    void ChangeLogo(int value, const Sprite& companyIcon);
    void ChangeMarking(int value) { phone.marking.SetActive(value != 0); }

    /// The highest level that the screen-width or screen-height control may offer: connect each to its
    /// `Limit`.
    Event<int> ScreenWidthLimitEvent;
    Event<int> ScreenHeightLimitEvent;

    PhonePartsPositions& phone = turntable.Add<PhonePartsPositions>("phone");
    MaterialAndColorSwitcher materialAndColorSwitcher{phone};
    ResolutionShaderController& resolutionShaderController =
        phone.display.Add<ResolutionShaderController>("arrows", phone.display);
    TouchIDEffect& touchIDEffect = phone.display.Add<TouchIDEffect>("touchID");
    FaceScanner& faceScanner =
        phone.display.Add<FaceScanner>("faceID", phone.display, DisplayShape::BasicWidth);
    TimeDisplay& timeDisplay = phone.display.Add<TimeDisplay>("clock");

private:
    void AddBackView();
    void PlaceViews();
    void PlaceOnScreen();

    Object3D& backView_ = Add<Object3D>("backView");
    CenterObjectsRelativeToEmpty positionMainCamera_{{&phone.primaryMount}};
    ChangingScaleObjects scaleMainCamera_{{&phone.primaryMount}};
    ChangingScaleObjects scaleFrontCamera_{{&phone.frontMount}};
    CameraPedestalScript pedestal_;
};

} // namespace corvane::ui
