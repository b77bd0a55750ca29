#include "Corvane/Corvane.h"
#include "Corvane/Links/FamilyGlue.h"
#include "Corvane/Links/Links.h"
#include "Logic/CorvaneLogic.h"

namespace corvane {

template <class Family>
FamilyGlue<Family>::FamilyGlue(Corvane& game) : lifecycle(game.logic), game_(game) {}

template <class Family>
void FamilyGlue<Family>::Link() {
    game_.logic.gameTime.OnDayEndedEvent.Add(*this, &FamilyGlue::AdvanceDay);
}

template <class Family>
void FamilyGlue<Family>::Resume() {
    lifecycle.Resume();
}

template <class Family>
void FamilyGlue<Family>::CompleteImprovement() {
    game_.Save();
}

template <class Family>
void FamilyGlue<Family>::AdvanceDay() {
    if (lifecycle.AdvanceDay())
        game_.logic.gameTime.RequestDaySave();
}

template class FamilyGlue<logic::HeadphonesFamily>;
template class FamilyGlue<logic::SmartWatchFamily>;
template class FamilyGlue<logic::TelevisionFamily>;
template class FamilyGlue<logic::LaptopFamily>;
template class FamilyGlue<logic::VRFamily>;

void LinkFamilies(Corvane& game) {
    logic::ForEachFamily([&game]<class Family>(Family) { game.Area<FamilyGlue<Family>>().Link(); });
}

void ResumeFamilies(Corvane& game) {
    logic::ForEachFamily([&game]<class Family>(Family) { game.Area<FamilyGlue<Family>>().Resume(); });
}

} // namespace corvane
