/*
 * Changes the company's balances through the logic object. Money has its own add and pay calls
 * there, while followers and enhance points are read, altered and set again. Paying in those two
 * is adding a negative amount: a cost of 50 turns 200 into 150.
 */
#include "Corvane/Corvane.h"
#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Logic/CorvaneLogic.h"

namespace corvane {

void Corvane::PayInMoney(std::int64_t money) {
    logic.PayMoney(money);
    Log::Info("PayInMoney " + std::to_string(money));
}

void Corvane::PayInFollowers(float followers) {
    AddFollowers(-followers);
}

void Corvane::PayInMoneyAndEnhance(std::int64_t money, float enhance) {
    logic.PayMoney(money);
    AddEnhance(-enhance);
}

void Corvane::AddMoney(std::int64_t money) {
    logic.AddMoney(money);
}

void Corvane::AddFollowers(float followers) {
    logic.SetFollowersPoints(logic.FollowersPoints() + followers);
}

void Corvane::AddEnhance(float enhance) {
    logic.SetEnhancePoints(logic.EnhancePoints() + enhance);
}

void Corvane::AddEnhanceReal(float enhance) {
    Log::Info("AddEnhanceReal " + NumberText(enhance));
    AddEnhance(enhance);
}

} // namespace corvane
