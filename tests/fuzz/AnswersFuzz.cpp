// Answers every request to the rating server with the fuzzer's bytes, while a company plays, uploads its
// figures and shows the rankings. The input is a list of answers, each ended by a zero byte; an answer's
// first byte chooses between success and a failed status.
#include "Engine/Widgets.h"
#include "UI/CorvaneUI.h"
#include "support/GameWorld.h"

#include <cstdint>
#include <string_view>

using namespace corvane;

namespace {

/// The next answer, and the rest of the input.
HttpResponse NextAnswer(std::string_view& input) {
    const std::size_t end = input.find('\0');
    std::string_view answer = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    HttpResponse response;
    if (!answer.empty() && answer.front() == '!') {
        response.error = "HTTP 500";
        answer.remove_prefix(1);
    }
    response.body = std::string(answer);
    return response;
}

void AnswerAll(test::GameWorld& world, std::string_view& input) {
    while (world.http->Waiting() > 0 && !input.empty()) {
        world.http->Answer(NextAnswer(input));
        world.Frame();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    test::GameWorld world;
    world.runtime->platform.settings.Set("ratingServerUrl", "https://ratings.test/api");
    world.Play();
    AnswerAll(world, input);
    world.Game().ui.Screen("ranking").Activity(true);
    world.Frame();
    AnswerAll(world, input);
    for (const Node* board : world.Scene().Find("ranking/view/boards")->Children()) {
        if (const auto* button = dynamic_cast<const Button*>(board); button && button->CanBeUsed())
            world.Tap("ranking/view/boards/" + board->Name());
        AnswerAll(world, input);
    }
    world.Days(7);
    AnswerAll(world, input);
    return 0;
}
