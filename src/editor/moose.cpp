#include "editor/moose.h"

#include "controls/bevelbutton.h"
#include "controls/companionwindow.h"
#include "controls/decodeservice.h"
#include "controls/drivelist.h"
#include "controls/folderlist.h"
#include "controls/imageview.h"
#include "controls/richtextlabel.h"
#include "controls/shapebutton.h"
#include "controls/soundplayer.h"
#include "editor/creditsbutton.h"
#include "editor/dialogcopyprogress.h"
#include "editor/editorexits.h"
#include "editor/filelistbox.h"
#include "editor/moosenames.h"
#include "editor/previewenlarger.h"
#include "editor/slidecopier.h"
#include "editor/stripthumbnails.h"
#include "platform/currentfolder.h"
#include "platform/dialogservice.h"
#include "platform/folderlisting.h"
#include "platform/memorypolicy.h"
#include "platform/programfolder.h"
#include "platform/twips.h"
#include "presentation/backdrop.h"
#include "presentation/presentationoptions.h"
#include "show/showlist.h"
#include "show/slidekind.h"
#include "state/sharedstate.h"

#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QUrl>
#include <QWheelEvent>

namespace {

const QColor kPink(0xFF, 0xC0, 0xFF);
const QColor kDarkRed(0x80, 0x00, 0x00);
constexpr int kHovered = 255;
constexpr int kNotHovered = 12632256;
constexpr std::array<int, EditorSlides::kStripViews> kStripLefts{405, 2115, 3855, 5565, 7275};

QFont fontOf(const QString &family, qreal points, bool bold = true)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setColours(QWidget *widget, const QColor &text, const QColor &background)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, text);
    colours.setColor(QPalette::Text, text);
    colours.setColor(QPalette::ButtonText, text);
    if (background.isValid()) {
        colours.setColor(QPalette::Window, background);
        colours.setColor(QPalette::Base, background);
        colours.setColor(QPalette::Button, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(colours);
}

bool isMovie(const QString &name)
{
    return SlideKindOf(name) == SlideKind::Movie;
}

QString withSeparator(const QString &folder)
{
    return folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

} // namespace

Moose::Moose(SharedState &state, DialogService &dialogs, ProcessLauncher &launcher, Backdrop *backdrop,
             QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_state(state)
    , m_dialogs(dialogs)
    , m_backdrop(backdrop)
    , m_decoder(std::make_unique<DecodeService>(EditorSlides::kStripViews))
    , m_companion(std::make_unique<CompanionWindow>(QString::fromLatin1(MooseNames::Companion)))
    , m_copyProgress(std::make_unique<DialogCopyProgress>(this))
    , m_copier(std::make_unique<SlideCopier>(dialogs, *m_copyProgress, this))
    , m_thumbnails(std::make_unique<StripThumbnails>(*m_decoder, [this](int p) { return thumbnailPath(p); }))
    , m_attachments(dialogs, this)
    , m_handOver(dialogs, launcher, PresentationOptions::standard().paintProgram, this)
    , m_exits(new EditorExits(state, dialogs, this, this))
    , m_enlarger(new PreviewEnlarger(state, this))
{
    setObjectName(MooseNames::Window);
    setWindowTitle(QStringLiteral("Slide Sorter"));
    setColours(this, Qt::white, Qt::black);
    setFont(fontOf(QStringLiteral("Arial"), 9.75));
    setFixedSize(Twips::toPixels(9210, 7125));
    setAcceptDrops(true);
    m_companion->setWindows(this, backdrop);

    buildBrowser();
    buildPreview();
    buildButtons();
    buildStrip();
    connectSlides();
    connectExits();
    connectPreviews();
    connect(m_copier.get(), &SlideCopier::idle, this, &Moose::copiesFinished);

    m_stripTimer.setObjectName(MooseNames::StripTimer);
    connect(&m_stripTimer, &QTimer::timeout, this, [this] { setStripVisible(true); });

    const auto shortcut = [this](const char *keys, auto action) {
        auto *key = new QShortcut(QKeySequence(QString::fromLatin1(keys)), this);
        connect(key, &QShortcut::activated, &m_slides.history(), action);
    };
    shortcut("Ctrl+Z", &QUndoStack::undo);
    shortcut("Ctrl+Shift+Z", &QUndoStack::redo);
}

// The companion closes with its editor; a copy still running is cancelled
// by the copier before the slide list it would change is gone. What the
// thumbnails held goes back to the system.
Moose::~Moose()
{
    m_copier.reset();
    MemoryPolicy::releaseFreeMemorySoon();
}

QString Moose::moviePlaceholder()
{
    return ProgramFolder::path() + QStringLiteral("AviMovieFIle.bmp");
}

bool Moose::isCopying() const
{
    return m_copier->isBusy();
}

void Moose::buildBrowser()
{
    m_drives = new DriveList(this);
    m_drives->setObjectName(MooseNames::Drives);
    m_drives->setGeometry(Twips::toPixels(360, 120, 2745, 315));
    setColours(m_drives, Qt::black, kPink);

    m_folders = new FolderList(this);
    m_folders->setObjectName(MooseNames::Folders);
    m_folders->setGeometry(Twips::toPixels(360, 615, 2730, 2565));
    setColours(m_folders, Qt::black, kPink);

    m_files = new FileListBox(this);
    m_files->setObjectName(MooseNames::Files);
    m_files->setGeometry(Twips::toPixels(390, 3525, 8490, 1260));
    m_files->setFont(fontOf(QStringLiteral("MS Sans Serif"), 8.25, false));
    setColours(m_files, Qt::black, kPink);
    m_files->setFlow(QListView::TopToBottom);
    m_files->setWrapping(true);
    m_files->installEventFilter(this);

    connect(m_drives, &DriveList::folderChosen, m_folders, &FolderList::setPath);
    connect(m_folders, &FolderList::pathChanged, m_files, &FileListBox::setFolder);
    connect(m_files, &QListWidget::itemClicked, this, &Moose::previewPickedFile);

    auto *filesLabel = new RichTextLabel(this);
    filesLabel->setObjectName(MooseNames::FilesLabel);
    filesLabel->setCaption(QStringLiteral("Files"));
    filesLabel->setGeometry(Twips::toPixels(60, 3315, 255, 1095));

    m_audio = new QCheckBox(QStringLiteral("Audio"), this);
    m_audio->setObjectName(MooseNames::AudioBox);
    m_audio->setGeometry(Twips::toPixels(405, 3240, 855, 240));
    m_audio->setFont(fontOf(QStringLiteral("Small Fonts"), 6.75));
    setColours(m_audio, palette().color(QPalette::HighlightedText), Qt::black);
    connect(m_audio, &QCheckBox::clicked, this, &Moose::switchAudioMode);

    const QColor keyColours[] = {Qt::white, QColor(0x80, 0x80, 0xFF), Qt::red, Qt::yellow};
    const QPoint keyPlaces[] = {{1245, 3225}, {1425, 3225}, {1245, 3360}, {1410, 3360}};
    for (int n = 0; n < 4; ++n) {
        QLabel *key = makeLabel(QStringLiteral("Label%1").arg(15 + n).toLatin1().constData(),
                                QString::number(n + 1), keyColours[n],
                                QRect(keyPlaces[n], QSize(165, 150)));
        key->setFont(fontOf(QStringLiteral("Small Fonts"), 6.75));
    }

    m_detach = new QPushButton(QStringLiteral("Del"), this);
    m_detach->setObjectName(MooseNames::DetachButton);
    m_detach->setGeometry(Twips::toPixels(1605, 3240, 375, 240));
    m_detach->setFont(fontOf(QStringLiteral("Small Fonts"), 6));
    m_detach->hide();
    m_attach = new QPushButton(QStringLiteral("Add"), this);
    m_attach->setObjectName(MooseNames::AttachButton);
    m_attach->setGeometry(Twips::toPixels(1995, 3240, 5145, 240));
    m_attach->setFont(fontOf(QStringLiteral("Small Fonts"), 6.75));
    m_attach->hide();
    connect(m_attach, &QPushButton::clicked, this, &Moose::attachPickedSound);
    connect(m_detach, &QPushButton::clicked, this, &Moose::deleteAttachments);

    m_sound = new SoundPlayer(this);
    m_sound->setObjectName(MooseNames::Sound);
}

void Moose::buildPreview()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(MooseNames::PreviewPanel);
    panel->setGeometry(Twips::toPixels(3330, 240, 3765, 2865));
    setColours(panel, Qt::black, Qt::yellow);

    m_preview = new ImageView(this);
    m_preview->setObjectName(MooseNames::Preview);
    m_preview->setGeometry(Twips::toPixels(3300, 240, 3795, 2865));
    m_preview->setDecodeService(*m_decoder);
    m_preview->hide();
    m_preview->setEnabled(false);
    connect(m_preview, &ImageView::doubleClicked, this, &Moose::insertPickedFile);

    // Disabled, so a click on the hint reaches the window beneath it.
    m_enlargeHint = new QWidget(this);
    m_enlargeHint->setObjectName(MooseNames::EnlargeHint);
    m_enlargeHint->setGeometry(Twips::toPixels(3495, 45, 3405, 180));
    setColours(m_enlargeHint, kDarkRed, Qt::black);
    m_enlargeHint->setEnabled(false);
    auto *hint = new QLabel(QStringLiteral("Click Here to Enlarge"), m_enlargeHint);
    hint->setObjectName(MooseNames::EnlargeHintText);
    hint->setAlignment(Qt::AlignCenter);
    hint->setGeometry(m_enlargeHint->rect());
    hint->setFont(fontOf(QStringLiteral("Arial"), 7));
    setColours(hint, kDarkRed, QColor());
    m_enlargeHint->hide();
}

void Moose::buildButtons()
{
    makeButton(MooseNames::PreviewButton, "Label1", QStringLiteral("Preview"), {7320, 75, 615, 495});
    makeButton(MooseNames::SlideShowButton, "Label2", QStringLiteral("Slide Show"), {8340, 75, 615, 495});
    makeButton(MooseNames::SaveButton, "Label3", QStringLiteral("Save Show"), {7320, 1050, 615, 495});
    makeButton(MooseNames::ExitButton, "Label4", QStringLiteral("Exit"), {8325, 1095, 615, 495});
    m_append = makeButton(MooseNames::AppendButton, MooseNames::AppendCaption, QStringLiteral("Append Slide"),
                          {7320, 1920, 615, 465});
    m_appendCaption = findChild<QLabel *>(MooseNames::AppendCaption);
    connect(m_append, &BevelButton::Click, this, &Moose::appendPickedFile);
    m_paint = makeButton(MooseNames::PaintButton, MooseNames::PaintCaption, QStringLiteral("MS Paint"),
                         {7320, 2640, 615, 525});
    m_paintCaption = findChild<QLabel *>(MooseNames::PaintCaption);
    connect(m_paint, &BevelButton::Click, this, &Moose::handOverToPaint);
    BevelButton *effects =
        makeButton(MooseNames::EffectsButton, "Label10", QStringLiteral("Special Effx"), {8280, 2640, 615, 570});
    connect(effects, &BevelButton::Click, this, &Moose::handOverToEffectsEditor);

    m_credits = new ShapeButton(this, CreditsButton::Element);
    m_credits->setObjectName(MooseNames::CreditsButton);
    m_credits->setGeometry(Twips::toPixels(8400, 1920, 570, 495));
    m_creditsButton = new CreditsButton(*m_credits, this);
    makeLabel("Label7", QStringLiteral("Credits"), Qt::white, {8190, 2430, 990, 225})
        ->setAlignment(Qt::AlignCenter);
}

BevelButton *Moose::makeButton(const char *name, const char *captionName, const QString &caption,
                               const QRect &twips)
{
    auto *button = new BevelButton(this);
    button->setObjectName(name);
    button->setGeometry(Twips::toPixels(twips.x(), twips.y(), twips.width(), twips.height()));
    // The caption sits centred under its button.
    const QRect under(twips.x() - 225, twips.y() + twips.height() + 15, twips.width() + 450, 225);
    makeLabel(captionName, caption, Qt::white, under)->setAlignment(Qt::AlignCenter);
    return button;
}

QLabel *Moose::makeLabel(const char *name, const QString &text, const QColor &colour, const QRect &twips)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(Twips::toPixels(twips.x(), twips.y(), twips.width(), twips.height()));
    setColours(label, colour, QColor());
    return label;
}

void Moose::buildStrip()
{
    m_name = new QLineEdit(EditorSlides::kNoSlideChosen, this);
    m_name->setObjectName(MooseNames::NameBox);
    m_name->setGeometry(Twips::toPixels(405, 4905, 7815, 375));
    setColours(m_name, Qt::yellow, Qt::blue);
    m_name->installEventFilter(this);
    connect(m_name, &QLineEdit::textChanged, &m_slides, &EditorSlides::setName);

    m_number = makeLabel(MooseNames::NumberBox, QStringLiteral("1"), Qt::red, {8280, 4890, 600, 405});
    m_number->setAlignment(Qt::AlignCenter);
    m_number->setFrameShape(QFrame::Box);

    auto *stripLabel = new RichTextLabel(this);
    stripLabel->setObjectName(MooseNames::StripLabel);
    stripLabel->setCaption(QStringLiteral("Show"));
    stripLabel->setGeometry(Twips::toPixels(75, 5550, 255, 1095));

    for (int j = 0; j < EditorSlides::kStripViews; ++j) {
        auto *view = new ImageView(this);
        view->setObjectName(MooseNames::StripViews[j]);
        view->setGeometry(Twips::toPixels(kStripLefts[j], 5370, 1590, 1200));
        view->setDecodeService(*m_decoder);
        view->setHighlightColor(kNotHovered);
        view->hide();
        view->installEventFilter(this);
        connect(view, &ImageView::pointerEntered, this, [this, view, j] {
            view->setHighlightColor(kHovered);
            if (j == EditorSlides::kStripViews - 1)
                m_files->setFocus();
        });
        connect(view, &ImageView::pointerLeft, view, [view] { view->setHighlightColor(kNotHovered); });
        connect(view, &ImageView::clicked, this, [this, j] { selectStripSlide(j); });
        connect(view, &ImageView::doubleClicked, this, [this, j] { removeStripSlide(j); });
        m_strip[j] = view;
    }
    m_thumbnails->setThumbnailSize(m_strip[0]->size() * devicePixelRatioF());

    m_scroll = new QScrollBar(Qt::Horizontal, this);
    m_scroll->setObjectName(MooseNames::Scroll);
    m_scroll->setGeometry(Twips::toPixels(450, 6690, 8415, 255));
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(EditorSlides::kStripViews);
    m_scroll->installEventFilter(this);
    connect(m_scroll, &QScrollBar::valueChanged, &m_slides, &EditorSlides::scrollTo);

    m_rulerLeft = makeLabel(MooseNames::RulerLeft, QString(), kDarkRed, {600, 6960, 600, 225});
    m_rulerMiddle = makeLabel(MooseNames::RulerMiddle, QString(), kDarkRed, {4440, 6960, 600, 225});
    m_rulerRight = makeLabel(MooseNames::RulerRight, QString(), kDarkRed, {8640, 6960, 540, 225});

    m_list = new QListWidget(this);
    m_list->setObjectName(MooseNames::SlideList);
    m_list->hide();
}

void Moose::connectSlides()
{
    connect(&m_slides, &EditorSlides::numberChanged, m_number, &QLabel::setText);
    connect(&m_slides, &EditorSlides::nameChanged, this, [this](const QString &name) {
        if (m_name->text() != name)
            m_name->setText(name);
        nameBoxChanged(name);
    });
    connect(&m_slides, &EditorSlides::rangeChanged, this, &Moose::showRange);
    connect(&m_slides, &EditorSlides::scrolled, this, &Moose::showScrolled);
    connect(&m_slides, &EditorSlides::stripChanged, this, &Moose::refreshStrip);
}

void Moose::load()
{
    m_companion->show();
    if (m_backdrop) {
        m_backdrop->maximise();
        m_backdrop->lower();
    }
    setPaintShown(false);
    m_preview->setEnabled(false);
    setAppendOffered(false);
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    m_preview->hide();

    const QStringList lines = ReadShowList(m_state.ShowFile);
    m_slides.load(lines);
    const bool fillsStrip = !lines.isEmpty() && !lines.constLast().trimmed().isEmpty();
    // The thumbnails are the slowest part of opening: they decode while the
    // rest of the window gets ready, and the views join them when filled.
    if (fillsStrip)
        m_thumbnails->startShown(m_slides.position(), EditorSlides::kStripViews, m_slides.count());
    tellOfLinesBeyondLimit(lines.size());
    m_files->setPattern(kPicturePattern);
    m_folders->setPath(CurrentFolder::path());
    m_files->setFolder(m_folders->path());
    m_number->setText(m_slides.number());
    {
        const QSignalBlocker quiet(m_name);
        m_name->setText(m_slides.name());
    }
    showRange();
    if (fillsStrip)
        refreshStrip();
    setStripVisible(false);
    m_stripTimer.start(kStripTickMs);
}

void Moose::tellOfLinesBeyondLimit(int lineCount)
{
    if (m_slides.linesBeyondLimit().isEmpty())
        return;
    m_dialogs.message(this,
                      QStringLiteral("The show list \"%1\" names %2 slides, more than the %3 the editor can "
                                     "show. The strip shows the first %3; the others stay at the end of the "
                                     "list when it is saved.")
                          .arg(m_state.ShowFile)
                          .arg(lineCount)
                          .arg(EditorSlides::kMaximumSlides),
                      QStringLiteral("Slide Sorter"), DialogService::Icon::Information);
}

void Moose::activate()
{
    if (!m_enlarger->takeReturnFromPreview())
        return;
    setStripVisible(false);
    m_stripTimer.start(kStripTickMs);
    m_files->setFocus();
}

void Moose::connectExits()
{
    const auto button = [this](const char *name) { return findChild<BevelButton *>(QString::fromLatin1(name)); };
    // Lines beyond what the strip can hold are saved back with the rest.
    const auto entries = [this] { return m_slides.listToSave(); };
    connect(button(MooseNames::SaveButton), &BevelButton::Click, this, [this, entries] {
        throughExit([&](std::int16_t &changed) { return m_exits->SaveShow(entries(), changed); });
    });
    connect(button(MooseNames::ExitButton), &BevelButton::Click, this, [this, entries] {
        throughExit([&](std::int16_t &changed) { return m_exits->Exit(entries(), changed); });
    });
    const auto startIn = [this, entries](int mode) {
        throughExit([&](std::int16_t &changed) {
            return m_exits->StartFromEditor(mode, m_number->text(), entries(), changed);
        });
    };
    connect(button(MooseNames::PreviewButton), &BevelButton::Click, this, [startIn] { startIn(1); });
    connect(button(MooseNames::SlideShowButton), &BevelButton::Click, this, [startIn] { startIn(0); });
    connect(m_creditsButton, &CreditsButton::released, this, [this] { m_exits->LeaveForCredits(m_slides.listToSave()); });

    // The way out is taken: the editor and its companion leave the screen
    // before the next window comes.
    const auto leaveFor = [this](auto exitSignal, auto nextSignal) {
        connect(m_exits, exitSignal, this, [this, nextSignal] {
            m_companion->hide();
            close();
            emit(this->*nextSignal)();
        });
    };
    leaveFor(&EditorExits::mainWindowRequested, &Moose::mainWindowRequested);
    leaveFor(&EditorExits::presentationRequested, &Moose::presentationRequested);
    leaveFor(&EditorExits::creditsRequested, &Moose::creditsRequested);
}

void Moose::throughExit(const std::function<bool(std::int16_t &showChanged)> &exit)
{
    std::int16_t changed = m_slides.showChanged();
    exit(changed);
    if (changed == 0)
        m_slides.clearShowChanged();
}

void Moose::connectPreviews()
{
    connect(this, &Moose::enlargedPreviewRequested, this, &Moose::openEnlargedPreview);
    connect(m_enlarger, &PreviewEnlarger::editorHideRequested, this, &QWidget::hide);
    connect(m_enlarger, &PreviewEnlarger::editorReturned, this, [this] {
        show();
        activateWindow();
        activate();
    });
}

void Moose::openEnlargedPreview()
{
    m_enlarger->OpenEnlargedPreview(m_preview->fileName(), moviePlaceholder(), m_state.PreviewMoviePath,
                                    m_preview->picture());
}

void Moose::handOverToPaint()
{
    m_handOver.toPaintProgram(m_preview->picture(), m_preview->fileName());
}

void Moose::handOverToEffectsEditor()
{
    m_handOver.toEffectsEditor(m_preview->picture(), m_preview->fileName(), m_state.HomeDir);
}

// The sound that plays is stopped and both buttons go until the next pick
// in audio mode, then the pick becomes the slide's next free attachment.
void Moose::attachPickedSound()
{
    m_sound->setPlayCommand(SoundPlayer::StopAndClose);
    m_attach->hide();
    m_detach->hide();
    m_attachments.AttachAudio(m_state.ShowDir, m_name->text(), sourceFolder(), m_state.PickedFile);
}

void Moose::deleteAttachments()
{
    m_sound->setPlayCommand(SoundPlayer::StopAndClose);
    m_attachments.DeleteAttachments(m_state.ShowDir, m_name->text());
}

void Moose::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
    QWidget::changeEvent(event);
}

void Moose::mousePressEvent(QMouseEvent *event)
{
    emit enlargedPreviewRequested();
    QWidget::mousePressEvent(event);
}

bool Moose::eventFilter(QObject *watched, QEvent *event)
{
    const bool typedInto = watched == m_files || watched == m_name;
    if (typedInto && event->type() == QEvent::ShortcutOverride) {
        // Undo and redo act on the slide list, not on the box's own text.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
            return true;
    }
    if (typedInto && event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::Wheel
        && (watched == m_scroll || std::find(m_strip.begin(), m_strip.end(), watched) != m_strip.end())) {
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        if (delta != 0)
            scrollBy(delta > 0 ? -1 : 1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Full stop and comma put the backdrop behind or in front of the program's
// windows; Enter appends the pick; s and space ask for the enlarged preview.
bool Moose::handleKey(QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed == QLatin1String(".") || typed == QLatin1String(",")) {
        const bool cover = typed == QLatin1String(",");
        if (m_backdrop) {
            cover ? m_backdrop->raise() : m_backdrop->lower();
            m_backdrop->setPictureShown(cover);
        }
        m_files->setFocus();
        return true;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        appendPickedFile();
        m_files->setFocus();
        return true;
    }
    if (typed == QLatin1String("s") || typed == QLatin1String(" ")) {
        emit enlargedPreviewRequested();
        return true;
    }
    return false;
}

void Moose::switchAudioMode(bool audio)
{
    if (audio) {
        m_files->setPattern(kAudioPattern);
        m_detach->show();
        return;
    }
    m_sound->setPlayCommand(SoundPlayer::StopAndClose);
    m_files->setPattern(kPicturePattern);
    m_attach->hide();
    m_detach->hide();
}

void Moose::nameBoxChanged(const QString &text)
{
    setPaintShown(true);
    m_attach->setText(QStringLiteral("Add to ") + text);
    m_preview->setFileName(ProgramFolder::path() + text);
    m_files->setFocus();
}

void Moose::setPaintShown(bool shown)
{
    m_paint->setVisible(shown);
    m_paintCaption->setVisible(shown);
    m_enlargeHint->setVisible(shown);
}

void Moose::setAppendOffered(bool offered)
{
    m_append->setEnabled(offered);
    m_append->setVisible(offered);
    m_appendCaption->setVisible(offered);
}

void Moose::setStripVisible(bool visible)
{
    for (ImageView *view : m_strip)
        view->setVisible(visible);
}

QString Moose::sourceFolder() const
{
    return withSeparator(m_files->folder());
}

void Moose::showInPreview(const QString &path, const QString &name)
{
    m_preview->prepareFor(ImageView::PictureKind::Ordinary);
    m_preview->hide();
    m_preview->prepareFor(SlideKindOf(name) == SlideKind::TargaPicture ? ImageView::PictureKind::Targa
                                                                      : ImageView::PictureKind::Ordinary);
    m_preview->setFileName(path);
    if (isMovie(name)) {
        m_preview->prepareForFile(moviePlaceholder(), ImageView::PictureKind::Ordinary);
        m_state.PreviewMoviePath = path;
    }
    m_preview->show();
}

void Moose::previewPickedFile()
{
    const QString folder = sourceFolder();
    const QString name = m_files->selectedName();
    setPaintShown(true);
    m_preview->setEnabled(true);
    setAppendOffered(true);
    if (m_audio->isChecked()) {
        m_state.PickedFile = name;
        m_sound->setFileName(folder + name);
        m_sound->setPlayCommand(SoundPlayer::Play);
        if (m_name->text() == EditorSlides::kNoSlideChosen)
            return;
        m_attach->setText(QStringLiteral("Add to ") + m_name->text());
        m_attach->show();
        return;
    }
    showInPreview(folder + name, name);
    m_state.CurrentSlidePath = isMovie(name) ? moviePlaceholder() : folder + name;
    m_state.PickedFile = name;
    m_files->setFocus();
}

void Moose::selectStripSlide(int view)
{
    const QString entry = m_slides.entryInView(view);
    m_slides.selectView(view);
    const QString shown = isMovie(entry) ? moviePlaceholder() : m_state.ShowDir + entry;
    showInPreview(m_state.ShowDir + entry, entry);
    if (isMovie(entry) || view == 2)
        m_state.CurrentSlidePath = shown;
    m_state.PickedFile = shown;
    m_preview->setEnabled(false);
    setAppendOffered(false);
    m_name->setFocus();
}

void Moose::appendPickedFile()
{
    appendFile(sourceFolder(), m_state.PickedFile);
}

void Moose::appendFile(const QString &folder, const QString &name)
{
    m_copier->copy(folder + name, m_state.ShowDir + name, [this, name] {
        if (!m_slides.append(name))
            m_dialogs.message(this,
                              QStringLiteral("The show already holds %1 slides, the most it can hold: "
                                             "\"%2\" was not added.")
                                  .arg(EditorSlides::kMaximumSlides)
                                  .arg(name),
                              QStringLiteral("Append Slide"), DialogService::Icon::Warning);
    });
}

void Moose::insertPickedFile()
{
    if (!m_dialogs.question(this, QStringLiteral("Insert this Slide before Number %1?").arg(m_number->text()),
                            QStringLiteral("Slide Sorter"), DialogService::Icon::Critical, false))
        return;
    const QString name = m_state.PickedFile;
    m_copier->copy(sourceFolder() + name, m_state.ShowDir + name,
                   [this, name] { m_slides.insertBeforeCurrent(name); });
}

void Moose::removeStripSlide(int view)
{
    if (m_dialogs.question(this, QStringLiteral("Remove this Slide?"), QStringLiteral("Delete Slide"),
                           DialogService::Icon::Question, false))
        m_slides.removeView(view);
    m_files->setFocus();
}

void Moose::showRange()
{
    {
        const QSignalBlocker quiet(m_scroll);
        m_scroll->setRange(0, std::max<int>(0, m_slides.maximum()));
        m_scroll->setValue(m_slides.position());
    }
    m_rulerLeft->setText(m_slides.rulerLeft());
    m_rulerMiddle->setText(m_slides.rulerMiddle());
    m_rulerRight->setText(m_slides.rulerRight());
    m_list->clear();
    m_list->addItems(m_slides.entries());
}

void Moose::showScrolled()
{
    if (m_scroll->value() != m_slides.position()) {
        const QSignalBlocker quiet(m_scroll);
        m_scroll->setValue(m_slides.position());
    }
    emptyStrip();
    refreshStrip();
}

void Moose::scrollBy(int slides)
{
    m_slides.scrollTo(m_slides.position() + slides);
}

void Moose::emptyStrip()
{
    for (ImageView *view : m_strip) {
        view->refresh();
        view->setFileName(QString());
        view->refresh();
    }
}

QString Moose::thumbnailPath(int position) const
{
    const QString entry = m_slides.entryAt(position);
    if (entry.isEmpty())
        return QString();
    return isMovie(entry) ? moviePlaceholder() : m_state.ShowDir + entry;
}

void Moose::refreshStrip()
{
    for (int j = 0; j < EditorSlides::kStripViews; ++j) {
        m_strip[j]->setFileName(thumbnailPath(m_slides.position() + j));
        m_strip[j]->refresh();
    }
    m_thumbnails->prepareAround(m_slides.position(), EditorSlides::kStripViews, m_slides.count());
}

// Picture, movie and text slide files dropped from a file manager are
// appended in the order dropped, as picks from the file list are.
void Moose::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    const bool any = std::any_of(urls.cbegin(), urls.cend(), [](const QUrl &url) {
        return url.isLocalFile() && FolderListing::matches(QFileInfo(url.toLocalFile()).fileName(), kDropPattern);
    });
    if (any)
        event->acceptProposedAction();
}

void Moose::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls) {
        const QFileInfo file(url.toLocalFile());
        if (url.isLocalFile() && file.isFile() && FolderListing::matches(file.fileName(), kDropPattern))
            appendFile(withSeparator(file.absolutePath()), file.fileName());
    }
    event->acceptProposedAction();
}
