// The controller's steps, each in the file of its area. A start-up step runs once per scene, before any
// company exists; an after-load step runs when the company is created or continued, before its clock starts.
#pragma once

#include <string>

namespace corvane {

class Corvane;

// Start-up, in the order in which they run.
void LinkSavings(Corvane& game);
void LinkTime(Corvane& game);
void LinkCurrency(Corvane& game);
void LinkWorkers(Corvane& game);
void LinkWorkshop(Corvane& game);
void LinkImprovements(Corvane& game);
void LinkMarketing(Corvane& game);
void LinkOffices(Corvane& game);
void LinkFinance(Corvane& game);
void LinkInfo(Corvane& game);
void LinkGame(Corvane& game);
void LinkContract(Corvane& game);
void LinkSettings(Corvane& game);
void LinkShop(Corvane& game);
void LinkNotifications(Corvane& game);
// Then the online services.
void LinkRewards(Corvane& game);
void LinkLeaderboard(Corvane& game);

// After a load, in the order in which they run.
void LinkWorkersAfterLoad(Corvane& game);
void LinkOfficeAfterLoad(Corvane& game);
void LinkMarketingAfterLoad(Corvane& game);
void LinkFinanceAfterLoad(Corvane& game);
void LinkInfoAfterLoad(Corvane& game);
void LinkWorkshopAfterLoad(Corvane& game);
void LinkContractAfterLoad(Corvane& game);
void LinkShopAfterLoad(Corvane& game);
void LinkGameAfterLoad(Corvane& game);
void LinkDevicesAfterLoad(Corvane& game);
void LinkNotificationsAfterLoad(Corvane& game);
void LinkImprovementsAfterLoad(Corvane& game);
void LinkSettingsAfterLoad(Corvane& game);

// Parts of `LinkWorkshop` and its after-load step.
/// The hub, and the pages on which a phone or the own system is designed.
void LinkSmartphoneDesign(Corvane& game);
void LinkSmartphonePreviews(Corvane& game);
/// A smartphone or the own system in production.
void LinkProduction(Corvane& game);
void LinkProductionAfterLoad(Corvane& game);
/// Headphones, smart watches, televisions, laptops and VR headsets.
void LinkFamilies(Corvane& game);

// Parts of `LinkInfo` and its after-load step.
/// Debt, the rescue loan and game over.
void LinkDebt(Corvane& game);
void LinkDebtAfterLoad(Corvane& game);
/// Staff incidents, vacations and the dilemma.
void LinkIncidents(Corvane& game);
void LinkIncidentsAfterLoad(Corvane& game);

// Parts of `LinkGame` and its after-load step.
/// The smartphones on sale, and the offers that come with them.
void LinkSales(Corvane& game);
void LinkSalesAfterLoad(Corvane& game);
void LinkPromotions(Corvane& game);
void LinkPromotionsAfterLoad(Corvane& game);
void LinkTutorial(Corvane& game);
void LinkTutorialAfterLoad(Corvane& game);

// What one area asks of another.
/// What the two workshops' start buttons do: production begins, is paid for and occupies the team.
void StartPhoneProduction(Corvane& game, const std::string& name);
void StartOSProduction(Corvane& game, const std::string& osName);
/// Runs once the company's clock has started.
void ResumeFamilies(Corvane& game);
/// Fills a new company's contract board, before its first save.
void OfferFirstContracts(Corvane& game);
/// Refills the cards of the founder and the workers.
void SetupTeam(Corvane& game);
/// A launch starts logged out; a log-out of the company keeps the login.
void ResetLeaderboardLogin();
/// Where a price that the company cannot pay leads.
void OpenShop(Corvane& game);

} // namespace corvane
