#include "editor/mooseaudio.h"

#include "mediaviews/soundplayer.h"
#include "editor/editorslides.h"
#include "editor/moose.h"
#include "editor/moosecontrols.h"
#include "editor/filelistbox.h"
#include "editor/showeditor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

MooseAudio::MooseAudio(MooseControls &ui, ShowEditor &editor, QObject *parent)
    : QObject(parent)
    , m_ui(ui)
    , m_editor(editor)
{
    connect(m_ui.audio, &QCheckBox::clicked, this, &MooseAudio::switchMode);
    connect(m_ui.attach, &QPushButton::clicked, this, &MooseAudio::attach);
    connect(m_ui.detach, &QPushButton::clicked, this, &MooseAudio::deleteAttachments);
}

bool MooseAudio::isOn() const
{
    return m_ui.audio->isChecked();
}

void MooseAudio::switchMode(bool audio)
{
    if (audio) {
        m_ui.files->setPattern(Moose::kAudioPattern);
        m_ui.detach->show();
        return;
    }
    m_ui.sound->setPlayCommand(SoundPlayer::StopAndClose);
    m_ui.files->setPattern(Moose::kPicturePattern);
    m_ui.attach->hide();
    m_ui.detach->hide();
}

// "Add to" is offered only once a slide is chosen.
void MooseAudio::picked(const QString &path)
{
    play(path);
    if (m_ui.name->text() == EditorSlides::kNoSlideChosen)
        return;
    m_ui.attach->setText(QStringLiteral("Add to ") + m_ui.name->text());
    m_ui.attach->show();
}

void MooseAudio::play(const QString &path)
{
    m_ui.sound->setPlayCommand(SoundPlayer::StopAndClose);
    m_ui.sound->setFileName(path);
    m_ui.sound->setPlayCommand(SoundPlayer::Play);
}

// The sound that plays is stopped and both buttons go until the next pick
// in audio mode, then the pick becomes the slide's next free attachment.
void MooseAudio::attach()
{
    m_ui.sound->setPlayCommand(SoundPlayer::StopAndClose);
    m_ui.attach->hide();
    m_ui.detach->hide();
    m_editor.attachPick();
}

void MooseAudio::deleteAttachments()
{
    m_ui.sound->setPlayCommand(SoundPlayer::StopAndClose);
    m_editor.deleteAttachments();
}
