#pragma once

#include <QObject>
#include <QString>

class QClipboard;

// Holds one picture on the clipboard for as long as no other program takes
// the clipboard; the X clipboard lives only as long as its owner.
class ClipboardOwner : public QObject
{
    Q_OBJECT

public:
    explicit ClipboardOwner(QClipboard *clipboard, QObject *parent = nullptr);

    // Empties the clipboard, then puts the picture on it. False when the
    // picture could not be loaded: the clipboard then stays empty.
    bool offer(const QString &picturePath);

signals:
    // Another program has taken the clipboard.
    void released();

private:
    void clipboardChanged();

    QClipboard *m_clipboard;
};
