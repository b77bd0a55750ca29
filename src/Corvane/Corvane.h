// The controller: the root of the scene, which creates the data, the screens and the logic and wires them.
#pragma once

#include "Engine/Node.h"

#include <cstdint>
#include <map>
#include <typeindex>

namespace corvane {

namespace ads {
class AdsReward;
}
namespace data {
class CorvaneData;
}
namespace leaderboard {
class AutoRegistration;
}
namespace logic {
class CorvaneLogic;
class Profile;
struct Configuration;
} // namespace logic
namespace ui {
class CorvaneUI;
}
class AudioProperties;
class Navigation;

/// It holds no rules. The steps in Links/ get it as their one argument.
class Corvane : public Node {
    struct Model;
    std::unique_ptr<Model> model_;

public:
    Corvane();
    ~Corvane() override;

    /// The company being played. Only after-load steps and their handlers may count on one.
    logic::Profile& Company() const;
    bool HasCompany() const;
    /// Writes the company being played, if there is one.
    void Save();

    /// The scene's one `T`, made from this controller when first asked for. An area keeps its state in one.
    template <class T>
    T& Area() {
        std::shared_ptr<void>& area = areas_[typeid(T)];
        if (!area)
            area = std::make_shared<T>(*this);
        return *static_cast<T*>(area.get());
    }

    // A company's life (CorvaneCompany.cpp). At most one is started in a scene; leaving it reloads the scene.
    void LoadProfile(int index);
    void DeleteProfile(int index);
    /// Stops the clock first, so that nothing writes the company again.
    void DeleteProfileGameOver();
    void CreateProfile(int index, const std::string& playerName, int playerIcon,
                       const std::string& companyName, int companyIcon);
    void ContinueProfile(int index);
    /// Writes nothing.
    void LogOutProfile();
    static void ReloadScene();

    // The currencies (CorvaneCurrency.cpp). None of these asks whether the company can afford it.
    void PayInMoney(std::int64_t money);
    void PayInFollowers(float followers);
    void PayInMoneyAndEnhance(std::int64_t money, float enhance);
    void AddMoney(std::int64_t money);
    void AddMoneyForInspector(int money) { AddMoney(money); }
    void AddFollowers(float followers);
    void AddEnhance(float enhance);
    /// Like `AddEnhance`, and logged.
    void AddEnhanceReal(float enhance);

    data::CorvaneData& data;
    logic::CorvaneLogic& logic;
    logic::Configuration& config;
    AudioProperties& audio;
    ui::CorvaneUI& ui;
    ads::AdsReward& ads;
    leaderboard::AutoRegistration& autoRegistration;
    Navigation& navigation;

    /// Whether the slot holds a company, its index, and that company or null.
    Event<bool, int, const logic::Profile*> doLoadProfileEvent;

protected:
    void Awake() override;
    void Start() override;

private:
    void LinkPopups();
    void SaveWhenLeft();
    void StartCompany();

    std::map<std::type_index, std::shared_ptr<void>> areas_;
};

} // namespace corvane
