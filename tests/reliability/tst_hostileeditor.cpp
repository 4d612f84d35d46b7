#include "editor/moose.h"
#include "editor/moosenames.h"
#include "pictures/imageview.h"
#include "platform/currentfolder.h"
#include "reliability/hostileshow.h"
#include "show/showlist.h"
#include "slidewindows/backdrop.h"
#include "state/sharedstate.h"
#include "support/namedcontrol.h"
#include "support/recordingprocesslauncher.h"
#include "support/scripteddialogservice.h"
#include "support/testfiles.h"
#include "widgets/bevelbutton.h"

#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace HostileShow;

// The hostile show folder opened in the editor: its list loads, the strip
// scrolls over it end to end, every thumbnail and every preview of a file
// shows or stays empty without a word, a slide is removed, and Save Show
// answered Yes and No writes exactly the list and tidies nothing but the
// show folder.
class TestHostileEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wholeHostileShowEdited();
    void listsOfAnyShapeScrolledAndSavedBack_data();
    void listsOfAnyShapeScrolledAndSavedBack();

private:
    void openEditor();
    template<typename T> T *control(const char *name) const { return namedControl<T>(*m_editor, name); }
    // The strip scrolled by HScroll1's own steps from the start to its
    // maximum; false when a step did not land where it should.
    bool scrollEndToEnd(QAbstractSlider::SliderAction step);
    // Save Show answered as given, through the editor's way out.
    bool saveShow(bool yes);
    // What the editor shows of the file for the slide or file name: the
    // movie placeholder, a picture, or nothing.
    QString shownAs(ImageView *view) const;
    static QString expectedLook(const QString &name, const QList<File> &hostile);
    // Nothing beside the show folder changed, appeared or went away.
    bool outsideUntouched(const std::map<QString, QByteArray> &before) const;

    Movies m_movies;
    // The folder holding the show folder "show/" and what lies beside it.
    std::unique_ptr<QTemporaryDir> m_folder;
    SharedState m_state;
    ScriptedDialogService m_dialogs;
    RecordingProcessLauncher m_launcher;
    std::unique_ptr<Backdrop> m_backdrop;
    std::unique_ptr<Moose> m_editor;
};

void TestHostileEditor::initTestCase()
{
    m_movies = makeMovies();
    QVERIFY2(!m_movies.whole.isEmpty() && !m_movies.soundOnly.isEmpty(), "ffmpeg could not make the movies");
}

// The show folder "show/" lies in a folder of its own, beside what the
// list's names point out to; it is the current folder, so the file list
// offers its files.
void TestHostileEditor::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("show")));
    m_state = SharedState();
    m_state.ShowDir = m_folder->path() + QStringLiteral("/show/");
    m_state.ShowFile = m_state.ShowDir + QStringLiteral("show");
    m_dialogs = ScriptedDialogService();
    QVERIFY(CurrentFolder::change(m_state.ShowDir));
    m_backdrop = std::make_unique<Backdrop>();
}

void TestHostileEditor::cleanup()
{
    m_editor.reset();
    m_backdrop.reset();
}

void TestHostileEditor::openEditor()
{
    m_editor = std::make_unique<Moose>(m_state, m_dialogs, m_launcher, m_backdrop.get());
    m_editor->load();
    m_editor->show();
    for (const char *name : MooseNames::StripViews)
        QTRY_VERIFY(control<ImageView>(name)->isVisible());
}

bool TestHostileEditor::scrollEndToEnd(QAbstractSlider::SliderAction step)
{
    auto *scroll = control<QScrollBar>(MooseNames::Scroll);
    const int stride = step == QAbstractSlider::SliderPageStepAdd ? scroll->pageStep() : scroll->singleStep();
    scroll->setValue(0);
    if (scroll->maximum() == 0)
        return m_editor->slides().count() <= 1;
    while (scroll->value() < scroll->maximum()) {
        const int expected = std::min(scroll->value() + stride, scroll->maximum());
        scroll->triggerAction(step);
        if (scroll->value() != expected || m_editor->slides().position() != expected)
            return false;
    }
    const int last = m_editor->slides().count() - 1;
    return m_editor->slides().position() == last
           && control<QLabel>(MooseNames::NumberBox)->text() == QString::number(last + 1)
           && control<QLineEdit>(MooseNames::NameBox)->text() == m_editor->slides().entryAt(last);
}

// Save Show pressed and its question answered: true when the question was
// asked and nothing went wrong to tell.
bool TestHostileEditor::saveShow(bool yes)
{
    m_dialogs.questionAnswers.enqueue(yes);
    const qsizetype shownBefore = m_dialogs.shown.size();
    QTest::mouseClick(control<BevelButton>(MooseNames::SaveButton), Qt::LeftButton);
    return m_dialogs.questionAnswers.isEmpty() && m_dialogs.shown.size() == shownBefore + 1;
}

QString TestHostileEditor::shownAs(ImageView *view) const
{
    if (view->fileName() == Moose::moviePlaceholder())
        return QStringLiteral("movie");
    return view->picture().isNull() ? QStringLiteral("empty") : QStringLiteral("picture");
}

// Pictures the loaders read show; a movie shows the placeholder; text
// slides are drawn as the presentation draws them, whatever their file
// holds; broken files, missing files and the absolute name (looked up in
// the show folder) show nothing.
QString TestHostileEditor::expectedLook(const QString &name, const QList<File> &hostile)
{
    for (const File &file : hostile) {
        if (file.name == name)
            return file.outcome == "text" ? QStringLiteral("picture") : file.outcome;
    }
    const bool readable = name == "first.png" || name == "unused.png" || name == "../outside.png";
    return readable ? QStringLiteral("picture") : QStringLiteral("empty");
}

bool TestHostileEditor::outsideUntouched(const std::map<QString, QByteArray> &before) const
{
    const auto outside = [this](const std::map<QString, QByteArray> &files) {
        std::map<QString, QByteArray> kept;
        for (const auto &[path, sum] : files) {
            if (!path.startsWith(m_state.ShowDir))
                kept[path] = sum;
        }
        return kept;
    };
    return outside(before) == outside(contents(m_folder->path()));
}

void TestHostileEditor::wholeHostileShowEdited()
{
    const Show show = writeShow(m_folder->path(), m_state.ShowDir, m_movies);
    QVERIFY(show.written);
    const QByteArray list = EncodeShowList(show.names);
    QVERIFY(TestFiles::write(m_state.ShowFile, list));
    const std::map<QString, QByteArray> before = contents(m_folder->path());
    const QList<File> hostile = files(m_movies);
    openEditor();
    EditorSlides &slides = m_editor->slides();
    QCOMPARE(slides.entries(), show.names);

    QVERIFY(scrollEndToEnd(QAbstractSlider::SliderSingleStepAdd));
    // Every slide clicked in its strip view, a page at a time: its thumbnail
    // and the preview show it or stay empty.
    auto *scroll = control<QScrollBar>(MooseNames::Scroll);
    auto *preview = control<ImageView>(MooseNames::Preview);
    for (int page = 0; page < slides.count(); page += EditorSlides::kStripViews) {
        scroll->setValue(page);
        for (int j = 0; j < EditorSlides::kStripViews && page + j < slides.count(); ++j) {
            const QString name = slides.entryAt(page + j);
            auto *view = control<ImageView>(MooseNames::StripViews[j]);
            QCOMPARE(shownAs(view), expectedLook(name, hostile));
            QTest::mouseClick(view, Qt::LeftButton);
            QCOMPARE(control<QLabel>(MooseNames::NumberBox)->text(), QString::number(page + j + 1));
            QCOMPARE(control<QLineEdit>(MooseNames::NameBox)->text(), name);
            QVERIFY2(shownAs(preview) == expectedLook(name, hostile), qPrintable(name));
        }
    }

    // Every file the file list offers, picked: the preview shows it or
    // stays empty.
    auto *fileList = control<QListWidget>(MooseNames::Files);
    QVERIFY(fileList->count() > 15);
    for (int row = 0; row < fileList->count(); ++row) {
        QListWidgetItem *item = fileList->item(row);
        fileList->setCurrentItem(item);
        QTest::mouseClick(fileList->viewport(), Qt::LeftButton, {}, fileList->visualItemRect(item).center());
        QCOMPARE(m_state.PickedFile, item->text());
        QVERIFY2(shownAs(preview) == expectedLook(item->text(), hostile), qPrintable(item->text()));
    }
    QVERIFY(m_dialogs.shown.isEmpty());

    // Saved unchanged, the list keeps its names out of the folder byte for
    // byte, and the tidy moves only the unused picture.
    QVERIFY(saveShow(true));
    QCOMPARE(TestFiles::read(m_state.ShowFile), list);
    QCOMPARE(TestFiles::read(m_state.ShowDir + "show.bak"), list);
    QCOMPARE(QDir(m_state.ShowDir + "Back").entryList(QDir::Files), QStringList{"unused.png"});

    // A removed slide stays in the folder while a No leaves the list on
    // disk naming it, and goes into Back with the next save.
    const int removed = show.names.indexOf("cut.png");
    scroll->setValue(removed);
    m_dialogs.questionAnswers.enqueue(true);
    QTest::mouseDClick(control<ImageView>(MooseNames::StripViews[0]), Qt::LeftButton);
    QStringList remaining = show.names;
    remaining.removeAt(removed);
    QCOMPARE(slides.entries(), remaining);
    QVERIFY(saveShow(false));
    QCOMPARE(TestFiles::read(m_state.ShowFile), list);
    QVERIFY(QFile::exists(m_state.ShowDir + "cut.png"));
    QVERIFY(saveShow(true));
    QCOMPARE(TestFiles::read(m_state.ShowFile), EncodeShowList(remaining));
    QCOMPARE(QDir(m_state.ShowDir + "Back").entryList(QDir::Files), (QStringList{"cut.png", "unused.png"}));
    QCOMPARE(contents(m_state.ShowDir + "Back").at(m_state.ShowDir + "Back/cut.png"),
             before.at(m_state.ShowDir + "cut.png"));

    // The three save questions and the removal's: nothing else was asked
    // or told.
    QCOMPARE(m_dialogs.shown.size(), 4);
    QVERIFY(outsideUntouched(before));
    QVERIFY(!QFileInfo::exists(m_state.ShowDir + "pwned"));
}

void TestHostileEditor::listsOfAnyShapeScrolledAndSavedBack_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("slides");
    QTest::addColumn<int>("notices");
    QTest::addColumn<QByteArray>("saved");

    // The editor trims each line and ends every line with CR LF, and the
    // byte order mark, read as the mark it is, is not written back; a name in
    // the Windows code page is written back in UTF-8; lists already in that
    // form are saved back as they were.
    const QHash<QByteArray, QByteArray> rewritten{
        {"CR only", "a.png\r\nb.png\r\nc.png\r\n"},
        {"LF only", "a.png\r\nb.png\r\nc.png\r\n"},
        {"mixed line ends", "a.png\r\nb.png\r\nc.png\r\nd.png\r\n"},
        {"UTF-8 byte order mark", "a.png\r\nb.png\r\n"},
        {"Windows code page name", "a.png\r\nb\xc3\xa9.png\r\n"},
    };
    for (const ListShape &shape : listShapes(EditorSlides::kMaximumSlides))
        QTest::newRow(shape.row) << shape.list << shape.slides << shape.notices
                                 << rewritten.value(shape.row, shape.list);
}

// Whatever the list's shape, the strip scrolls over all of it without
// wrapping, a list longer than the editor shows is told of once, and a save
// writes every line back.
void TestHostileEditor::listsOfAnyShapeScrolledAndSavedBack()
{
    QFETCH(QByteArray, list);
    QFETCH(int, slides);
    QFETCH(int, notices);
    QFETCH(QByteArray, saved);
    for (const char *name : {"a.png", "b.png", "c.png"})
        QVERIFY(TestFiles::write(m_state.ShowDir + name, pictureBytes()));
    QVERIFY(TestFiles::write(m_state.ShowFile, list));
    openEditor();
    QCOMPARE(m_editor->slides().count(), slides);
    QCOMPARE(control<QLabel>(MooseNames::RulerRight)->text(), QString::number(slides));
    QCOMPARE(m_dialogs.shown.size(), notices);

    QVERIFY(scrollEndToEnd(slides > 100 ? QAbstractSlider::SliderPageStepAdd
                                        : QAbstractSlider::SliderSingleStepAdd));
    QVERIFY(saveShow(true));
    QCOMPARE(TestFiles::read(m_state.ShowFile), saved);
    QCOMPARE(m_dialogs.shown.size(), notices + 1);
}

QTEST_MAIN(TestHostileEditor)
#include "tst_hostileeditor.moc"
