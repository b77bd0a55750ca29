/*
 * Finds headers in an answer, the first one winning if a name is repeated, and waits for answers
 * without blocking.
 */
#include "Engine/IHttp.h"

#include "Engine/Strings.h"

namespace corvane {

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (ToLower(key) == ToLower(name))
            return value;
    return {};
}

// `request` is copied into the routine, but `response` is a reference and must outlive it.
Routine Fetch(HttpRequest request, HttpResponse& response) {
    const std::unique_ptr<HttpCall> call = Http().Send(request);
    while (!call->response)
        co_await NextFrame{};
    response = std::move(*call->response);
}

} // namespace corvane
