#pragma once

#include "show/inkstroke.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class DialogService;
class QWidget;
class SharedState;
class SlideInk;

// Keeps the lecturer's drawing of each slide beside the slide (NAME.ink),
// so the next lecture finds it again. A slide's kept drawing is read when
// the slide first comes on screen, and written again each time a stroke is
// finished, taken back or cleared, so a crash loses at most the stroke
// being drawn. A kept drawing that cannot be read is left as it is on disk:
// that slide's drawing then lasts only for the lecture.
class InkKeeper : public QObject
{
    Q_OBJECT

public:
    // What a lecture does with the drawings kept from the last one: show
    // them and keep drawing on them, or start on clean slides and leave the
    // kept drawings on disk as they are.
    enum class Start { Keep, Clean };
    Q_ENUM(Start)

    InkKeeper(SlideInk &ink, SharedState &state, DialogService &dialogs, QObject *parent = nullptr);

    void setDialogParent(QWidget *parent) { m_dialogParent = parent; }

    // A lecture begins on the show list now in the shared state.
    void begin(Start start);
    Start start() const { return m_start; }
    // The slide (from 0) is on screen: its kept drawing is read the first
    // time.
    void slideShown(int slide);
    // A slide with no file of its own (a page added during the lecture)
    // comes in at index; its drawing is kept with the lecture only.
    void insertPage(int index);

    // Removes the kept drawings of the slides named, in the show folder;
    // the names of those that could not be removed.
    static QStringList clearKept(const QString &showDir, const QStringList &slideNames);

signals:
    // The slide's kept drawing was read and is on the slide now, beneath
    // what the lecture drew on it.
    void keptDrawingShown(int slide, const QList<InkStroke> &strokes);

private:
    void save(int slide);
    QString inkPathOf(int slide) const;
    void tell(const QString &text);

    SlideInk &m_ink;
    SharedState &m_state;
    DialogService &m_dialogs;
    QWidget *m_dialogParent = nullptr;
    Start m_start = Start::Keep;
    // Slides whose kept drawing has been read, or found missing.
    QSet<int> m_read;
    // Slides whose kept drawing could not be read, so is never written over.
    QSet<int> m_leftAlone;
    // Pages added during the lecture; they have no file to keep a drawing beside.
    QSet<int> m_pages;
    bool m_toldWriteFailure = false;
};
