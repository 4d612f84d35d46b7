/*
 * Parses one HTTP/1.1 request from the start of a byte buffer, refusing anything outside a narrow
 * grammar rather than repairing it. parse finds the blank line that ends the head and checks the
 * size limits. It then splits the head into CR LF lines and reads the request line (method, plain
 * path, optional query) and each header into the request. Content-Length decides whether the body
 * has fully arrived. Each step returns its own Outcome, so the caller can tell waiting for more
 * bytes apart from a refusal. Names and values allow only letters, digits, '-' and '_'; paths also
 * allow '/' and '.'.
 */
#include "remote/httprequest.h"

#include <optional>

namespace {

bool isTokenCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool isPathCharacter(char c)
{
    return isTokenCharacter(c) || c == '/' || c == '.';
}

bool isPlainPath(QByteArrayView path)
{
    // Example: "/a/b.png" passes. "/a/../b" and "/a//b" fail the final check, and "a/b" fails for
    // lacking the leading slash.
    if (path.isEmpty() || path.size() > HttpRequest::MaxPathBytes || path.front() != '/')
        return false;
    for (char c : path) {
        if (!isPathCharacter(c))
            return false;
    }
    return !path.contains("..") && !path.contains("//");
}

// Query values the page sends are tokens and numbers: nothing needs
// escaping, so anything else is refused rather than decoded.
bool readQuery(QByteArrayView text, QHash<QByteArray, QByteArray> &query)
{
    if (text.isEmpty())
        return true;
    // An empty pair, as in "a=1&&b=2" or after a trailing '&', has no '=' and fails below.
    for (QByteArrayView pair : QByteArray(text.toByteArray()).split('&')) {
        const qsizetype equals = pair.indexOf('=');
        // A pair without '=' (equals is -1) or with an empty name is refused. An empty value, as
        // in "a=", is kept.
        if (equals <= 0)
            return false;
        const QByteArrayView name = pair.first(equals);
        const QByteArrayView value = pair.sliced(equals + 1);
        for (char c : name) {
            if (!isTokenCharacter(c))
                return false;
        }
        for (char c : value) {
            if (!isTokenCharacter(c))
                return false;
        }
        // A name given twice is refused, just as a repeated header is.
        if (query.contains(name.toByteArray()))
            return false;
        query.insert(name.toByteArray(), value.toByteArray());
    }
    return true;
}

bool readRequestLine(QByteArrayView line, HttpRequest &request)
{
    const QList<QByteArray> parts = line.toByteArray().split(' ');
    // Split on single spaces, so a doubled space, a missing part or any version other than
    // HTTP/1.1 is refused.
    if (parts.size() != 3 || parts[2] != "HTTP/1.1")
        return false;
    request.method = parts[0];
    const QByteArray &target = parts[1];
    const qsizetype question = target.indexOf('?');
    request.path = question < 0 ? target : target.first(question);
    // The query is read only when a '?' is present. "/x?" gives an empty query text, which is
    // accepted.
    return isPlainPath(request.path) && (question < 0 || readQuery(target.sliced(question + 1), request.query));
}

bool readHeader(QByteArrayView line, HttpRequest &request)
{
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0)
        return false;
    const QByteArrayView name = line.first(colon);
    for (char c : name) {
        if (!isTokenCharacter(c))
            return false;
    }
    // Control characters other than tab, and DEL, are refused anywhere on the line. The caller has
    // already chopped the line's CR.
    for (char c : line) {
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
            return false;
    }
    const QByteArray key = name.toByteArray().toLower();
    // A header sent twice could mean two things to two readers.
    if (request.headers.contains(key))
        return false;
    // The value is trimmed, so "Host:  x " stores "x".
    request.headers.insert(key, line.sliced(colon + 1).trimmed().toByteArray());
    return true;
}

std::optional<qsizetype> bodyLength(const HttpRequest &request)
{
    // No transfer coding is read, so any Transfer-Encoding header makes the request Bad.
    if (request.headers.contains("transfer-encoding"))
        return std::nullopt;
    const QByteArray text = request.header("content-length");
    if (text.isEmpty())
        return 0;
    // Any value of ten or more characters, digits or not, is reported as one byte over the limit,
    // which gives BodyTooLarge.
    if (text.size() > 9)
        return HttpRequest::MaxBodyBytes + 1;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    // At most nine digits, so the value fits; "0042" reads as 42.
    return text.toLongLong();
}

} // namespace

QByteArray HttpRequest::cookie(QByteArrayView name) const
{
    // A name matches only when '=' follows it directly, so asking for "id" skips "idx=1". The
    // first match wins.
    for (const QByteArray &part : header("cookie").split(';')) {
        const QByteArray pair = part.trimmed();
        if (pair.size() > name.size() && pair.startsWith(name) && pair.at(name.size()) == '=')
            return pair.sliced(name.size() + 1);
    }
    return {};
}

bool HttpRequest::isWebSocketUpgrade() const
{
    // Connection may list several tokens, so "keep-alive, Upgrade" matches by substring after
    // lower-casing.
    return header("upgrade").compare("websocket", Qt::CaseInsensitive) == 0
        && header("connection").toLower().contains("upgrade");
}

HttpRequest::Outcome HttpRequest::parse(QByteArrayView buffer, HttpRequest &request)
{
    // Reset first, so an incomplete or refused parse leaves no fields from an earlier call.
    request = HttpRequest();
    const qsizetype headerEnd = buffer.indexOf(QByteArrayView("\r\n\r\n"));
    if (headerEnd < 0)
        return buffer.size() > MaxHeaderBytes ? Outcome::HeadersTooLarge : Outcome::Incomplete;
    // The head counts with its closing CR LF CR LF and may span at most 8192 bytes.
    if (headerEnd + 4 > MaxHeaderBytes)
        return Outcome::HeadersTooLarge;
    // Split on LF only. Every line but the last keeps its CR for the check below; the last line
    // lost its CR LF along with the terminator.
    const QList<QByteArray> lines = buffer.first(headerEnd).toByteArray().split('\n');
    // One line is the request line, so up to 40 header lines are allowed.
    if (lines.size() - 1 > MaxHeaders)
        return Outcome::HeadersTooLarge;
    for (const QByteArray &line : lines) {
        // Every line ends with CR LF; a bare LF is refused.
        if (&line != &lines.back() && !line.endsWith('\r'))
            return Outcome::Bad;
    }
    // The request line's CR is dropped unless it is the only line, which already ended at the
    // terminator.
    if (!readRequestLine(QByteArrayView(lines.front()).chopped(lines.size() > 1 ? 1 : 0), request))
        return Outcome::Bad;
    // Checked after the request line, so a malformed line is Bad rather than 405.
    if (request.method != "GET")
        return Outcome::MethodNotAllowed;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArrayView line = QByteArrayView(lines[i]).chopped(i + 1 < lines.size() ? 1 : 0);
        if (!readHeader(line, request))
            return Outcome::Bad;
    }
    // HTTP/1.1 requires Host, so a request without it is Bad.
    if (request.header("host").isEmpty())
        return Outcome::Bad;
    const std::optional<qsizetype> length = bodyLength(request);
    if (!length)
        return Outcome::Bad;
    if (*length > MaxBodyBytes)
        return Outcome::BodyTooLarge;
    const qsizetype bodyStart = headerEnd + 4;
    if (buffer.size() - bodyStart < *length)
        return Outcome::Incomplete;
    // Example: a terminator at headerEnd 96 with Content-Length 10 gives bodyStart 100 and length
    // 110, once 110 bytes are buffered.
    request.body = buffer.sliced(bodyStart, *length).toByteArray();
    request.length = bodyStart + *length;
    return Outcome::Complete;
}
