#pragma once

#include <QObject>
#include <QString>

class ShowEditor;
struct MooseControls;

// The editor window's audio mode: the Audio box switches the file list to
// sounds, a pick plays and is offered as the current slide's next
// attachment ("Add to ..."), "Del" deletes the slide's attachments, and a
// thumbnail's attachment mark plays that attachment.
class MooseAudio : public QObject
{
    Q_OBJECT

public:
    MooseAudio(MooseControls &ui, ShowEditor &editor, QObject *parent = nullptr);

    bool isOn() const;
    // A sound picked in the file list.
    void picked(const QString &path);
    void play(const QString &path);

private:
    void switchMode(bool audio);
    void attach();
    void deleteAttachments();

    MooseControls &m_ui;
    ShowEditor &m_editor;
};
