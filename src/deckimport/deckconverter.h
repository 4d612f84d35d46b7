#pragma once

#include <QObject>
#include <QString>

// Turns a slide deck into a PDF of its visible slides. Behind this
// interface so that the import can be driven by a stand-in that fails or
// never ends.
class DeckConverter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // False when the converting program is not installed.
    virtual bool isAvailable() const = 0;
    // Starts converting the deck into a PDF in outputFolder. Ends with
    // finished(), at once when it cannot even start.
    virtual void start(const QString &deckPath, const QString &outputFolder) = 0;
    // Stops a running conversion; finished() is not raised for it.
    virtual void cancel() = 0;

signals:
    // pdfPath is the PDF made, empty when none was; problem then says why.
    void finished(const QString &pdfPath, const QString &problem);
};
