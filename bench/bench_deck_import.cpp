// Imports a 60-slide deck (a picture, text and speaker notes on every
// slide, and two movies made at build time on two of them) as a show and,
// in the same run, has LibreOffice export the same deck to PDF on its own,
// the step the import cannot do without. The deck is written here as an
// OpenDocument package and saved as .odp by LibreOffice before anything is
// timed. The two are timed in turn, the export first; run it on a quiet
// machine (the load shown by `uptime` at most 1) for goal figures.
//
// Usage: bench_deck_import [SLIDES]   (60 when not given)
// Last line: "deck slides: N import seconds: T converter seconds: C ratio: R",
// R = T / C.

#include "deckimport/deckimportcommand.h"
#include "deckimport/officedeckconverter.h"
#include "pdfimport/pdfimportdialogs.h"
#include "platform/qtprocesslauncher.h"
#include "quietservices.h"
#include "show/showlist.h"
#include "show/slidekind.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

constexpr int DefaultSlides = 60;
constexpr int ConversionLimitMs = 30 * 60 * 1000;

// Stands in for the import's dialogs so that the import runs with no one at the screen: every
// password request gets no password, and nothing shows progress.
class NoImportDialogs : public PdfImportDialogs
{
public:
    std::optional<QString> password(const QString &, const QString &) override { return std::nullopt; }
    void showProgress(const QString &, int, std::function<void()>) override {}
    void setProgress(const QString &, int) override {}
    void hideProgress() override {}
};

// A photograph's worth of detail, as PNG bytes.
QByteArray photograph(int seed)
{
    // Each slide's photograph is seeded with its slide number, so a slide gets the same picture on
    // every run but a different one from its neighbours. A random hue fills the background, then
    // 60 ellipses with alpha 160 are drawn at random places, from 40 to 299 pixels across.
    QImage picture(800, 600, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    picture.fill(QColor::fromHsv(random.bounded(360), 120, 200));
    QPainter painter(&picture);
    for (int blob = 0; blob < 60; ++blob) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 150, random.bounded(80, 250), 160));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(random.bounded(800), random.bounded(600), random.bounded(40, 300), random.bounded(40, 300));
    }
    painter.end();
    // The PNG is encoded into memory through a QBuffer, so no file is written and the bytes go
    // straight into the archive.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// The namespace declarations on the root of content.xml; office:version 1.3 matches the
// manifest:version that writeDeck writes.
const QByteArray Namespaces =
    R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
    R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
    R"(xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" )"
    R"(xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0" )"
    R"(xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" )"
    R"(xmlns:xlink="http://www.w3.org/1999/xlink" office:version="1.3")";

// The movies of the deck, on these slides.
const std::map<int, QString> Movies = {{20, QStringLiteral(BENCH_DECK_MOVIE_1)},
                                       {40, QStringLiteral(BENCH_DECK_MOVIE_2)}};

// The movie's path inside the package keeps the source file's suffix: slide 20 with a source
// ending in ".mp4" gives "Media/movie20.mp4". Movies.at throws for any other slide, so callers
// first check Movies.count.
QByteArray movieEntry(int slide)
{
    return "Media/movie" + QByteArray::number(slide) + "." + QFileInfo(Movies.at(slide)).suffix().toLatin1();
}

// One slide: a title text box, the photograph at Pictures/photoN.png, an optional movie and a
// notes page. These paths must match the entries that writeDeck adds to the archive.
QByteArray page(int slide)
{
    const QByteArray number = QByteArray::number(slide);
    QByteArray xml = "<draw:page draw:name=\"page" + number + "\">"
                     "<draw:frame svg:x=\"1cm\" svg:y=\"1cm\" svg:width=\"26cm\" svg:height=\"3cm\"><draw:text-box>"
                     "<text:p>Slide " + number + ": the lung in health and disease</text:p>"
                     "<text:p>Airways, alveoli and the blood supply, seen at three magnifications.</text:p>"
                     "</draw:text-box></draw:frame>"
                     "<draw:frame svg:x=\"4cm\" svg:y=\"5cm\" svg:width=\"18cm\" svg:height=\"13.5cm\">"
                     "<draw:image xlink:href=\"Pictures/photo" + number + ".png\" xlink:type=\"simple\"/></draw:frame>";
    // Only slides 20 and 40 get the embedded movie frame; with fewer slides than that, the deck
    // holds fewer movies.
    if (Movies.count(slide))
        xml += "<draw:frame svg:x=\"20cm\" svg:y=\"12cm\" svg:width=\"6cm\" svg:height=\"4.5cm\"><draw:plugin "
               "xlink:href=\"" + movieEntry(slide) + "\" xlink:type=\"simple\" xlink:show=\"embed\" "
               "xlink:actuate=\"onLoad\" draw:mime-type=\"application/vnd.sun.star.media\"/></draw:frame>";
    return xml + "<presentation:notes><draw:frame presentation:class=\"notes\" svg:x=\"2cm\" svg:y=\"14cm\" "
                 "svg:width=\"17cm\" svg:height=\"10cm\"><draw:text-box><text:p>Notes for slide " + number
           + ": ask the room first.</text:p></draw:text-box></draw:frame></presentation:notes></draw:page>";
}

// The path and type go into the XML as they are, so they must hold nothing that needs escaping;
// every name passed here is plain ASCII.
QByteArray manifestEntry(const QByteArray &path, const QByteArray &type)
{
    return "<manifest:file-entry manifest:full-path=\"" + path + "\" manifest:media-type=\"" + type + "\"/>";
}

bool add(zip_t *archive, const QByteArray &name, const QByteArray &bytes)
{
    // The archive reads the bytes when it is closed: it gets a copy it frees.
    void *copy = std::malloc(size_t(bytes.size()));
    if (!copy)
        return false;
    std::memcpy(copy, bytes.constData(), size_t(bytes.size()));
    // The final 1 hands the malloc'd copy to libzip, which frees it once the archive has read it.
    zip_source_t *source = zip_source_buffer(archive, copy, zip_uint64_t(bytes.size()), 1);
    // When zip_file_add fails, the archive has not taken the source, so it is freed here.
    if (!source || zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(source);
        return false;
    }
    return true;
}

// Gives an empty array when the file cannot be opened; writeDeck counts an empty movie as a
// failure.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The deck as an OpenDocument package: its pages, their photographs and the movies.
bool writeDeck(const QString &path, int slides)
{
    // content.xml and the manifest grow as the loop adds slides, and both enter the archive only
    // after the last slide.
    QByteArray content = R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content )" + Namespaces
                         + "><office:body><office:presentation>";
    QByteArray manifest = R"(<?xml version="1.0" encoding="UTF-8"?><manifest:manifest )"
                          R"(xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3">)"
                          + manifestEntry("/", "application/vnd.oasis.opendocument.presentation")
                          + manifestEntry("content.xml", "text/xml");
    int error = 0;
    // ZIP_TRUNCATE starts the package empty even if a file already exists at the path.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    // The mimetype entry is added first, where the OpenDocument package format places it.
    bool added = add(archive, "mimetype", "application/vnd.oasis.opendocument.presentation");
    // The loop stops at the first entry that fails to go in.
    for (int slide = 1; slide <= slides && added; ++slide) {
        content += page(slide);
        const QByteArray picture = "Pictures/photo" + QByteArray::number(slide) + ".png";
        manifest += manifestEntry(picture, "image/png");
        added = add(archive, picture, photograph(slide));
        if (added && Movies.count(slide)) {
            const QByteArray movie = fileBytes(Movies.at(slide));
            manifest += manifestEntry(movieEntry(slide), "application/vnd.sun.star.media");
            added = !movie.isEmpty() && add(archive, movieEntry(slide), movie);
        }
    }
    // The && chain adds the manifest only if content.xml went in.
    added = added && add(archive, "content.xml", content + "</office:presentation></office:body></office:document-content>")
            && add(archive, "META-INF/manifest.xml", manifest + "</manifest:manifest>");
    // zip_discard drops everything, so a failed deck leaves no half-written file behind.
    if (!added) {
        zip_discard(archive);
        return false;
    }
    // zip_close is where libzip writes the file, so it can still fail here.
    return zip_close(archive) == 0;
}

// Runs the office suite with its own throw-away profile and waits.
bool runOffice(const QStringList &arguments)
{
    // Each run gets a fresh, empty profile, removed when this function returns, so no settings
    // carry over from one run to the next.
    QTemporaryDir profile;
    QProcess office;
    office.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    office.start(QStandardPaths::findExecutable(QStringLiteral("soffice")),
                 QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                             QStringLiteral("--headless"), QStringLiteral("--norestore")}
                     + arguments);
    // False on a timeout after ConversionLimitMs (30 minutes), on a failure to start, or on a
    // non-zero exit code.
    return office.waitForFinished(ConversionLimitMs) && office.exitCode() == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A non-numeric, zero or negative argument parses to at most 0 and is raised to 1.
    const int slides = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : DefaultSlides;
    if (!OfficeDeckConverter::isInstalled()) {
        std::fprintf(stderr, "bench_deck_import: LibreOffice (soffice) is not installed\n");
        return 1;
    }
    QTemporaryDir work;
    QDir folder(work.path());
    // The deck written here is saved again by LibreOffice into "made", so both timed steps read a
    // file that LibreOffice itself has saved.
    const QString written = folder.filePath(QStringLiteral("deck.odp"));
    if (!writeDeck(written, slides)) {
        std::fprintf(stderr, "bench_deck_import: the deck could not be written\n");
        return 1;
    }
    QDir(folder.filePath(QStringLiteral("made"))).mkpath(QStringLiteral("."));
    if (!runOffice({QStringLiteral("--convert-to"), QStringLiteral("odp"), QStringLiteral("--outdir"),
                    folder.filePath(QStringLiteral("made")), written}))
        return 1;
    // --convert-to keeps the base name, so the re-saved deck is made/deck.odp.
    const QString deck = folder.filePath(QStringLiteral("made/deck.odp"));

    // The converter time includes soffice's own start-up, as the import's conversion does.
    QElapsedTimer timer;
    timer.start();
    if (!runOffice({QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                    folder.filePath(QStringLiteral("plain")), deck}))
        return 1;
    const double converterSeconds = timer.elapsed() / 1000.0;

    SilentDialogs dialogs;
    NoImportDialogs importDialogs;
    QtProcessLauncher launcher;
    OfficeDeckConverter converter(launcher, ConversionLimitMs);
    DeckImportCommand command(dialogs, importDialogs, converter);
    QString showFile;
    QEventLoop loop;
    // The imported signal sets showFile; an empty showFile after the loop means the import
    // reported no show.
    QObject::connect(&command, &DeckImportCommand::imported, [&](const QString &file) { showFile = file; });
    QObject::connect(&command, &DeckImportCommand::finished, &loop, &QEventLoop::quit);
    // Where the time goes: the conversion inside the import, then the pages.
    double convertedAt = 0;
    // The same timer is restarted just below, so convertedAt counts seconds from the start of the
    // import to the end of its conversion.
    QObject::connect(&converter, &DeckConverter::finished, [&] { convertedAt = timer.elapsed() / 1000.0; });
    timer.restart();
    command.run(nullptr, deck);
    // Returns once the command emits finished.
    loop.exec();
    const double importSeconds = timer.elapsed() / 1000.0;
    if (showFile.isEmpty()) {
        std::fprintf(stderr, "bench_deck_import: the import made no show\n");
        return 1;
    }
    // With the default 60 slides, a good import shows two movie slides (20 and 40); with 25 slides
    // it shows one.
    const QStringList shown = ReadShowList(showFile);
    std::printf("movie slides: %d\n", int(std::count_if(shown.cbegin(), shown.cend(), [](const QString &name) {
                    return SlideKindOf(name) == SlideKind::Movie;
                })));
    // For example, an import of 50 s whose conversion ended at 40 s prints 40.00 and 10.00.
    std::printf("converted within the import after: %.2f s, pages and media after that: %.2f s\n", convertedAt,
                importSeconds - convertedAt);
    // R = import / converter: 50 s against 40 s gives 1.25.
    std::printf("deck slides: %d import seconds: %.2f converter seconds: %.2f ratio: %.2f\n", slides, importSeconds,
                converterSeconds, importSeconds / converterSeconds);
    return 0;
}
