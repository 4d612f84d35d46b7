#pragma once

#include "deckimport/deckconverter.h"

#include <QTemporaryDir>
#include <QTimer>

#include <memory>

class ProcessLauncher;
class StartedProcess;

// Converts a deck with the office suite run without a window. Each run has
// a user profile of its own, made for it and removed after it, so that an
// office suite the lecturer has open, or a second import, never shares it.
// A run that takes longer than the time limit is ended and counts as failed.
class OfficeDeckConverter : public DeckConverter
{
    Q_OBJECT

public:
    // What the lecturer installs to import decks.
    static const QString PackageAdvice;

    OfficeDeckConverter(ProcessLauncher &launcher, int timeLimitMs, QObject *parent = nullptr);
    ~OfficeDeckConverter() override;

    // True when the office suite is on the program search path.
    static bool isInstalled();

    bool isAvailable() const override;
    void start(const QString &deckPath, const QString &outputFolder) override;
    void cancel() override;

    // The arguments of one conversion (for the tests and the benchmark).
    static QStringList arguments(const QString &deckPath, const QString &outputFolder, const QString &profileFolder);
    // The PDF the suite writes for the deck into outputFolder.
    static QString pdfFor(const QString &deckPath, const QString &outputFolder);
    // True when the file begins as a PDF does.
    static bool looksLikePdf(const QString &path);

private:
    void processEnded();
    void timedOut();
    void conclude(const QString &pdfPath, const QString &problem);

    ProcessLauncher &m_launcher;
    QString m_program;
    QString m_deckPath;
    QString m_outputFolder;
    std::unique_ptr<QTemporaryDir> m_profile;
    std::unique_ptr<StartedProcess> m_process;
    QTimer m_timeLimit;
};
