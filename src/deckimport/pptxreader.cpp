#include "deckimport/pptxreader.h"

#include "deckimport/deckarchive.h"
#include "deckimport/xmltext.h"

#include <QDir>
#include <QXmlStreamReader>

namespace {

const QString PresentationPart = QStringLiteral("ppt/presentation.xml");

bool endsWith(const QString &type, const char *kind)
{
    return type.endsWith(QLatin1String("/") + QLatin1String(kind));
}

QString relationId(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.name() == QLatin1String("id") && attribute.namespaceUri().endsWith(QLatin1String("/relationships")))
            return attribute.value().toString();
    }
    return {};
}

} // namespace

bool PptxReader::recognises(const DeckArchive &archive)
{
    return archive.contains(PresentationPart);
}

QStringList PptxReader::slideOrder(const QByteArray &presentationXml)
{
    QStringList ids;
    QXmlStreamReader xml(presentationXml);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sldId"))
            ids.append(relationId(xml.attributes()));
    }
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
        found.insert(attributes.value(QLatin1String("Id")).toString(),
                     {attributes.value(QLatin1String("Type")).toString(),
                      attributes.value(QLatin1String("Target")).toString()});
    }
    return found;
}

bool PptxReader::isHidden(const QByteArray &slideXml)
{
    QXmlStreamReader xml(slideXml);
    if (!xml.readNextStartElement())
        return false;
    const auto show = xml.attributes().value(QLatin1String("show"));
    return show == QLatin1String("0") || show == QLatin1String("false");
}

// The notes are the body placeholder's text; the slide image and the
// slide number on the notes page are other shapes.
QString PptxReader::notesText(const QByteArray &notesSlideXml)
{
    QXmlStreamReader xml(notesSlideXml);
    bool body = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("sp"))
            body = false;
        else if (xml.name() == QLatin1String("ph"))
            body = xml.attributes().value(QLatin1String("type")) == QLatin1String("body");
        else if (xml.name() == QLatin1String("txBody") && body)
            return XmlText::paragraphs(xml, QStringLiteral("txBody"), XmlText::Dialect::DrawingMl).trimmed();
    }
    return {};
}

QString PptxReader::partPath(const QString &fromPart, const QString &target)
{
    if (target.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(target.mid(1));
    const int slash = fromPart.lastIndexOf(QLatin1Char('/'));
    return QDir::cleanPath(fromPart.left(slash + 1) + target);
}

QString PptxReader::relationsPath(const QString &part)
{
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

std::optional<DeckContents> PptxReader::read(DeckArchive &archive)
{
    const auto presentation = archive.read(PresentationPart);
    const auto presentationRelations = archive.read(relationsPath(PresentationPart));
    if (!presentation || !presentationRelations)
        return std::nullopt;
    const Relations slides = relations(*presentationRelations);
    DeckContents contents;
    int withMedia = 0;
    int withTransition = 0;
    for (const QString &id : slideOrder(*presentation)) {
        const QString slidePart = partPath(PresentationPart, slides.value(id).target);
        const auto slide = archive.read(slidePart);
        if (!slide)
            return std::nullopt;
        if (isHidden(*slide))
            continue;
        withTransition += XmlText::hasElement(*slide, QStringLiteral("transition")) ? 1 : 0;
        QString notes;
        bool media = false;
        const Relations related = relations(archive.read(relationsPath(slidePart)).value_or(QByteArray()));
        for (const Relation &relation : related) {
            if (endsWith(relation.type, "notesSlide"))
                notes = notesText(archive.read(partPath(slidePart, relation.target)).value_or(QByteArray()));
            else
                media = media || endsWith(relation.type, "video") || endsWith(relation.type, "audio")
                        || endsWith(relation.type, "media");
        }
        withMedia += media ? 1 : 0;
        contents.notes.append(notes);
    }
    if (archive.refused())
        return std::nullopt;
    XmlText::noteLoss(contents.notCarriedOver, withMedia, withTransition);
    return contents;
}
