/*
 * Checks AudioAttachments against a real temporary show folder and a separate sound folder.
 * freeNumber picks a slot from 1 to 4 for a slide's next sound, tellAttached turns a copy result
 * into one dialog, and DeleteAttachments removes that slide's numbered files. Each dialog goes to
 * a ScriptedDialogService that records it instead of showing it, so the tests compare the recorded
 * text and icon. init rebuilds both folders and the recorder before every test function and data
 * row.
 */
#include "editor/audioattachments.h"
#include "support/scripteddialogservice.h"
#include "support/testfiles.h"
#include "support/unprivilegedrun.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Registers FileCopy::Result so a QTest data column can carry it in copyOutcomeIsTold_data.
Q_DECLARE_METATYPE(FileCopy::Result)

// A slide's sound clips: the lowest free number for the next, the message
// after its copy, deletion together, and every failure told instead of the
// success message.
class TestAudioAttachments : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void attachTakesTheLowestFreeNumber_data();
    void attachTakesTheLowestFreeNumber();
    void copyOutcomeIsTold_data();
    void copyOutcomeIsTold();
    void deleteRemovesOnlyThisSlidesAttachments_data();
    void deleteRemovesOnlyThisSlidesAttachments();
    void failedDeleteIsTold();
    void slideNameWithAFolderIsLeftAlone();

private:
    QString showDir() const { return m_show->path() + QDir::separator(); }
    QString soundDir() const { return m_sounds->path() + QDir::separator(); }
    void writeShowFiles(const QStringList &names);
    QStringList showFiles() const;

    // Held through unique_ptr so init can replace each folder with a new empty one; the old folder
    // is removed when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_show;
    std::unique_ptr<QTemporaryDir> m_sounds;
    ScriptedDialogService m_dialogs;
};

void TestAudioAttachments::init()
{
    m_show = std::make_unique<QTemporaryDir>();
    m_sounds = std::make_unique<QTemporaryDir>();
    QVERIFY(m_show->isValid() && m_sounds->isValid());
    QVERIFY(TestFiles::write(soundDir() + "breath.wav", "RIFF breath"));
    // Resetting the recorder drops the dialogs and queued answers left by the previous row.
    m_dialogs = ScriptedDialogService();
}

void TestAudioAttachments::writeShowFiles(const QStringList &names)
{
    for (const QString &name : names)
        QVERIFY(TestFiles::write(showDir() + name, "old " + name.toUtf8()));
}

QStringList TestAudioAttachments::showFiles() const
{
    // Hidden files are listed too, and the list is sorted by name, so tests compare it with a
    // sorted expectation.
    return QDir(showDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void TestAudioAttachments::attachTakesTheLowestFreeNumber_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<int>("number");
    QTest::newRow("after 1 and 2") << QStringList{"heart.jpg.1", "heart.jpg.2"} << 3;
    QTest::newRow("gap filled first") << QStringList{"heart.jpg.2"} << 1;
    // An upper-case name still fills slot 1, so the match ignores case and the answer is 2.
    QTest::newRow("other spelling occupies 1") << QStringList{"HEART.JPG.1"} << 2;
    QTest::newRow("other slides do not count") << QStringList{"lung.jpg.1", "lung.jpg.2", "lung.jpg.3"} << 1;
    QTest::newRow("last free") << QStringList{"heart.jpg.1", "heart.jpg.2", "heart.jpg.3"} << 4;
    // With 1 to 4 all present the result is 0, and the limit message is shown.
    QTest::newRow("all four taken") << QStringList{"heart.jpg.1", "heart.jpg.2", "heart.jpg.3", "heart.jpg.4"}
                                    << 0;
}

void TestAudioAttachments::attachTakesTheLowestFreeNumber()
{
    QFETCH(QStringList, existing);
    QFETCH(int, number);
    writeShowFiles(existing);

    // freeNumber only reads the folder; the next two lines check that no file was made or removed.
    QCOMPARE(AudioAttachments(m_dialogs).freeNumber(showDir(), "heart.jpg"), number);

    existing.sort();
    QCOMPARE(showFiles(), existing);
    // A found slot is silent; only the 0 case tells the lecturer anything.
    if (number > 0) {
        QVERIFY(m_dialogs.shown.isEmpty());
        return;
    }
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown.first().text, QString("You can attach no more than 4 audio files per slide!"));
    QCOMPARE(m_dialogs.shown.first().icon, DialogService::Icon::None);
}

void TestAudioAttachments::copyOutcomeIsTold_data()
{
    using Outcome = FileCopy::Result::Outcome;
    QTest::addColumn<int>("number");
    QTest::addColumn<FileCopy::Result>("copied");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("warning");
    // Each slot has its own colour in the success text, and SameFile counts as success just like
    // Copied.
    QTest::newRow("1 copied") << 1 << FileCopy::Result{Outcome::Copied, {}} << "Audio 1 (white)" << false;
    QTest::newRow("2 copied") << 2 << FileCopy::Result{Outcome::Copied, {}} << "Audio 2 (blue)" << false;
    QTest::newRow("3 already there") << 3 << FileCopy::Result{Outcome::SameFile, {}} << "Audio 3 (red)" << false;
    QTest::newRow("4 copied") << 4 << FileCopy::Result{Outcome::Copied, {}} << "Audio 4 (yellow)" << false;
    // On failure the text names the source, the target and the reason carried in the result, and a
    // warning replaces the success message.
    QTest::newRow("failed") << 2 << FileCopy::Result{Outcome::Failed, "disk full"}
                            << "The sound \"/m/breath.wav\" could not be attached as /s/heart.jpg.2: disk full" << true;
}

void TestAudioAttachments::copyOutcomeIsTold()
{
    QFETCH(int, number);
    QFETCH(FileCopy::Result, copied);
    QFETCH(QString, message);
    QFETCH(bool, warning);
    AudioAttachments(m_dialogs).tellAttached(number, "/m/breath.wav", "/s/heart.jpg." + QString::number(number),
                                             copied);
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown.first().text, message);
    QCOMPARE(m_dialogs.shown.first().icon, warning ? DialogService::Icon::Warning : DialogService::Icon::None);
}

void TestAudioAttachments::deleteRemovesOnlyThisSlidesAttachments_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("left");
    // heart.jpg itself, heart.jpg.5 (outside 1 to 4) and another slide's attachment stay, so only
    // .1 and .3 are removed.
    QTest::newRow("1 and 3") << QStringList{"heart.jpg", "heart.jpg.1", "heart.jpg.3", "lung.jpg.1", "heart.jpg.5"}
                             << QStringList{"heart.jpg", "heart.jpg.5", "lung.jpg.1"};
    // Case is ignored here too, so both files go and the folder ends up empty.
    QTest::newRow("other spellings") << QStringList{"HEART.JPG.2", "Heart.jpg.4"} << QStringList();
    QTest::newRow("none attached") << QStringList{"lung.jpg.2"} << QStringList{"lung.jpg.2"};
}

void TestAudioAttachments::deleteRemovesOnlyThisSlidesAttachments()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, left);
    writeShowFiles(existing);

    QVERIFY(AudioAttachments(m_dialogs).DeleteAttachments(showDir(), "heart.jpg"));

    QCOMPARE(showFiles(), left);
    // The same confirmation is shown even when nothing was attached.
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown.first().text, QString("Any Attached Audio Deleted on this Slide"));
}

void TestAudioAttachments::failedDeleteIsTold()
{
    // A show folder the lecturer may not write: the attachment stays, and
    // the message names it instead of claiming it was deleted.
    writeShowFiles({"heart.jpg.1"});
    // Write permission is taken from both owner and others, so entries in the folder cannot be
    // removed.
    QVERIFY(QFile::setPermissions(showDir(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                 | QFile::ExeOther));
    const int outcome = UnprivilegedRun::run([&] {
        ScriptedDialogService dialogs;
        const bool deleted = AudioAttachments(dialogs).DeleteAttachments(showDir(), "heart.jpg");
        const bool named = dialogs.shown.size() == 1 && dialogs.shown.first().text.contains("heart.jpg.1")
                           && dialogs.shown.first().icon == DialogService::Icon::Warning;
        // The checks run inside UnprivilegedRun and come back as one int; 0 means the call
        // reported failure and named the file with a warning.
        return !deleted && named ? 0 : 1;
    });
    // Write permission comes back before any QCOMPARE, because a failed comparison returns at once
    // and would leave a folder the temporary directory cannot delete.
    QFile::setPermissions(showDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(outcome, 0);
    QCOMPARE(showFiles(), QStringList{"heart.jpg.1"});
}

void TestAudioAttachments::slideNameWithAFolderIsLeftAlone()
{
    // The name box holds a full path after a strip click on an entry that
    // is one; the attachments of the picture's own folder are not touched.
    QVERIFY(TestFiles::write(soundDir() + "heart.jpg.1", "theirs"));
    AudioAttachments attachments(m_dialogs);
    // A slide name that holds a folder makes DeleteAttachments return false and freeNumber return
    // 0, and the file already there keeps its contents.
    QVERIFY(!attachments.DeleteAttachments(showDir(), soundDir() + "heart.jpg"));
    QCOMPARE(attachments.freeNumber(showDir(), soundDir() + "heart.jpg"), 0);
    QCOMPARE(TestFiles::read(soundDir() + "heart.jpg.1"), QByteArray("theirs"));
    QVERIFY(!QFile::exists(soundDir() + "heart.jpg.2"));
    // Each refused call shows its own dialog, two in all, and the first of them is a warning.
    QCOMPARE(m_dialogs.shown.size(), 2);
    QCOMPARE(m_dialogs.shown.at(0).icon, DialogService::Icon::Warning);
}

QTEST_MAIN(TestAudioAttachments)
#include "tst_audioattachments.moc"
