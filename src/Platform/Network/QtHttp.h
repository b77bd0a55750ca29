// HTTP and HTTPS through Qt Network, which verifies every certificate.
#pragma once

#include "Engine/IHttp.h"

class QNetworkAccessManager;

namespace corvane::platform {

/// Answers arrive through Qt's event loop. It must outlive its calls.
class QtHttp : public IHttp {
public:
    QtHttp();
    ~QtHttp() override;

    std::unique_ptr<HttpCall> Send(const HttpRequest& request) override;
    /// Whether any request is still waiting for its answer.
    bool Busy() const;

private:
    /// Made for the first request, so that a game with no addresses never loads the network's libraries.
    std::unique_ptr<QNetworkAccessManager> network_;
};

} // namespace corvane::platform
