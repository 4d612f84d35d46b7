#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class DialogService;
class QWidget;

// The speaker notes of the editor's current slide. The window's notes box
// shows what loaded() hands it and gives every change to edit(); the notes
// typed go to the slide's notes file when another slide becomes current,
// on save and on every way out, so nothing typed is lost. A file that
// cannot be written is kept as it was and the lecturer is told; the notes
// typed then stay in the box, still those of their slide, until they are
// saved or the lecturer agrees to leave the editor without them.
class EditorNotes : public QObject
{
    Q_OBJECT

public:
    EditorNotes(DialogService &dialogs, QWidget *dialogParent = nullptr, QObject *parent = nullptr);

    // The slide whose notes the box shows (an empty name: none); the notes
    // typed for the slide before are saved first. When they cannot be, the
    // box keeps them and heldBack() says whose they are.
    void showSlide(const QString &showDir, const QString &slideName);
    QString slide() const { return m_slide; }
    QString text() const { return m_text; }
    // The box's text changed.
    void edit(const QString &text);
    // Writes the notes typed since they were loaded or last saved; false
    // when the file could not be written.
    bool save();
    // Before a way out: saves, and when that fails asks whether to leave
    // without the notes (No is the default). True when the way out may go on.
    bool saveBeforeLeaving();

signals:
    // A slide's notes for the box; editable is false when no slide is
    // current.
    void loaded(const QString &text, bool editable);
    // The box holds the unsaved notes of this slide while another one is
    // current; an empty name: the box's notes are the current slide's again.
    void heldBack(const QString &slideName);

private:
    bool write();
    void setHeldBack(bool held);
    QString notesPath() const;

    DialogService &m_dialogs;
    QPointer<QWidget> m_dialogParent;
    QString m_showDir;
    QString m_slide;
    QString m_text;
    bool m_edited = false;
    bool m_heldBack = false;
};
