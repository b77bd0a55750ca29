/*
 * Builds the meshes of the rear camera block and of the front camera. For the rear, a style's
 * arranging function sets out cells about 1 apart, `Arrange` centres them and scales them to the
 * style's room, and then a base plate and one piece for each cell are joined at heights counted
 * from the body's back. The block is built facing +z and turned to the back as the last step. The
 * front camera skips this path and sets its lenses in one centred row.
 */
#include "UI/Stages/Workshop/Models/Phone/PhoneMeshes.h"

#include "Engine/Scene3D/Solids.h"

#include <algorithm>
#include <cmath>

namespace corvane::ui::PhoneMeshes {

namespace {

using namespace PhoneSlot;

/// The centres of a block's lenses and flash, at least 1 apart.
using Cells = std::vector<Vector2>;

// Fills rows from the top. A short last row is centred: 5 cells in 3 columns put the last two at x
// = 0.5 and 1.5. With a stagger, odd columns drop instead and columns close up to 0.88; at 0.5,
// neighbours are still sqrt(0.88 * 0.88 + 0.5 * 0.5) = 1.01 apart.
Cells Grid(int count, int columns, float stagger = 0) {
    Cells cells;
    for (int cell = 0; cell < count; ++cell) {
        const int row = cell / columns;
        const int inRow = std::min(columns, count - row * columns);
        const float column = float(cell % columns);
        const float centring = stagger > 0 ? 0 : float(columns - inRow) / 2;
        cells.push_back({(column + centring) * (stagger > 0 ? 0.88f : 1),
                         -float(row) - stagger * float(cell % columns % 2)});
    }
    return cells;
}

Cells Columns(int count) {
    return Grid(count, count > 3 ? 2 : 1);
}

// Two cells lie on a diagonal and three form a triangle, since one straight line would leave much
// of a square tile empty.
Cells Square(int count) {
    if (count == 3)
        return {{0, 0}, {0, -1}, {0.9f, -0.5f}};
    return count == 2 ? Cells{{0, 0}, {0.75f, -0.75f}} : Grid(count, count > 4 ? 3 : std::min(count, 2));
}

// Neighbours on the ring are 1 apart, so its radius is 0.5 / sin(180 / around). With six around,
// the radius reaches 1 and a seventh cell fits in the centre.
Cells Wheel(int count) {
    const int around = count > 6 ? count - 1 : count;
    Cells cells;
    for (int cell = 0; cell < around && count > 1; ++cell)
        cells.push_back(OnCircle(90 + 360 * (float(cell) + (around % 2 ? 0 : 0.5f)) / float(around)) *
                        (0.5f / OnCircle(180 / float(around)).y));
    // Adds the centre cell at the origin, or the lone cell when `count` is 1. It comes last, so it
    // gets the last piece of the kit.
    cells.resize(count);
    return cells;
}

Cells Rows(int count) {
    return Grid(count, count > 3 ? (count + 1) / 2 : count);
}

Cells Honeycomb(int count) {
    return Grid(count, count > 4 ? 3 : 2, 0.5f);
}

enum class Base { None, Capsule, Tile, Disc };

struct Style {
    Cells (*arrange)(int count);
    Base base;
    // Black also makes `Piece` sink the lenses, so the slot matters even to a style without a
    // base.
    int baseSlot;
    /// The room that the block may take, and the distance between lenses where there is plenty.
    Vector2 room;
    float widestPitch;
};

// The style number is the index: the entries from `FirstRaisedStyle` on are built to stand on the
// pedestal.
const Style Styles[PrimaryStyles] = {
    {Columns, Base::None, Case, {0.3f, 0.46f}, 0.165f},
    {Columns, Base::Capsule, Black, {0.3f, 0.46f}, 0.13f},
    {Square, Base::Tile, Case, {0.31f, 0.31f}, 0.17f},
    {Wheel, Base::Disc, Black, {0.32f, 0.32f}, 0.18f},
    {Rows, Base::Capsule, Black, {0.31f, 0.28f}, 0.16f},
    {Honeycomb, Base::None, Case, {0.31f, 0.29f}, 0.21f},
};

/// Cells at their final size, centred on the origin.
struct Layout {
    Cells cells;
    float pitch;
    Vector2 size;
};

Bounds Extent(const Cells& cells, Base base) {
    Mesh points;
    for (const Vector2 cell : cells)
        points.vertices.push_back({{cell.x, cell.y, 0}});
    if (base != Base::Disc)
        return points.GetBounds();
    // The ring's cells come first and are equally far from the origin, so the first one gives the
    // radius. A plain bounding box would be off-centre for an odd ring.
    const float radius = std::hypot(cells[0].x, cells[0].y);
    return {{-radius, -radius, 0}, {radius, radius, 0}};
}

Layout Arrange(const Style& style, int count) {
    Cells cells = style.arrange(count);
    const Bounds extent = Extent(cells, style.base);
    const float border = style.base == Base::None ? 1 : 1.25f;
    Vector2 size{extent.Size().x + border, extent.Size().y + border};
    if (style.base == Base::Tile)
        size.x = size.y = std::max(size.x, size.y);
    // The tightest limit wins. Eight cells in `Columns` without a base measure 2 by 4, so the
    // pitch is min(0.165, 0.3 / 2, 0.46 / 4) = 0.115.
    const float pitch = std::min({style.widestPitch, style.room.x / size.x, style.room.y / size.y});
    for (Vector2& cell : cells)
        cell = (cell - Vector2{extent.Centre().x, extent.Centre().y}) * pitch;
    return {cells, pitch, size * pitch};
}

Mesh BasePlate(const Style& style, const Layout& layout, float ground, float height) {
    // For a capsule, 0.625 is half of the 1.25 border, so a single column gets fully round ends.
    const float corner =
        style.base == Base::Disc ? 1 : layout.pitch * (style.base == Base::Tile ? 0.55f : 0.625f);
    const int rim = style.base == Base::Disc ? Chrome : Frame;
    return RoundedSlab(
               {{layout.size.x, layout.size.y, 2 * height}, corner, 0.007f, rim, rim, style.baseSlot}) +
           ContactShadow(layout.size, corner).Moved({0, 0, ground});
}

Mesh Flashlight(float radius, float height) {
    // The cylinder is wider than the ring's opening, which leaves no gap, and ends 0.001 below the
    // ring's top.
    return Ring(radius * 0.5f, radius * 0.38f, 2 * height, 0.002f).InSlot(Chrome) +
           Cylinder(radius * 0.4f, 2 * height - 0.002f).InSlot(Flash);
}

/// A periscope: its window is square.
Mesh Telephoto(float radius, float height) {
    const float side = radius * 1.7f;
    return RoundedSlab({{side, side, 2 * height}, side * 0.24f, 0.005f}).InSlot(Chrome) +
           Plate(RoundedRectangle(side - 0.011f, side - 0.011f, side * 0.24f - 0.005f))
               .Moved({0, 0, height + 0.0005f})
               .InSlot(Optics);
}

/// The lenses come first, then the telephoto, then the flash. They sink into black glass and tower over the
/// rest.
Mesh Piece(const Style& style, PrimaryCameraKit kit, int cell, float radius, float floor) {
    const bool sunk = style.baseSlot == Black;
    const float top = floor + (sunk ? 0.005f : 0.019f);
    // With 2 lenses, a telephoto and a flash, cell 2 is the telephoto and cell 3 the flash;
    // without the telephoto, cell 2 is the flash.
    if (cell >= kit.lenses)
        return kit.telephoto && cell == kit.lenses ? Telephoto(radius, top)
                                                   : Flashlight(radius, floor + 0.004f);
    if (sunk)
        return Lens(radius, top, Chrome, Optics);
    return Lens(radius, top, Frame, Optics) +
           ContactShadow({2 * radius, 2 * radius}, radius).Moved({0, 0, floor});
}

} // namespace

Mesh PrimaryCamera(int styleIndex, PrimaryCameraKit kit) {
    const bool raised = styleIndex >= FirstRaisedStyle;
    const Style& style = Styles[styleIndex];
    const Layout layout = Arrange(style, kit.lenses + kit.telephoto + kit.flashlight);
    // High enough to clear the pedestal at the smallest scale too.
    const float ground = raised ? PedestalHeight * 1.25f : 0;
    // The top of the base plate, or the bare surface where there is none. The pieces stand on it.
    const float floor = ground + (style.base == Base::None ? 0 : 0.013f);

    Mesh block = style.base == Base::None ? Mesh() : BasePlate(style, layout, ground, floor);
    for (int cell = 0; cell < int(layout.cells.size()); ++cell)
        block += Piece(style, kit, cell, layout.pitch * 0.455f, floor)
                     .Moved({layout.cells[cell].x, layout.cells[cell].y, 0});
    // A block on the body hangs from a fixed line, so that it clears the top edge at every scale.
    return block.Moved({0, raised ? -0.06f : 0.105f - layout.size.y / 2, 0}).Rotated(180, AxisY);
}

Mesh FrontCamera(int style, int lenses) {
    constexpr float Pitch = 0.046f;
    const bool island = style == 1;
    // One pitch more than the lenses need: 3 lenses at -0.046, 0 and 0.046 get an island 0.184
    // wide. Its top is 0.003 above the glass, and the lenses rise 0.002 higher.
    const Vector3 islandSize(Pitch * float(lenses + 1), 0.046f, 2 * GlassHeight + 0.006f);
    Mesh block = island ? RoundedSlab({islandSize, 1, 0.002f}).InSlot(Black) : Mesh();
    for (int lens = 0; lens < lenses; ++lens)
        block += Lens(island ? 0.016f : 0.02f, GlassHeight + 0.005f, Black, Optics)
                     .Moved({Pitch * (float(lens) - float(lenses - 1) / 2), 0, 0});
    return block;
}

} // namespace corvane::ui::PhoneMeshes
