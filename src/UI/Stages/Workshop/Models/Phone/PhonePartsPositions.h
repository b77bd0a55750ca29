// The parts of a phone, and the rule that keeps each on the body's surface as the body grows.
#pragma once

#include "UI/Stages/Workshop/Models/Phone/PhoneShape.h"

namespace corvane::ui {

class PhonePartsPositions : public Object3D {
    /// A part, where it rests on the smallest body, and its move for a unit of width, height and thickness.
    struct Placement {
        Object3D* part;
        Vector3 rest;
        Vector3 movement;
    };

    // Comes first, because the parts below enter themselves here.
    std::vector<Placement> placements_;

public:
    PhonePartsPositions();

    /// 1 while the primary camera keeps to the lock button's edge, -1 to the other, 0 in the middle.
    void SetPrimaryCameraSide(float side);

    // Each changes one weight by a fixed step, as far as the other weights allow.
    void IncreasePhoneWidth() { Increase(phoneRenderer, BodyShape::Width, 10); }
    void IncreasePhoneHeight() { Increase(phoneRenderer, BodyShape::Height, 10); }
    void IncreasePhoneThickness() { Increase(phoneRenderer, BodyShape::Thickness, 10); }
    void IncreasePhoneConerAngles() { Increase(phoneRenderer, BodyShape::Corner, 10); }
    void IncreasePhoneRounding() { Increase(phoneRenderer, BodyShape::Rounded, 25); }
    void DecreasePhoneWidth();
    void DecreasePhoneHeight();
    void DecreasePhoneThickness() { Decrease(phoneRenderer, BodyShape::Thickness, 10); }
    void DecreasePhoneConerAngles() { Decrease(phoneRenderer, BodyShape::Corner, 10); }
    void DecreasePhoneRounding() { Decrease(phoneRenderer, BodyShape::Rounded, 25); }
    void IncreaseDisplayWidth();
    void IncreaseDisplayHeight();
    void IncreaseDisplayCornerAngles() { Increase(display, DisplayShape::Corner, 15.5f, 155); }
    void IncreaseDisplayRounding() { Increase(display, DisplayShape::Rounded, 10); }
    void DecreaseDisplayWidth() { Shrink(DisplayShape::AddedWidth, DisplayShape::BasicWidth); }
    void DecreaseDisplayHeight() { Shrink(DisplayShape::AddedHeight, DisplayShape::BasicHeight); }
    void DecreaseDisplayCornerAngles() { Decrease(display, DisplayShape::Corner, 15.5f); }
    void DecreaseDisplayRounding() { Decrease(display, DisplayShape::Rounded, 10); }
    void ResetAddedBlendShapes();

    ShapedObject& phoneRenderer;
    ShapedObject& display;
    ShapedObject& line;
    ShapedObject& line2;
    ShapedObject& cameraPedestal;
    VariantObject& centralButton;
    VariantObject& speaker;
    VariantObject& blockButton;
    VariantObject& volumeButtons;

    /// Each of the two holds one mount, which is moved and scaled, and whose children are the styles.
    Object3D& primaryCamera;
    Object3D& frontalCamera;
    Object3D& primaryMount = primaryCamera.Add<Object3D>("mount", Vector3(0.155f, 0, 0));
    Object3D& frontMount = frontalCamera.Add<Object3D>("mount");
    std::vector<VariantObject*> primaryStyles;
    std::vector<VariantObject*> frontStyles;

    std::array<MeshObject*, 3> logos;
    MeshObject& marking;

private:
    template <class T, class... Args>
    T& Place(std::string name, Vector3 rest, Vector3 movement, Args&&... args);
    MeshObject& PlacePrint(std::string name, Vector2 size, float height, float movementY);
    void AddCameraStyles();
    void FollowBody();

    static void Increase(ShapedObject& mesh, int shape, float step, float limit = 100);
    static bool Decrease(ShapedObject& mesh, int shape, float step);
    void Shrink(int addedShape, int basicShape);
};

} // namespace corvane::ui
