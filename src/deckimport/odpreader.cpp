/*
 * Reads an OpenDocument presentation's content XML in one streaming pass into slides, each with
 * notes, media and a transition. Page styles and their drawing-page-properties are collected into
 * PageStyles as the reader passes them. When a page starts it copies its style's TransitionSpec,
 * so a style applies only if it came earlier in the stream. Untargeted transitionFilter elements
 * inside the page are laid over that copy, and the page becomes a DeckSlide when it ends. read
 * also checks each media entry against the archive, while readContent keeps entries as the XML
 * names them.
 */
#include "deckimport/odpreader.h"

#include "deckimport/deckarchive.h"
#include "deckimport/decktransitions.h"
#include "deckimport/xmltext.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

namespace {

const QString ContentPart = QStringLiteral("content.xml");

// Only the end of the namespace URI is compared, so a URI ending in "drawing:1.0" passes whatever
// comes before it.
bool inNamespace(const QXmlStreamReader &xml, const char *tail)
{
    return xml.namespaceUri().endsWith(QLatin1String(tail));
}

// A page's transition as a page style or the page's own timing gives it;
// what the page gives is laid over what its style does.
struct TransitionSpec
{
    QString type;
    QString subtype;
    QString fadeColor;
    QString style;
    bool reverse = false;
    std::optional<int> durationMs;
    std::optional<int> speedMs;

    // Only attributes that are present and non-empty overwrite, so a later take keeps the earlier
    // value of anything it leaves out; this is how a page's own filter is laid over its style.
    void take(const QXmlStreamAttributes &attributes)
    {
        takeText(type, attributes, "type");
        takeText(subtype, attributes, "subtype");
        takeText(fadeColor, attributes, "fadeColor");
        takeText(style, attributes, "transition-style");
        // A non-empty direction always decides reverse: "reverse" sets it, and any other word
        // clears what a style set.
        const QStringView direction = XmlText::attribute(attributes, QLatin1String("direction"));
        if (!direction.isEmpty())
            reverse = direction == QLatin1String("reverse");
        // A dur that is not a valid clock value is ignored, so it does not clear an earlier
        // duration.
        if (const auto duration = DeckTransitions::smilDurationMs(XmlText::attribute(attributes, QLatin1String("dur"))))
            durationMs = duration;
        const QStringView speed = XmlText::attribute(attributes, QLatin1String("transition-speed"));
        if (!speed.isEmpty())
            speedMs = DeckTransitions::odpSpeedMs(speed);
    }

    // A speed on its own does not count as a transition, and neither does the style word "none",
    // even though styleEffect maps "none" to Cut.
    bool given() const { return !type.isEmpty() || (!style.isEmpty() && style != QLatin1String("none")); }

    std::optional<SlideTransition> nearest() const
    {
        const auto effect = !type.isEmpty() ? DeckTransitions::smilEffect(type, subtype, reverse, fadeColor)
                                            : DeckTransitions::styleEffect(style);
        if (!effect)
            return std::nullopt;
        // The duration comes from dur if given, else the speed word, else the 2000 ms that
        // odpSpeedMs gives for no word. For example, a style with transition-speed="slow" and no
        // dur gives 3000 ms before the cap; only here is a speed capped.
        const int duration = durationMs.value_or(speedMs.value_or(DeckTransitions::odpSpeedMs({})));
        return SlideTransition{*effect, std::min(duration, SlideTransition::LongestMs)};
    }

private:
    static void takeText(QString &into, const QXmlStreamAttributes &attributes, const char *name)
    {
        const QStringView value = XmlText::attribute(attributes, QLatin1String(name));
        if (!value.isEmpty())
            into = value.toString();
    }
};

// The page styles that hide a page or give it a transition.
struct PageStyles
{
    QSet<QString> hidden;
    QHash<QString, TransitionSpec> transitions;

    // style is the name from the most recent style:style start element, so properties are filed
    // under that name.
    void take(const QString &style, const QXmlStreamAttributes &properties)
    {
        if (XmlText::attribute(properties, QLatin1String("visibility")) == QLatin1String("hidden"))
            hidden.insert(style);
        TransitionSpec transition;
        transition.take(properties);
        // A style that gives only a speed is still kept, so a page's own filter that gives a type
        // but no speed takes its speed from the style.
        if (transition.given() || transition.speedMs)
            transitions.insert(style, transition);
    }
};

// A plugin's file inside the document: a path within the package, not a
// link (a scheme, a path from the root, or one leading out of the package).
std::optional<QString> packagedFile(QStringView href)
{
    QString entry = href.toString();
    if (entry.startsWith(QLatin1String("./")))
        entry = entry.mid(2);
    // "./Media/clip.mp4" becomes "Media/clip.mp4". Anything with a scheme (it holds ':'),
    // "/tmp/clip.mp4", "../clip.mp4" and an empty href give no value.
    if (entry.isEmpty() || entry.contains(QLatin1Char(':')) || entry.startsWith(QLatin1Char('/'))
        || entry.startsWith(QLatin1String("../")))
        return std::nullopt;
    return entry;
}

// One page as it is read.
struct Page
{
    QString style;
    DeckSlide slide;
    TransitionSpec ownTransition;
    int mediaLeftOut = 0;

    // A repeated media entry on one page is added once and is not counted as left out. Only an
    // href that packagedFile or DeckMedia::fromEntry rejects raises mediaLeftOut.
    void takeMedia(QStringView href)
    {
        const auto entry = packagedFile(href);
        const auto media = entry ? DeckMedia::fromEntry(*entry) : std::nullopt;
        if (media && !slide.media.contains(*media))
            slide.media.append(*media);
        else if (!media)
            ++mediaLeftOut;
    }
};

// The slides of the content, and how many movies or sounds are not in it.
struct Parsed
{
    DeckContents contents;
    int mediaLeftOut = 0;
};

// inPage is set between a draw page's start and end, and inNotes inside its notes. page is rebuilt
// at each page start, so nothing carries over from the previous page.
std::optional<Parsed> parse(const QByteArray &contentXml)
{
    QXmlStreamReader xml(contentXml);
    PageStyles styles;
    QString style;
    Page page;
    bool inPage = false;
    bool inNotes = false;
    Parsed parsed;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isStartElement()) {
            if (name == QLatin1String("style") && inNamespace(xml, "style:1.0")) {
                style = XmlText::attribute(xml.attributes(), QLatin1String("name")).toString();
            } else if (name == QLatin1String("drawing-page-properties")) {
                styles.take(style, xml.attributes());
            } else if (name == QLatin1String("page") && inNamespace(xml, "drawing:1.0")) {
                inPage = true;
                page = Page{XmlText::attribute(xml.attributes(), QLatin1String("style-name")).toString(), {}, {}, 0};
                // value() gives an empty TransitionSpec when the page's style has no entry or has
                // not been seen yet.
                page.ownTransition = styles.transitions.value(page.style);
            } else if (inNotes && name == QLatin1String("text-box")) {
                const QString text = XmlText::paragraphs(xml, QStringLiteral("text-box"), XmlText::Dialect::OpenDocument);
                // Several text boxes in the notes are joined with one newline each; the result is
                // trimmed when the page ends.
                page.slide.notes += (page.slide.notes.isEmpty() ? QString() : QStringLiteral("\n")) + text;
            } else if (inPage && name == QLatin1String("notes")) {
                inNotes = true;
            } else if (inPage && !inNotes && name == QLatin1String("plugin")) {
                // Plugins inside the notes are skipped, so only media on the page itself count.
                page.takeMedia(XmlText::attribute(xml.attributes(), QLatin1String("href")));
            } else if (inPage && name == QLatin1String("transitionFilter")
                       && XmlText::attribute(xml.attributes(), QLatin1String("targetElement")).isEmpty()) {
                // Only filters with no targetElement set the page's transition; those that name
                // one are skipped.
                page.ownTransition.take(xml.attributes());
            }
        } else if (xml.isEndElement()) {
            if (name == QLatin1String("notes")) {
                inNotes = false;
            } else if (name == QLatin1String("page") && inNamespace(xml, "drawing:1.0")) {
                inPage = false;
                // A hidden page is dropped whole, so its left-out media are not counted either.
                if (styles.hidden.contains(page.style))
                    continue;
                page.slide.notes = page.slide.notes.trimmed();
                // Whether a transition was given is kept apart from the effect found. A page can
                // give a transition the show has no match for, which leaves transition empty while
                // transitionGiven is true.
                page.slide.transitionGiven = page.ownTransition.given();
                page.slide.transition = page.ownTransition.nearest();
                parsed.contents.slides.append(page.slide);
                parsed.mediaLeftOut += page.mediaLeftOut;
            }
        }
    }
    // An XML error discards every slide read so far, so the caller gets no value.
    if (xml.hasError())
        return std::nullopt;
    return parsed;
}

} // namespace

bool OdpReader::recognises(const DeckArchive &archive)
{
    // A package holding both content.xml and ppt/presentation.xml is not taken as OpenDocument.
    return archive.contains(ContentPart) && !archive.contains(QStringLiteral("ppt/presentation.xml"));
}

// A plugin that names a file the package does not hold is left out as a
// link is.
std::optional<DeckContents> OdpReader::read(DeckArchive &archive)
{
    const auto content = archive.read(ContentPart);
    auto parsed = content ? parse(*content) : std::nullopt;
    if (!parsed)
        return std::nullopt;
    for (DeckSlide &slide : parsed->contents.slides) {
        // remove_if moves the entries the archive does not hold to the end; they are counted and
        // then erased.
        const auto missing = std::remove_if(slide.media.begin(), slide.media.end(),
                                            [&](const DeckMedia &media) { return !archive.contains(media.entry); });
        parsed->mediaLeftOut += int(std::distance(missing, slide.media.end()));
        slide.media.erase(missing, slide.media.end());
    }
    // The count handed over here includes media the package lacks, since it is taken after the
    // archive check.
    XmlText::noteLoss(parsed->contents, parsed->mediaLeftOut);
    return parsed->contents;
}

std::optional<DeckContents> OdpReader::readContent(const QByteArray &contentXml)
{
    // Without an archive, media entries are kept as the XML names them and are never checked
    // against a package.
    auto parsed = parse(contentXml);
    if (!parsed)
        return std::nullopt;
    XmlText::noteLoss(parsed->contents, parsed->mediaLeftOut);
    return parsed->contents;
}
