#include "presentation/presentationfixture.h"

#include "controls/bevelbutton.h"
#include "controls/effectlabel.h"
#include "controls/imageview.h"
#include "controls/soundplayer.h"
#include "presentation/moviewindow.h"
#include "presentation/paintexport.h"
#include "presentation/picturewindow.h"
#include "presentation/slidesequence.h"
#include "presentation/toolbarnames.h"
#include "show/foldertidy.h"
#include "support/targawriter.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QTest>

#include <map>

namespace {

// A small picture with some detail, so a half-written file is really cut
// in its middle and not after a few bytes of flat colour.
QImage samplePicture()
{
    QImage picture(96, 64, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) % 256));
    return picture;
}

QByteArray encoded(const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    samplePicture().save(&buffer, format);
    return bytes;
}

QByteArray firstHalf(const QByteArray &bytes)
{
    return bytes.left(bytes.size() / 2);
}

// Headers of the kinds Qt does not write, each cut off inside or right
// after its header: a GIF screen descriptor without image data, a TIFF
// whose directory claims entries that never come, a PCX header of 60 of
// its 128 bytes.
QByteArray cutGif()
{
    return QByteArray("GIF89a\x60\x00\x40\x00\xf7\x00\x00\x00\x00\x00\xff\xff", 19);
}

QByteArray cutTiff()
{
    return QByteArray("II*\x00\x08\x00\x00\x00\x10\x00\x00\x01\x03\x00", 14);
}

QByteArray cutPcx()
{
    return QByteArray("\x0a\x05\x01\x08\x00\x00\x00\x00\x5f\x00\x3f\x00", 12) + QByteArray(48, '\0');
}

QByteArray garbage(int size)
{
    QByteArray bytes(size, '\0');
    quint32 seed = 12345;
    for (char &byte : bytes) {
        seed = seed * 1103515245u + 12345u;
        byte = char(seed >> 16);
    }
    return bytes;
}

// A text slide: background line, then caption lines, as the files hold
// them.
QByteArray longLineTextSlide()
{
    return "Background:none\r\nCaption:" + QByteArray(100000, 'W') + "\r\n" + QByteArray(100000, 'x') + "\r\n";
}

// A broken sound: the RIFF header claims a format chunk that is not there.
QByteArray brokenWave()
{
    return QByteArray("RIFF\xff\xff\xff\x7fWAVEfmt \x10\x00\x00", 19) + garbage(40);
}

QByteArray pictureBytes()
{
    return encoded("PNG");
}

// Runs ffmpeg to make a tiny movie; empty when it could not.
QByteArray ffmpegMovie(const QString &folder, const QStringList &input)
{
    const QString path = folder + QStringLiteral("/made.avi");
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-hide_banner", "-loglevel", "error", "-y"}
                                               + input + QStringList{path});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    const QByteArray bytes = TestFiles::read(path);
    QFile::remove(path);
    return bytes;
}

struct Movies
{
    QByteArray whole;
    QByteArray soundOnly;
};

Movies makeMovies()
{
    QTemporaryDir scratch;
    return {ffmpegMovie(scratch.path(), {"-f", "lavfi", "-i", "testsrc=duration=0.5:size=160x120:rate=10",
                                         "-c:v", "mjpeg", "-pix_fmt", "yuvj420p"}),
            ffmpegMovie(scratch.path(), {"-f", "lavfi", "-i", "sine=duration=0.5", "-c:a", "pcm_s16le"})};
}

QByteArray checksum(const QString &path)
{
    return QCryptographicHash::hash(TestFiles::read(path), QCryptographicHash::Sha1);
}

// Every file below the folder with its checksum.
std::map<QString, QByteArray> contents(const QString &folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        files[path] = checksum(path);
    }
    return files;
}

} // namespace

// A show folder holding broken, empty, mislabelled and oddly named files,
// presented from start to end: every slide is either shown or refused
// quietly, each can be left both ways, the presentation never hangs or
// piles up dialogs, outside programs get one safe argument, and the tidy
// never touches anything outside the show folder.
class TestHostileFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { TimeOfDay::setSource([] { return 36000.0f; }); }
    void cleanup() { TimeOfDay::setSource({}); }

    void eachFileIsShownOrRefused_data();
    void eachFileIsShownOrRefused();
    void showListsOfAnyShape_data();
    void showListsOfAnyShape();
    void wholeHostileShowEndToEnd();
    void paintProgramNeverGetsAnOption();

private:
    // The fixture's folder holds the show folder "show/" and, beside it,
    // what the show's names point out to.
    static void useShowSubfolder(PresentationFixture &show);
    static void writeHostileFiles(PresentationFixture &show);
    // What the presentation shows for the current slide.
    static QString outcome(Presentation &presentation);
    // Goes forward through the whole show and back to the first slide by
    // the presentation's own commands; false when a slide change did not
    // land where it should.
    static bool walkThrough(Presentation &presentation, SharedState &state);

    Movies m_movies;
};

struct HostileFile
{
    const char *row;
    QString name;
    QByteArray bytes;
    // "picture", "empty" (refused: the view stays empty), "text", "movie".
    QString outcome;
};

namespace {

QList<HostileFile> hostileFiles(const Movies &movies)
{
    const QByteArray png = pictureBytes();
    return {
        {"truncated JPEG", "cut.jpg", firstHalf(encoded("JPG")), "picture"},
        {"truncated PNG", "cut.png", firstHalf(encoded("PNG")), "empty"},
        {"truncated BMP", "cut.bmp", firstHalf(encoded("BMP")), "picture"},
        {"truncated GIF", "cut.gif", cutGif(), "empty"},
        {"truncated TIFF", "cut.tif", cutTiff(), "empty"},
        {"truncated PCX", "cut.pcx", cutPcx(), "empty"},
        {"truncated TGA", "cut.tga",
         firstHalf(TargaWriter::write(samplePicture(), TargaWriter::Kind::TrueColour24, {})), "empty"},
        {"0-byte picture", "empty.jpg", QByteArray(), "empty"},
        {"0-byte Targa", "empty.tga", QByteArray(), "empty"},
        {"0-byte text slide", "empty.txt", QByteArray(), "text"},
        {"0-byte movie", "empty.avi", QByteArray(), "movie"},
        {"text named .jpg", "notes.jpg", "This is not a picture.\r\nJust notes.\r\n", "empty"},
        {"text slide of binary garbage", "garbage.txt", garbage(4096), "text"},
        {"text slide with 100 000-character lines", "long.txt", longLineTextSlide(), "text"},
        {"whole movie", "movie.avi", movies.whole, "movie"},
        {"cut-off movie", "cut.avi", movies.whole.left(3000), "movie"},
        {"movie without a video track", "novideo.avi", movies.soundOnly, "movie"},
        {"name with blanks", "with some blanks.png", png, "picture"},
        {"name with quotes", "it's \"quoted\".png", png, "picture"},
        {"name with a semicolon", "one;two.png", png, "picture"},
        {"name with a command", "$(touch pwned).png", png, "picture"},
        {"name with a leading dash", "-rf.png", png, "picture"},
        {"name in other letters", QString::fromUtf8("Überblick фото.png"), png, "picture"},
    };
}

} // namespace

void TestHostileFolder::initTestCase()
{
    m_movies = makeMovies();
    QVERIFY2(!m_movies.whole.isEmpty() && !m_movies.soundOnly.isEmpty(), "ffmpeg could not make the movies");
}

void TestHostileFolder::useShowSubfolder(PresentationFixture &show)
{
    QDir(show.folder.path()).mkdir(QStringLiteral("show"));
    show.state.ShowDir = show.folder.path() + QStringLiteral("/show/");
    show.state.HomeDir = show.state.ShowDir;
    show.state.ShowFile = show.state.ShowDir + QStringLiteral("show");
}

QString TestHostileFolder::outcome(Presentation &presentation)
{
    if (presentation.movieWindow().isVisible())
        return QStringLiteral("movie");
    if (presentation.pictureWindow().textSlideLabel().isVisible())
        return QStringLiteral("text");
    return presentation.pictureWindow().view().picture().isNull() ? QStringLiteral("empty")
                                                                   : QStringLiteral("picture");
}

bool TestHostileFolder::walkThrough(Presentation &presentation, SharedState &state)
{
    for (int slide = 1; slide < state.SlideCount; ++slide) {
        presentation.next();
        if (state.CurrentSlide != slide)
            return false;
    }
    for (int slide = state.SlideCount - 2; slide >= 0; --slide) {
        presentation.previous();
        if (state.CurrentSlide != slide)
            return false;
    }
    return true;
}

void TestHostileFolder::eachFileIsShownOrRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    for (const HostileFile &file : hostileFiles(m_movies))
        QTest::newRow(file.row) << file.name << file.bytes << file.outcome;
    QTest::newRow("missing file") << "missing.png" << QByteArray() << "empty";
    // Named by the list, a picture outside the show folder is shown.
    QTest::newRow("name up out of the folder") << "../outside.png" << pictureBytes() << "picture";
    // The slide is looked up in the show folder by its name as written,
    // so an absolute name finds nothing there and the view stays empty.
    QTest::newRow("absolute name") << "<absolute>" << pictureBytes() << "empty";
}

// Each file between two good pictures: the slide shows or stays empty, and
// both neighbours are reached from it with next and previous.
void TestHostileFolder::eachFileIsShownOrRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    PresentationFixture show;
    useShowSubfolder(show);
    if (name == "<absolute>")
        name = show.folder.path() + "/absolute.png";
    if (name != "missing.png")
        QVERIFY(TestFiles::write(QDir(show.state.ShowDir).filePath(name), bytes));
    show.writeFile(show.state.ShowFile, EncodeShowList({show.addPicture("before.png", Qt::red), name,
                                                         show.addPicture("after.png", Qt::blue)}));
    LectureTiming::startLectureHour(show.state);
    Presentation presentation(show.state, show.dialogs, &show.backdrop, PresentationFixture::options(show.folder));
    presentation.start(true, std::nullopt);

    presentation.next();
    QCOMPARE(show.state.CurrentSlide, 1);
    QCOMPARE(outcome(presentation), expected);
    presentation.next();
    QCOMPARE(show.state.CurrentSlide, 2);
    QCOMPARE(outcome(presentation), "picture");
    QCOMPARE(presentation.pictureWindow().view().picture().pixelColor(3, 3), QColor(Qt::blue));
    presentation.previous();
    QCOMPARE(show.state.CurrentSlide, 1);
    QCOMPARE(outcome(presentation), expected);
    presentation.previous();
    QCOMPARE(show.state.CurrentSlide, 0);
    QCOMPARE(presentation.pictureWindow().view().picture().pixelColor(3, 3), QColor(Qt::red));
    QVERIFY(show.dialogs.shown.isEmpty());
    QVERIFY(!QFileInfo::exists(show.state.ShowDir + "pwned"));
}

void TestHostileFolder::showListsOfAnyShape_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("slides");
    QTest::addColumn<int>("dialogs");
    QTest::newRow("CR LF") << QByteArray("a.png\r\nb.png\r\n") << 2 << 0;
    QTest::newRow("CR only") << QByteArray("a.png\rb.png\rc.png\r") << 3 << 0;
    // An LF alone does not end a line: the list names one odd slide.
    QTest::newRow("LF only") << QByteArray("a.png\nb.png\nc.png\n") << 1 << 0;
    QTest::newRow("mixed line ends") << QByteArray("a.png\r\nb.png\rc.png\nd.png") << 3 << 0;
    // The byte order mark is part of the first name, which then names no
    // file; the other slides show.
    QTest::newRow("UTF-8 byte order mark") << QByteArray("\xef\xbb\xbf" "a.png\r\nb.png\r\n") << 2 << 0;
    QTest::newRow("200 000-character line") << QByteArray(200000, 'n') + ".png\r\na.png\r\n" << 2 << 0;
    QByteArray many;
    for (int line = 0; line < SlideSequence::MostSlides + 3; ++line)
        many += line % 2 ? "a.png\r\n" : "b.png\r\n";
    // More lines than a show may have: the lecturer is told once, and the
    // first slides of the list are shown.
    QTest::newRow("32 770 lines") << many << int(SlideSequence::MostSlides) << 1;
}

// Whatever the list's shape, every slide it names can be reached with next
// and left with previous, and no dialog comes but a single notice.
void TestHostileFolder::showListsOfAnyShape()
{
    QFETCH(QByteArray, list);
    QFETCH(int, slides);
    QFETCH(int, dialogs);
    PresentationFixture show;
    show.addPicture("a.png", Qt::red);
    show.addPicture("b.png", Qt::green);
    show.addPicture("c.png", Qt::blue);
    show.writeFile(show.state.ShowFile, list);
    LectureTiming::startLectureHour(show.state);
    Presentation presentation(show.state, show.dialogs, &show.backdrop, PresentationFixture::options(show.folder));
    presentation.start(true, std::nullopt);
    QCOMPARE(int(show.state.SlideCount), slides);
    if (slides < 100) {
        QVERIFY(walkThrough(presentation, show.state));
    } else {
        // A list too long to walk: its last slide is reached by a jump,
        // left backward, and the show wraps from it to the first.
        presentation.jump(slides);
        presentation.next();
        QCOMPARE(int(show.state.CurrentSlide), slides - 1);
        presentation.previous();
        QCOMPARE(int(show.state.CurrentSlide), slides - 2);
        presentation.next();
        presentation.next();
        QCOMPARE(int(show.state.CurrentSlide), 0);
    }
    QCOMPARE(show.dialogs.shown.size(), dialogs);
}

// The whole hostile folder as one show behind the real toolbar: it runs
// from the first slide to the last and back, the broken attachment and the
// paint program are tried on the slides, and a tidy afterwards moves only
// files of the show folder.
void TestHostileFolder::wholeHostileShowEndToEnd()
{
    PresentationFixture show;
    useShowSubfolder(show);
    QStringList names;
    for (const HostileFile &file : hostileFiles(m_movies)) {
        QVERIFY(TestFiles::write(show.state.ShowDir + file.name, file.bytes));
        names << file.name;
    }
    QVERIFY(TestFiles::write(show.folder.path() + "/outside.png", pictureBytes()));
    QVERIFY(TestFiles::write(show.folder.path() + "/absolute.png", pictureBytes()));
    QVERIFY(TestFiles::write(show.folder.path() + "/keep.jpg", pictureBytes()));
    names << "../outside.png" << show.folder.path() + "/absolute.png" << "missing.png";
    names.prepend(show.addPicture("first.png", Qt::red));
    QVERIFY(TestFiles::write(show.state.ShowDir + "first.png.1", brokenWave()));
    QVERIFY(TestFiles::write(show.state.ShowDir + "unused.png", pictureBytes()));
    const std::map<QString, QByteArray> before = contents(show.folder.path());

    show.start(names);
    QVERIFY(show.presentation);
    Presentation &presentation = *show.presentation;
    QCOMPARE(int(show.state.SlideCount), names.size());
    BevelButton *attachment = show.toolbar->findChild<BevelButton *>(ToolbarNames::Audio1Button);
    attachment->click();
    QCOMPARE(show.toolbar->soundPlayer().fileName(), show.state.ShowDir + "first.png.1");

    BevelButton *paint = show.toolbar->findChild<BevelButton *>(ToolbarNames::PaintButton);
    int paintsStarted = 0;
    for (int slide = 1; slide < names.size(); ++slide) {
        presentation.next();
        QCOMPARE(int(show.state.CurrentSlide), slide);
        if (outcome(presentation) == "picture") {
            paint->click();
            ++paintsStarted;
        }
    }
    presentation.next();
    QCOMPARE(int(show.state.CurrentSlide), 0);
    QVERIFY(walkThrough(presentation, show.state));
    QVERIFY(!QFileInfo::exists(show.state.ShowDir + "pwned"));

    // One "paste" hint a paint start and nothing else: the broken files
    // and the broken sound pass without a dialog each.
    QCOMPARE(show.dialogs.shown.size(), paintsStarted);
    QCOMPARE(show.launcher.started.size(), paintsStarted);
    for (const RecordingProcessLauncher::Started &started : std::as_const(show.launcher.started)) {
        QCOMPARE(started.arguments.size(), 1);
        QVERIFY2(QFileInfo(started.arguments.first()).isAbsolute(), qPrintable(started.arguments.first()));
        QVERIFY(QFileInfo::exists(started.arguments.first()));
    }
    presentation.leave();

    const FolderTidy::Result tidied = FolderTidy::tidy(show.state.ShowDir, show.state.ShowFile);
    QVERIFY(tidied.error.isEmpty());
    QCOMPARE(tidied.moved, QStringList{"unused.png"});
    const std::map<QString, QByteArray> after = contents(show.folder.path());
    for (const auto &[path, sum] : before) {
        if (path.startsWith(show.state.ShowDir))
            continue;
        QVERIFY2(after.count(path) && after.at(path) == sum, qPrintable(path));
    }
}

// The paint program gets the picture as one absolute path even when the
// show folder is given relative to the current folder, so a slide named
// "-rf.png" cannot reach the program as an option.
void TestHostileFolder::paintProgramNeverGetsAnOption()
{
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    QVERIFY(TestFiles::write("-rf.png", pictureBytes()));
    ScriptedDialogService dialogs;
    RecordingProcessLauncher launcher;
    PaintExport paintExport(dialogs, launcher, QStringLiteral("/usr/bin/paint-program"));
    const bool copied = paintExport.copy(QStringLiteral("-rf.png"), nullptr);
    QDir::setCurrent(before);
    QVERIFY(copied);
    QCOMPARE(launcher.started.size(), 1);
    QCOMPARE(launcher.started.first().arguments, QStringList{QDir(folder.path()).filePath("-rf.png")});
}

QTEST_MAIN(TestHostileFolder)
#include "tst_hostilefolder.moc"
