/*
 * Reads and writes each slide's kept drawing through InkFile as the lecture runs. begin resets the
 * per-lecture sets, and slideShown reads a slide's drawing once and puts it beneath the current
 * strokes. Every drawingChanged signal from SlideInk writes that slide's strokes back. insertPage
 * keeps the slide indexes in the sets in step when pages are added during the lecture.
 */
#include "presentation/inkkeeper.h"

#include "platform/caseblindlookup.h"
#include "platform/dialogservice.h"
#include "show/inkfile.h"
#include "slidetools/slideink.h"
#include "state/sharedstate.h"

namespace {

const QString MessageTitle = QStringLiteral("Voskhorn");

QSet<int> movedOn(const QSet<int> &slides, int index)
{
    QSet<int> moved;
    // Every index at or after the insert point moves up by one; for example {2, 5} with a page at
    // 3 becomes {2, 6}.
    for (int slide : slides)
        moved.insert(slide >= index ? slide + 1 : slide);
    return moved;
}

} // namespace

InkKeeper::InkKeeper(SlideInk &ink, SharedState &state, DialogService &dialogs, QObject *parent)
    : QObject(parent)
    , m_ink(ink)
    , m_state(state)
    , m_dialogs(dialogs)
{
    connect(&m_ink, &SlideInk::drawingChanged, this, &InkKeeper::save);
}

void InkKeeper::begin(Start start)
{
    m_start = start;
    m_read.clear();
    m_leftAlone.clear();
    m_pages.clear();
    m_toldWriteFailure = false;
}

QString InkKeeper::inkPathOf(int slide) const
{
    const QString name = m_state.SlideNames.value(slide);
    // A slide with a blank name, or a page added during the lecture, has no ink path.
    if (name.trimmed().isEmpty() || m_pages.contains(slide))
        return {};
    return InkFile::pathFor(CaseBlindLookup::path(m_state.ShowDir, name));
}

void InkKeeper::slideShown(int slide)
{
    if (m_start == Start::Clean || m_read.contains(slide) || m_pages.contains(slide))
        return;
    // Marked before reading, so each slide is tried once per lecture and may be saved from then
    // on.
    m_read.insert(slide);
    const QString path = inkPathOf(slide);
    if (path.isEmpty())
        return;
    const InkFile::Contents kept = InkFile::read(path);
    if (!kept.ok()) {
        m_leftAlone.insert(slide);
        tell(QStringLiteral("The drawing kept for this slide could not be read (%1). It is left as it is, and "
                            "what is drawn on the slide now lasts only for this lecture.")
                 .arg(kept.error));
        return;
    }
    // Strokes drawn before the kept ones arrived (none, unless the slide
    // was drawn on from the presenter view before it came) stay on top.
    m_ink.setStrokes(slide, kept.strokes + m_ink.strokes(slide));
    if (!kept.strokes.isEmpty())
        emit keptDrawingShown(slide, kept.strokes);
}

void InkKeeper::save(int slide)
{
    // Only a slide already read, with a readable kept drawing, is written, so a drawing on disk is
    // never replaced before it has been merged in.
    if (m_start == Start::Clean || m_leftAlone.contains(slide) || !m_read.contains(slide))
        return;
    const QString path = inkPathOf(slide);
    if (path.isEmpty())
        return;
    QString error;
    // A failed write is reported once per lecture; later failures stay silent.
    if (InkFile::write(path, m_ink.strokes(slide), &error) || m_toldWriteFailure)
        return;
    m_toldWriteFailure = true;
    tell(QStringLiteral("The drawing could not be kept: %1. The lecture goes on; the drawings last until it "
                        "ends.")
             .arg(error));
}

void InkKeeper::insertPage(int index)
{
    m_read = movedOn(m_read, index);
    m_leftAlone = movedOn(m_leftAlone, index);
    m_pages = movedOn(m_pages, index);
    // The new page itself goes into m_pages, which keeps it from being read or saved.
    m_pages.insert(index);
}

QStringList InkKeeper::clearKept(const QString &showDir, const QStringList &slideNames)
{
    QStringList failed;
    for (const QString &name : slideNames) {
        const QString path = InkFile::pathFor(CaseBlindLookup::path(showDir, name));
        // Writing no strokes removes the kept drawing; each name whose write fails is returned.
        if (!InkFile::write(path, {}))
            failed << name;
    }
    return failed;
}

void InkKeeper::tell(const QString &text)
{
    m_dialogs.message(m_dialogParent, text, MessageTitle, DialogService::Icon::Warning);
}
