#include "editor/moose.h"

#include "editor/creditsbutton.h"
#include "editor/dialogcopyprogress.h"
#include "editor/filelistbox.h"
#include "editor/mooseaudio.h"
#include "editor/moosenames.h"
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
#include "platform/programfolder.h"
#include "platform/screenplacement.h"
#include "platform/twips.h"
#include "platform/windowsystem.h"
#include "show/slidekind.h"
#include "slidewindows/backdrop.h"
#include "state/sharedstate.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QUrl>

namespace {

bool isMovie(const QString &name)
{
    return SlideKindOf(name) == SlideKind::Movie;
}

// Picture, movie and text slide files dropped from a file manager, in the
// order dropped.
QStringList droppedFiles(const QMimeData &data)
{
    QStringList files;
    for (const QUrl &url : data.urls()) {
        const QFileInfo file(url.toLocalFile());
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

    m_strip = new SlideStrip(*this, *m_editor, *m_decoder);
    m_audio = new MooseAudio(m_ui, *m_editor, this);
    m_creditsButton = new CreditsButton(*m_ui.credits, this);
    connectControls();
    connectEditor();
    connectExits();
    connectPreviews();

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
    m_ui.files->installEventFilter(this);
    m_ui.name->installEventFilter(this);
    m_ui.preview->setDecodeService(*m_decoder);
    connect(m_ui.drives, &DriveList::folderChosen, m_ui.folders, &FolderList::setPath);
    connect(m_ui.folders, &FolderList::pathChanged, m_ui.files, &FileListBox::setFolder);
    connect(m_ui.files, &QListWidget::itemClicked, this, &Moose::previewPickedFile);
    connect(m_ui.files, &FileListBox::movedByKeys, this, &Moose::previewPickedFile);
    // The pick belongs to the list: refilled, it holds none.
    connect(m_ui.files, &FileListBox::refilled, this, [this] {
        m_editor->setPick(QString());
        setAppendOffered(false);
        m_ui.preview->setEnabled(false);
    });
    connect(m_ui.preview, &ImageView::doubleClicked, m_editor, &ShowEditor::insertPick);
    connect(m_ui.append, &BevelButton::Click, m_editor, &ShowEditor::appendPick);
    connect(m_ui.paint, &BevelButton::Click, this, [this] { m_preview->toPaintProgram(); });
    connect(m_ui.effects, &BevelButton::Click, this, [this] { m_preview->toEffectsEditor(); });
    connect(m_ui.name, &QLineEdit::textChanged, &slides(), &EditorSlides::setName);
}

void Moose::connectEditor()
{
    connect(&slides(), &EditorSlides::numberChanged, m_ui.number, &QLabel::setText);
    connect(&slides(), &EditorSlides::nameChanged, this, [this](const QString &name) {
        if (m_ui.name->text() != name)
            m_ui.name->setText(name);
        nameBoxChanged(name);
    });
    connect(m_editor, &ShowEditor::copiesFinished, this, &Moose::copiesFinished);
    connect(m_strip, &SlideStrip::viewClicked, this, &Moose::selectStripSlide);
    connect(m_strip, &SlideStrip::viewDoubleClicked, this, [this](int view) {
        m_editor->removeView(view);
        m_ui.files->setFocus();
    });
    connect(m_strip, &SlideStrip::rightmostEntered, m_ui.files, qOverload<>(&QWidget::setFocus));
    connect(m_strip, &SlideStrip::attachmentClicked, m_audio, &MooseAudio::play);
    connect(m_ui.notes, &QPlainTextEdit::textChanged, this,
            [this] { m_editor->notes().edit(m_ui.notes->toPlainText()); });
    connect(&m_editor->notes(), &EditorNotes::loaded, this, [this](const QString &text, bool editable) {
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
    setPaintShown(false);
    m_ui.preview->setEnabled(false);
    setAppendOffered(false);
    ScreenPlacement::centre(*this);
    m_ui.preview->hide();

    const QStringList lines = m_editor->load();
    m_strip->load(!lines.isEmpty() && !lines.constLast().trimmed().isEmpty());
    m_ui.files->setPattern(kPicturePattern);
    m_ui.folders->setPath(CurrentFolder::path());
    m_ui.files->setFolder(m_ui.folders->path());
    m_ui.number->setText(slides().number());
    const QSignalBlocker quiet(m_ui.name);
    m_ui.name->setText(slides().name());
}

void Moose::activate()
{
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

    // The way out is taken: the window and its companion leave the screen
    // before the next window comes.
    const auto leaveFor = [this](auto exitSignal, auto nextSignal) {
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
    connect(&enlarger(), &PreviewEnlarger::editorHideRequested, this, &QWidget::hide);
    connect(&enlarger(), &PreviewEnlarger::editorReturned, this, [this] {
        show();
        activateWindow();
        activate();
    });
}

void Moose::changeEvent(QEvent *event)
{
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
    event->ignore();
}

// Only the window itself and the hint above the preview enlarge: a click
// on a caption, the ruler or the number box is not one on the window.
void Moose::mousePressEvent(QMouseEvent *event)
{
    const QWidget *under = childAt(event->position().toPoint());
    if (!under || under == m_ui.enlargeHint || m_ui.enlargeHint->isAncestorOf(under))
        emit enlargedPreviewRequested();
    QWidget::mousePressEvent(event);
}

bool Moose::eventFilter(QObject *watched, QEvent *event)
{
    const bool typedInto = watched == m_ui.files || watched == m_ui.name;
    if (typedInto && event->type() == QEvent::ShortcutOverride) {
        // Undo and redo act on the slide list, not on the box's own text.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
            return true;
    }
    if (typedInto && event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent *>(event));
    return QWidget::eventFilter(watched, event);
}

// Full stop and comma put the backdrop behind or in front of the program's
// windows; Enter appends the pick; s and space ask for the enlarged preview.
bool Moose::handleKey(QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed == QLatin1String(".") || typed == QLatin1String(",")) {
        if (m_backdrop)
            m_backdrop->setCovering(typed == QLatin1String(","));
        m_ui.files->setFocus();
        return true;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_editor->appendPick();
        m_ui.files->setFocus();
        return true;
    }
    if (typed == QLatin1String("s") || typed == QLatin1String(" ")) {
        emit enlargedPreviewRequested();
        return true;
    }
    return false;
}

void Moose::nameBoxChanged(const QString &text)
{
    setPaintShown(true);
    m_ui.attach->setText(QStringLiteral("Add to ") + text);
    m_ui.preview->setFileName(ProgramFolder::path() + text);
    m_ui.files->setFocus();
}

void Moose::setPaintShown(bool shown)
{
    m_ui.paint->setVisible(shown);
    m_ui.paintCaption->setVisible(shown);
    m_ui.enlargeHint->setVisible(shown);
}

void Moose::setAppendOffered(bool offered)
{
    m_ui.append->setEnabled(offered);
    m_ui.append->setVisible(offered);
    m_ui.appendCaption->setVisible(offered);
}

void Moose::previewPickedFile()
{
    const QString name = m_ui.files->selectedName();
    if (name.isEmpty())
        return;
    const QString path = m_ui.files->folder() + name;
    setPaintShown(true);
    m_ui.preview->setEnabled(true);
    setAppendOffered(true);
    m_editor->setPick(path);
    if (m_audio->isOn())
        return m_audio->picked(path);
    m_preview->show(path, name);
    m_state.CurrentSlidePath = isMovie(name) ? moviePlaceholder() : path;
    m_ui.files->setFocus();
}

// The slide becomes the current one and shows in the preview; the pick in
// the file list stays what it was.
void Moose::selectStripSlide(int view)
{
    const QString entry = slides().entryInView(view);
    slides().selectView(view);
    m_preview->show(m_state.ShowDir + entry, entry);
    if (isMovie(entry) || view == 2)
        m_state.CurrentSlidePath = isMovie(entry) ? moviePlaceholder() : m_state.ShowDir + entry;
    m_ui.preview->setEnabled(false);
    setAppendOffered(false);
    m_ui.name->setFocus();
}

void Moose::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFiles(*event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// Dropped files are appended as picks from the file list are.
void Moose::dropEvent(QDropEvent *event)
{
    for (const QString &file : droppedFiles(*event->mimeData()))
        m_editor->appendFile(file);
    event->acceptProposedAction();
}
