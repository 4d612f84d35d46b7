/*
 * Drives the breath sounds board: each test builds a board whose sound sink only records the paths
 * it is asked to play, then checks the board's size and centring, every label and button against
 * its place in twips, the path one click plays, which double-clicks close the board, and its tiled
 * background. The list the sink writes into is a member of the test, cleared in init, so each test
 * sees only its own plays. The board can delete itself, so it is held in a QPointer.
 */
#include "aids/breathsounds.h"
#include "aids/breathsoundsnames.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {
// The macro sits next to a literal, so the preprocessor joins them into one string; every expected
// sound path and the tile path start from this folder and its trailing slash.
const QString ProgramDir = QStringLiteral(VOSKHORN_PROGRAM_DIR "/");

// Keeps every path the board asks to play.
class RecordingSoundSink : public SoundSink
{
public:
    // Keeps a reference to the caller's list, so the list must outlive the sink; here it is the
    // test's member, which outlives every board.
    explicit RecordingSoundSink(QStringList &played)
        : m_played(played)
    {
    }
    void play(const QString &path) override { m_played.append(path); }

private:
    QStringList &m_played;
};

// Values follow the column order of buttonPlaysItsRecording_data: button, column, row, label,
// file.
void addRow(int button, int column, int row, const char *label, const char *file)
{
    QTest::addRow("button %d", button) << button << column << row << QString::fromLatin1(label)
                                       << QString::fromLatin1(file);
}
} // namespace

class TestBreathSounds : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensCentredAtItsSize();
    void buttonPlaysItsRecording_data();
    void buttonPlaysItsRecording();
    void backgroundDoubleClickCloses();
    void doubleClickOnLabelOrButtonKeepsBoard_data();
    void doubleClickOnLabelOrButtonKeepsBoard();
    void backgroundTilesOverlapRulesPartColumnsBorderFrames();

private:
    QStringList m_played;
    QPointer<BreathSounds> m_board;
};

void TestBreathSounds::init()
{
    m_played.clear();
    // The board takes the sink by unique_ptr together with the program folder, so every click
    // reaches m_played as a path under ProgramDir.
    m_board = new BreathSounds(std::make_unique<RecordingSoundSink>(m_played), MakeBevelBoardButton,
                               ProgramDir);
    m_board->show();
    // Size, centring and the grabbed background are only checked once the window is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_board));
}

void TestBreathSounds::cleanup()
{
    // After a background double-click the board has already deleted itself; the QPointer is then
    // null and deleting it does nothing.
    delete m_board;
}

void TestBreathSounds::opensCentredAtItsSize()
{
    QCOMPARE(m_board->size(), Twips::toPixels(9495, 6780));
    const QPoint screenCentre = m_board->screen()->availableGeometry().center();
    // frameGeometry includes the frame; one pixel of slack allows for the integer halving inside
    // QRect::center.
    QVERIFY((m_board->frameGeometry().center() - screenCentre).manhattanLength() <= 1);
}

void TestBreathSounds::buttonPlaysItsRecording_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("file");

    // Eighteen rows to each of three columns, so buttons 0 to 53 each appear once; the button
    // number is what the child names are built from, not the place on the board.
    addRow(17, 1, 1, "Vesicular Breath Sounds", "Normal Vesicular Breath Sounds.wav");
    addRow(0, 1, 2, "Normal Breath Sounds", "Normal BreathSounds.wav");
    addRow(36, 1, 3, "Normal Vesicular", "vesicul1.wav");
    addRow(39, 1, 4, "Tracheal Breath Sounds", "TrachealBreathSounds.wav");
    addRow(1, 1, 5, "Tracheal I", "Tracheal I.wav");
    addRow(2, 1, 6, "Tracheal II", "Tracheal II.wav");
    addRow(40, 1, 7, "BronchoVesicular  I", "BronchoVesicularBreathSounds1.wav");
    addRow(3, 1, 8, "Bronchovesicular", "BronchovesicularBreathSounds.wav");
    addRow(35, 1, 9, "Bronchial Breath Sounds", "BronchialBreathSounds.wav");
    addRow(6, 1, 10, "Bronchial BS I", "b_breath.wav");
    addRow(7, 1, 11, "Tubular BS", "Tubular BS.wav");
    addRow(8, 1, 12, "Consolidation", "consolid.wav");
    addRow(29, 1, 13, "Early Insp Crackles", "EarlyInspiratoryCrackles.wav");
    addRow(30, 1, 14, "Late Insp Crackles", "LateInspiratoryCrackles.wav");
    addRow(31, 1, 15, "High Pitched Crackles", "High Pitched Crackles.wav");
    addRow(32, 1, 16, "Low Pitched Crackles", "LowPitchedCrackles.wav");
    addRow(10, 1, 17, "Insp And Exp Crackles", "crackle1.wav");
    addRow(12, 1, 18, "Velcro Crackles", "Velcro Crackles.wav");
    addRow(13, 2, 1, "Coarse Crackles", "Coarse Crackles.wav");
    addRow(14, 2, 2, "Coarse Crackles II", "Coarse Crackles II.wav");
    addRow(15, 2, 3, "Fine Crackles", "Fine Crackles.wav");
    addRow(16, 2, 4, "Fine Crackles II", "Fine Crackles III.wav");
    addRow(11, 2, 5, "Fine Late Insp Crackles", "Fine Late Insp Crackles2a.wav");
    addRow(9, 2, 6, "Early Insp Crackles", "Early Inspiratory Crackles.wav");
    addRow(37, 2, 7, "Late Insp Crackles", "Late Inspiratory Crackles.wav");
    addRow(38, 2, 8, "Mid Insp Crackles", "Mid Inspiratory Crackles.wav");
    addRow(4, 2, 9, "Death Rattle", "DeathRattle.wav");
    addRow(33, 2, 10, "High Pitched Wheeze", "High Pitched Wheeze.wav");
    addRow(34, 2, 11, "Low Pitched Wheeze", "LowPitchedWheeze.wav");
    addRow(41, 2, 12, "Polyphonic Wheeze", "Polyphonic Wheeze.wav");
    addRow(42, 2, 13, "Polyhonic Wheeze II", "PolyPhonicWheeze.wav");
    addRow(45, 2, 14, "Wheezing", "Wheezingg.wav");
    addRow(5, 2, 15, "Monophonic Wheeze", "MonophonicWheeze1.wav");
    addRow(43, 2, 16, "Monophonic Wheeze", "MonoPhonicWheeze.wav");
    addRow(44, 2, 17, "Wheeze in Asthma", "Wheezeasthma1.wav");
    addRow(18, 2, 18, "Expiratory Rhonchi", "Exp Ronchi.wav");
    addRow(46, 3, 1, "Croup  with Stridor", "Croup Stridor.wav");
    addRow(19, 3, 2, "Stridor I", "stridor.wav");
    addRow(21, 3, 3, "Stridor II", "stridor2.wav");
    addRow(22, 3, 4, "Grunting", "gruntinga.wav");
    addRow(52, 3, 5, "Squawk", "squawker.wav");
    addRow(23, 3, 6, "Squawk", "squawk.wav");
    addRow(47, 3, 7, "Pleural Friction Rub", "Pleural Friction Rub.wav");
    addRow(24, 3, 8, "Pleural Friction Rub", "PleuralRub.wav");
    addRow(48, 3, 9, "Egophony E over Normal", "Egophony E over Normal Lung.wav");
    addRow(50, 3, 10, "Egophony Consolidated", "Egophony E over Consolidated Lung.wav");
    addRow(26, 3, 11, "Egophony", "Egophony.wav");
    addRow(25, 3, 12, "Bronchophony", "Bronchophony.wav");
    addRow(27, 3, 13, "Whispered Pectorlq Nr", "WhisperN.wav");
    addRow(28, 3, 14, "Whispered Pectorlq Abn", "WhisperA.wav");
    addRow(49, 3, 15, "Cavernous Amphorous", "Cavernous Amphorous Breath Sounds.wav");
    addRow(51, 3, 16, "Bronchial Leak Squeak", "BronchialLeakSqueak.wav");
    // Buttons 20 and 53 have no label and no recording: their click plays the BreathSounds folder
    // itself, the expected path being that folder plus an empty name.
    addRow(20, 3, 17, "", "");
    addRow(53, 3, 18, "", "");
}

void TestBreathSounds::buttonPlaysItsRecording()
{
    QFETCH(int, button);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QString, file);

    // Rows are 360 twips apart below a 120 twip margin: row 3 starts at 120 + 360 * 2 = 840 twips,
    // and a row's label and button share that top.
    const int top = 120 + 360 * (row - 1);
    // Indexed by column - 1; only the label at column 3, row 18 (button 53) starts at 6840 rather
    // than 6720.
    const int labelLeft[] = {120, 3360, column == 3 && row == 18 ? 6840 : 6720};
    const int buttonLeft[] = {2160, 5400, 8760};

    auto *text = m_board->findChild<QLabel *>(BreathSoundsNames::label(button));
    QVERIFY(text);
    QCOMPARE(text->text(), label);
    QCOMPARE(text->geometry(), Twips::toPixels(labelLeft[column - 1], top, 2055, 300));

    auto *key = m_board->findChild<QWidget *>(BreathSoundsNames::button(button));
    QVERIFY(key);
    QCOMPARE(key->geometry(), Twips::toPixels(buttonLeft[column - 1], top, 615, 255));

    QTest::mouseClick(key, Qt::LeftButton);
    const QString expected = ProgramDir + QStringLiteral("BreathSounds/") + file;
    // Exactly one path: init emptied the list, and one click must play once.
    QCOMPARE(m_played, QStringList{expected});
    QVERIFY(m_board->isVisible());
}

void TestBreathSounds::backgroundDoubleClickCloses()
{
    // Left of the first column there is nothing but background.
    QTest::mouseDClick(m_board, Qt::LeftButton, {}, QPoint(2, 100));
    // QTRY_VERIFY processes events while it waits, so a deletion the board leaves to the event
    // loop still arrives.
    QTRY_VERIFY(m_board.isNull());
    QVERIFY(m_played.isEmpty());
}

void TestBreathSounds::doubleClickOnLabelOrButtonKeepsBoard_data()
{
    QTest::addColumn<QString>("child");
    QTest::newRow("label") << BreathSoundsNames::label(17);
    QTest::newRow("button") << BreathSoundsNames::button(17);
}

void TestBreathSounds::doubleClickOnLabelOrButtonKeepsBoard()
{
    QFETCH(QString, child);
    auto *widget = m_board->findChild<QWidget *>(child);
    QVERIFY(widget);
    QTest::mouseDClick(widget, Qt::LeftButton);
    // Runs any pending deleteLater at once, so a board that had scheduled its own deletion would
    // already be gone for the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_board.isNull());
    QVERIFY(m_board->isVisible());
}

void TestBreathSounds::backgroundTilesOverlapRulesPartColumnsBorderFrames()
{
    // Both images are brought to RGB32 so their pixels compare as the same format.
    const QImage tile = QImage(BreathSounds::tilePath(ProgramDir)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(tile.size(), QSize(123, 136));
    const QImage board = m_board->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The second row of tiles starts 20 twips before the first one ends.
    // Between the border and the labels nothing but tiles is drawn.
    const int secondRow = Twips::toPixels(2040 - 20);
    // Column 0 holds the black border checked at the end, so the search starts at 1 and stops at
    // the first x where the tile's top row differs from its row at secondRow; only there does the
    // board show which tile row lies on top.
    int x = 1;
    while (x < 8 && tile.pixel(x, 0) == tile.pixel(x, secondRow))
        ++x;
    QVERIFY2(x < 8, "the tile's first row and the row the overlap hides look alike");
    // From secondRow down, the second row of tiles covers the first, so the board shows the tile's
    // top row.
    QCOMPARE(board.pixel(x, secondRow), tile.pixel(x, 0));
    QCOMPARE(board.pixel(x, secondRow - 1), tile.pixel(x, secondRow - 1));
    // Across, the next tile starts a full tile width on, with no overlap.
    QCOMPARE(board.pixel(x + tile.width(), 5), tile.pixel(x, 5));

    // Pairs of rules lie in the gaps past the first column's buttons, which end at 2160 + 615 =
    // 2775 twips, and past the second's, which end at 5400 + 615 = 6015.
    for (const int ruleX : {3000, 3120, 6120, 6240})
        QCOMPARE(QColor(board.pixel(Twips::toPixels(ruleX), Twips::toPixels(3000))), QColor(Qt::black));
    QCOMPARE(QColor(board.pixel(0, secondRow)), QColor(Qt::black));
    QCOMPARE(QColor(board.pixel(board.width() - 1, secondRow)), QColor(Qt::black));
}

QTEST_MAIN(TestBreathSounds)
#include "tst_breathsounds.moc"
