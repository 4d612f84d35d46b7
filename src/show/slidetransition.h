#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>

// A slide's own transition, chosen for it rather than drawn at random when
// the lecture starts: a text file beside the slide named after it plus
// ".transition" (heart.jpg.transition), found case-blind as notes are. Its
// one line holds the effect number and the duration in milliseconds
// ("45 700"); effect 0 puts the slide on screen at once.
class SlideTransition
{
public:
    static constexpr int HighestEffect = 112;
    static constexpr int LongestMs = 60000;

    int effect = 0;
    int durationMs = 0;

    friend bool operator==(const SlideTransition &, const SlideTransition &) = default;

    // The transition file's name for a slide name.
    static QString fileName(const QString &slideName);
    // The slide a transition file belongs to; empty for any other name.
    static QString slideOf(const QString &fileName);

    // No value unless the text is an effect number from 0 to HighestEffect
    // and a duration from 0 to LongestMs.
    static std::optional<SlideTransition> parse(QByteArrayView text);
    QByteArray encode() const;

    // The slides' own transitions in the show folder (which ends with a
    // separator), read in one pass over it, by the slide's name in lower
    // case; files that cannot be read or are not well formed are left out.
    static QHash<QString, SlideTransition> readAll(const QString &showDir);
    // Writes the slide's transition beside it, over the file found
    // case-blind when there is one. False when it could not be written.
    static bool write(const QString &showDir, const QString &slideName, const SlideTransition &transition);
};
