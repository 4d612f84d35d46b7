/*
 * Tests the import of slide decks into shows. Helpers build pptx and OpenDocument archives in
 * memory and write them with libzip. The readers' static functions are checked directly on that
 * XML, DeckReader::read on whole files, and DeckImportCommand end to end with FakeConverter
 * standing in for the office suite and scripted dialogs recording every message. Import checks
 * then list exactly what was left in a fresh temporary folder, and init resets the shared fixtures
 * before every test. Tests that need OfficeDeckConverter's own process handling or the real suite
 * skip when it is not installed.
 */
#include "deckimport/deckarchive.h"
#include "deckimport/deckconverter.h"
#include "deckimport/deckimportcommand.h"
#include "deckimport/deckreader.h"
#include "deckimport/deckshowwriter.h"
#include "deckimport/odpreader.h"
#include "deckimport/officedeckconverter.h"
#include "deckimport/pptxreader.h"
#include "pdfimport/pdfimportdialogs.h"
#include "platform/defaulthandler.h"
#include "platform/qtprocesslauncher.h"
#include "shell/mainwindow.h"
#include "shell/mainwindownames.h"
#include "shell/shellcontroller.h"
#include "state/sharedstate.h"
#include "show/showlist.h"
#include "show/slidetransition.h"
#include "show/speakernotes.h"
#include "support/recordingprocesslauncher.h"
#include "support/scripteddialogservice.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

#include <map>

namespace {

using Entries = std::map<QString, QByteArray>;

// Writes a zip archive of the entries, as a deck file is.
bool writeZip(const QString &path, const Entries &entries)
{
    // ZIP_TRUNCATE replaces any archive already at the path. The libzip error code is filled in
    // but not reported; the caller only sees false.
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto &[name, bytes] : entries) {
        // The final 0 tells libzip not to free the buffer. It reads the bytes only when zip_close
        // writes the archive, so the map's arrays must stay alive and unchanged until then; the
        // const reference held through zip_close keeps them so.
        zip_source_t *source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        // When zip_file_add fails, the source still belongs to the caller and is freed here.
        // zip_discard then abandons the archive without writing anything.
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    // The archive is only written here, so a failed write returns false just as a failed add does.
    return zip_close(archive) == 0;
}

// Namespace declarations for every prefix the generated OpenDocument content uses. odpContent and
// odpStyledPage splice them into the root element's opening tag.
const char OdpNamespaces[] =
    R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
    R"(xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" )"
    R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
    R"(xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" )"
    R"(xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0" )"
    R"(xmlns:smil="urn:oasis:names:tc:opendocument:xmlns:smil-compatible:1.0" )"
    R"(xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" )"
    R"(xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" )"
    R"(xmlns:anim="urn:oasis:names:tc:opendocument:xmlns:animation:1.0" )"
    R"(xmlns:xlink="http://www.w3.org/1999/xlink" office:version="1.3")";

// One page of an OpenDocument presentation: its title, style and notes.
QByteArray odpPage(const QByteArray &title, const QByteArray &style, const QByteArray &notes,
                   const QByteArray &extra = {})
{
    // The title is both the page's name and the text of its one frame. Anything in extra, such as
    // plugin frames or page timing, follows that frame inside the page.
    QByteArray page = "<draw:page draw:name=\"" + title + "\" draw:style-name=\"" + style
                      + "\" draw:master-page-name=\"Default\">"
                        "<draw:frame svg:x=\"2cm\" svg:y=\"2cm\" svg:width=\"20cm\" svg:height=\"3cm\">"
                        "<draw:text-box><text:p>"
                      + title + "</text:p></draw:text-box></draw:frame>" + extra;
    // A page with empty notes gets no notes element at all. odpPagesGiveNotesWithoutHiddenOnes
    // expects an empty note for such a page.
    if (!notes.isEmpty())
        page += "<presentation:notes><draw:page-thumbnail/><draw:frame presentation:class=\"notes\" "
                "svg:x=\"2cm\" svg:y=\"14cm\" svg:width=\"17cm\" svg:height=\"10cm\"><draw:text-box>"
                + notes + "</draw:text-box></draw:frame></presentation:notes>";
    return page + "</draw:page>";
}

// The content of a presentation whose style "hide" hides its page and
// "fade" gives it a transition.
QByteArray odpContent(const QByteArray &pages)
{
    // Every page must name one of the three styles defined here. show has no properties, hide sets
    // visibility hidden, and fade is a crossfade with no speed or duration, which the tests expect
    // to read as effect 45 over 2000 ms.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content ") + OdpNamespaces
           + "><office:automatic-styles>"
             "<style:style style:name=\"show\" style:family=\"drawing-page\"/>"
             "<style:style style:name=\"hide\" style:family=\"drawing-page\">"
             "<style:drawing-page-properties presentation:visibility=\"hidden\"/></style:style>"
             "<style:style style:name=\"fade\" style:family=\"drawing-page\">"
             "<style:drawing-page-properties smil:type=\"fade\" smil:subtype=\"crossfade\"/></style:style>"
             "</office:automatic-styles><office:body><office:presentation>"
           + pages + "</office:presentation></office:body></office:document-content>";
}

// A one-page presentation whose page style has these properties, the page
// holding extra besides its title.
QByteArray odpStyledPage(const QByteArray &properties, const QByteArray &extra = {})
{
    // Unlike odpContent, this declares only the style dp1, whose properties are the caller's raw
    // attribute text, and gives the page no notes. Transition tests pass smil and presentation
    // attributes as properties and page timing as extra.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content ") + OdpNamespaces
           + "><office:automatic-styles><style:style style:name=\"dp1\" style:family=\"drawing-page\">"
             "<style:drawing-page-properties "
           + properties + "/></style:style></office:automatic-styles><office:body><office:presentation>"
           + odpPage("One", "dp1", {}, extra) + "</office:presentation></office:body></office:document-content>";
}

// The three-page presentation the import tests use: the middle page hidden.
QByteArray threePagesMiddleHidden()
{
    // Expected notes: "First note\nsecond line" for the first page, nothing for the hidden page,
    // and "Last  words" for the last, because text:s with c=2 stands for two spaces.
    return odpContent(odpPage("One", "show", "<text:p>First note</text:p><text:p>second line</text:p>")
                      + odpPage("Secret", "hide", "<text:p>Never shown</text:p>")
                      + odpPage("Three", "fade", "<text:p>Last<text:s text:c=\"2\"/>words</text:p>"));
}

// An .odp file as the office suite accepts it.
// An .odp file as the office suite accepts it, with the media files given.
bool writeOdp(const QString &path, const QByteArray &content, const Entries &media = {})
{
    // The manifest names the package root, content.xml and each media entry. Media entries are
    // copied first, so a media entry named mimetype, META-INF/manifest.xml or content.xml would be
    // overwritten by the generated one.
    QByteArray manifest =
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3">)"
        R"(<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.presentation"/>)"
        R"(<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>)";
    Entries entries = media;
    for (const auto &[name, bytes] : media)
        manifest += "<manifest:file-entry manifest:full-path=\"" + name.toUtf8()
                    + "\" manifest:media-type=\"application/vnd.sun.star.media\"/>";
    entries[QStringLiteral("mimetype")] = "application/vnd.oasis.opendocument.presentation";
    entries[QStringLiteral("META-INF/manifest.xml")] = manifest + "</manifest:manifest>";
    entries[QStringLiteral("content.xml")] = content;
    return writeZip(path, entries);
}

// A plugin frame that plays the packed or linked file.
QByteArray odpPlugin(const QByteArray &href)
{
    // The href is written as given, so tests can pass packed paths, paths starting with ./, or
    // paths leading outside the package.
    return "<draw:frame svg:x=\"2cm\" svg:y=\"6cm\" svg:width=\"8cm\" svg:height=\"6cm\"><draw:plugin xlink:href=\""
           + href + "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\" "
                    "draw:mime-type=\"application/vnd.sun.star.media\"/></draw:frame>";
}

// Root-element namespace text for pptx parts, including the mc and p14 prefixes that the
// transition rows use inside slide XML.
const char PresentationNs[] = R"(xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main" )"
                              R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
                              R"(xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" )"
                              R"(xmlns:p14="http://schemas.microsoft.com/office/powerpoint/2010/main" )"
                              R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
const char RelationshipsNs[] = "http://schemas.openxmlformats.org/package/2006/relationships";
// A relationship type is this prefix plus a short suffix such as slide, notesSlide, video, media
// or audio; relationships appends the suffix.
const char RelationTypes[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Builds a .rels part from (Id, type suffix, Target) tuples. It cannot set TargetMode, so
// pptxWithMedia splices its external link in by hand.
QByteArray relationships(const QList<std::tuple<QByteArray, QByteArray, QByteArray>> &relations)
{
    QByteArray xml = QByteArray("<Relationships xmlns=\"") + RelationshipsNs + "\">";
    for (const auto &[id, type, target] : relations)
        xml += "<Relationship Id=\"" + id + "\" Type=\"" + RelationTypes + type + "\" Target=\"" + target + "\"/>";
    return xml + "</Relationships>";
}

QByteArray notesSlide(const QByteArray &bodyParagraphs)
{
    // The notes page holds a slide-image placeholder, the body placeholder with the given
    // paragraphs, and a slide-number placeholder whose 7 must not reach the notes. The newline and
    // spaces around the paragraphs sit outside any a:t, and the expected notes contain none of
    // them.
    return QByteArray("<p:notes ") + PresentationNs
           + "><p:cSld><p:spTree>"
             "<p:sp><p:nvSpPr><p:nvPr><p:ph type=\"sldImg\"/></p:nvPr></p:nvSpPr></p:sp>"
             "<p:sp><p:nvSpPr><p:nvPr><p:ph type=\"body\" idx=\"1\"/></p:nvPr></p:nvSpPr>"
             "<p:txBody><a:bodyPr/>\n  "
           + bodyParagraphs
           + "\n</p:txBody></p:sp>"
             "<p:sp><p:nvSpPr><p:nvPr><p:ph type=\"sldNum\"/></p:nvPr></p:nvSpPr>"
             "<p:txBody><a:p><a:r><a:t>7</a:t></a:r></a:p></p:txBody></p:sp>"
             "</p:spTree></p:cSld></p:notes>";
}

// A PowerPoint deck of three slides, the second hidden, the first and
// third with notes and the third with a movie; listed in the order 1, 3, 2
// of their part names, as decks reordered by hand are.
Entries threeSlidePptx()
{
    const QByteArray slide = QByteArray("<p:sld ") + PresentationNs + "><p:cSld/></p:sld>";
    const QByteArray hidden = QByteArray("<p:sld ") + PresentationNs + " show=\"0\"><p:cSld/></p:sld>";
    // Part slide2 is the hidden one and comes last in sldIdLst, so the shown order is slide1 then
    // slide3, with notes "Ask the room\nthen wait" and "Play it\ntwice". Slide3's notes target is
    // rooted at /. Its video relation resolves to ppt/media/media1.mp4, which only pptxWithMedia
    // adds.
    return {
        {QStringLiteral("ppt/presentation.xml"),
         QByteArray("<p:presentation ") + PresentationNs
             + "><p:sldIdLst><p:sldId id=\"256\" r:id=\"rId7\"/><p:sldId id=\"257\" r:id=\"rId9\"/>"
               "<p:sldId id=\"258\" r:id=\"rId8\"/></p:sldIdLst></p:presentation>"},
        {QStringLiteral("ppt/_rels/presentation.xml.rels"),
         relationships({{"rId7", "slide", "slides/slide1.xml"},
                        {"rId8", "slide", "slides/slide2.xml"},
                        {"rId9", "slide", "slides/slide3.xml"}})},
        {QStringLiteral("ppt/slides/slide1.xml"), slide},
        {QStringLiteral("ppt/slides/slide2.xml"), hidden},
        {QStringLiteral("ppt/slides/slide3.xml"), slide},
        {QStringLiteral("ppt/slides/_rels/slide1.xml.rels"),
         relationships({{"rId2", "notesSlide", "../notesSlides/notesSlide1.xml"}})},
        {QStringLiteral("ppt/slides/_rels/slide2.xml.rels"),
         relationships({{"rId2", "notesSlide", "../notesSlides/notesSlide2.xml"}})},
        {QStringLiteral("ppt/slides/_rels/slide3.xml.rels"),
         relationships({{"rId1", "video", "../media/media1.mp4"},
                        {"rId3", "notesSlide", "/ppt/notesSlides/notesSlide3.xml"}})},
        {QStringLiteral("ppt/notesSlides/notesSlide1.xml"),
         notesSlide("<a:p><a:r><a:t>Ask </a:t></a:r><a:r><a:t>the room</a:t></a:r></a:p><a:p><a:r><a:t>then "
                    "wait</a:t></a:r></a:p>")},
        {QStringLiteral("ppt/notesSlides/notesSlide2.xml"), notesSlide("<a:p><a:r><a:t>hidden</a:t></a:r></a:p>")},
        {QStringLiteral("ppt/notesSlides/notesSlide3.xml"),
         notesSlide("<a:p><a:r><a:t>Play it</a:t></a:r><a:br/><a:r><a:t>twice</a:t></a:r></a:p>")},
    };
}

// The PowerPoint deck of three slides with media: the first shown slide has
// a movie (related twice, as decks do), five sounds and a linked movie; the
// second shown slide has the same movie again.
Entries pptxWithMedia()
{
    // Slide1's relations are replaced wholesale, keeping its notes. Video rId3 and media rId4 name
    // the same movie, and the loop adds five sounds whose bytes are "SOUND 1" to "SOUND 5".
    Entries entries = threeSlidePptx();
    QList<std::tuple<QByteArray, QByteArray, QByteArray>> relations = {
        {"rId2", "notesSlide", "../notesSlides/notesSlide1.xml"},
        {"rId3", "video", "../media/media1.mp4"},
        {"rId4", "media", "../media/media1.mp4"}};
    for (int sound = 1; sound <= 5; ++sound) {
        const QByteArray number = QByteArray::number(sound);
        // Ids continue after rId4: sound 1 gets rId5 and sound 5 gets rId9, which leaves rId10 for
        // the external link.
        relations.append({"rId" + QByteArray::number(sound + 4), "audio", "../media/sound" + number + ".wav"});
        entries[QStringLiteral("ppt/media/sound%1.wav").arg(sound)] = "SOUND " + number;
    }
    QByteArray rels = relationships(relations);
    // TargetMode External marks a file outside the package. The media test expects it counted as
    // linked rather than copied.
    rels.replace("</Relationships>", QByteArray("<Relationship Id=\"rId10\" Type=\"") + RelationTypes
                                         + "video\" Target=\"file:///C:/films/talk.mp4\" TargetMode=\"External\"/>"
                                           "</Relationships>");
    entries[QStringLiteral("ppt/slides/_rels/slide1.xml.rels")] = rels;
    entries[QStringLiteral("ppt/media/media1.mp4")] = "MOVIE";
    return entries;
}

// The three-page presentation with media: the first page plays a packed
// movie and sound, a linked movie and one the package lacks; the hidden
// page a movie; the last page the packed movie again.
QByteArray threePagesWithMedia()
{
    // On the first page only clip.mp4 and beep.wav are packed, when the media test passes them to
    // writeOdp. ../outside.mp4 leads outside the package and Media/missing.mp4 has no entry; the
    // media test expects both reported as linked. The last page's ./Media/clip.mp4 must resolve to
    // the same packed entry.
    return odpContent(odpPage("One", "show", "<text:p>First note</text:p>",
                              odpPlugin("Media/clip.mp4") + odpPlugin("Media/beep.wav") + odpPlugin("../outside.mp4")
                                  + odpPlugin("Media/missing.mp4"))
                      + odpPage("Secret", "hide", {}, odpPlugin("Media/clip.mp4"))
                      + odpPage("Three", "show", {}, odpPlugin("./Media/clip.mp4")));
}

// Writes a PDF of that many pages, as the converter would.
void writePdf(const QString &path, int pages)
{
    // A4 landscape with no margins. QPdfWriter starts with one page, so newPage comes before every
    // page but the first. The painter ends, finishing the file, when it goes out of scope.
    QPdfWriter writer(path);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.drawText(100, 100, QString::number(page + 1));
    }
}

// Stands in for the office suite: fails, writes a PDF of a set number of
// pages, or keeps running until cancelled, as the test says.
class FakeConverter : public DeckConverter
{
public:
    bool isAvailable() const override { return available; }
    // Unless hangs is set, finished is emitted inside start, before it returns. Spies must
    // therefore be connected before run, as importNow does. The PDF goes to
    // OfficeDeckConverter::pdfFor's path for this deck and folder.
    void start(const QString &deckPath, const QString &outputFolder) override
    {
        ++starts;
        lastOutputFolder = outputFolder;
        // A hanging conversion emits nothing; only the import's cancel, counted in cancels, ends
        // it.
        if (hangs)
            return;
        // Zero or fewer pages stands for a failed conversion: an empty path with a message.
        if (pages <= 0) {
            emit finished({}, QStringLiteral("It could not be converted."));
            return;
        }
        const QString pdf = OfficeDeckConverter::pdfFor(deckPath, outputFolder);
        writePdf(pdf, pages);
        emit finished(pdf, {});
    }
    void cancel() override { ++cancels; }

    // Test knobs, reset by init before each test. starts and cancels count calls, and
    // lastOutputFolder keeps the folder of the latest start so a test can check it was removed.
    bool available = true;
    bool hangs = false;
    int pages = 2;
    int starts = 0;
    int cancels = 0;
    QString lastOutputFolder;
};

// Keeps what the import shows and presses Cancel when asked to.
class ScriptedImportDialogs : public PdfImportDialogs
{
public:
    // password always declines. showProgress keeps the cancel callback so a test can press Cancel
    // by calling it, and setProgress collects each progress text.
    std::optional<QString> password(const QString &, const QString &) override { return std::nullopt; }
    void showProgress(const QString &, int, std::function<void()> onCancel) override { cancel = std::move(onCancel); }
    void setProgress(const QString &text, int) override { texts << text; }
    void hideProgress() override {}

    std::function<void()> cancel;
    QStringList texts;
};

class NoBrowser : public DefaultHandler
{
public:
    // Always answers that no handler exists, so the shell under test opens nothing.
    Outcome open(const QString &) override { return Outcome::NoneFound; }
};

// Every file and folder under the folder, hidden ones included.
QStringList everythingIn(const QString &folder)
{
    // Paths are relative to the folder and sorted, so lists compare equal whatever the iteration
    // order. Folders appear as entries of their own, as inner and inner/deck do.
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

} // namespace

class TestDeckImport : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void pptxNotesAreTheBodyPlaceholder_data();
    void pptxNotesAreTheBodyPlaceholder();
    void pptxNotesWithoutBodyAreTheTextBoxes();
    void relationTargetsResolveWithinTheArchive_data();
    void relationTargetsResolveWithinTheArchive();
    void odpPagesGiveNotesWithoutHiddenOnes();
    void decksGiveNotesOfShownSlidesInOrder_data();
    void decksGiveNotesOfShownSlidesInOrder();
    void transitionsBecomeTheNearestEffect_data();
    void transitionsBecomeTheNearestEffect();
    void mediaBecomeMovieSlidesAndSoundAttachments_data();
    void mediaBecomeMovieSlidesAndSoundAttachments();
    void oversizedMovieIsLeftOutAndSaidSo();
    void oversizedEntriesAreRefused_data();
    void oversizedEntriesAreRefused();
    void entryNamedOutsideIsNeverWritten();

    void converterArgumentsUseAPrivateProfile();
    void stuckConverterIsEndedAtTheTimeLimit();
    void converterWithoutPdfFails();

    void importWritesNotesBesideTheSlides();
    void failuresAndCancelLeaveOnlyTheDeck_data();
    void failuresAndCancelLeaveOnlyTheDeck();
    void unequalCountsWriteNoNotesAndSaySo();

    void officeSuiteImportsARealDeck();
    void menuAndDropStartTheImport();

private:
    // Names a file in the current test's temporary folder; the file need not exist.
    QString deckPath(const QString &name) const { return m_folder->filePath(name); }
    QString importNow(DeckImportCommand &command, const QString &deck);

    // m_folder is replaced by init before every test, which deletes the previous folder. The three
    // fixtures after it last the whole run and are reset field by field in init instead.
    std::unique_ptr<QTemporaryDir> m_folder;
    ScriptedDialogService m_dialogs;
    ScriptedImportDialogs m_importDialogs;
    FakeConverter m_converter;
};

void TestDeckImport::init()
{
    // A fresh folder per test is what lets everythingIn expect exactly the deck and the show's
    // files.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // Message counts are compared exactly, so the previous test's records must go. The converter's
    // knobs return to a working two-page conversion.
    m_dialogs.shown.clear();
    m_importDialogs.texts.clear();
    m_importDialogs.cancel = {};
    m_converter.available = true;
    m_converter.hangs = false;
    m_converter.pages = 2;
    m_converter.starts = 0;
    m_converter.cancels = 0;
}

void TestDeckImport::pptxNotesAreTheBodyPlaceholder_data()
{
    // Runs in a paragraph join with no separator and paragraphs join with a newline. a:br also
    // gives a newline, entities are decoded, and a:pPr adds no text. An empty body gives a null
    // string.
    QTest::addColumn<QByteArray>("paragraphs");
    QTest::addColumn<QString>("notes");
    QTest::newRow("runs and paragraphs")
        << QByteArray("<a:p><a:r><a:t>Ask </a:t></a:r><a:r><a:t>the room</a:t></a:r></a:p>"
                      "<a:p><a:pPr/><a:r><a:t>then wait</a:t></a:r></a:p>")
        << QStringLiteral("Ask the room\nthen wait");
    QTest::newRow("line break") << QByteArray("<a:p><a:r><a:t>a</a:t></a:r><a:br/><a:r><a:t>b</a:t></a:r></a:p>")
                                << QStringLiteral("a\nb");
    QTest::newRow("markup characters") << QByteArray("<a:p><a:r><a:t>x &lt; y &amp; z</a:t></a:r></a:p>")
                                       << QStringLiteral("x < y & z");
    QTest::newRow("empty body") << QByteArray("<a:p/>") << QString();
}

// Notes kept in a plain text box, as some programs write them, when the
// notes page has no body placeholder.
void TestDeckImport::pptxNotesWithoutBodyAreTheTextBoxes()
{
    // The slide-number placeholder's 7 is skipped here too; only the shape marked txBox supplies
    // the notes.
    const QByteArray notes = QByteArray("<p:notes ") + PresentationNs
                             + "><p:cSld><p:spTree>"
                               "<p:sp><p:nvSpPr><p:nvPr><p:ph type=\"sldNum\"/></p:nvPr></p:nvSpPr>"
                               "<p:txBody><a:p><a:r><a:t>7</a:t></a:r></a:p></p:txBody></p:sp>"
                               "<p:sp><p:nvSpPr><p:cNvSpPr txBox=\"1\"/><p:nvPr/></p:nvSpPr>"
                               "<p:txBody><a:p><a:r><a:t>First note</a:t></a:r></a:p></p:txBody></p:sp>"
                               "</p:spTree></p:cSld></p:notes>";
    QCOMPARE(PptxReader::notesText(notes), QStringLiteral("First note"));
}

void TestDeckImport::pptxNotesAreTheBodyPlaceholder()
{
    QFETCH(QByteArray, paragraphs);
    QFETCH(QString, notes);
    QCOMPARE(PptxReader::notesText(notesSlide(paragraphs)), notes);
}

void TestDeckImport::relationTargetsResolveWithinTheArchive_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("part");
    // partPath resolves a target against the folder of the part holding it. .. climbs from
    // ppt/slides to ppt, a plain name stays in ppt, and a leading / starts at the archive root.
    // relationsPath puts the .rels part in a _rels folder beside the part.
    QTest::newRow("sibling folder") << "ppt/slides/slide1.xml" << "../notesSlides/notesSlide1.xml"
                                    << "ppt/notesSlides/notesSlide1.xml";
    QTest::newRow("same folder") << "ppt/presentation.xml" << "slides/slide2.xml" << "ppt/slides/slide2.xml";
    QTest::newRow("from the root") << "ppt/slides/slide1.xml" << "/ppt/notesSlides/n.xml" << "ppt/notesSlides/n.xml";
}

void TestDeckImport::relationTargetsResolveWithinTheArchive()
{
    QFETCH(QString, from);
    QFETCH(QString, target);
    QFETCH(QString, part);
    QCOMPARE(PptxReader::partPath(from, target), part);
    QCOMPARE(PptxReader::relationsPath(QStringLiteral("ppt/slides/slide1.xml")),
             QStringLiteral("ppt/slides/_rels/slide1.xml.rels"));
}

void TestDeckImport::odpPagesGiveNotesWithoutHiddenOnes()
{
    // A plugin frame without the attributes odpPlugin adds; the test expects the href alone to
    // make it a movie.
    const QByteArray movie = "<draw:frame><draw:plugin xlink:href=\"Media/clip.mp4\"/></draw:frame>";
    const auto contents = OdpReader::readContent(
        odpContent(odpPage("One", "show", "<text:p>First <text:span>note</text:span></text:p><text:p>b<text:tab/>c</text:p>")
                   + odpPage("Secret", "hide", "<text:p>Never shown</text:p>")
                   + odpPage("Two", "fade", {}, movie)
                   + odpPage("Three", "show", "<text:h>Head</text:h><text:p>a<text:s text:c=\"3\"/>b<text:line-break/>c</text:p>")));
    // Content that can be read yields a value.
    QVERIFY(contents);
    // Spans merge into their paragraph and text:tab becomes a tab. text:h counts as a paragraph,
    // text:s with c=3 gives three spaces, and text:line-break gives a newline. Page Two gives an
    // empty note.
    QCOMPARE(contents->notes(), (QStringList{QStringLiteral("First note\nb\tc"), QString(),
                                             QStringLiteral("Head\na   b\nc")}));
    // The hidden page is dropped before indexing, so index 1 is page Two. Its movie has kind
    // Movie, its package path and the extension mp4, and its fade style gives effect 45 over 2000
    // ms.
    QCOMPARE(contents->slides.at(1).media,
             (QList<DeckMedia>{{DeckMedia::Kind::Movie, QStringLiteral("Media/clip.mp4"), QStringLiteral("mp4")}}));
    QCOMPARE(contents->slides.at(1).transition, (SlideTransition{45, 2000}));
    QVERIFY(contents->notCarriedOver.isEmpty());
    // An unclosed document yields no contents at all rather than partial pages.
    QVERIFY(!OdpReader::readContent("<office:document-content><draw:page>"));
}

void TestDeckImport::decksGiveNotesOfShownSlidesInOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("notes");
    // Both decks have a hidden middle slide. Notes come back only for shown slides, in
    // presentation order; for the pptx that is the sldIdLst order, not part-name order.
    QTest::newRow("pptx") << "deck.pptx"
                          << QStringList{QStringLiteral("Ask the room\nthen wait"), QStringLiteral("Play it\ntwice")};
    QTest::newRow("odp") << "deck.odp" << QStringList{QStringLiteral("First note\nsecond line"),
                                                      QStringLiteral("Last  words")};
}

void TestDeckImport::decksGiveNotesOfShownSlidesInOrder()
{
    QFETCH(QString, name);
    QFETCH(QStringList, notes);
    // The name's extension decides which archive is written; DeckReader::read gets only the path.
    QVERIFY(name.endsWith(QLatin1String(".odp")) ? writeOdp(deckPath(name), threePagesMiddleHidden())
                                                 : writeZip(deckPath(name), threeSlidePptx()));
    const DeckReader::Outcome outcome = DeckReader::read(deckPath(name));
    QCOMPARE(outcome.status, DeckReader::Outcome::Status::Read);
    QCOMPARE(outcome.contents.notes(), notes);
}

// Each row is a deck whose first slide has the transition: PowerPoint's
// XML inside the slide, or the properties of an OpenDocument page style
// (with the page's own timing). Effect -1: given but like none of the
// show's; -2: none given.
void TestDeckImport::transitionsBecomeTheNearestEffect_data()
{
    // pptx speeds map fast to 500, med to 750 and slow to 1000 ms, with fast when spd is missing,
    // and a p14:dur overrides the speed. OpenDocument speeds map fast to 1000, medium to 2000 and
    // slow to 3000 ms. A smil:dur such as 1.5s or PT0.8S is used as given.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("transition");
    QTest::addColumn<QByteArray>("pageTiming");
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("durationMs");
    const QByteArray none;
    QTest::newRow("pptx fade, medium") << "a.pptx" << QByteArray(R"(<p:transition spd="med"><p:fade/></p:transition>)")
                                       << none << 45 << 750;
    QTest::newRow("pptx fade through black, slow")
        << "a.pptx" << QByteArray(R"(<p:transition spd="slow"><p:fade thruBlk="1"/></p:transition>)") << none << 47
        << 1000;
    QTest::newRow("pptx push up, fast by default")
        << "a.pptx" << QByteArray(R"(<p:transition><p:push dir="u"/></p:transition>)") << none << 17 << 500;
    QTest::newRow("pptx cover, leftward by default")
        << "a.pptx" << QByteArray(R"(<p:transition><p:cover/></p:transition>)") << none << 6 << 500;
    QTest::newRow("pptx split closing sideways")
        << "a.pptx" << QByteArray(R"(<p:transition><p:split orient="vert" dir="in"/></p:transition>)") << none << 103
        << 500;
    // A newer transition in mc:Choice that has an equivalent wins, with its own duration. When it
    // has none, as in the next row, the mc:Fallback is read instead: fade at slow speed gives 45
    // over 1000 ms.
    QTest::newRow("pptx newer form with its own duration")
        << "a.pptx"
        << QByteArray(R"(<mc:AlternateContent><mc:Choice Requires="p14"><p:transition spd="slow" p14:dur="1600">)"
                      R"(<p14:doors dir="vert"/></p:transition></mc:Choice><mc:Fallback><p:transition spd="slow">)"
                      R"(<p:split orient="vert"/></p:transition></mc:Fallback></mc:AlternateContent>)")
        << none << 18 << 1600;
    QTest::newRow("pptx newer form like none: the fallback")
        << "a.pptx"
        << QByteArray(R"(<mc:AlternateContent><mc:Choice Requires="p14"><p:transition spd="slow" p14:dur="3000">)"
                      R"(<p14:vortex dir="r"/></p:transition></mc:Choice><mc:Fallback><p:transition spd="slow">)"
                      R"(<p:fade/></p:transition></mc:Fallback></mc:AlternateContent>)")
        << none << 45 << 1000;
    // A transition with no equivalent and no fallback counts as given but is dropped, as effect
    // -1, and it adds the "transitions of 1 slide" note.
    QTest::newRow("pptx like none") << "a.pptx" << QByteArray(R"(<p:transition p14:dur="1200"><p14:prism/></p:transition>)")
                                    << none << -1 << 0;
    // A transition element holding only a sound action is not counted as a transition given.
    QTest::newRow("pptx sound alone is no transition")
        << "a.pptx" << QByteArray(R"(<p:transition><p:sndAc><p:endSnd/></p:sndAc></p:transition>)") << none << -2 << 0;
    QTest::newRow("pptx none") << "a.pptx" << none << none << -2 << 0;
    QTest::newRow("odp wipe run backwards, slow")
        << "a.odp"
        << QByteArray(R"(smil:type="barWipe" smil:subtype="leftToRight" smil:direction="reverse" )"
                      R"(presentation:transition-speed="slow")")
        << none << 2 << 3000;
    QTest::newRow("odp fade through white with its duration")
        << "a.odp" << QByteArray(R"(smil:type="fade" smil:subtype="fadeOverColor" smil:fadeColor="#FFFFFF" smil:dur="1.5s")")
        << none << 49 << 1500;
    QTest::newRow("odp older style word, fast")
        << "a.odp" << QByteArray(R"(presentation:transition-style="uncover-to-right" presentation:transition-speed="fast")")
        << none << 9 << 1000;
    // The page's timing root overrides the style. Its transitionFilter without smil:targetElement
    // gives the diamond iris over 800 ms, while the filter aimed at a shape is that shape's effect
    // and is ignored.
    QTest::newRow("odp page timing over the style, shape effects aside")
        << "a.odp" << QByteArray(R"(smil:type="fade" smil:subtype="crossfade")")
        << QByteArray(R"(<anim:par presentation:node-type="timing-root"><anim:transitionFilter smil:dur="PT0.8S" )"
                      R"(smil:type="irisWipe" smil:subtype="diamond"/><anim:transitionFilter smil:targetElement="id1" )"
                      R"(smil:dur="4s" smil:type="barWipe" smil:subtype="topToBottom"/></anim:par>)")
        << 56 << 800;
    QTest::newRow("odp like none") << "a.odp" << QByteArray(R"(smil:type="waterfallWipe" smil:subtype="verticalLeft")")
                                   << none << -1 << 0;
    QTest::newRow("odp none") << "a.odp" << QByteArray(R"(presentation:transition-style="none")") << none << -2 << 0;
}

void TestDeckImport::transitionsBecomeTheNearestEffect()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, transition);
    QFETCH(QByteArray, pageTiming);
    QFETCH(int, effect);
    QFETCH(int, durationMs);
    // The OpenDocument case is a one-page deck. The pptx case appends the transition after cSld in
    // slide1 of the three-slide deck, which stays the first shown slide.
    if (name.endsWith(QLatin1String(".odp"))) {
        QVERIFY(writeOdp(deckPath(name), odpStyledPage(transition, pageTiming)));
    } else {
        Entries entries = threeSlidePptx();
        entries[QStringLiteral("ppt/slides/slide1.xml")] =
            QByteArray("<p:sld ") + PresentationNs + "><p:cSld/>" + transition + "</p:sld>";
        QVERIFY(writeZip(deckPath(name), entries));
    }
    const DeckReader::Outcome outcome = DeckReader::read(deckPath(name));
    QCOMPARE(outcome.status, DeckReader::Outcome::Status::Read);
    const DeckSlide &first = outcome.contents.slides.first();
    // transitionGiven is false only for -2, transition holds a value only for a known effect, and
    // only the -1 rows leave the not-carried-over note.
    QCOMPARE(first.transitionGiven, effect != -2);
    QCOMPARE(first.transition, effect >= 0 ? std::optional(SlideTransition{effect, durationMs}) : std::nullopt);
    QCOMPARE(outcome.contents.notCarriedOver.join(' ').contains(QLatin1String("transitions of 1 slide")), effect == -1);
}

void TestDeckImport::mediaBecomeMovieSlidesAndSoundAttachments_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("sounds");
    QTest::addColumn<QStringList>("lost");
    // pptx: four of the five sounds are attached, one is reported beyond the four, and the
    // external link is counted as linked. OpenDocument: the one packed sound is attached, and
    // outside.mp4 and missing.mp4 count as two linked.
    QTest::newRow("pptx") << "talk.pptx" << QStringList{"SOUND 1", "SOUND 2", "SOUND 3", "SOUND 4"}
                          << QStringList{"1 movie(s) or sound(s) linked", "1 sound(s) beyond the four"};
    QTest::newRow("odp") << "talk.odp" << QStringList{"BEEP"} << QStringList{"2 movie(s) or sound(s) linked"};
}

// Movies follow their slide under names the import gives; the first four
// sounds become the slide's attachments; the rest is told in one message.
void TestDeckImport::mediaBecomeMovieSlidesAndSoundAttachments()
{
    QFETCH(QString, name);
    QFETCH(QStringList, sounds);
    QFETCH(QStringList, lost);
    QVERIFY(name.endsWith(QLatin1String(".odp"))
                ? writeOdp(deckPath(name), threePagesWithMedia(),
                           {{QStringLiteral("Media/clip.mp4"), "MOVIE"}, {QStringLiteral("Media/beep.wav"), "BEEP"}})
                : writeZip(deckPath(name), pptxWithMedia()));
    // The fake writes a two-page PDF, matching the two shown slides of both decks.
    DeckImportCommand command(m_dialogs, m_importDialogs, m_converter);
    const QString showFile = importNow(command, deckPath(name));
    QVERIFY(!showFile.isEmpty());
    // Each movie becomes its own slide right after its page's image, named after that page. The
    // pptx movie related twice on slide1 still gives only one movie slide.
    QCOMPARE(ReadShowList(showFile), (QStringList{"page-001.png", "page-001-movie-1.mp4", "page-002.png",
                                                  "page-002-movie-1.mp4"}));
    const QString showDir = QFileInfo(showFile).absolutePath() + QLatin1Char('/');
    // Both movie slides are copies of the one packed entry, whose bytes are MOVIE.
    for (const QString &movie : {QStringLiteral("page-001-movie-1.mp4"), QStringLiteral("page-002-movie-1.mp4")}) {
        QFile file(showDir + movie);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("MOVIE"));
    }
    // Attachment n exists only for n up to sounds.size(), and holds the sounds in order. For pptx
    // that is SOUND 1 to SOUND 4; SOUND 5 is left out.
    for (int n = 1; n <= DeckShowWriter::MostSounds; ++n) {
        QFile attachment(showDir + AttachmentName(QStringLiteral("page-001.png"), n));
        QCOMPARE(attachment.exists(), n <= sounds.size());
        if (n <= sounds.size()) {
            QVERIFY(attachment.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromLatin1(attachment.readAll()), sounds.at(n - 1));
        }
    }
    // The second page's movie slide brings no sounds with it, so page-002 gets no attachment.
    QVERIFY(!QFileInfo::exists(showDir + AttachmentName(QStringLiteral("page-002.png"), 1)));
    // All losses arrive in one message, and each expected line must be part of its text.
    QCOMPARE(m_dialogs.shown.size(), 1);
    for (const QString &line : lost)
        QVERIFY2(m_dialogs.shown.first().text.contains(line), qPrintable(m_dialogs.shown.first().text));
}

// A movie that would unpack to far more than it packs to is not copied: the
// show is made without its slide, and the message says so.
void TestDeckImport::oversizedMovieIsLeftOutAndSaidSo()
{
    Entries entries = pptxWithMedia();
    // MaxEntryBytes + 1 zero bytes compress so well that the deck stays under 1 MiB, as the next
    // check confirms. Unpacking them would exceed the limit by one byte.
    entries[QStringLiteral("ppt/media/media1.mp4")] = QByteArray(DeckArchive::MaxEntryBytes + 1, '\0');
    QVERIFY(writeZip(deckPath(QStringLiteral("bomb.pptx")), entries));
    QVERIFY(QFileInfo(deckPath(QStringLiteral("bomb.pptx"))).size() < 1024 * 1024);
    DeckImportCommand command(m_dialogs, m_importDialogs, m_converter);
    const QString showFile = importNow(command, deckPath(QStringLiteral("bomb.pptx")));
    // Both shown pages remain, but without movie slides, and one message reports two items that
    // could not be copied.
    QCOMPARE(ReadShowList(showFile), (QStringList{"page-001.png", "page-002.png"}));
    QCOMPARE(m_dialogs.shown.size(), 1);
    QVERIFY2(m_dialogs.shown.first().text.contains(QLatin1String("2 movie(s) or sound(s) that could not be copied")),
             qPrintable(m_dialogs.shown.first().text));
    // No file with movie in its name is left anywhere, not even a partly written copy.
    QVERIFY(!everythingIn(m_folder->path()).join(' ').contains(QLatin1String("movie")));
}

void TestDeckImport::oversizedEntriesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entry");
    QTest::newRow("odp content") << "bomb.odp" << "content.xml";
    QTest::newRow("pptx slide") << "bomb.pptx" << "ppt/slides/slide3.xml";
}

// Zeros pack a thousand to one: a small file that would unpack to more
// than any deck part may.
void TestDeckImport::oversizedEntriesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, entry);
    // The OpenDocument archive holds only the oversized content.xml; the pptx deck has its slide3
    // part replaced.
    Entries entries = name.endsWith(QLatin1String(".odp")) ? Entries{{QStringLiteral("content.xml"), {}}}
                                                           : threeSlidePptx();
    entries[entry] = QByteArray(DeckArchive::MaxEntryBytes + 1, '\0');
    QVERIFY(writeZip(deckPath(name), entries));
    QVERIFY(QFileInfo(deckPath(name)).size() < 1024 * 1024);
    // The reader refuses the deck outright. The import then stops before starting the converter,
    // shows one message that mentions a zip bomb, and leaves no show folder beside the deck.
    QCOMPARE(DeckReader::read(deckPath(name)).status, DeckReader::Outcome::Status::Refused);

    DeckImportCommand command(m_dialogs, m_importDialogs, m_converter);
    QCOMPARE(importNow(command, deckPath(name)), QString());
    QCOMPARE(m_converter.starts, 0);
    QCOMPARE(m_dialogs.shown.size(), 1);
    QVERIFY(m_dialogs.shown.first().text.contains(QLatin1String("zip bomb")));
    QCOMPARE(everythingIn(m_folder->path()), QStringList{name});
}

void TestDeckImport::entryNamedOutsideIsNeverWritten()
{
    // Entries named ../x and /tmp/x must never be written under those names. The deck sits one
    // folder down, in inner, so a name climbing one level from the deck's folder would land in the
    // temporary folder and show up in the listing.
    Entries entries = threeSlidePptx();
    entries[QStringLiteral("../x")] = "outside";
    entries[QStringLiteral("/tmp/x")] = "outside";
    // A movie whose entry is named outside: its bytes go to a name the import gives.
    entries[QStringLiteral("../x.mp4")] = "outside";
    // From ppt/slides, the video relation climbs past the archive root. The expected
    // page-001-movie-1.mp4 shows the movie is still imported under the import's own name.
    entries[QStringLiteral("ppt/slides/_rels/slide1.xml.rels")] =
        relationships({{"rId2", "notesSlide", "../notesSlides/notesSlide1.xml"}, {"rId3", "video", "../../../x.mp4"}});
    QDir(m_folder->path()).mkdir(QStringLiteral("inner"));
    const QString deck = m_folder->filePath(QStringLiteral("inner/deck.pptx"));
    QVERIFY(writeZip(deck, entries));
    DeckImportCommand command(m_dialogs, m_importDialogs, m_converter);
    QVERIFY(!importNow(command, deck).isEmpty());
    // The listing is exact: the deck, the show folder named after it, two images with notes, the
    // movie and show.shw, and nothing else.
    QCOMPARE(everythingIn(m_folder->path()),
             (QStringList{"inner", "inner/deck", "inner/deck.pptx", "inner/deck/page-001-movie-1.mp4",
                          "inner/deck/page-001.png", "inner/deck/page-001.png.notes", "inner/deck/page-002.png",
                          "inner/deck/page-002.png.notes", "inner/deck/show.shw"}));
}

void TestDeckImport::converterArgumentsUseAPrivateProfile()
{
    // The recording launcher only records the program and its arguments, so nothing runs. The test
    // still skips when isAvailable is false.
    RecordingProcessLauncher launcher;
    OfficeDeckConverter converter(launcher, 60000);
    if (!converter.isAvailable())
        QSKIP("LibreOffice (soffice) is not installed: scripts/bootstrap.sh installs it.");
    // A file name containing shell characters must arrive unchanged as one argument, the last.
    const QString deck = deckPath(QStringLiteral("talk; rm -rf ~.pptx"));
    converter.start(deck, QStringLiteral("/out"));
    QCOMPARE(launcher.started.size(), 1);
    const QStringList arguments = launcher.started.first().arguments;
    // The first argument points the suite at a profile given as a file URL, not at the user's own
    // configuration under the home folder.
    QVERIFY(arguments.first().startsWith(QLatin1String("-env:UserInstallation=file:///")));
    QVERIFY(arguments.contains(QLatin1String("--headless")));
    QCOMPARE(arguments.last(), deck);
    QVERIFY(!arguments.first().contains(QDir::homePath() + QLatin1String("/.config")));
}

void TestDeckImport::stuckConverterIsEndedAtTheTimeLimit()
{
    RecordingProcessLauncher launcher;
    // A 20 ms limit, with a launcher that never finishes on its own. finished must then come from
    // the timer, with an empty path and a "too long" message, and the process must be marked
    // ended.
    OfficeDeckConverter converter(launcher, 20);
    if (!converter.isAvailable())
        QSKIP("LibreOffice (soffice) is not installed: scripts/bootstrap.sh installs it.");
    QSignalSpy finished(&converter, &DeckConverter::finished);
    converter.start(deckPath(QStringLiteral("slow.odp")), m_folder->path());
    QVERIFY(finished.wait());
    QVERIFY(finished.first().at(0).toString().isEmpty());
    QVERIFY(finished.first().at(1).toString().contains(QLatin1String("too long")));
    QVERIFY(launcher.started.first().ended);
}

// The suite ends without a PDF (a deck it cannot read), or writes one that
// is not a PDF: both fail, and what it left is removed.
void TestDeckImport::converterWithoutPdfFails()
{
    RecordingProcessLauncher launcher;
    OfficeDeckConverter converter(launcher, 60000);
    if (!converter.isAvailable())
        QSKIP("LibreOffice (soffice) is not installed: scripts/bootstrap.sh installs it.");
    QSignalSpy finished(&converter, &DeckConverter::finished);
    const QString deck = deckPath(QStringLiteral("broken.pptx"));
    converter.start(deck, m_folder->path());
    // The recorded process exits with code 0 without writing anything. No PDF means the deck is
    // reported as damaged.
    QVERIFY(launcher.finish(0));
    QCOMPARE(finished.size(), 1);
    QVERIFY(finished.first().at(1).toString().contains(QLatin1String("damaged")));

    // Second run: a file that is not a PDF already sits at the expected PDF path, and the exit
    // code is 1. The failure must also remove that file.
    QFile half(OfficeDeckConverter::pdfFor(deck, m_folder->path()));
    QVERIFY(half.open(QIODevice::WriteOnly));
    half.write("<html>");
    half.close();
    converter.start(deck, m_folder->path());
    QVERIFY(launcher.finish(1));
    QCOMPARE(finished.size(), 2);
    QVERIFY(finished.last().at(0).toString().isEmpty());
    QVERIFY(!half.exists());
}

QString TestDeckImport::importNow(DeckImportCommand &command, const QString &deck)
{
    // Spies are connected before run because FakeConverter can finish the whole import inside run.
    // The wait allows ten minutes for the real suite. On timeout the returned text is neither
    // empty nor a path, so both kinds of check fail. Otherwise the result is the first imported
    // signal's path, or empty when none came.
    QSignalSpy finished(&command, &DeckImportCommand::finished);
    QSignalSpy imported(&command, &DeckImportCommand::imported);
    command.run(nullptr, deck);
    if (finished.isEmpty() && !finished.wait(600000))
        return QStringLiteral("(never finished)");
    return imported.isEmpty() ? QString() : imported.first().first().toString();
}

void TestDeckImport::importWritesNotesBesideTheSlides()
{
    QVERIFY(writeOdp(deckPath(QStringLiteral("talk.odp")), threePagesMiddleHidden()));
    DeckImportCommand command(m_dialogs, m_importDialogs, m_converter);
    const QString showFile = importNow(command, deckPath(QStringLiteral("talk.odp")));
    // The show goes into a folder named after the deck, beside it: talk.odp gives talk/show.shw.
    QCOMPARE(showFile, m_folder->filePath(QStringLiteral("talk/show.shw")));
    const QStringList slides = ReadShowList(showFile);
    // Three pages less the hidden one give two slides, matching the fake's two-page PDF.
    QCOMPARE(slides.size(), 2);
    const QString showDir = m_folder->filePath(QStringLiteral("talk/"));
    QCOMPARE(SpeakerNotes::read(showDir, slides.at(0)), QStringLiteral("First note\nsecond line"));
    QCOMPARE(SpeakerNotes::read(showDir, slides.at(1)), QStringLiteral("Last  words"));
    // The last page's fade is the show's own, at the deck's medium speed;
    // the first page has no transition of its own. All was carried over.
    const QHash<QString, SlideTransition> transitions = SlideTransition::readAll(showDir);
    QCOMPARE(transitions.keys(), QStringList{slides.at(1)});
    QCOMPARE(transitions.value(slides.at(1)), (SlideTransition{45, 2000}));
    QVERIFY(m_dialogs.shown.isEmpty());
    // The converter's output folder is gone once the show is written.
    QVERIFY(!QFileInfo::exists(m_converter.lastOutputFolder));
}

void TestDeckImport::failuresAndCancelLeaveOnlyTheDeck_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("hangs");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("message");
    // The fake is unavailable, fails with zero pages, or hangs until cancelled. message is a piece
    // of the one expected message text.
    QTest::newRow("no converter") << false << false << 2 << "libreoffice-impress-nogui";
    QTest::newRow("conversion fails") << true << false << 0 << "could not be converted";
    QTest::newRow("cancelled while converting") << true << true << 2 << "cancelled";
}

void TestDeckImport::failuresAndCancelLeaveOnlyTheDeck()
{
    QFETCH(bool, available);
    QFETCH(bool, hangs);
    QFETCH(int, pages);
    QFETCH(QString, message);
    m_converter.available = available;
    m_converter.hangs = hangs;
    m_converter.pages = pages;
    QVERIFY(writeOdp(deckPath(QStringLiteral("talk.odp")), threePagesMiddleHidden()));
    DeckImportCommand command(m_dialogs, m_importDialogs, m_converter);
    QSignalSpy finished(&command, &DeckImportCommand::finished);
    QSignalSpy imported(&command, &DeckImportCommand::imported);
    command.run(nullptr, deckPath(QStringLiteral("talk.odp")));
    // A hanging conversion has not finished when run returns. Calling the kept cancel callback
    // must cancel the converter exactly once and then finish the import.
    if (hangs) {
        QVERIFY(finished.isEmpty());
        QVERIFY(m_importDialogs.cancel);
        m_importDialogs.cancel();
        QCOMPARE(m_converter.cancels, 1);
    }
    QCOMPARE(finished.size(), 1);
    QVERIFY(imported.isEmpty());
    QCOMPARE(m_dialogs.shown.size(), 1);
    QVERIFY2(m_dialogs.shown.first().text.contains(message), qPrintable(m_dialogs.shown.first().text));
    // Every failure leaves only the deck: no show folder and no converter output.
    QCOMPARE(everythingIn(m_folder->path()), QStringList{QStringLiteral("talk.odp")});
    // In the no-converter row start is never called, so lastOutputFolder may be empty or hold an
    // earlier folder. init does not reset it, so it is cleared here for the next row.
    QVERIFY(m_converter.lastOutputFolder.isEmpty() || !QFileInfo::exists(m_converter.lastOutputFolder));
    m_converter.lastOutputFolder.clear();
}

// Three shown pages' notes cannot be paired with a PDF of two.
void TestDeckImport::unequalCountsWriteNoNotesAndSaySo()
{
    // Three shown pages against the fake's default two-page PDF.
    QVERIFY(writeOdp(deckPath(QStringLiteral("talk.odp")),
                     odpContent(odpPage("1", "show", "<text:p>a</text:p>") + odpPage("2", "show", "<text:p>b</text:p>")
                                + odpPage("3", "show", "<text:p>c</text:p>"))));
    DeckImportCommand command(m_dialogs, m_importDialogs, m_converter);
    // The import still succeeds and writes slides, but no notes file, and one message says why.
    QVERIFY(!importNow(command, deckPath(QStringLiteral("talk.odp"))).isEmpty());
    QVERIFY(!everythingIn(m_folder->path()).join(' ').contains(QLatin1String(".notes")));
    QCOMPARE(m_dialogs.shown.size(), 1);
    QVERIFY(m_dialogs.shown.first().text.contains(QLatin1String("3 shown slides, its PDF 2 pages")));
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // Returns empty bytes when the file cannot be opened; callers treat that as failure.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The office suite itself saves a deck written here, with a packed movie
// and sound on its first page, as a PowerPoint deck, and converts that:
// its hidden page is left out of the show, the notes and the transition of
// the first page are beside it, its movie is the next slide and its sound
// its first attachment.
void TestDeckImport::officeSuiteImportsARealDeck()
{
    // A real process launcher with a ten-minute limit. The suite first saves the written
    // OpenDocument deck as pptx, and that file goes through the usual import.
    QtProcessLauncher launcher;
    OfficeDeckConverter converter(launcher, 600000);
    if (!converter.isAvailable())
        QSKIP("LibreOffice (soffice) is not installed: scripts/bootstrap.sh installs it.");
    // Both macros are used as file paths; empty bytes mean a file could not be read.
    const QByteArray movie = fileBytes(QStringLiteral(DECK_TEST_MOVIE));
    const QByteArray sound = fileBytes(QStringLiteral(DECK_TEST_SOUND));
    QVERIFY(!movie.isEmpty() && !sound.isEmpty());
    const QByteArray content =
        odpContent(odpPage("One", "fade", "<text:p>First note</text:p><text:p>second line</text:p>",
                           odpPlugin("Media/clip.mp4") + odpPlugin("Media/beep.wav"))
                   + odpPage("Secret", "hide", "<text:p>Never shown</text:p>") + odpPage("Three", "show", {}));
    const QString written = m_folder->filePath(QStringLiteral("written/lecture.odp"));
    QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("written")));
    QVERIFY(writeOdp(written, content, {{QStringLiteral("Media/clip.mp4"), movie}, {QStringLiteral("Media/beep.wav"), sound}}));
    QTemporaryDir profile;
    QProcess office;
    // These are the converter's own arguments, with the one argument that is exactly pdf changed
    // to pptx. The suite then saves a deck instead of a PDF into the temporary folder, using a
    // throwaway profile, and the import below expects it as lecture.pptx.
    office.start(QStandardPaths::findExecutable(QStringLiteral("soffice")),
                 OfficeDeckConverter::arguments(written, m_folder->path(), profile.path())
                     .replaceInStrings(QRegularExpression(QStringLiteral("^pdf$")), QStringLiteral("pptx")));
    QVERIFY(office.waitForFinished(600000));
    // The written OpenDocument deck is removed so only the saved pptx remains.
    QDir(m_folder->filePath(QStringLiteral("written"))).removeRecursively();

    DeckImportCommand command(m_dialogs, m_importDialogs, converter);
    const QString showFile = importNow(command, deckPath(QStringLiteral("lecture.pptx")));
    QVERIFY2(!showFile.isEmpty(), qPrintable(m_dialogs.shown.isEmpty() ? QString() : m_dialogs.shown.first().text));
    const QStringList slides = ReadShowList(showFile);
    // The hidden page is gone, the movie follows the first page, and the third page becomes
    // page-002.
    QCOMPARE(slides, (QStringList{"page-001.png", "page-001-movie-1.mp4", "page-002.png"}));
    const QString showDir = QFileInfo(showFile).absolutePath() + QLatin1Char('/');
    QCOMPARE(SpeakerNotes::read(showDir, slides.at(0)), QStringLiteral("First note\nsecond line"));
    QCOMPARE(fileBytes(showDir + slides.at(1)), movie);
    QCOMPARE(fileBytes(showDir + AttachmentName(slides.at(0), 1)), sound);
    QCOMPARE(SlideTransition::readAll(showDir).value(slides.at(0)).effect, 45);
}

// The menu item starts the office suite on the chosen deck; a deck dropped
// on the main window asks for its import, a PDF for the PDF import.
void TestDeckImport::menuAndDropStartTheImport()
{
    // Only checks that the suite is installed; the recording launcher keeps it from actually
    // running.
    if (!OfficeDeckConverter::isInstalled())
        QSKIP("LibreOffice (soffice) is not installed: scripts/bootstrap.sh installs it.");
    SharedState state;
    RecordingProcessLauncher launcher;
    NoBrowser browser;
    ShellController shell(state, m_dialogs, launcher, browser);
    shell.setPdfImportDialogs(m_importDialogs);
    shell.showMainWindow();
    MainWindow *window = shell.mainWindow();
    QVERIFY(writeOdp(deckPath(QStringLiteral("talk.odp")), threePagesMiddleHidden()));
    // The queued path is what the scripted file dialog returns when the import action asks for a
    // deck.
    m_dialogs.openFileAnswers.enqueue(deckPath(QStringLiteral("talk.odp")));
    window->findChild<QAction *>(MainWindowNames::ImportSlides)->trigger();
    // Triggering the action starts the suite once, with the chosen deck as the last argument.
    QCOMPARE(launcher.started.size(), 1);
    QVERIFY(launcher.started.first().program.endsWith(QLatin1String("soffice")));
    QCOMPARE(launcher.started.first().arguments.last(), deckPath(QStringLiteral("talk.odp")));

    QSignalSpy decks(window, &MainWindow::deckImportRequested);
    QSignalSpy pdfs(window, &MainWindow::pdfImportRequested);
    // These files are never written. Drag enter is accepted for b.PPTX, despite its capitals, and
    // for c.pdf, and refused for the .txt. A drop is sent for every file, yet the .txt raises
    // neither signal.
    for (const QString &name : {QStringLiteral("b.PPTX"), QStringLiteral("c.pdf"), QStringLiteral("notes.txt")}) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(deckPath(name))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QCOMPARE(enter.isAccepted(), !name.endsWith(QLatin1String(".txt")));
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
    }
    QCOMPARE(decks.size(), 1);
    QCOMPARE(decks.first().first().toString(), deckPath(QStringLiteral("b.PPTX")));
    QCOMPARE(pdfs.size(), 1);
    QCOMPARE(pdfs.first().first().toString(), deckPath(QStringLiteral("c.pdf")));
}

QTEST_MAIN(TestDeckImport)
#include "tst_deckimport.moc"
