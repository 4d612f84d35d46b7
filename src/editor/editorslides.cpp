/*
 * Implements the editor's slide list as two lists, entries and ids, kept index-aligned by every
 * edit, beside the strip position and the number and name box texts. Each edit takes a snapshot,
 * changes the lists, raises its signals in a fixed order and records an EditorSlidesChange holding
 * the before and after snapshots. Undo and redo go through restore(), which rewrites all of that
 * state and marks the show changed.
 */
#include "editorslides.h"

#include <QUndoCommand>

#include <algorithm>

// One change of the list, undone and redone by putting back the whole state
// before or after it. The lists share their data until one of them changes,
// so a snapshot of a long show costs little.
class EditorSlidesChange : public QUndoCommand
{
public:
    // m_after is taken here, so the command must be built after the change is made, as record()
    // does.
    EditorSlidesChange(EditorSlides &slides, const QString &what, EditorSlides::Snapshot before)
        : QUndoCommand(what)
        , m_slides(slides)
        , m_before(std::move(before))
        , m_after(slides.snapshot())
    {
    }

    void undo() override { m_slides.restore(m_before); }
    // The change is already made when it is recorded; only later redos act.
    void redo() override
    {
        // QUndoStack::push calls redo() at once; skipping that first call keeps the change from
        // being applied twice.
        if (m_recorded)
            m_slides.restore(m_after);
        m_recorded = true;
    }

private:
    EditorSlides &m_slides;
    EditorSlides::Snapshot m_before;
    EditorSlides::Snapshot m_after;
    bool m_recorded = false;
};

EditorSlides::EditorSlides(QObject *parent)
    : QObject(parent)
{
    load({});
}

void EditorSlides::load(const QStringList &lines)
{
    m_entries.clear();
    for (const QString &line : lines)
        m_entries << line.trimmed();
    // Lines past the limit are set aside before the truncation: 32770 lines give 32767 entries and
    // 3 set-aside lines.
    m_beyondLimit = m_entries.mid(kMaximumSlides);
    if (m_entries.size() > kMaximumSlides)
        m_entries.resize(kMaximumSlides);
    m_ids.clear();
    // Ids come from m_lastId, which load() never resets, so an id is not handed out twice by the
    // same object.
    for (qsizetype n = 0; n < m_entries.size(); ++n)
        m_ids << newId();
    m_position = 0;
    m_number = QStringLiteral("1");
    m_name = kNoSlideChosen;
    m_showChanged = 0;
    // Clearing the history keeps undo from reaching back into a previously loaded list.
    m_history.clear();
}

QString EditorSlides::entryAt(int position) const
{
    return position >= 0 && position < m_entries.size() ? m_entries.at(position) : QString();
}

void EditorSlides::setName(const QString &name)
{
    setNameText(name);
}

void EditorSlides::setNumber(const QString &number)
{
    if (number == m_number)
        return;
    m_number = number;
    emit numberChanged(m_number);
}

void EditorSlides::setNameText(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged(m_name);
}

void EditorSlides::scrollTo(int position)
{
    // The upper bound is at least 0, so an empty show (maximum -1) still gives clamp a valid
    // range; 10 slides and position 12 give 9.
    const auto clamped = std::int16_t(std::clamp(position, 0, std::max<int>(0, maximum())));
    if (clamped == m_position)
        return;
    m_position = clamped;
    setNumber(QString::number(m_position + 1));
    setNameText(entryAt(m_position));
    emit scrolled();
}

void EditorSlides::selectView(int view)
{
    // There is no bound check here: for a view past the end, entryAt gives an empty name while the
    // number still shows position + 1.
    const int position = m_position + view;
    setNumber(QString::number(position + 1));
    setNameText(entryAt(position));
}

bool EditorSlides::append(const QString &entry)
{
    if (count() >= kMaximumSlides)
        return false;
    const Snapshot before = snapshot();
    m_entries << entry;
    m_ids << newId();
    // The number box moves to the new last slide, whose 1-based number equals count().
    setNumber(QString::number(count()));
    emit rangeChanged();
    // With seven slides or more the strip scrolls to show the new slide: 20 slides give number 20
    // and scrollTo(18), so slide 20 is view 1.
    if (maximum() >= 6)
        scrollTo(numberValue() - 2);
    m_showChanged = 1;
    emit stripChanged();
    record(tr("Append %1").arg(entry), before);
    return true;
}

bool EditorSlides::insertAt(int position, const QString &entry)
{
    m_showChanged = 1;
    if (position < 0 || position > count() || count() >= kMaximumSlides)
        return false;
    const Snapshot before = snapshot();
    m_entries.insert(position, entry);
    m_ids.insert(position, newId());
    // The number box goes back to the slide at V, not to the inserted position.
    setNumber(QString::number(m_position + 1));
    emit rangeChanged();
    emit stripChanged();
    record(tr("Insert %1").arg(entry), before);
    return true;
}

quint64 EditorSlides::idAt(int position) const
{
    return position >= 0 && position < m_ids.size() ? m_ids.at(position) : 0;
}

bool EditorSlides::removeSlide(quint64 id)
{
    return removeAt(positionOf(id));
}

bool EditorSlides::removeAt(int position)
{
    if (position < 0 || position >= count())
        return false;
    const Snapshot before = snapshot();
    const QString entry = m_entries.takeAt(position);
    m_ids.removeAt(position);
    m_showChanged = 1;
    emit rangeChanged();
    // If the removal left V past the last slide, the strip pulls back; on an emptied show maximum
    // is -1 and scrollTo clamps to 0.
    if (m_position > maximum())
        scrollTo(maximum());
    emit stripChanged();
    record(tr("Remove %1").arg(entry), before);
    return true;
}

bool EditorSlides::moveSlide(int from, int to)
{
    if (from == to || from < 0 || from >= count() || to < 0 || to >= count())
        return false;
    const Snapshot before = snapshot();
    m_entries.move(from, to);
    m_ids.move(from, to);
    m_showChanged = 1;
    setNumber(QString::number(to + 1));
    setNameText(m_entries.at(to));
    emit stripChanged();
    record(tr("Move %1").arg(m_entries.at(to)), before);
    return true;
}

EditorSlides::Snapshot EditorSlides::snapshot() const
{
    return {m_entries, m_ids, m_position, m_number, m_name};
}

void EditorSlides::restore(const Snapshot &state)
{
    m_entries = state.entries;
    m_ids = state.ids;
    // Every undo or redo counts as a change of the show, even one that returns to the loaded
    // state.
    m_showChanged = 1;
    emit rangeChanged();
    // moved is measured before m_position is overwritten, so scrolled() is raised only when V
    // really changes.
    const bool moved = m_position != state.position;
    m_position = state.position;
    setNumber(state.number);
    setNameText(state.name);
    if (moved)
        emit scrolled();
    emit stripChanged();
}

void EditorSlides::record(const QString &what, const Snapshot &before)
{
    m_history.push(new EditorSlidesChange(*this, what, before));
}
