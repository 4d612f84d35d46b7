/*
 * Tests FileCopy::replace, which copies a source over a target and returns a Result holding an
 * outcome and error text. The cases cover a full copy with a progress callback, a target that is
 * the same file under any name, failures that leave the target as it was, and a cancel from the
 * callback. init gives each case a fresh temporary folder, and entries() checks that no extra
 * file, hidden ones included, is left beside the source and target.
 */
#include "platform/filecopy.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using Outcome = FileCopy::Result::Outcome;

class TestFileCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void copiesAndReplaces();
    void leavesTheSameFileUntouched_data();
    void leavesTheSameFileUntouched();
    void failureKeepsTheTarget_data();
    void failureKeepsTheTarget();
    void cancelKeepsTheTargetAndLeavesNoTemporary();

private:
    QString path(const QString &name) const { return QDir(m_dir->path()).filePath(name); }
    // Hidden is included so that a dot-named temporary left behind by replace would show up;
    // folders are not listed, and the expected lists are in name order.
    QStringList entries() const { return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden); }

    // Held through a unique_ptr so that init can make a new folder for each case; replacing it
    // deletes the previous one.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileCopy::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFileCopy::copiesAndReplaces()
{
    // 3 << 20 is 3 MiB, 3145728 bytes of 'v'.
    const QByteArray bytes(3 << 20, 'v');
    QVERIFY(TestFiles::write(path("movie.avi"), bytes));
    QVERIFY(TestFiles::write(path("old.avi"), "old"));
    QList<qint64> told;
    // The callback returns true to go on; here it returns whether the reported total equals the
    // source size, so a wrong total would cancel the copy and fail the outcome check.
    const auto result = FileCopy::replace(path("movie.avi"), path("old.avi"),
                                          [&](qint64 done, qint64 total) {
                                              told << done;
                                              return total == bytes.size();
                                          });
    QCOMPARE(result.outcome, Outcome::Copied);
    QCOMPARE(TestFiles::read(path("old.avi")), bytes);
    // The last progress report must cover the whole file: done equals 3145728.
    QCOMPARE(told.last(), qint64(bytes.size()));
    QCOMPARE(entries(), QStringList({"movie.avi", "old.avi"}));
}

void TestFileCopy::leavesTheSameFileUntouched_data()
{
    QTest::addColumn<QString>("targetName");
    QTest::newRow("same name") << "heart.jpg";
    QTest::newRow("through a link") << "link.jpg";
    QTest::newRow("another name of it") << "hard.jpg";
}

void TestFileCopy::leavesTheSameFileUntouched()
{
    QFETCH(QString, targetName);
    QVERIFY(TestFiles::write(path("heart.jpg"), "picture"));
    // link.jpg is a symbolic link to heart.jpg, and hard.jpg, made with POSIX link, is a second
    // name of the same file.
    QVERIFY(QFile::link(path("heart.jpg"), path("link.jpg")));
    QVERIFY(::link(QFile::encodeName(path("heart.jpg")).constData(),
                   QFile::encodeName(path("hard.jpg")).constData())
            == 0);
    const auto result = FileCopy::replace(path("heart.jpg"), path(targetName));
    // SameFile counts as ok() even though nothing was copied.
    QCOMPARE(result.outcome, Outcome::SameFile);
    QVERIFY(result.ok());
    QCOMPARE(TestFiles::read(path("heart.jpg")), QByteArray("picture"));
}

void TestFileCopy::failureKeepsTheTarget_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::newRow("missing source") << "missing.jpg" << "target.jpg";
    QTest::newRow("folder as source") << "folder" << "target.jpg";
    QTest::newRow("target in a missing folder") << "heart.jpg" << "nowhere/target.jpg";
}

void TestFileCopy::failureKeepsTheTarget()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QVERIFY(TestFiles::write(path("heart.jpg"), "picture"));
    // target.jpg holds "kept" in every row, even when the row's target is another path, so the row
    // also checks that nothing else was disturbed.
    QVERIFY(TestFiles::write(path("target.jpg"), "kept"));
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    const auto result = FileCopy::replace(path(source), path(target));
    QCOMPARE(result.outcome, Outcome::Failed);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(TestFiles::read(path("target.jpg")), QByteArray("kept"));
    // "folder" is absent because entries() lists only files.
    QCOMPARE(entries(), QStringList({"heart.jpg", "target.jpg"}));
}

void TestFileCopy::cancelKeepsTheTargetAndLeavesNoTemporary()
{
    QVERIFY(TestFiles::write(path("movie.avi"), QByteArray(3 << 20, 'v')));
    QVERIFY(TestFiles::write(path("target.avi"), "kept"));
    const auto result = FileCopy::replace(path("movie.avi"), path("target.avi"),
                                          [](qint64 done, qint64) { return done < (1 << 20); });
    QCOMPARE(result.outcome, Outcome::Cancelled);
    QCOMPARE(TestFiles::read(path("target.avi")), QByteArray("kept"));
    // The cancelled copy leaves no temporary file and the old target content stays.
    QCOMPARE(entries(), QStringList({"movie.avi", "target.avi"}));
}

QTEST_GUILESS_MAIN(TestFileCopy)
#include "tst_filecopy.moc"
