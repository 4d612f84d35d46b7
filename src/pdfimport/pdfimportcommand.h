#pragma once

#include "pdfimport/pdfimport.h"

#include <QObject>
#include <QString>

#include <memory>

class DialogService;
class PdfImportDialogs;
class QWidget;

// The import of a PDF as the lecturer sees it: the PDF is opened (its
// password asked for once when it has one), the pages are made into a show
// folder beside it while a progress dialog counts them, and every way it
// can end without a show is told in a message naming the file.
class PdfImportCommand : public QObject
{
    Q_OBJECT

public:
    PdfImportCommand(DialogService &dialogs, PdfImportDialogs &importDialogs, QObject *parent = nullptr);
    ~PdfImportCommand() override;

    // Starts importing the PDF; its dialogs are shown over parent. When the
    // PDF was made from another file, sourcePath names it: the show goes
    // beside it and the messages name it.
    void run(QWidget *parent, const QString &pdfPath, const QString &sourcePath = {});
    // The title of the dialogs and messages.
    void setTitle(const QString &title);

signals:
    // The show was made; showFile is its show list file.
    void imported(const QString &showFile);
    // The command has ended, with or without a show.
    void finished();

private:
    struct Opened;

    Opened open(const QString &pdfPath);
    void startImport(const QString &pdfPath, const QString &password, int pageCount);
    void importFinished(PdfImport::Result result);
    void tell(const QString &text, bool failure);
    void end();

    DialogService &m_dialogs;
    PdfImportDialogs &m_importDialogs;
    // The window the dialogs are shown over; it outlives the command.
    QWidget *m_parent = nullptr;
    QString m_pdfPath;
    QString m_sourcePath;
    QString m_title;
    std::unique_ptr<PdfImport> m_import;
};
