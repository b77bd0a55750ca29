// Holds every screen and the registry through which they are initialised and run.
#pragma once

#include "UI/StageBase.h"

namespace corvane::data {
class CorvaneData;
}

namespace corvane::ui {

class CompanyStage;
class ContractsStage;
class DevicesStage;
class FinancesStage;
class GameStage;
class ImprovementsStage;
class InfoStage;
class LoadingStage;
class LogoStage;
class MainStage;
class MarketingStage;
class NotificationsStage;
class OfficeStage;
class Presentation;
class RankingStage;
class ReviewStage;
class SavingsStage;
class SettingsStage;
class ShopStage;
class WorkersStage;
class WorkshopStage;

/// Include the header of each screen that you use: this one names them only.
class CorvaneUI : public Node {
    std::vector<IStage*> stages_;

public:
    CorvaneUI();

    void Init(const data::CorvaneData& data);
    void Run();
    /// A screen by its key, which is also its name in paths.
    StageBase& Screen(std::string_view key);

    /// Both write the phone's cost on its creation screen and in the release window.
    void UpdateCostInWorkshop(float productionCost, const std::string& productName, float sellingPrice);
    /// For a finished phone. It raises `UpdateCostEvent`.
    void UpdateCostInWarningSales(float productionCost, const std::string& productName, float sellingPrice);

    /// At most two decimals and a K or an M: 1500 gives "1.5K".
    static std::string FormatShortNumber(float number);

    // The order of these is the order of `Init` and `Run`.
    LogoStage& logo;
    MainStage& main;
    GameStage& game;
    SavingsStage& savings;
    WorkshopStage& workshop;
    ImprovementsStage& improvements;
    MarketingStage& marketing;
    CompanyStage& company;
    WorkersStage& workers;
    OfficeStage& office;
    FinancesStage& finances;
    InfoStage& info;
    ContractsStage& contracts;
    DevicesStage& devices;
    ReviewStage& review;
    NotificationsStage& notifications;
    SettingsStage& settings;
    ShopStage& shop;
    LoadingStage& loading;
    // Not in the registry.
    RankingStage& ranking;
    Presentation& presentation;

    Event<> UpdateCostEvent;

private:
    template <class T>
    T& Register(std::string key);
};

} // namespace corvane::ui
