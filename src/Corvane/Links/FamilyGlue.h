// Connects one of the five device families to the calendar, its workshop and the game screen.
#pragma once

#include "Logic/Dynamic/Products/FamilyLifecycle.h"

namespace corvane {

class Button;
class Corvane;

/// A scene has one for each family: `game.Area<FamilyGlue<logic::LaptopFamily>>()`.
template <class Family>
class FamilyGlue : public Tracked {
public:
    using Product = typename Family::Product;

    explicit FamilyGlue(Corvane& game);

    void Link();
    /// For a company whose clock has just started.
    void Resume();
    /// After a level or a colour was bought: the workshop offers it, and the company is saved.
    void CompleteImprovement();

    /// Opens the workshop on a new design made from a released one. Does nothing while the team is busy.
    void OpenUpdate(const Product& product);
    /// Makes a card's button call `OpenUpdate`.
    void LinkButtonForUpdate(Button& button, std::shared_ptr<Product> product);

    logic::FamilyLifecycle<Family> lifecycle;
    /// A product went on sale, and the company has been saved.
    Event<> Released;

private:
    auto& Workshop() const;
    void AdvanceDay();
    void StartProduction(const std::string& name);
    void StartSales();

    void Refresh();
    void ShowProduction(const std::shared_ptr<Product>& product);
    void HideProduction();
    void ShowRelease(const std::shared_ptr<Product>& product);

    Corvane& game_;
    /// The product that the production bar and the counters show, and the points that those have been given.
    std::shared_ptr<Product> displayedProduction_;
    float displayedDesign_ = 0;
    float displayedTechnology_ = 0;
    /// The product whose release window has been opened.
    std::shared_ptr<Product> displayedRelease_;
};

} // namespace corvane
