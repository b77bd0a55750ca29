// Reports events of play to the analytics services, and the company's progress every two minutes.
#pragma once

#include "Engine/IAdvertSdk.h"
#include "Engine/Node.h"

#include <cstdint>

namespace corvane::ads {

/// One serves the whole launch.
class GameAnalytics : public Node {
public:
    static constexpr int AllServices = 15;
    static constexpr int ProgressService = 8;
    static inline Ref<GameAnalytics> gameAnalytics;

    GameAnalytics() { gameAnalytics = this; }

    void LogEvent(const std::string& name, const EventParameters& parameters = {});
    void LogService(const std::string& name, int mask) { LogServiceInt(name, {}, mask); }
    void LogServiceInt(const std::string& name, const EventParameters& parameters, int mask);

    void InterstitialAd() { LogImpression("interstitial"); }
    void RewardedAd() { LogImpression("rewarded"); }
    void BannerAd() { LogImpression("banner"); }
    void LevelUp(int level);
    void LoseLevel(int level);

    /// Reports the values that the game screen last showed, whichever company they belonged to.
    void SendAnalytics();
    /// 1500 gives "1.5K". Anything below a thousand is written in full.
    static std::string FormatMoney(std::int64_t value);

protected:
    void Update() override;

private:
    static constexpr float Interval = 120;

    void LogImpression(const std::string& type);

    float secondsLeft_ = Interval;
};

} // namespace corvane::ads
