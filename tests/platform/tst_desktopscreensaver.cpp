#include "platform/desktopscreensaver.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMutex>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <optional>

namespace {

// The desktop's screen saver service as it answers on the bus: every call
// is recorded. It lives on a thread of its own, so the blocking calls of
// the main thread find it answering.
class RecordingService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        QMutexLocker lock(&m_mutex);
        m_calls << QStringLiteral("Inhibit %1 %2").arg(application, reason);
        return 17;
    }
    void UnInhibit(uint cookie)
    {
        QMutexLocker lock(&m_mutex);
        m_calls << QStringLiteral("UnInhibit %1").arg(cookie);
    }

private:
    mutable QMutex m_mutex;
    QStringList m_calls;
};

} // namespace

// The desktop's screen saver reached over a private session bus, with and
// without the service on it.
class TestDesktopScreenSaver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void inhibitsAndLetsGoThroughTheService_data();
    void inhibitsAndLetsGoThroughTheService();
    void withoutTheServiceNothingIsHeld();
    void withoutAnyBusNothingBreaks();

private:
    QProcess m_bus;
    QString m_address;
};

void TestDesktopScreenSaver::initTestCase()
{
    m_bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address"});
    if (!m_bus.waitForStarted(5000))
        QSKIP("No dbus-daemon on this machine.");
    QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 10000);
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
}

void TestDesktopScreenSaver::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus("service");
    QDBusConnection::disconnectFromBus("client");
    QDBusConnection::disconnectFromBus("lonely");
    QDBusConnection::disconnectFromBus(QDBusConnection::sessionBus().name());
    m_bus.terminate();
    m_bus.waitForFinished(5000);
}

namespace {

// The connections the bus daemon holds, each known by its unique name.
int connectionsOn(QDBusConnection &bus)
{
    const QStringList names = bus.interface()->registeredServiceNames().value();
    return int(std::count_if(names.begin(), names.end(), [](const QString &name) { return name.startsWith(':'); }));
}

} // namespace

// Given a bus, or the session bus of the desktop: that one only connected
// once slides ask for the screen to stay awake, never when the program
// starts.
void TestDesktopScreenSaver::inhibitsAndLetsGoThroughTheService_data()
{
    QTest::addColumn<bool>("sessionBus");
    QTest::newRow("given bus") << false;
    QTest::newRow("session bus") << true;
}

void TestDesktopScreenSaver::inhibitsAndLetsGoThroughTheService()
{
    QFETCH(bool, sessionBus);
    QDBusConnection serviceSide = QDBusConnection::connectToBus(m_address, "service");
    QVERIFY(serviceSide.isConnected());
    QThread thread;
    RecordingService service;
    service.moveToThread(&thread);
    thread.start();
    QVERIFY(serviceSide.registerObject("/org/freedesktop/ScreenSaver", &service, QDBusConnection::ExportAllSlots));
    QVERIFY(serviceSide.registerService("org.freedesktop.ScreenSaver"));

    std::optional<DesktopScreenSaver> screenSaver;
    const int connectionsBefore = connectionsOn(serviceSide);
    if (sessionBus) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
        screenSaver.emplace();
        QCOMPARE(connectionsOn(serviceSide), connectionsBefore);
    } else {
        screenSaver.emplace(QDBusConnection::connectToBus(m_address, "client"));
    }
    const std::optional<quint32> cookie = screenSaver->inhibit("Voskhorn", "A presentation is on screen");
    QCOMPARE(cookie, std::optional<quint32>(17));
    QCOMPARE(connectionsOn(serviceSide), connectionsBefore + 1);
    screenSaver->uninhibit(*cookie);
    QCOMPARE(service.calls(), (QStringList{"Inhibit Voskhorn A presentation is on screen", "UnInhibit 17"}));

    serviceSide.unregisterObject("/org/freedesktop/ScreenSaver");
    serviceSide.unregisterService("org.freedesktop.ScreenSaver");
    thread.quit();
    thread.wait();
}

void TestDesktopScreenSaver::withoutTheServiceNothingIsHeld()
{
    DesktopScreenSaver screenSaver(QDBusConnection::connectToBus(m_address, "lonely"));
    QCOMPARE(screenSaver.inhibit("Voskhorn", "slides"), std::nullopt);
    screenSaver.uninhibit(3);
}

void TestDesktopScreenSaver::withoutAnyBusNothingBreaks()
{
    DesktopScreenSaver screenSaver(QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "nowhere"));
    QCOMPARE(screenSaver.inhibit("Voskhorn", "slides"), std::nullopt);
    screenSaver.uninhibit(3);
    // With no X server (or any) the reset does nothing and returns.
    screenSaver.resetIdle();
}

QTEST_GUILESS_MAIN(TestDesktopScreenSaver)
#include "tst_desktopscreensaver.moc"
