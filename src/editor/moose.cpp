/*
 * Builds the slide sorter window. It owns the decoder, the companion window, the copy progress,
 * the ShowEditor and the preview logic, and wires the controls, the editor's signals, the ways out
 * and the enlarged preview in four connect functions. Edits go to ShowEditor with its EditorSlides
 * and EditorNotes, whose signals set the number, name and notes boxes. load() prepares the screen
 * and the list each time the editor opens, and activate() gives focus back after the enlarged
 * preview. Every way out sets m_leaving before close(), so closeEvent lets that close through,
 * while any other close is turned into ShowEditor::exit.
 */
#include "editor/moose.h"

#include "editor/creditsbutton.h"
#include "editor/dialogcopyprogress.h"
#include "editor/filelistbox.h"
#include "editor/mooseaudio.h"
#include "editor/moosekeys.h"
#include "editor/moosenames.h"
#include "editor/moosepick.h"
#include "editor/moosepreview.h"
#include "editor/moosestyle.h"
#include "editor/previewenlarger.h"
#include "editor/showeditor.h"
#include "editor/slidestrip.h"
#include "mediaviews/soundplayer.h"
#include "pictures/decodeservice.h"
#include "pictures/imageview.h"
#include "platform/currentfolder.h"
#include "platform/folderlisting.h"
#include "platform/memorypolicy.h"
#include "platform/screenplacement.h"
#include "platform/twips.h"
#include "platform/windowsystem.h"
#include "slidewindows/backdrop.h"
#include "state/sharedstate.h"
#include "videoexport/videoexportwindow.h"
#include "videoexport/videoexportwork.h"
#include "widgets/bevelbutton.h"
#include "widgets/companionwindow.h"
#include "widgets/drivelist.h"
#include "widgets/folderlist.h"
#include "widgets/shapebutton.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Picture, movie and text slide files dropped from a file manager, in the
// order dropped.
QStringList droppedFiles(const QMimeData &data)
{
    QStringList files;
    for (const QUrl &url : data.urls()) {
        const QFileInfo file(url.toLocalFile());
        // Remote URLs, folders and names outside kDropPattern are all left out.
        if (url.isLocalFile() && file.isFile() && FolderListing::matches(file.fileName(), Moose::kDropPattern))
            files << file.absoluteFilePath();
    }
    return files;
}

} // namespace

Moose::Moose(SharedState &state, DialogService &dialogs, ProcessLauncher &launcher, Backdrop *backdrop,
             QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_state(state)
    , m_dialogs(dialogs)
    , m_backdrop(backdrop)
    , m_ui(*this)
    , m_decoder(std::make_unique<DecodeService>(EditorSlides::kStripViews))
    , m_companion(std::make_unique<CompanionWindow>(QString::fromLatin1(MooseNames::Companion)))
    , m_copyProgress(std::make_unique<DialogCopyProgress>(this))
    , m_editor(new ShowEditor(state, dialogs, *m_copyProgress, this, this))
    , m_preview(std::make_unique<MoosePreview>(*this, *m_ui.preview, state, dialogs, launcher))
{
    setObjectName(MooseNames::Window);
    setWindowTitle(QStringLiteral("Slide Sorter"));
    MooseStyle::setColours(this, Qt::white, Qt::black);
    setFont(MooseStyle::fontOf(QStringLiteral("Arial"), 9.75));
    // Wide enough for the notes box beside the strip.
    setFixedSize(Twips::toPixels(11535, 7125));
    setAcceptDrops(true);
    m_companion->setWindows(this, backdrop);

    // The strip, the audio and the pick are built from the editor and decoder made above, and
    // before the connect functions that use them.
    m_strip = new SlideStrip(*this, *m_editor, *m_decoder);
    m_audio = new MooseAudio(m_ui, *m_editor, this);
    m_pick = std::make_unique<MoosePick>(m_ui, *m_editor, *m_preview, state, *m_audio);
    m_creditsButton = new CreditsButton(*m_ui.credits, this);
    connectControls();
    connectEditor();
    connectExits();
    connectPreviews();

    // QShortcut defaults to the window's context, so undo and redo work from any control of this
    // window.
    const auto shortcut = [this](const char *keys, void (ShowEditor::*action)()) {
        auto *key = new QShortcut(QKeySequence(QString::fromLatin1(keys)), this);
        connect(key, &QShortcut::activated, m_editor, action);
    };
    shortcut("Ctrl+Z", &ShowEditor::undo);
    shortcut("Ctrl+Shift+Z", &ShowEditor::redo);
}

// The companion closes with its window; a copy still running is cancelled
// by the copier before the slide list it would change is gone. What the
// thumbnails held goes back to the system.
Moose::~Moose()
{
    // The strip is deleted before the editor it was built on.
    delete m_strip;
    delete m_editor;
    MemoryPolicy::releaseFreeMemorySoon();
}

QString Moose::moviePlaceholder()
{
    return ShowEditor::moviePlaceholder();
}

PreviewEnlarger &Moose::enlarger()
{
    return m_preview->enlarger();
}

EditorSlides &Moose::slides()
{
    return m_editor->slides();
}

bool Moose::isCopying() const
{
    return m_editor->isCopying();
}

void Moose::connectControls()
{
    // One MooseKeys object watches both the file list and the name box for its keys.
    auto *keys = new MooseKeys(*m_editor, m_backdrop, *m_ui.files, this);
    keys->watch(*m_ui.files);
    keys->watch(*m_ui.name);
    connect(keys, &MooseKeys::enlargedPreviewRequested, this, &Moose::enlargedPreviewRequested);
    m_ui.preview->setDecodeService(*m_decoder);
    // Choosing a drive sets the folder list, and that list's path change refills the file list: a
    // chain from drive to files.
    connect(m_ui.drives, &DriveList::folderChosen, m_ui.folders, &FolderList::setPath);
    connect(m_ui.folders, &FolderList::pathChanged, m_ui.files, &FileListBox::setFolder);
    const auto pickSelectedFile = [this] { m_pick->pickSelectedFile(); };
    connect(m_ui.files, &QListWidget::itemClicked, this, pickSelectedFile);
    connect(m_ui.files, &FileListBox::movedByKeys, this, pickSelectedFile);
    // The pick belongs to the list: refilled, it holds none.
    connect(m_ui.files, &FileListBox::refilled, this, [this] { m_pick->listRefilled(); });
    connect(m_ui.preview, &ImageView::doubleClicked, m_editor, &ShowEditor::insertPick);
    connect(m_ui.append, &BevelButton::Click, m_editor, &ShowEditor::appendPick);
    connect(m_ui.paint, &BevelButton::Click, this, [this] { m_preview->toPaintProgram(); });
    connect(m_ui.effects, &BevelButton::Click, this, [this] { m_preview->toEffectsEditor(); });
    // Every change of the name box goes to EditorSlides, including setText calls from nameChanged;
    // setNameText drops an equal name, so this does not loop.
    connect(m_ui.name, &QLineEdit::textChanged, &slides(), &EditorSlides::setName);
}

void Moose::connectEditor()
{
    connect(&slides(), &EditorSlides::numberChanged, m_ui.number, &QLabel::setText);
    connect(&slides(), &EditorSlides::nameChanged, this, [this](const QString &name) {
        // The box is set only when it differs, so text the lecturer has just typed is not written
        // back over itself.
        if (m_ui.name->text() != name)
            m_ui.name->setText(name);
        m_pick->showSlideName(name);
    });
    connect(m_editor, &ShowEditor::copiesFinished, this, &Moose::copiesFinished);
    connect(m_strip, &SlideStrip::viewClicked, this, [this](int view) { m_pick->chooseStripSlide(view); });
    connect(m_strip, &SlideStrip::viewDoubleClicked, this, [this](int view) {
        m_editor->removeView(view);
        m_ui.files->setFocus();
    });
    connect(m_strip, &SlideStrip::rightmostEntered, m_ui.files, qOverload<>(&QWidget::setFocus));
    connect(m_strip, &SlideStrip::attachmentClicked, m_audio, &MooseAudio::play);
    connect(m_ui.notes, &QPlainTextEdit::textChanged, this,
            [this] { m_editor->notes().edit(m_ui.notes->toPlainText()); });
    connect(&m_editor->notes(), &EditorNotes::loaded, this, [this](const QString &text, bool editable) {
        // The blocker keeps the loaded text from reaching edit() through textChanged.
        const QSignalBlocker quiet(m_ui.notes);
        m_ui.notes->setPlainText(text);
        m_ui.notes->setEnabled(editable);
    });
    connect(&m_editor->notes(), &EditorNotes::heldBack, this, [this](const QString &slide) {
        m_ui.notesCaption->setText(slide.isEmpty() ? QStringLiteral("Notes")
                                                   : QStringLiteral("Notes of %1, not saved").arg(slide));
    });
}

void Moose::load()
{
    m_companion->show();
    if (m_backdrop) {
        m_backdrop->maximise();
        m_backdrop->lower();
        WindowSystem::keepAbove(*this, *m_backdrop);
    }
    m_pick->clear();
    ScreenPlacement::centre(*this);
    m_ui.preview->hide();

    const QStringList lines = m_editor->load();
    // The strip is told whether the list's last line holds text; an empty list or a blank last
    // line gives false.
    m_strip->load(!lines.isEmpty() && !lines.constLast().trimmed().isEmpty());
    m_ui.files->setPattern(kPicturePattern);
    m_ui.folders->setPath(CurrentFolder::path());
    m_ui.files->setFolder(m_ui.folders->path());
    m_ui.number->setText(slides().number());
    // With the signal blocked, filling the box does not call EditorSlides::setName for text it
    // already holds.
    const QSignalBlocker quiet(m_ui.name);
    m_ui.name->setText(slides().name());
}

void Moose::activate()
{
    // Only when takeReturnFromPreview() is true does the strip hide and focus go to the file list.
    if (!enlarger().takeReturnFromPreview())
        return;
    m_strip->hideUntilNextTick();
    m_ui.files->setFocus();
}

void Moose::connectExits()
{
    connect(m_ui.save, &BevelButton::Click, m_editor, &ShowEditor::saveShow);
    connect(m_ui.exit, &BevelButton::Click, m_editor, &ShowEditor::exit);
    connect(m_ui.previewButton, &BevelButton::Click, m_editor, [this] { m_editor->start(1); });
    connect(m_ui.slideShow, &BevelButton::Click, m_editor, [this] { m_editor->start(0); });
    connect(m_creditsButton, &CreditsButton::released, m_editor, &ShowEditor::leaveForCredits);
    connect(m_ui.exportVideo, &QPushButton::clicked, this, &Moose::exportVideo);

    // The way out is taken: the window and its companion leave the screen
    // before the next window comes.
    const auto leaveFor = [this](auto exitSignal, auto nextSignal) {
        // m_leaving is set before close(), so closeEvent accepts this close instead of calling
        // exit() again; the next window's signal comes only after the close.
        connect(m_editor, exitSignal, this, [this, nextSignal] {
            m_leaving = true;
            m_companion->hide();
            close();
            emit(this->*nextSignal)();
        });
    };
    leaveFor(&ShowEditor::mainWindowRequested, &Moose::mainWindowRequested);
    leaveFor(&ShowEditor::presentationRequested, &Moose::presentationRequested);
    leaveFor(&ShowEditor::creditsRequested, &Moose::creditsRequested);
}

void Moose::connectPreviews()
{
    connect(this, &Moose::enlargedPreviewRequested, this, [this] { m_preview->enlarge(); });
    // The enlarger hides the editor while the enlarged preview is up and shows it again,
    // activated, when it returns.
    connect(&enlarger(), &PreviewEnlarger::editorHideRequested, this, &QWidget::hide);
    connect(&enlarger(), &PreviewEnlarger::editorReturned, this, [this] {
        show();
        activateWindow();
        activate();
    });
}

void Moose::changeEvent(QEvent *event)
{
    // Every activation runs activate(), which acts only after a return from the enlarged preview.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
    QWidget::changeEvent(event);
}

// Closed other than by a way out (the window manager's close, Alt+F4), the
// window leaves as Exit does: after the copies in flight, with the offer to
// save.
void Moose::closeEvent(QCloseEvent *event)
{
    if (!m_leaving)
        m_editor->exit();
    // Exit done at once (no copy was under way) leaves through this close.
    if (m_leaving)
        return QWidget::closeEvent(event);
    // Otherwise the close is refused, and the window leaves later through a leaveFor handler.
    event->ignore();
}

// Only the window itself and the hint above the preview enlarge: a click
// on a caption, the ruler or the number box is not one on the window.
void Moose::mousePressEvent(QMouseEvent *event)
{
    const QWidget *under = childAt(event->position().toPoint());
    // No child under the point means the click landed on the window's own background.
    if (!under || under == m_ui.enlargeHint || m_ui.enlargeHint->isAncestorOf(under))
        emit enlargedPreviewRequested();
    QWidget::mousePressEvent(event);
}

void Moose::dragEnterEvent(QDragEnterEvent *event)
{
    // Without an accepted proposed action the drag is refused, so only drags carrying at least one
    // matching file can land.
    if (!droppedFiles(*event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// Dropped files are appended as picks from the file list are.
void Moose::dropEvent(QDropEvent *event)
{
    // Each file goes through appendFile, in the order it was dropped.
    for (const QString &file : droppedFiles(*event->mimeData()))
        m_editor->appendFile(file);
    event->acceptProposedAction();
}

// Offered in the desktop's videos folder, named after the show: never in
// the show folder, whose tidy moves files its list does not name.
void Moose::exportVideo()
{
    const QString showFolder = m_state.ShowDir;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    // If the show folder's last part is empty, the video is named Show.
    const QString name = QDir(showFolder).dirName().isEmpty() ? QStringLiteral("Show") : QDir(showFolder).dirName();
    // The export window is parented to this window.
    auto *window = new VideoExportWindow(VideoExportWork::fromShow(showFolder, {}, 0), QDir(folder).filePath(name),
                                         m_dialogs, this);
    window->askSlideTime(slides().entries());
    window->show();
}
