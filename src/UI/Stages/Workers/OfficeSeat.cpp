/*
 * Reads the desk positions of each office from a JSON file and builds the node of one desk from
 * such a layout. A desk starts with its figure and badge hidden; SetPortrait only chooses the
 * picture, and the caller decides which of the two is visible.
 */
#include "UI/Stages/Workers/OfficeSeat.h"

#include "Engine/IResources.h"
#include "Engine/JsonValue.h"

namespace corvane::ui {

namespace {

constexpr const char* SeatsFile = "pictures/offices/seats.json";

Vector2 ReadPoint(json::Value point) {
    return {point["x"].As<float>(), point["y"].As<float>()};
}

std::vector<SeatLayout> ReadSeats(json::Value office) {
    std::vector<SeatLayout> seats;
    office["seats"].ForEachItem([&](json::Value seat) {
        seats.push_back({.figure = ReadPoint(seat),
                         .width = seat["width"].As<float>(),
                         .mirrored = seat["mirrored"].As<bool>(),
                         .order = seat["order"].As<int>(),
                         .bubble = ReadPoint(seat["bubble"]),
                         .badge = ReadPoint(seat["badge"])});
    });
    // Desk 0 is the founder's, so an office without seats is rejected while loading.
    if (seats.empty())
        office.Fail("a seat for the founder");
    return seats;
}

} // namespace

std::vector<std::vector<SeatLayout>> SeatLayout::LoadOffices() try {
    std::vector<std::vector<SeatLayout>> offices;
    const json::Document document(Resources().Require(SeatsFile));
    document.Root()["offices"].ForEachItem([&](json::Value office) { offices.push_back(ReadSeats(office)); });
    return offices;
} catch (const json::Error& error) {
    // Callers get one error type, which also names the file.
    throw ContentError(SeatsFile, error.what());
}

OfficeSeat::OfficeSeat(const SeatLayout& layout) {
    avatar.SetPosition(layout.figure);
    badge.SetPosition(layout.badge);
    // Width, order and mirroring are kept as child nodes beside the figure, not applied to it
    // here.
    Add<Number>("width", layout.width);
    Add<Number>("order", float(layout.order));
    Add("mirrored").SetActive(layout.mirrored);
}

void OfficeSeat::SetPortrait(const Sprite& portrait) {
    // Keeps only the file name: "a/b/c.svg" becomes "offices/seated/c.svg". Without a slash, rfind
    // gives npos, which wraps to 0 when 1 is added, and the whole name is kept.
    avatar.Set("offices/seated/" + portrait.substr(portrait.rfind('/') + 1));
}

void OfficeSeat::Clear() {
    avatar.SetActive(false);
    badge.SetActive(false);
    ring.Set(0);
}

} // namespace corvane::ui
