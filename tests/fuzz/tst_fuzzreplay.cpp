/*
 * Replays each kept fuzz input, from every harness's corpus and crashes folders, through that
 * harness's entry as one QTest row named harness/folder/file. A row passes when the entry returns
 * zero on the file's bytes. If it throws FuzzFailure instead, the row fails with that failure's
 * message. The data function stops the whole run when any harness has no corpus seeds.
 */
#include "fuzzentries.h"
#include "fuzzinput.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

using FuzzEntry = std::function<int(const std::uint8_t *, std::size_t)>;
// Registering the std::function type lets QTest carry the entry as a data column.
Q_DECLARE_METATYPE(FuzzEntry)

class TestFuzzReplay : public QObject
{
    Q_OBJECT

private slots:
    void keptInputsReadWithoutBreakingAPromise_data();
    void keptInputsReadWithoutBreakingAPromise();
};

void TestFuzzReplay::keptInputsReadWithoutBreakingAPromise_data()
{
    QTest::addColumn<FuzzEntry>("entry");
    QTest::addColumn<QString>("input");
    const QList<std::pair<QString, FuzzEntry>> harnesses{
        {"showlist", FuzzShowList}, {"textslidefile", FuzzTextSlideFile}, {"homefile", FuzzHomeFile},
        {"listqueue", FuzzListQueue}, {"picture", FuzzPicture}, {"httprequest", FuzzHttpRequest},
    };
    for (const auto &[harness, entry] : harnesses) {
        int seeds = 0;
        // Names are read sorted, hidden files included; only the corpus count goes into seeds, so
        // an empty crashes folder is allowed.
        for (const QString &kept : {QStringLiteral("corpus"), QStringLiteral("crashes")}) {
            const QDir folder(QStringLiteral(VOSKHORN_FUZZ_DIR "/%1/%2").arg(harness, kept));
            const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
            for (const QString &name : names)
                QTest::addRow("%s/%s/%s", qPrintable(harness), qPrintable(kept), qPrintable(name))
                    << entry << folder.filePath(name);
            if (kept == QLatin1String("corpus"))
                seeds = int(names.size());
        }
        // A harness without seeds would replay nothing and pass unseen.
        if (seeds == 0)
            qFatal("no seed corpus for the %s harness", qPrintable(harness));
    }
}

void TestFuzzReplay::keptInputsReadWithoutBreakingAPromise()
{
    QFETCH(FuzzEntry, entry);
    QFETCH(QString, input);
    QFile file(input);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    try {
        // An empty file still runs, with size zero.
        QCOMPARE(entry(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())), 0);
    } catch (const FuzzFailure &failure) {
        QFAIL(failure.what());
    }
}

QTEST_GUILESS_MAIN(TestFuzzReplay)
#include "tst_fuzzreplay.moc"
