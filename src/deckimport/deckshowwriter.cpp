/*
 * Adds a deck's own contents to a show already made from its PDF, in three steps run by write().
 * plan() writes notes and transitions beside each slide's picture and lists the movies and sounds
 * to copy. copyInto() copies them all in one call to m_copyMedia and drops the movies whose copy
 * failed, and writeList() rewrites the show list with the movie slides inserted. The Plan carries
 * the counts of what was lost, which write() turns into one line each. Nothing is written unless
 * the show has exactly as many slides as the deck shows.
 */
#include "deckimport/deckshowwriter.h"

#include "deckimport/deckreaderlibrary.h"
#include "show/showlist.h"
#include "show/speakernotes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

// What the writing of one show does: the media to copy, the movie slides
// that follow each slide, and what was lost on the way.
struct DeckShowWriter::Plan
{
    // Each target is a path inside showDir built from the slide's name; only the entry name comes
    // from the deck.
    QList<DeckReader::MediaCopy> copies;
    // Per slide of the show, the movie slides that come after it.
    QList<QStringList> movies;
    // These count the slides whose notes or transition file could not be written, the sounds past
    // MostSounds, and the media whose copy failed or whose movie slide could not be listed.
    int unwrittenNotes = 0;
    int unwrittenTransitions = 0;
    int soundsBeyondFour = 0;
    int mediaNotCopied = 0;
    // Taken from the copier when any entry was refused for its size; it only adds a remark to the
    // media loss line.
    bool mediaRefused = false;
    // Ends in a slash, so file names are appended directly.
    QString showDir;
};

// An empty function means the default, the deck reader library's copy, which is loaded on first
// use.
DeckShowWriter::DeckShowWriter(CopyMedia copyMedia)
    : m_copyMedia(copyMedia ? std::move(copyMedia) : CopyMedia(&DeckReaderLibrary::copyMedia))
{
}

QString DeckShowWriter::movieName(const QString &slideName, int k, const QString &suffix)
{
    // completeBaseName() keeps everything before the last dot, so page-003.png with k 2 and mov
    // gives page-003-movie-2.mov.
    return QFileInfo(slideName).completeBaseName() + QStringLiteral("-movie-%1.").arg(k) + suffix;
}

namespace {

bool holdsAnything(const DeckContents &contents)
{
    return std::any_of(contents.slides.cbegin(), contents.slides.cend(), [](const DeckSlide &slide) {
        // transitionGiven alone does not count here, since a transition that no effect fits leaves
        // nothing to write.
        return !slide.notes.isEmpty() || slide.transition || !slide.media.isEmpty();
    });
}

QStringList lossLines(int count, const QString &what)
{
    // The count fills the text's %1; a count of zero gives no line.
    return count > 0 ? QStringList{what.arg(count)} : QStringList{};
}

} // namespace

QStringList DeckShowWriter::write(const QString &showFile, const QString &deckPath,
                                  const DeckContents &contents) const
{
    const QStringList slides = ReadShowList(showFile);
    // Slides are paired by position, so when the counts differ nothing is written; the mismatch is
    // only told when the deck held something that would be lost.
    if (slides.size() != contents.slides.size()) {
        if (!holdsAnything(contents))
            return {};
        return {QStringLiteral("the speaker notes, transitions, movies and sounds (the deck has %1 shown slides, "
                               "its PDF %2 pages)")
                    .arg(contents.slides.size())
                    .arg(slides.size())};
    }
    Plan planned = plan(QFileInfo(showFile).absolutePath() + QLatin1Char('/'), slides, contents);
    copyInto(planned, deckPath);
    // If the list cannot be rewritten, no slide points at the copied movies, so their files are
    // removed and counted as not copied; sound attachments stay.
    if (!writeList(showFile, planned)) {
        for (const QStringList &movies : planned.movies) {
            for (const QString &movie : movies)
                QFile::remove(planned.showDir + movie);
            planned.mediaNotCopied += int(movies.size());
        }
    }
    return lossLines(planned.unwrittenNotes, QStringLiteral("the speaker notes of %1 slide(s) (they could not be written)"))
           + lossLines(planned.unwrittenTransitions,
                       QStringLiteral("the transitions of %1 slide(s) (they could not be written)"))
           + lossLines(planned.soundsBeyondFour,
                       QStringLiteral("%1 sound(s) beyond the four a slide can hold (add them to the show by hand)"))
           + lossLines(planned.mediaNotCopied,
                       QStringLiteral("%1 movie(s) or sound(s) that could not be copied out of the deck")
                           + (planned.mediaRefused ? QStringLiteral(" (they unpack to far more than they should: the "
                                                                    "deck may be a zip bomb)")
                                                   : QString()));
}

// Notes and transitions are small and written at once; movies and sounds
// are only planned, to be copied in one pass over the deck.
DeckShowWriter::Plan DeckShowWriter::plan(const QString &showDir, const QStringList &slides,
                                          const DeckContents &contents) const
{
    Plan planned;
    planned.showDir = showDir;
    for (int index = 0; index < slides.size(); ++index) {
        const QString &name = slides.at(index);
        const DeckSlide &slide = contents.slides.at(index);
        // Called for every slide, whether or not its notes are empty; a failed write only adds to
        // the count.
        planned.unwrittenNotes += SpeakerNotes::write(showDir, name, slide.notes) ? 0 : 1;
        if (slide.transition)
            planned.unwrittenTransitions += SlideTransition::write(showDir, name, *slide.transition) ? 0 : 1;
        QStringList movies;
        int sounds = 0;
        // Movies are numbered from 1 in order, and sounds fill attachments 1 to MostSounds.
        // Example: a slide with a movie, five sounds and another movie plans -movie-1, -movie-2
        // and four attachments, and counts one sound beyond four.
        for (const DeckMedia &media : slide.media) {
            if (media.kind == DeckMedia::Kind::Movie) {
                movies.append(movieName(name, int(movies.size()) + 1, media.suffix));
                planned.copies.append({media.entry, showDir + movies.last()});
            } else if (++sounds <= MostSounds) {
                planned.copies.append({media.entry, showDir + AttachmentName(name, sounds)});
            } else {
                ++planned.soundsBeyondFour;
            }
        }
        planned.movies.append(movies);
    }
    return planned;
}

// A movie that could not be copied gets no slide.
void DeckShowWriter::copyInto(Plan &plan, const QString &deckPath) const
{
    if (plan.copies.isEmpty())
        return;
    // A single call covers all media, so the deck archive is opened once and its totals cover
    // every copy.
    const DeckReader::Copied copied = m_copyMedia(deckPath, plan.copies);
    plan.mediaRefused = copied.refused;
    // Failures are matched by entry name, so when an entry planned for two slides fails, it counts
    // twice and both of its movie slides are dropped.
    for (const DeckReader::MediaCopy &copy : std::as_const(plan.copies)) {
        if (!copied.failed.contains(copy.entry))
            continue;
        ++plan.mediaNotCopied;
        for (QStringList &movies : plan.movies)
            movies.removeIf([&](const QString &movie) { return plan.showDir + movie == copy.target; });
    }
}

bool DeckShowWriter::writeList(const QString &showFile, const Plan &plan) const
{
    const bool anyMovie = std::any_of(plan.movies.cbegin(), plan.movies.cend(),
                                      [](const QStringList &movies) { return !movies.isEmpty(); });
    // With no movie slide to add, the list that the PDF import wrote is left untouched.
    if (!anyMovie)
        return true;
    // The list is read again and each slide name is followed by its movies; value() gives an empty
    // list past the end of plan.movies.
    const QStringList slides = ReadShowList(showFile);
    QStringList names;
    for (int index = 0; index < slides.size(); ++index)
        names << slides.at(index) << plan.movies.value(index);
    // The list made by the import is replaced whole or kept as it is.
    QSaveFile file(showFile);
    return file.open(QIODevice::WriteOnly) && file.write(EncodeShowList(names)) >= 0 && file.commit();
}
