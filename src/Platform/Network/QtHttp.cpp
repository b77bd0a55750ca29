/*
 * Sends requests through one shared network manager and wraps each reply in a call whose
 * `response` is filled when the reply finishes. An address that cannot be used gives a call
 * already answered with an error, so callers meet failure in one form. The time and size limits
 * both abort the reply, which makes Qt emit `finished` and so leads to the same handler as an
 * ordinary answer.
 */
#include "Platform/Network/QtHttp.h"

#include "Engine/Numbers.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace corvane::platform {

namespace {

/// Qt's own texts quote the address, whose digits could pass for a status.
std::string ErrorText(const QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Tested before Qt's own error, which is set for such answers too. With no answer the
    // attribute is invalid and converts to 0.
    if (status >= 400)
        return "HTTP " + std::to_string(status);
    if (reply.error() == QNetworkReply::NoError)
        return {};
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return "Request timed out";
    // Uses the enumerator's name, as in `No connection: HostNotFoundError`.
    return std::string("No connection: ") +
           QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
}

QNetworkRequest ToQt(const HttpRequest& request) {
    QNetworkRequest converted(QUrl(QString::fromStdString(request.url)));
    for (const auto& [name, value] : request.headers)
        converted.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    // A redirect would carry the token along to whatever host it names.
    if (converted.hasRawHeader("Authorization"))
        converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                               QNetworkRequest::SameOriginRedirectPolicy);
    return converted;
}

class QtCall : public HttpCall {
public:
    QtCall(QNetworkReply* reply, const HttpRequest& request) : reply_(reply) {
        finished_ = QObject::connect(reply, &QNetworkReply::finished, [this] { TakeAnswer(); });
        // A limit of 1.5 becomes 1500 milliseconds. The reply is the timer's context, so nothing
        // fires once it is deleted.
        if (request.timeoutSeconds > 0)
            QTimer::singleShot(RoundToInt(request.timeoutSeconds * 1000), reply, &QNetworkReply::abort);
        // What has come so far is held until the end, so a long answer is stopped before it fills the memory.
        if (const auto most = qint64(request.maxBodyBytes); most > 0)
            arrived_ = QObject::connect(reply, &QNetworkReply::readyRead, [this, most] {
                // The flag is set before the abort because `finished` may be emitted inside it,
                // and TakeAnswer reads the flag to choose the error.
                if (reply_->bytesAvailable() > most && !std::exchange(tooLarge_, true))
                    reply_->abort();
            });
    }

    ~QtCall() override {
        // Disconnected before the abort, whose `finished` would otherwise run TakeAnswer on an
        // object being destroyed.
        QObject::disconnect(finished_);
        QObject::disconnect(arrived_);
        reply_->abort();
        reply_->deleteLater();
    }

private:
    void TakeAnswer() {
        // Any error ends the work here, so an HTTP 404 leaves body and headers unfilled even if
        // the server sent them.
        response.emplace().error = tooLarge_ ? std::string(AnswerTooLarge) : ErrorText(*reply_);
        if (!response->error.empty())
            return;
        response->body = reply_->readAll().toStdString();
        for (const auto& [name, value] : reply_->rawHeaderPairs())
            response->headers.emplace_back(name.toStdString(), value.toStdString());
    }

    QNetworkReply* reply_;
    QMetaObject::Connection finished_;
    QMetaObject::Connection arrived_;
    bool tooLarge_ = false;
};

std::unique_ptr<HttpCall> FailedCall() {
    auto call = std::make_unique<HttpCall>();
    call->response.emplace().error = "No connection";
    return call;
}

} // namespace

QtHttp::QtHttp() = default;
QtHttp::~QtHttp() = default;

std::unique_ptr<HttpCall> QtHttp::Send(const HttpRequest& request) {
    const QNetworkRequest converted = ToQt(request);
    // The prefix test admits both http and https.
    if (converted.url().host().isEmpty() || !converted.url().scheme().startsWith("http"))
        return FailedCall();
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkReply* reply =
        request.method == "GET"
            ? network_->get(converted)
            : network_->sendCustomRequest(converted, QByteArray::fromStdString(request.method),
                                          QByteArray::fromStdString(request.body));
    return std::make_unique<QtCall>(reply, request);
}

bool QtHttp::Busy() const {
    // Finished replies remain children of the manager until they are deleted, so each one is asked
    // whether it still runs.
    return network_ &&
           std::ranges::any_of(network_->findChildren<QNetworkReply*>(), &QNetworkReply::isRunning);
}

} // namespace corvane::platform
