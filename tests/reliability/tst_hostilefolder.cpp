#include "presentation/presentationfixture.h"

#include "mediaviews/soundplayer.h"
#include "pictures/imageview.h"
#include "presentation/paintexport.h"
#include "presentation/slidesequence.h"
#include "reliability/hostileshow.h"
#include "show/foldertidy.h"
#include "slidewindows/moviewindow.h"
#include "slidewindows/picturewindow.h"
#include "support/testfiles.h"
#include "toolbar/toolbarnames.h"
#include "widgets/bevelbutton.h"
#include "widgets/effectlabel.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace HostileShow;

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
    // What the presentation shows for the current slide.
    static QString outcome(Presentation &presentation);
    // Goes forward through the whole show and back to the first slide by
    // the presentation's own commands; false when a slide change did not
    // land where it should.
    static bool walkThrough(Presentation &presentation, SharedState &state);

    Movies m_movies;
};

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
    for (const File &file : files(m_movies))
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
    for (const ListShape &shape : listShapes(SlideSequence::MostSlides))
        QTest::newRow(shape.row) << shape.list << shape.slides << shape.notices;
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
    const Show written = writeShow(show.folder.path(), show.state.ShowDir, m_movies);
    QVERIFY(written.written);
    const QStringList &names = written.names;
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

// The paint program gets the picture (a copy of it) as one absolute path
// even when the show folder is given relative to the current folder, so a
// slide named "-rf.png" cannot reach the program as an option.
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
    const QStringList arguments = launcher.started.first().arguments;
    QCOMPARE(arguments.size(), 1);
    QVERIFY(QFileInfo(arguments.first()).isAbsolute());
    QCOMPARE(QFileInfo(arguments.first()).fileName(), QString("-rf.png"));
    QFileInfo(arguments.first()).dir().removeRecursively();
}

QTEST_MAIN(TestHostileFolder)
#include "tst_hostilefolder.moc"
