#include "Corvane/Corvane.h"

#include "Engine/ISystem.h"

namespace corvane {

void Corvane::Awake() {
    ui_.Init();
    ui_.main.quit.Clicked += [] { System().Quit(); };
}

void Corvane::Start() {
    ui_.Run();
}

} // namespace corvane
