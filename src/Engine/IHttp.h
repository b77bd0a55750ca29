// Requests to web servers. They never block: a routine looks once a frame whether the answer has come.
#pragma once

#include "Engine/Routine.h"

#include <string>
#include <vector>

namespace corvane {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The error of an answer longer than its request's `maxBodyBytes`.
inline constexpr std::string_view AnswerTooLarge = "Answer too large";

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// 0 waits for as long as the connection lasts.
    float timeoutSeconds = 0;
    /// A longer answer fails with `AnswerTooLarge` as soon as it is seen to be. 0 takes any length.
    std::size_t maxBodyBytes = 0;
};

struct HttpResponse {
    /// Empty if there is no such header. Names match whatever their case.
    std::string Header(std::string_view name) const;

    /// Empty on success. "HTTP 401" for a status of 400 or more. It never holds the address.
    std::string error;
    HttpHeaders headers;
    std::string body;
};

/// A request on its way. Destroying it abandons the request.
struct HttpCall {
    virtual ~HttpCall() = default;

    std::optional<HttpResponse> response;
};

class IHttp {
public:
    virtual ~IHttp() = default;

    /// An address without a host fails at once, like a missing connection.
    virtual std::unique_ptr<HttpCall> Send(const HttpRequest& request) = 0;
};

IHttp& Http();

/// Sends the request and waits for `response`. Stopping the routine, as a scene reload does, abandons it.
Routine Fetch(HttpRequest request, HttpResponse& response);

} // namespace corvane
