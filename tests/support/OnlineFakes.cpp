/*
 * Lets a test act as the server and as the viewer of adverts: requests wait in a list until Answer
 * fills in their response, and End reports how a video ended.
 */
#include "support/OnlineFakes.h"

#include <algorithm>
#include <sstream>

namespace corvane::test {

struct FakeHttp::Call : HttpCall {
    Call(FakeHttp& owner, std::string address) : http(owner), url(std::move(address)) {}
    // The caller owns the call and may drop it unanswered; without this, Answer would write to a
    // freed object. After an answer it finds nothing to remove.
    ~Call() override { http.waiting_.remove(this); }

    FakeHttp& http;
    std::string url;
};

std::unique_ptr<HttpCall> FakeHttp::Send(const HttpRequest& request) {
    auto call = std::make_unique<Call>(*this, request.url);
    if (request.url.starts_with("http")) {
        sent.push_back(request);
        waiting_.push_back(call.get());
    } else {
        // Such a call is answered at once, so it appears neither in sent nor in Waiting.
        call->response.emplace().error = "No connection";
    }
    return call;
}

void FakeHttp::Answer(HttpResponse response, std::string_view urlEnd) {
    const auto call = std::ranges::find_if(waiting_, [&](Call* one) { return one->url.ends_with(urlEnd); });
    if (call == waiting_.end())
        throw std::logic_error("no request is waiting at " + std::string(urlEnd));
    (*call)->response = std::move(response);
    waiting_.erase(call);
}

void FakeAdverts::LogEvent(const std::string& name, const EventParameters& parameters, int serviceMask) {
    std::ostringstream line;
    line << serviceMask << ' ' << name;
    for (const auto& [key, value] : parameters)
        std::visit([&line, &key = key](const auto& held) { line << ' ' << key << '=' << held; }, value);
    events.push_back(line.str());
}

void FakeAdverts::End(bool finished) {
    // Cleared before the events go out, so a handler that shows another advert keeps its flag.
    if (!std::exchange(showing, false))
        throw std::logic_error("no advert is being shown");
    RewardedVideoClosed(finished);
    if (finished)
        RewardedVideoFinished();
}

} // namespace corvane::test
