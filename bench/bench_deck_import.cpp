// Imports a 60-slide deck (a picture, text and speaker notes on every
// slide) as a show and, in the same run, has LibreOffice export the same
// deck to PDF on its own, the step the import cannot do without. The deck
// is written here as a flat OpenDocument file and saved as .odp by
// LibreOffice before anything is timed.
//
// Usage: bench_deck_import [SLIDES]   (60 when not given)
// Last line: "deck slides: N import seconds: T converter seconds: C ratio: R",
// R = T / C.

#include "deckimport/deckimportcommand.h"
#include "deckimport/officedeckconverter.h"
#include "pdfimport/pdfimportdialogs.h"
#include "platform/qtprocesslauncher.h"
#include "quietservices.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>

namespace {

constexpr int DefaultSlides = 60;
constexpr int ConversionLimitMs = 30 * 60 * 1000;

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
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

QByteArray flatDeck(int slides)
{
    QByteArray xml =
        R"(<?xml version="1.0" encoding="UTF-8"?><office:document )"
        R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
        R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
        R"(xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" )"
        R"(xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0" )"
        R"(xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" )"
        R"(office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.presentation">)"
        R"(<office:body><office:presentation>)";
    for (int slide = 1; slide <= slides; ++slide) {
        const QByteArray number = QByteArray::number(slide);
        xml += "<draw:page draw:name=\"page" + number + "\">"
               "<draw:frame svg:x=\"1cm\" svg:y=\"1cm\" svg:width=\"26cm\" svg:height=\"3cm\"><draw:text-box>"
               "<text:p>Slide " + number + ": the lung in health and disease</text:p>"
               "<text:p>Airways, alveoli and the blood supply, seen at three magnifications.</text:p>"
               "</draw:text-box></draw:frame>"
               "<draw:frame svg:x=\"4cm\" svg:y=\"5cm\" svg:width=\"18cm\" svg:height=\"13.5cm\"><draw:image>"
               "<office:binary-data>" + photograph(slide).toBase64() + "</office:binary-data></draw:image></draw:frame>"
               "<presentation:notes><draw:frame presentation:class=\"notes\" svg:x=\"2cm\" svg:y=\"14cm\" "
               "svg:width=\"17cm\" svg:height=\"10cm\"><draw:text-box><text:p>Notes for slide " + number
               + ": ask the room first.</text:p></draw:text-box></draw:frame></presentation:notes></draw:page>";
    }
    return xml + "</office:presentation></office:body></office:document>";
}

// Runs the office suite with its own throw-away profile and waits.
bool runOffice(const QStringList &arguments)
{
    QTemporaryDir profile;
    QProcess office;
    office.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    office.start(QStandardPaths::findExecutable(QStringLiteral("soffice")),
                 QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                             QStringLiteral("--headless"), QStringLiteral("--norestore")}
                     + arguments);
    return office.waitForFinished(ConversionLimitMs) && office.exitCode() == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int slides = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : DefaultSlides;
    if (!OfficeDeckConverter::isInstalled()) {
        std::fprintf(stderr, "bench_deck_import: LibreOffice (soffice) is not installed\n");
        return 1;
    }
    QTemporaryDir work;
    QDir folder(work.path());
    QFile flat(folder.filePath(QStringLiteral("deck.fodp")));
    if (!flat.open(QIODevice::WriteOnly) || flat.write(flatDeck(slides)) < 0)
        return 1;
    flat.close();
    QDir(folder.filePath(QStringLiteral("made"))).mkpath(QStringLiteral("."));
    if (!runOffice({QStringLiteral("--convert-to"), QStringLiteral("odp"), QStringLiteral("--outdir"),
                    folder.filePath(QStringLiteral("made")), flat.fileName()}))
        return 1;
    const QString deck = folder.filePath(QStringLiteral("made/deck.odp"));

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
    QObject::connect(&command, &DeckImportCommand::imported, [&](const QString &file) { showFile = file; });
    QObject::connect(&command, &DeckImportCommand::finished, &loop, &QEventLoop::quit);
    timer.restart();
    command.run(nullptr, deck);
    loop.exec();
    const double importSeconds = timer.elapsed() / 1000.0;
    if (showFile.isEmpty()) {
        std::fprintf(stderr, "bench_deck_import: the import made no show\n");
        return 1;
    }
    std::printf("deck slides: %d import seconds: %.2f converter seconds: %.2f ratio: %.2f\n", slides, importSeconds,
                converterSeconds, importSeconds / converterSeconds);
    return 0;
}
