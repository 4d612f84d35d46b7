/*
 * Starts a headless chromium on a port it picks itself, reads the WebSocket endpoint the browser
 * prints on standard error, and drives it with JSON commands over that socket. Each command gets a
 * fresh id; call sends it and spins the event loop until take, which sees every incoming text
 * message, has filed the matching answer's result under that id. openPage chains a new context, a
 * new target and a flattened attach, and the session id it returns routes later commands to that
 * page. start must succeed before any other call, and the destructor closes the socket and kills
 * the process.
 */
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWebSocket>

#include <unistd.h>

// Debian's chromium, headless, driven over its DevTools protocol: pages
// opened in browser contexts of their own (a context shares no cookies
// with another, as two phones would not) and script evaluated in them.
class DevToolsBrowser
{
public:
    // Searches the PATH; an empty string when no chromium is found, which the test turns into a
    // skip.
    static QString executable() { return QStandardPaths::findExecutable(QStringLiteral("chromium")); }

    bool start()
    {
        // Port 0 lets the browser choose a free port, which is why the endpoint has to be read
        // from its output; the profile in a temporary folder keeps each run's cookies and settings
        // apart.
        QStringList arguments{QStringLiteral("--headless=new"), QStringLiteral("--disable-gpu"),
                              QStringLiteral("--no-first-run"), QStringLiteral("--remote-debugging-port=0"),
                              QStringLiteral("--user-data-dir=") + m_profile.path(), QStringLiteral("about:blank")};
        // The browser refuses to run as root inside its sandbox.
        if (geteuid() == 0)
            arguments.prepend(QStringLiteral("--no-sandbox"));
        m_process.setProgram(executable());
        m_process.setArguments(arguments);
        m_process.start();
        QString endpoint;
        QString errors;
        QSignalSpy output(&m_process, &QProcess::readyReadStandardError);
        // All standard error so far is kept and searched whole each pass, so a line split across
        // two reads still matches; the loop ends on a match, when the process exits, or after 30 s
        // with no new output.
        while (endpoint.isEmpty() && m_process.state() != QProcess::NotRunning) {
            errors += QString::fromLocal8Bit(m_process.readAllStandardError());
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("DevTools listening on (ws://\\S+)")).match(errors);
            if (match.hasMatch())
                endpoint = match.captured(1);
            else if (!output.wait(30000))
                break;
        }
        // No endpoint means the browser exited or stayed silent.
        if (endpoint.isEmpty())
            return false;
        // The spy and the message handler are both set up before open, so neither the connected
        // signal nor an early answer is missed.
        QSignalSpy connected(&m_socket, &QWebSocket::connected);
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, &m_socket,
                         [this](const QString &message) { take(message); });
        m_socket.open(QUrl(endpoint));
        return connected.wait(10000);
    }

    // Waiting for the killed process lets it end before the temporary profile folder is removed
    // with the members.
    ~DevToolsBrowser()
    {
        m_socket.close();
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    // A page in a new browser context; its session id.
    QString openPage(const QString &url)
    {
        // Each page gets a context of its own, so pages share no cookies; the ids from each answer
        // feed the next command.
        const QString context =
            call(QStringLiteral("Target.createBrowserContext"), {}).value(QLatin1String("browserContextId")).toString();
        const QString target = call(QStringLiteral("Target.createTarget"),
                                    {{QStringLiteral("url"), QStringLiteral("about:blank")},
                                     {QStringLiteral("browserContextId"), context}})
                                   .value(QLatin1String("targetId"))
                                   .toString();
        // With flatten the page's session is addressed by a sessionId field on messages over this
        // same socket, which call adds when given a session.
        const QString session = call(QStringLiteral("Target.attachToTarget"),
                                     {{QStringLiteral("targetId"), target}, {QStringLiteral("flatten"), true}})
                                    .value(QLatin1String("sessionId"))
                                    .toString();
        navigate(session, url);
        return session;
    }

    void navigate(const QString &session, const QString &url)
    {
        // The answer is not looked at, so this returns without waiting for the page to load;
        // callers poll instead.
        call(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), url}}, session);
    }

    // The value of a script in the page, promises awaited; null on an error.
    QJsonValue evaluate(const QString &session, const QString &script)
    {
        // awaitPromise lets scripts like pixelScript resolve later; returnByValue brings the value
        // back as plain JSON instead of a handle to a page object.
        const QJsonObject answer = call(QStringLiteral("Runtime.evaluate"),
                                        {{QStringLiteral("expression"), script},
                                         {QStringLiteral("awaitPromise"), true},
                                         {QStringLiteral("returnByValue"), true}},
                                        session);
        // The stored answer is already the result object, so e.g.
        // {"result":{"type":"string","value":"Slide 1 of 3"}} yields "Slide 1 of 3".
        return answer.value(QLatin1String("result")).toObject().value(QLatin1String("value"));
    }

private:
    QJsonObject call(const QString &method, const QJsonObject &parameters, const QString &session = {})
    {
        // Ids start at 1 and only grow, so each answer is matched to one command.
        const int id = ++m_lastId;
        QJsonObject message{{QStringLiteral("id"), id}, {QStringLiteral("method"), method},
                            {QStringLiteral("params"), parameters}};
        if (!session.isEmpty())
            message.insert(QStringLiteral("sessionId"), session);
        m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
        // Answers are only delivered while the event loop runs inside wait, so making the spy
        // after sending loses nothing.
        QSignalSpy received(&m_socket, &QWebSocket::textMessageReceived);
        // Any message wakes the wait, including events and other answers, so the table is checked
        // again; after 30 s of silence take returns an empty object.
        while (!m_answers.contains(id) && received.wait(30000)) {
        }
        return m_answers.take(id);
    }

    // Messages without an id are events and are dropped; an answer without a result is stored as
    // an empty object.
    void take(const QString &message)
    {
        const QJsonObject object = QJsonDocument::fromJson(message.toUtf8()).object();
        if (object.contains(QLatin1String("id")))
            m_answers.insert(object.value(QLatin1String("id")).toInt(), object.value(QLatin1String("result")).toObject());
    }

    QTemporaryDir m_profile;
    QProcess m_process;
    QWebSocket m_socket;
    int m_lastId = 0;
    // Answers received but not yet collected by call, keyed by command id.
    QHash<int, QJsonObject> m_answers;
};
