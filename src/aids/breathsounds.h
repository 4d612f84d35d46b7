#pragma once

#include "aids/boardbutton.h"
#include "aids/soundsink.h"

#include <QImage>
#include <QWidget>

#include <memory>

// The breath sounds board, "BreathSounds": 54 labelled buttons in three
// columns of 18 over a tiled light grey background, each playing one
// recording from the "BreathSounds" folder beside the program. A
// double-click on the background closes it; closing deletes it, so each
// opening makes a new board.
//
// Its buttons and their labels are named by button number of the table
// (0 to 53): see breathsoundsnames.h.
class BreathSounds : public QWidget
{
    Q_OBJECT

public:
    // A board with 3-D buttons that plays through the sound player from the
    // running program's folder.
    explicit BreathSounds(QWidget *parent = nullptr);
    // The program folder carries a trailing separator; the recordings lie in
    // its "BreathSounds" folder and the tile picture beside them.
    BreathSounds(std::unique_ptr<SoundSink> sound, const BoardButtonFactory &makeButton,
                 const QString &programFolder, QWidget *parent = nullptr);
    ~BreathSounds() override;

    // The picture tiled over the background, in the program folder.
    static QString tilePath(const QString &programFolder);

public slots:
    // Plays the recording of button number b (0 to 53): the program folder,
    // "BreathSounds", a separator and the button's file, which is nothing
    // for the two empty buttons. Other numbers play nothing.
    void playButton(int button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void addRow(int button, int column, int row, const char *label,
                const BoardButtonFactory &makeButton);
    void paintTiles(QPainter &painter);
    void paintRules(QPainter &painter);

    std::unique_ptr<SoundSink> m_sound;
    QString m_soundFolder;
    QImage m_tile;
};
