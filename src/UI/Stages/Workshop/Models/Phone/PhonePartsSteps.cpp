/*
 * Moves the blend weights of the body and the screen in fixed steps, and takes a step only if the
 * weights read just before permit it. The weights live in the meshes alone, so the methods read
 * them there, decide, and write back through Nudge. Shrinking the body also pulls in a screen that
 * stands at the limit for the old size.
 */
#include "UI/Stages/Workshop/Models/Phone/PhonePartsPositions.h"

#include <cmath>

namespace corvane::ui {

namespace {

void Nudge(ShapedObject& mesh, int shape, float step) {
    mesh.SetBlendShapeWeight(shape, mesh.BlendShapeWeight(shape) + step);
}

/// The weights that decide whether the screen still has room.
struct Room {
    explicit Room(const PhonePartsPositions& phone)
        : width(phone.phoneRenderer.BlendShapeWeight(BodyShape::Width)),
          height(phone.phoneRenderer.BlendShapeWeight(BodyShape::Height)),
          corner(phone.phoneRenderer.BlendShapeWeight(BodyShape::Corner)),
          screenWidth(phone.display.BlendShapeWeight(DisplayShape::BasicWidth)),
          screenHeight(phone.display.BlendShapeWeight(DisplayShape::BasicHeight)) {}

    float width, height, corner, screenWidth, screenHeight;
};

} // namespace

// The limit is tested before the step, not after it: from 60 with a limit of 64, a step of 10 asks
// for 70. A negative weight stays as it is.
void PhonePartsPositions::Increase(ShapedObject& mesh, int shape, float step, float limit) {
    if (const float weight = mesh.BlendShapeWeight(shape); weight >= 0 && weight < limit)
        Nudge(mesh, shape, step);
}

bool PhonePartsPositions::Decrease(ShapedObject& mesh, int shape, float step) {
    const bool possible = mesh.BlendShapeWeight(shape) > 0;
    if (possible)
        Nudge(mesh, shape, -step);
    return possible;
}

// The added shape goes first, by 25 at a time, and the basic shape shrinks only once the added
// weight is 1 or less.
void PhonePartsPositions::Shrink(int addedShape, int basicShape) {
    if (display.BlendShapeWeight(addedShape) > 1)
        Nudge(display, addedShape, -25);
    else
        Decrease(display, basicShape, 10);
}

void PhonePartsPositions::DecreasePhoneWidth() {
    // Read before the step, because the screen is compared with the body's old width.
    const Room room(*this);
    // Solved for the screen, this is 50 + width / 2. At width 20 a screen of 60 is at the edge, so
    // the two go to 10 and 50.
    if (Decrease(phoneRenderer, BodyShape::Width, 10) &&
        room.screenWidth == room.width + (100 - room.screenWidth))
        Nudge(display, DisplayShape::BasicWidth, -10);
}

void PhonePartsPositions::DecreasePhoneHeight() {
    const Room room(*this);
    // The edge runs from 46 at height 0 to 100 at height 100. Fractions of 5.4 do not come out
    // exact in floats, hence the tolerance.
    const bool screenAtEdge = std::abs(room.screenHeight - (room.height / 10 * 5.4f + 46)) < 0.0001f;
    if (Decrease(phoneRenderer, BodyShape::Height, 10) && screenAtEdge)
        Nudge(display, DisplayShape::BasicHeight, -10.8f);
}

void PhonePartsPositions::IncreaseDisplayWidth() {
    const Room room(*this);
    // The two screen weights must sum to less than 101 plus half the body's two, less half the
    // corner: with a full body, below 201 when the corner is 0 and below 151 when it is 100. The
    // cap on the width alone goes from 60 to 100.
    if (room.screenWidth + room.screenHeight + 100 - (room.width + room.height) * 0.5f <
        201 - room.corner * 0.5f)
        Increase(display, DisplayShape::BasicWidth, 10, room.width / 10 * 4 + 60);
}

void PhonePartsPositions::IncreaseDisplayHeight() {
    const Room room(*this);
    if (room.screenHeight + room.screenWidth + 100 - room.height < 201)
        Increase(display, DisplayShape::BasicHeight, 10, room.height / 10 * 5 + 50);
}

void PhonePartsPositions::ResetAddedBlendShapes() {
    display.SetBlendShapeWeight(DisplayShape::AddedWidth, 0);
    display.SetBlendShapeWeight(DisplayShape::AddedHeight, 0);
}

} // namespace corvane::ui
