/*
 * Turns a PowerPoint archive into DeckContents. read() starts at ppt/presentation.xml and its
 * relations file, takes the slide ids in the presentation's order, and resolves each id to a slide
 * part through those relations. It then reads each shown slide's own relations to find its notes
 * page and its media. Each small static reader parses one part's XML on its own QXmlStreamReader,
 * so they share no state and can be called in any order. The count of media left out and the
 * slides' transition marks go to XmlText::noteLoss at the end.
 */
#include "deckimport/pptxreader.h"

#include "deckimport/deckarchive.h"
#include "deckimport/decktransitions.h"
#include "deckimport/xmltext.h"

#include <QDir>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

const QString PresentationPart = QStringLiteral("ppt/presentation.xml");

bool endsWith(const QString &type, const char *kind)
{
    // The slash makes the match a whole last segment: a type ending "/relationships/video" matches
    // "video", but one ending "xvideo" would not.
    return type.endsWith(QLatin1String("/") + QLatin1String(kind));
}

QString relationId(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        // Only an id in a relationships namespace counts, so the unprefixed id attribute that a
        // slide id element also carries is passed over. An element with no such attribute gives an
        // empty id.
        if (attribute.name() == QLatin1String("id") && attribute.namespaceUri().endsWith(QLatin1String("/relationships")))
            return attribute.value().toString();
    }
    return {};
}

int durationMs(const QXmlStreamAttributes &transition)
{
    bool given = false;
    // toInt sets given only when the attribute holds a whole number, so an absent dur leaves given
    // false.
    const int duration = XmlText::attribute(transition, QLatin1String("dur")).toInt(&given);
    // A dur of 700 gives 700, and one above SlideTransition::LongestMs is cut to that limit. A
    // negative or missing dur falls back to the spd word.
    if (given && duration >= 0)
        return std::min(duration, SlideTransition::LongestMs);
    return DeckTransitions::pptxSpeedMs(XmlText::attribute(transition, QLatin1String("spd")));
}

// The ids in the order they were given: rId2 before rId10.
QStringList inOrder(const PptxReader::Relations &relations)
{
    // QHash keys come in no set order, so they are sorted here. The order decides the order of the
    // slide's media and which notes relation is read last.
    QStringList ids = relations.keys();
    std::sort(ids.begin(), ids.end(), [](const QString &a, const QString &b) {
        // Sorting by length first keeps the number part of ids that share a prefix in number
        // order. Ids of equal length compare as text.
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return ids;
}

} // namespace

bool PptxReader::recognises(const DeckArchive &archive)
{
    // Only the presentation part decides; its relations and slides are not checked here.
    return archive.contains(PresentationPart);
}

QStringList PptxReader::slideOrder(const QByteArray &presentationXml)
{
    QStringList ids;
    QXmlStreamReader xml(presentationXml);
    while (!xml.atEnd()) {
        // Every sldId element anywhere in the part is taken in document order, and that order is
        // the slide order.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sldId"))
            ids.append(relationId(xml.attributes()));
    }
    // A malformed part gives no ids at all, not the ones read before the error, so read() then
    // yields a deck without slides.
    return xml.hasError() ? QStringList() : ids;
}

PptxReader::Relations PptxReader::relations(const QByteArray &relationsXml)
{
    Relations found;
    QXmlStreamReader xml(relationsXml);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Relationship"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        // A repeated Id replaces the earlier relation, and a Relationship without an Id is stored
        // under the empty key. Only the exact value External marks a link outside the archive.
        found.insert(attributes.value(QLatin1String("Id")).toString(),
                     {attributes.value(QLatin1String("Type")).toString(),
                      attributes.value(QLatin1String("Target")).toString(),
                      attributes.value(QLatin1String("TargetMode")) == QLatin1String("External")});
    }
    return found;
}

bool PptxReader::isHidden(const QByteArray &slideXml)
{
    QXmlStreamReader xml(slideXml);
    // Empty or unreadable XML has no root element and counts as shown.
    if (!xml.readNextStartElement())
        return false;
    // Only the root element's show attribute is read; when it is absent, the slide is shown.
    const auto show = xml.attributes().value(QLatin1String("show"));
    return show == QLatin1String("0") || show == QLatin1String("false");
}

// The notes are the body placeholder's text; the slide image and the
// slide number on the notes page are other placeholders. A notes page
// without a body placeholder (as some programs write) keeps its notes in
// plain text boxes, which are taken instead.
QString PptxReader::notesText(const QByteArray &notesSlideXml)
{
    QXmlStreamReader xml(notesSlideXml);
    // The placeholder type of the current shape, or empty while the shape has none.
    QString placeholder;
    QStringList textBoxes;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("sp")) {
            // Each shape starts with no placeholder, so a text body is judged by its own shape's
            // ph and not by an earlier shape's.
            placeholder.clear();
        } else if (xml.name() == QLatin1String("ph")) {
            // A placeholder of no type named is an object's, as the format says.
            placeholder = xml.attributes().value(QLatin1String("type")).toString();
            // Mapping the untyped case to obj keeps such placeholders out of the text boxes below,
            // which are the shapes with an empty placeholder.
            if (placeholder.isEmpty())
                placeholder = QStringLiteral("obj");
        } else if (xml.name() == QLatin1String("txBody")) {
            // paragraphs() consumes the reader up to this txBody's end tag, so the main loop
            // resumes after it.
            const QString text = XmlText::paragraphs(xml, QStringLiteral("txBody"), XmlText::Dialect::DrawingMl).trimmed();
            // The first body placeholder returns at once and drops any text boxes gathered before
            // it.
            if (placeholder == QLatin1String("body"))
                return text;
            // Empty text boxes are left out so they add no blank lines to the join.
            if (placeholder.isEmpty() && !text.isEmpty())
                textBoxes.append(text);
        }
    }
    // With no body placeholder, the boxes follow one another, one per line; with no boxes either,
    // the notes are empty.
    return textBoxes.join(QLatin1Char('\n'));
}

// A slide may name its transition twice: first in the newer form that
// older programs skip, then in a fallback they read. The first that has
// one of the show's effects wins; its duration is the newer form's own in
// milliseconds, or else its speed word.
void PptxReader::readTransition(const QByteArray &slideXml, DeckSlide &slide)
{
    QXmlStreamReader xml(slideXml);
    while (!xml.atEnd()) {
        // Each transition element in the part is tried in turn until one gives an effect.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("transition"))
            continue;
        // The duration comes from the attributes of the transition element that holds the chosen
        // effect, not from an earlier one.
        const QXmlStreamAttributes transition = xml.attributes();
        // Reads only the transition's child elements; the loop ends at its end tag.
        while (xml.readNextStartElement()) {
            const QStringView name = xml.name();
            // A sound action or extension list is not an effect, so it neither marks the slide as
            // having a transition nor is matched.
            if (name == QLatin1String("sndAc") || name == QLatin1String("extLst")) {
                xml.skipCurrentElement();
                continue;
            }
            // Any other child marks the slide as naming a transition, even when no effect matches
            // it; noteLoss counts such slides.
            slide.transitionGiven = true;
            const auto effect = DeckTransitions::pptxEffect(name, xml.attributes());
            if (effect) {
                slide.transition = SlideTransition{*effect, durationMs(transition)};
                // Returning here keeps a later fallback form from replacing the effect already
                // found.
                return;
            }
            // An unmatched effect is skipped whole, so the next child, or else the next transition
            // element, is tried.
            xml.skipCurrentElement();
        }
    }
}

QString PptxReader::partPath(const QString &fromPart, const QString &target)
{
    // A target starting with a slash is counted from the archive's root, and the archive's paths
    // have no leading slash.
    if (target.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(target.mid(1));
    const int slash = fromPart.lastIndexOf(QLatin1Char('/'));
    // A relative target is joined to the source part's folder and cleaned: from
    // ppt/slides/slide1.xml, ../media/media1.mp4 gives ppt/media/media1.mp4. A source part with no
    // slash gives the target alone, since left(0) is empty.
    return QDir::cleanPath(fromPart.left(slash + 1) + target);
}

QString PptxReader::relationsPath(const QString &part)
{
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    // The relations file sits in a _rels folder beside the part: ppt/presentation.xml gives
    // ppt/_rels/presentation.xml.rels.
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// A movie or sound is related to its slide once as a video or audio and
// once more as media; each part is taken once.
std::optional<DeckContents> PptxReader::read(DeckArchive &archive)
{
    const auto presentation = archive.read(PresentationPart);
    const auto presentationRelations = archive.read(relationsPath(PresentationPart));
    // Without the presentation or its relations there is no slide list, so there is no deck.
    if (!presentation || !presentationRelations)
        return std::nullopt;
    const Relations slides = relations(*presentationRelations);
    DeckContents contents;
    int mediaLeftOut = 0;
    for (const QString &id : slideOrder(*presentation)) {
        // An id that the relations lack gives a default Relation with an empty target.
        const QString slidePart = partPath(PresentationPart, slides.value(id).target);
        const auto slideXml = archive.read(slidePart);
        if (!slideXml)
            return std::nullopt;
        if (isHidden(*slideXml))
            continue;
        DeckSlide slide;
        readTransition(*slideXml, slide);
        // A slide without a relations file reads as having no relations, so it has no notes and no
        // media.
        const Relations related = relations(archive.read(relationsPath(slidePart)).value_or(QByteArray()));
        QStringList mediaParts;
        for (const QString &relationId : inOrder(related)) {
            const Relation relation = related.value(relationId);
            if (endsWith(relation.type, "notesSlide")) {
                // A notes page that cannot be read gives empty notes, and a later notes relation
                // replaces an earlier one.
                slide.notes = notesText(archive.read(partPath(slidePart, relation.target)).value_or(QByteArray()));
                continue;
            }
            if (!endsWith(relation.type, "video") && !endsWith(relation.type, "audio")
                && !endsWith(relation.type, "media"))
                continue;
            // External targets are kept as written, since they are not archive paths.
            const QString part = relation.external ? relation.target : partPath(slidePart, relation.target);
            // mediaParts is per slide, so a second relation to the same part is skipped here. The
            // same file on two slides is still taken on each.
            if (mediaParts.contains(part))
                continue;
            mediaParts.append(part);
            // External media is never read. It is counted as left out, and so is media that
            // fromEntry turns down or that the archive lacks.
            const auto media = relation.external ? std::nullopt : DeckMedia::fromEntry(part);
            if (media && archive.contains(part))
                slide.media.append(*media);
            else
                ++mediaLeftOut;
        }
        contents.slides.append(slide);
    }
    // Checked once after all reads: if the archive reports refused(), the slides already gathered
    // are dropped and no deck is given.
    if (archive.refused())
        return std::nullopt;
    XmlText::noteLoss(contents, mediaLeftOut);
    return contents;
}
