#include "deckimport/odpreader.h"

#include "deckimport/deckarchive.h"
#include "deckimport/xmltext.h"

#include <QSet>
#include <QXmlStreamReader>

namespace {

const QString ContentPart = QStringLiteral("content.xml");

bool inNamespace(const QXmlStreamReader &xml, const char *tail)
{
    return xml.namespaceUri().endsWith(QLatin1String(tail));
}

// The page styles that hide a page or give it a transition.
struct PageStyles
{
    QSet<QString> hidden;
    QSet<QString> withTransition;

    void take(const QString &style, const QXmlStreamAttributes &properties)
    {
        if (XmlText::attribute(properties, QLatin1String("visibility")) == QLatin1String("hidden"))
            hidden.insert(style);
        if (!XmlText::attribute(properties, QLatin1String("transition-type")).isEmpty()
            || properties.hasAttribute(QLatin1String("urn:oasis:names:tc:opendocument:xmlns:smil-compatible:1.0"),
                                       QLatin1String("type")))
            withTransition.insert(style);
    }
};

// One page as it is read.
struct Page
{
    QString style;
    QString notes;
    bool media = false;
    bool transition = false;
};

} // namespace

bool OdpReader::recognises(const DeckArchive &archive)
{
    return archive.contains(ContentPart) && !archive.contains(QStringLiteral("ppt/presentation.xml"));
}

std::optional<DeckContents> OdpReader::read(DeckArchive &archive)
{
    const auto content = archive.read(ContentPart);
    if (!content)
        return std::nullopt;
    return readContent(*content);
}

std::optional<DeckContents> OdpReader::readContent(const QByteArray &contentXml)
{
    QXmlStreamReader xml(contentXml);
    PageStyles styles;
    QString style;
    Page page;
    bool inPage = false;
    bool inNotes = false;
    int withMedia = 0;
    int withTransition = 0;
    DeckContents contents;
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
                page = Page{XmlText::attribute(xml.attributes(), QLatin1String("style-name")).toString(), {}, false, false};
            } else if (inPage && name == QLatin1String("notes")) {
                inNotes = true;
            } else if (inNotes && name == QLatin1String("text-box")) {
                const QString text = XmlText::paragraphs(xml, QStringLiteral("text-box"), XmlText::Dialect::OpenDocument);
                page.notes += (page.notes.isEmpty() ? QString() : QStringLiteral("\n")) + text;
            } else if (inPage && name == QLatin1String("plugin")) {
                page.media = true;
            } else if (inPage && name == QLatin1String("transitionFilter")) {
                page.transition = true;
            }
        } else if (xml.isEndElement()) {
            if (name == QLatin1String("notes")) {
                inNotes = false;
            } else if (name == QLatin1String("page") && inNamespace(xml, "drawing:1.0")) {
                inPage = false;
                if (styles.hidden.contains(page.style))
                    continue;
                contents.notes.append(page.notes.trimmed());
                withMedia += page.media ? 1 : 0;
                withTransition += page.transition || styles.withTransition.contains(page.style) ? 1 : 0;
            }
        }
    }
    if (xml.hasError())
        return std::nullopt;
    XmlText::noteLoss(contents.notCarriedOver, withMedia, withTransition);
    return contents;
}
