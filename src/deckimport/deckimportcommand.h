#pragma once

#include "deckimport/deckcontents.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class DeckConverter;
class DialogService;
class PdfImportCommand;
class PdfImportDialogs;
class QWidget;

// The import of a slide deck as the lecturer sees it: the deck is read for
// its notes, transitions, movies and sounds, converted to a PDF in a
// temporary folder while a progress dialog runs, and the PDF import makes
// the show beside the deck; what the deck itself holds then goes into the
// show, and what could not be carried over is told once. Cancel at any step
// leaves nothing behind.
class DeckImportCommand : public QObject
{
    Q_OBJECT

public:
    static const QString Title;

    DeckImportCommand(DialogService &dialogs, PdfImportDialogs &importDialogs, DeckConverter &converter,
                      QObject *parent = nullptr);
    ~DeckImportCommand() override;

    // True for the files this command imports: .pptx, .ppt, .odp and .key.
    static bool isDeck(const QString &path);
    // What to install when the converter is missing.
    static QString installAdvice();

    // Starts importing the deck; its dialogs are shown over parent.
    void run(QWidget *parent, const QString &deckPath);

signals:
    // The show was made; showFile is its show list file.
    void imported(const QString &showFile);
    // The command has ended, with or without a show.
    void finished();

private:
    void convert();
    void converted(const QString &pdfPath, const QString &problem);
    void cancelConversion();
    void showMade(const QString &showFile);
    void pdfImportEnded();
    void tell(const QString &text, bool failure);
    void end();

    DialogService &m_dialogs;
    PdfImportDialogs &m_importDialogs;
    DeckConverter &m_converter;
    QWidget *m_parent = nullptr;
    QString m_deckPath;
    DeckContents m_contents;
    bool m_running = false;
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<PdfImportCommand> m_pdfImport;
};
