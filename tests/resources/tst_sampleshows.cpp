/*
 * Checks the sample shows the build writes beside the program. Helpers read files whole, recognise
 * AVI by its RIFF header, check that every line ends in CR LF, and test whether a drawn slide's
 * navy band and light page sit the right way up. The tests walk the manual show's list through
 * ReadShowList and SlideKindOf, loading each picture and checking movies, the text slide's fields
 * and wave attachments. They then check that the automatic show's named lists point at media of
 * the right kind.
 */
#include "pictures/pictureloader.h"
#include "show/showlist.h"
#include "show/slidekind.h"
#include "waveheader.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>

namespace {
const QString SampleShow = QStringLiteral(VOSKHORN_PROGRAM_DIR "/SampleShow/");
const QString SampleAutoShow = QStringLiteral(VOSKHORN_PROGRAM_DIR "/SampleAutoShow/");

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // An unreadable file yields an empty array, so callers fail on their content checks.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isAvi(const QString &path)
{
    const QByteArray head = contentOf(path).left(12);
    // An AVI starts with "RIFF", four size bytes, then the form type "AVI " at offset 8.
    return head.startsWith("RIFF") && head.mid(8, 4) == "AVI ";
}

// Every line of a list file ends with CR LF, the last one included.
bool endsEveryLineWithCrLf(const QByteArray &content)
{
    // Empty content fails here, as does a last line without CR LF.
    if (!content.endsWith("\r\n"))
        return false;
    for (qsizetype at = content.indexOf('\n'); at >= 0; at = content.indexOf('\n', at + 1)) {
        // Every LF needs a CR right before it; an LF at offset 0 has none.
        if (at == 0 || content.at(at - 1) != '\r')
            return false;
    }
    return true;
}

// Every drawn slide has a navy title band along its top and a light page
// below; a picture read upside down has them the other way round.
bool standsUpright(const QImage &slide)
{
    const auto near = [](QRgb actual, QColor wanted) {
        // Each colour channel may differ by up to 24.
        constexpr int kTolerance = 24;
        return qAbs(qRed(actual) - wanted.red()) <= kTolerance && qAbs(qGreen(actual) - wanted.green()) <= kTolerance
            && qAbs(qBlue(actual) - wanted.blue()) <= kTolerance;
    };
    // Samples near the right edge, inset by 1/80 of the width and 1/60 of the height; an 800 by
    // 600 slide is read at x 789, y 10 and y 589.
    const int right = slide.width() - 1 - slide.width() / 80;
    const int inset = slide.height() / 60;
    return near(slide.pixel(right, inset), QColor(24, 48, 96))
        && near(slide.pixel(right, slide.height() - 1 - inset), QColor(252, 250, 244));
}

// The text slide's value of a line: what follows its fixed-length label.
QString textSlideValue(const QByteArray &line, int labelLength)
{
    // A line no longer than the label is returned whole; for example, a 5-byte line with a 7-byte
    // label comes back unchanged.
    return QString::fromLatin1(line.size() > labelLength ? line.mid(labelLength) : line);
}
} // namespace

// The sample shows the build makes: every slide they name is there and is
// what its name says.
class TestSampleShows : public QObject
{
    Q_OBJECT

private slots:
    void listFilesEndLinesWithCrLf_data();
    void listFilesEndLinesWithCrLf();
    void everySlideIsThereAndOfItsKind();
    void drawnSlidesStandUpright_data();
    void drawnSlidesStandUpright();
    void attachmentsAreWaves();
    void automaticShowListsNameTheirMedia_data();
    void automaticShowListsNameTheirMedia();
};

void TestSampleShows::listFilesEndLinesWithCrLf_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("show list") << SampleShow + QStringLiteral("show.shw");
    QTest::newRow("text slide") << SampleShow + QStringLiteral("summary.txt");
    for (const char *list : {"show.shw", "Full", "Video", "Image", "Songs"})
        QTest::newRow(list) << SampleAutoShow + QString::fromLatin1(list);
}

void TestSampleShows::listFilesEndLinesWithCrLf()
{
    QFETCH(QString, path);
    QVERIFY2(endsEveryLineWithCrLf(contentOf(path)), qPrintable(path));
}

void TestSampleShows::everySlideIsThereAndOfItsKind()
{
    const QString listPath = SampleShow + QStringLiteral("show.shw");
    // The manual show's list must not be taken for an automatic one.
    QVERIFY(!IsAutoShowList(listPath));
    const QStringList slides = ReadShowList(listPath);
    QSet<QString> pictureKinds;
    int movies = 0;
    int texts = 0;
    for (const QString &slide : slides) {
        const QString path = SampleShow + slide;
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(slide));
        switch (SlideKindOf(slide)) {
        case SlideKind::Picture:
        case SlideKind::TargaPicture:
            QVERIFY2(!PictureLoader::load(path).isNull(), qPrintable(slide));
            // Lowercased so "JPG" and "jpg" count as one kind.
            pictureKinds.insert(QFileInfo(slide).suffix().toLower());
            break;
        case SlideKind::Movie:
            QVERIFY2(isAvi(path), qPrintable(slide));
            ++movies;
            break;
        case SlideKind::Text: {
            // Lines are split on LF; chopped(1) then drops the CR each one carries.
            const QList<QByteArray> lines = contentOf(path).split('\n');
            QVERIFY(lines.size() >= 2);
            // The first line holds the background after a 19-byte label, the second the caption
            // after a 7-byte label.
            const QString background = textSlideValue(lines[0].chopped(1), 19);
            const QString caption = textSlideValue(lines[1].chopped(1), 7);
            QVERIFY2(!PictureLoader::load(SampleShow + background).isNull(), qPrintable(background));
            QVERIFY(!caption.trimmed().isEmpty());
            // The caption must follow its label directly, without a leading space.
            QVERIFY(!caption.startsWith(QLatin1Char(' ')));
            ++texts;
            break;
        }
        }
    }
    // All seven picture formats must appear at least once.
    QCOMPARE(pictureKinds, (QSet<QString>{QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("bmp"),
                                          QStringLiteral("tga"), QStringLiteral("tif"), QStringLiteral("gif"),
                                          QStringLiteral("pcx")}));
    // Besides the one movie and one text slide, at least 12 slides must be pictures.
    QVERIFY(slides.size() - movies - texts >= 12);
    QCOMPARE(movies, 1);
    QCOMPARE(texts, 1);
}

void TestSampleShows::drawnSlidesStandUpright_data()
{
    QTest::addColumn<QString>("path");
    for (const char *slide : {"outline.png", "stethoscope.gif", "sites.tga", "airways.bmp", "normal.tif",
                              "crackles.pcx", "wheeze.jpg", "case.gif"})
        QTest::newRow(slide) << SampleShow + QString::fromLatin1(slide);
    QTest::newRow("sites.tga in the automatic show") << SampleAutoShow + QStringLiteral("sites.tga");
}

void TestSampleShows::drawnSlidesStandUpright()
{
    QFETCH(QString, path);
    const QImage natural = PictureLoader::load(path);
    QVERIFY2(!natural.isNull(), qPrintable(path));
    QVERIFY(standsUpright(natural));
    // A half-size load must come out upright as well.
    QVERIFY(standsUpright(PictureLoader::loadToFit(path, natural.size() / 2)));
}

void TestSampleShows::attachmentsAreWaves()
{
    int slidesWithSound = 0;
    for (const QString &slide : ReadShowList(SampleShow + QStringLiteral("show.shw"))) {
        bool hasSound = false;
        // Each slide may have attachments numbered 1 to 4; missing ones are skipped, present ones
        // must be valid waves.
        for (int n = 1; n <= 4; ++n) {
            const QString path = SampleShow + AttachmentName(slide, n);
            if (!QFileInfo::exists(path))
                continue;
            QVERIFY2(WaveHeader::read(path).valid, qPrintable(path));
            hasSound = true;
        }
        slidesWithSound += hasSound;
    }
    // Exactly two slides carry at least one sound.
    QCOMPARE(slidesWithSound, 2);
}

void TestSampleShows::automaticShowListsNameTheirMedia_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("fewestEntries");
    QTest::newRow("Full") << QStringLiteral("Full") << 4;
    QTest::newRow("Video") << QStringLiteral("Video") << 4;
    QTest::newRow("Image") << QStringLiteral("Image") << 4;
    QTest::newRow("Songs") << QStringLiteral("Songs") << 3;
}

void TestSampleShows::automaticShowListsNameTheirMedia()
{
    QFETCH(QString, list);
    QFETCH(int, fewestEntries);
    // The automatic show's own list must be recognised as automatic.
    QVERIFY(IsAutoShowList(SampleAutoShow + QStringLiteral("show.shw")));
    const QStringList entries = ReadShowList(SampleAutoShow + list);
    QVERIFY(entries.size() >= fewestEntries);
    for (const QString &entry : entries) {
        const QString path = SampleAutoShow + entry;
        // Video entries must be AVI, Songs entries waves, and the other lists pictures.
        if (list == QLatin1String("Video"))
            QVERIFY2(isAvi(path), qPrintable(entry));
        else if (list == QLatin1String("Songs"))
            QVERIFY2(WaveHeader::read(path).valid, qPrintable(entry));
        else
            QVERIFY2(!PictureLoader::load(path).isNull(), qPrintable(entry));
    }
}

QTEST_MAIN(TestSampleShows)
#include "tst_sampleshows.moc"
