/*
 * Feeds raw bytes to HttpRequest::parse as one read from the network and checks its promises.
 * Waiting for more input is allowed only within the header limit, and a complete request must be a
 * bounded GET with a plain path and a host header.
 */
#include "fuzzentries.h"
#include "fuzzinput.h"

#include "remote/httprequest.h"

#include <QByteArray>

int FuzzHttpRequest(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    HttpRequest request;
    const HttpRequest::Outcome outcome = HttpRequest::parse(bytes, request);
    if (outcome == HttpRequest::Outcome::Incomplete) {
        // Waiting is allowed only while the bytes fit in MaxHeaderBytes or already hold the blank
        // line that ends the headers; past that, the parser must decide.
        FuzzInput::check(bytes.size() <= HttpRequest::MaxHeaderBytes || bytes.contains("\r\n\r\n"),
                         "a request waits for more only within the header limit");
        return 0;
    }
    // Other outcomes carry no checks here.
    if (outcome != HttpRequest::Outcome::Complete)
        return 0;
    // length is the count of bytes the request used, so it is positive and never past what was
    // read.
    FuzzInput::check(request.length > 0 && request.length <= bytes.size(), "a request lies within the bytes read");
    FuzzInput::check(request.method == "GET", "only GET is taken");
    FuzzInput::check(request.path.startsWith('/') && !request.path.contains("..") && !request.path.contains("//")
                         && !request.path.contains('%') && request.path.size() <= HttpRequest::MaxPathBytes,
                     "a path is plain, short and stays below the root");
    FuzzInput::check(request.headers.size() <= HttpRequest::MaxHeaders, "no more headers than the limit");
    FuzzInput::check(request.body.size() <= HttpRequest::MaxBodyBytes, "no body beyond the limit");
    FuzzInput::check(!request.header("host").isEmpty(), "every request names its host");
    return 0;
}
