/*
 * Reads blend weights as fractions of a body's shape, and derives from them the screen's size,
 * middle and corner. ScreenArea takes only the display's shapes, because these include copies of
 * the body's.
 */
#include "UI/Stages/Workshop/Models/Phone/PhoneShape.h"

#include "Engine/Numbers.h"

#include <cmath>

namespace corvane::ui {

PhoneShape PhoneShape::OfBody(const ShapedObject::Shapes& body) {
    using namespace BodyShape;
    // The strokes have no height shape, so theirs counts as 0.
    return {body[Corner], body[Rounded], body[Thickness], body[Width],
            body.size() > Height ? body[Height] : 0};
}

PhoneShape PhoneShape::OfDisplay(const ShapedObject::Shapes& display) {
    using namespace DisplayShape;
    return {display[PhoneCorner], display[PhoneRounded], 0, display[PhoneWidth], display[PhoneHeight]};
}

ScreenArea::ScreenArea(const ShapedObject::Shapes& display) {
    using namespace DisplayShape;
    constexpr float Rim = 0.003f;
    const PhoneShape body = PhoneShape::OfDisplay(display);
    // The added width narrows what margin the basic width leaves: 0.1 down to 0.03 at basic 0, and
    // 0.014 down to 0 at basic 1.
    const float side = Lerp(Lerp(0.1f, 0.014f, display[BasicWidth]), Lerp(0.03f, 0, display[BasicWidth]),
                            display[AddedWidth]);
    // A full added height does as much as a quarter of the basic one.
    const float end = Lerp(0.25f, 0, display[BasicHeight] + display[AddedHeight] / 4);
    size = body.FaceSize() - Vector2{side + Rim, end + Rim} * 2;
    middle = body.Middle();
    // Near the body's own corners the screen must be at least this round to stay inside them.
    const float tightest = body.FaceCorner() - (Rim + side + end + std::sqrt(2 * side * end));
    corner = Lerp(std::max(tightest, 0.012f), std::max(tightest + 0.02f, 0.135f), display[Corner]);
}

} // namespace corvane::ui
