/*
 * Spends a budget on one family's improvements, cheapest first. A visit opens the family's branch,
 * looks for the lowest price among the rows that can be bought, buys it through its page and
 * searches again, since a purchase can change what is on offer. It stops when nothing is left or
 * the cheapest would exceed the budget.
 */
#include "balance/Researching.h"

#include "Logic/Dynamic/Profile.h"
#include "UI/Stages/Improvements/ImprovementBranch.h"

namespace corvane::balance {

namespace {

struct Offer {
    ui::ImprovementPage* page;
    ui::ImprovementRow* row;
    float price;
};

// Goes through all pages, not just the one on show. Of equal prices the first stays; with nothing
// to buy the result is empty.
std::optional<Offer> CheapestOffer(const ui::ImprovementBranch& branch) {
    std::optional<Offer> cheapest;
    for (ui::ImprovementPage* page : branch.categories)
        for (ui::ImprovementRow* row : page->Rows())
            if (row->CanBeBought())
                if (const float price = Playthrough::ResearchPrice(row->purchase);
                    !cheapest || price < cheapest->price)
                    cheapest = {page, row, price};
    return cheapest;
}

void Buy(Playthrough& play, ui::ImprovementBranch& branch, const Offer& offer) {
    const float before = offer.row->Progress();
    play.Tap({branch.submenu.Path() + "/" + offer.page->Name(), offer.row->purchase.button.Path()});
    // Without this check, a purchase that does nothing would be offered again and again.
    if (offer.row->Progress() == before)
        throw std::runtime_error(offer.row->Path() + " is lit but cannot be bought");
}

} // namespace

ResearchVisit Research(Playthrough& play, const Line& line, float budget) {
    const std::string name(line.improvements);
    play.Tap({"game/menu/improvements", "improvements/menu/" + name});
    auto& branch = dynamic_cast<ui::ImprovementBranch&>(play.At("improvements/" + name));
    // With 500 points and a budget of 120, the reserve is 380: a price of 100 passes and one of
    // 130 ends the visit.
    const float reserve = play.Company().enhancePoints - budget;
    // Read before buying, and against the company's points, not the budget.
    ResearchVisit visit{.couldAfford = branch.AffordableRows() > 0};
    for (auto offer = CheapestOffer(branch); offer && play.Company().enhancePoints - offer->price >= reserve;
         offer = CheapestOffer(branch), ++visit.bought)
        Buy(play, branch, *offer);
    visit.unlocked = branch.Progress();
    play.GoHome();
    return visit;
}

} // namespace corvane::balance
