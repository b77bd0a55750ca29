// One desk of the office picture: the figure that sits there, or the badge of a vacation.
#pragma once

#include "Engine/Widgets.h"

namespace corvane::ui {

/// Where a desk is. Places and sizes are fractions of the room picture's width and height.
struct SeatLayout {
    /// The seats of every office, the founder's first. Throws `ContentError` if they cannot be read.
    static std::vector<std::vector<SeatLayout>> LoadOffices();

    Vector2 figure;
    float width = 0;
    bool mirrored = false;
    /// Figures are painted from the lowest to the highest.
    int order = 0;
    /// Just above the head.
    Vector2 bubble;
    Vector2 badge;
};

class OfficeSeat : public Node {
public:
    explicit OfficeSeat(const SeatLayout& layout);

    /// Takes the figure that belongs to this portrait.
    void SetPortrait(const Sprite& portrait);
    void Clear();

    Image& avatar = AddHidden<Image>("avatar");
    Node& badge = AddHidden("badge");
    /// The part of the vacation that has passed.
    Bar& ring = badge.Add<Bar>("ring");
};

} // namespace corvane::ui
