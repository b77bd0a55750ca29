// The tutorial: what its steps do to the company, and where a company that was left in it carries on.
#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Data/CorvaneData.h"
#include "Logic/CorvaneLogic.h"
#include "Services/AudioProperties.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Game/Production/ProductRelease.h"
#include "UI/Stages/Game/Tutorial/LearningMode.h"
#include "UI/Stages/Workers/WorkersStage.h"

namespace corvane {

namespace {

using logic::Profile;
using logic::SmartphoneProduct;
using ui::LearningMode;
using ui::ProductRelease;

/// The company may have been saved between two saved blocks. What it has done already is not asked again.
int ResumeBlock(const Profile& company) {
    if (!company.products.releasedSmartphones.empty())
        return LearningMode::Research;
    if (company.buildDays > 0)
        return LearningMode::PhoneReady;
    if (company.team.WorkersCount() >= LearningMode::WorkersToHire)
        return std::max<int>(company.numberSaveBlockInLearningMode, LearningMode::TeamReady);
    return company.numberSaveBlockInLearningMode;
}

/// The phone is saved as a finished one along with the payment, so that quitting loses neither.
void PayForProduction(Corvane& game, std::int64_t price, const SmartphoneProduct& phone) {
    game.PayInMoney(price);
    game.Company().SaveProductionPrototype(phone.buildDays, phone.buildDays, 0, phone);
    game.Save();
    game.audio.PlaySound(AudioProperties::cashSound);
}

void FinalFakeProduction(Corvane& game, const SmartphoneProduct& phone) {
    game.logic.workshop.smartphonePrototype.Restore(phone.Snapshot());
    game.logic.CheckRanking();
}

} // namespace

void LinkTutorial(Corvane& game) {
    LearningMode& tutorial = game.ui.game.learningMode;
    ProductRelease& release = game.ui.game.release;
    tutorial.UseWorkersStage(game.ui.workers);
    game.ui.workers.DoWorkerHireEvent.Add(tutorial, &LearningMode::CheckHireWorkers);
    tutorial.PayForProductionEvent +=
        [&](std::int64_t price, const SmartphoneProduct& phone) { PayForProduction(game, price, phone); };
    tutorial.FinalFakeProductionEvent +=
        [&](const SmartphoneProduct& phone) { FinalFakeProduction(game, phone); };
    tutorial.ShowReviewsEvent.Add(release, &ProductRelease::ShowReviews);
    release.TutorialReviewsClosedEvent.Add(tutorial, &LearningMode::CloseReviews);
    tutorial.StartSalesEvent.Add(release, &ProductRelease::PrepareSales);
}

void LinkTutorialAfterLoad(Corvane& game) {
    Profile& company = game.Company();
    LearningMode& tutorial = game.ui.game.learningMode;
    tutorial.FinishLearningModeEvent.Add(company, &Profile::ChangeIsLearingMode);
    tutorial.FinishLearningModeEvent.Add(game, &Corvane::Save);
    tutorial.FinishLearningModeEvent.Add(game.logic.gameTime, &logic::GameTime::ContinueTime);
    tutorial.SaveLearningBlockEvent.Add(company, &Profile::SaveBlockInlearningMode);
    tutorial.SaveLearningBlockEvent.Add(game, &Corvane::Save);
    tutorial.SetupLearningMode(company.isLearningMode, ResumeBlock(company),
                               game.data.companyIcons.at(std::size_t(company.companyIcon)),
                               company.moneyPoints, company.team.WorkersCount());
}

} // namespace corvane
