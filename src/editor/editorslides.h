#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <cstdint>

// The editor's slide list and the strip over it, without widgets: the
// entries (the hidden list "List1"), the scroll position V of the leftmost
// thumbnail and the scroll maximum, the number box and the name box, and
// ShowChanged. The operations keep the editor's position arithmetic and run
// their steps in the editor's order; the window follows through the signals,
// each raised at the step that changes what it shows.
//
// Positions are signed 16-bit as the show list's are, so the editor shows at
// most 32767 slides. The lines of a longer list past them are kept aside
// unchanged by any edit and written back after the slides by a save, so
// opening and saving such a list loses none of it.
class EditorSlides : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaximumSlides = 32767;
    static constexpr int kStripViews = 5;
    // The name box before any slide is chosen.
    static inline const QString kNoSlideChosen = QStringLiteral("Slides:");

    explicit EditorSlides(QObject *parent = nullptr);

    // The load: the trimmed lines of the show list, V 0, number box "1",
    // name box "Slides:", ShowChanged 0 and nothing to undo.
    void load(const QStringList &lines);

    // The slides the strip shows and the edits change.
    const QStringList &entries() const { return m_entries; }
    // The lines of the list past the most slides the editor shows.
    const QStringList &linesBeyondLimit() const { return m_beyondLimit; }
    // What a save writes: the slides, then the lines past them.
    QStringList listToSave() const { return m_entries + m_beyondLimit; }
    int count() const { return m_entries.size(); }
    // The entry at the list position; empty past either end.
    QString entryAt(int position) const;
    // The entry strip view j shows: the one at V + j.
    QString entryInView(int view) const { return entryAt(m_position + view); }

    std::int16_t position() const { return m_position; }
    // Number of slides - 1: -1 for an empty show.
    std::int16_t maximum() const { return std::int16_t(m_entries.size() - 1); }
    // The ruler under the scroll bar: left, middle, right.
    QString rulerLeft() const { return QStringLiteral("1"); }
    QString rulerMiddle() const { return QString::number((maximum() + 1) / 2); }
    QString rulerRight() const { return QString::number(maximum() + 1); }

    QString number() const { return m_number; }
    QString name() const { return m_name; }
    // The lecturer typed into the name box.
    void setName(const QString &name);

    std::int16_t showChanged() const { return m_showChanged; }
    // The save question asked: the list counts as unchanged from here.
    void clearShowChanged() { m_showChanged = 0; }

    // Moves the strip; runs the scroll steps when V changes. Positions
    // outside 0 .. maximum are brought inside.
    void scrollTo(int position);
    // A click on strip view j: the number and name boxes take its slide.
    void selectView(int view);
    // The entry goes at the end of the show.
    bool append(const QString &entry);
    // The entry goes before the slide at the position (the number box N - 1
    // when the lecturer was asked); false when the position lies past the
    // end (nothing is inserted, the show still counts as changed).
    bool insertAt(int position, const QString &entry);
    // Each slide keeps its own id through every change, so a question asked
    // about a slide acts on that slide wherever it has moved meanwhile.
    // 0 for a position past either end.
    quint64 idAt(int position) const;
    int positionOf(quint64 id) const { return int(m_ids.indexOf(id)); }
    // The slide with the id leaves the show; false when it is no longer in it.
    bool removeSlide(quint64 id);
    // The slide at from moves to position to and becomes the current slide.
    bool moveSlide(int from, int to);

    // Appends, insertions and removals, to undo and redo in memory.
    QUndoStack &history() { return m_history; }

signals:
    void numberChanged(const QString &number);
    // The name box's text changed, whoever changed it: its handler runs.
    void nameChanged(const QString &name);
    // The scroll maximum and the ruler changed.
    void rangeChanged();
    // V changed: the scroll steps have set the boxes; the strip empties and
    // refills.
    void scrolled();
    // The entries under the strip changed: every view reloads.
    void stripChanged();

private:
    friend class EditorSlidesChange;
    struct Snapshot
    {
        QStringList entries;
        QList<quint64> ids;
        std::int16_t position = 0;
        QString number;
        QString name;
    };

    Snapshot snapshot() const;
    void restore(const Snapshot &state);
    void record(const QString &what, const Snapshot &before);
    void setNumber(const QString &number);
    void setNameText(const QString &name);
    int numberValue() const { return m_number.toInt(); }
    bool removeAt(int position);
    quint64 newId() { return ++m_lastId; }

    QStringList m_entries;
    QList<quint64> m_ids;
    quint64 m_lastId = 0;
    QStringList m_beyondLimit;
    std::int16_t m_position = 0;
    QString m_number;
    QString m_name;
    std::int16_t m_showChanged = 0;
    QUndoStack m_history;
};
