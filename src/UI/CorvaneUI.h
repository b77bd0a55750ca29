// Holds every screen and the registry through which they are initialised and run.
#pragma once

#include "UI/Stages/LogoStage.h"
#include "UI/Stages/MainStage.h"

namespace corvane::ui {

class CorvaneUI : public Node {
public:
    void Init();
    void Run();

    /// At most two decimals and a K or an M: 1500 gives "1.5K".
    static std::string FormatShortNumber(float number);

private:
    template <class T>
    T& Register(std::string key) {
        T& stage = Add<T>(std::move(key));
        stages_.push_back(&stage);
        return stage;
    }

    std::vector<IStage*> stages_;

public:
    // The order of these is the order of `Init` and `Run`.
    LogoStage& logo = Register<LogoStage>("logo");
    MainStage& main = Register<MainStage>("main");
};

} // namespace corvane::ui
