/*
 * Builds the program's main window and sends the lecturer's choices out as signals. The
 * constructor builds the menus, then the splash and the four-button panel. applyShowLook switches
 * between splash and panel, and the Edit menu, Show menu and F5 key are enabled only while a show
 * is open. New Show builds its input controls on first use and hides them again on Ok or Cancel.
 * Opening, importing, dropping a file, or starting a presentation or the editor sets SharedState
 * fields or emits a signal for other code to act on. The window hides itself before a presentation
 * or the editor.
 */
#include "shell/mainwindow.h"
#include "shell/mainwindownames.h"
#include "deckimport/deckimportcommand.h"
#include "deckimport/officedeckconverter.h"

#include "widgets/bevelbutton.h"
#include "platform/currentfolder.h"
#include "platform/dialogservice.h"
#include "platform/screenplacement.h"
#include "platform/timeofday.h"
#include "platform/twips.h"
#include "widgets/drivelist.h"
#include "widgets/folderlist.h"
#include "shell/drawingsmenu.h"
#include "shell/menuitems.h"
#include "shell/newshowcreator.h"
#include "shell/shellart.h"
#include "shell/showopener.h"
#include "show/showlist.h"
#include "state/filesystemfunctions.h"
#include "state/sharedstate.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QFileInfo>
#include <QUrl>
#include <QPushButton>

namespace Names = MainWindowNames;
using MenuItems::addItem;
using MenuItems::addMenu;

namespace {

// startPresentation adds this to TimeOfDay::now() to set m_state.LectureEnd.
constexpr float LectureSeconds = 3600.0f;

// Both Window and Base are set, so plain widgets and input widgets alike take the colour. Without
// autoFillBackground a child widget does not paint its Window colour.
void paintBackground(QWidget *widget, const QColor &colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

// The bold font of the red New Show labels.
QFont labelFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

} // namespace

// CustomizeWindowHint plus only WindowTitleHint gives a title bar with no minimise, maximise or
// close buttons. This leaves the menu, the Exit button and the companion window to end or minimise
// the program.
MainWindow::MainWindow(SharedState &state, DialogService &dialogs, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_state(state)
    , m_dialogs(dialogs)
{
    setObjectName(Names::Window);
    setWindowTitle(QStringLiteral("Voskhorn"));
    setWindowIcon(ShellArt::programIcon());
    setFixedSize(Twips::toPixels(6990, 4695));
    // Without this, dragEnterEvent and dropEvent are never called.
    setAcceptDrops(true);

    auto *client = new QWidget(this);
    paintBackground(client, Qt::black);
    setCentralWidget(client);
    // Order matters: applyShowLook dereferences m_editMenu, m_showMenu and m_slideShowKey, made by
    // buildMenus, and m_splash and m_panel, made by buildSplashAndPanel. The window starts in the
    // splash look with those menus disabled.
    buildMenus();
    buildSplashAndPanel(client);
    applyShowLook(false);
}

void MainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(Names::MenuBar);
    QMenu *file = addMenu(bar, Names::FileMenu, QStringLiteral("&File"));
    connect(addItem(file, Names::NewShow, QStringLiteral("&New Show")), &QAction::triggered,
            this, &MainWindow::newShow);
    connect(addItem(file, Names::OpenShow, QStringLiteral("&Open Show")), &QAction::triggered,
            this, &MainWindow::openShow);
    connect(addItem(file, Names::ImportPdf, QStringLiteral("Import PDF...")), &QAction::triggered,
            this, &MainWindow::importPdf);
    // Only the caption depends on the converter being installed; the item is connected and enabled
    // either way.
    const QString slidesText = OfficeDeckConverter::isInstalled()
                                   ? QStringLiteral("Import Slides...")
                                   : QStringLiteral("Import Slides... (install libreoffice-impress-nogui)");
    connect(addItem(file, Names::ImportSlides, slidesText), &QAction::triggered, this, &MainWindow::importSlides);
    file->addSeparator()->setObjectName(Names::FileSeparator);
    // The menu's Exit passes Origin::Menu, so endProgram unloads the companion window instead of
    // hiding it.
    connect(addItem(file, Names::Exit, QStringLiteral("&Exit")), &QAction::triggered, this,
            [this] { endProgram(Origin::Menu); });

    m_editMenu = addMenu(bar, Names::EditMenu, QStringLiteral("&Edit"));
    QMenu *options = addMenu(m_editMenu, Names::OptionsMenu, QStringLiteral("Options"));
    addItem(options, Names::LectureStats, QStringLiteral("&Lecture Stats"));
    QMenu *effects = addMenu(options, Names::EffectsMenu, QStringLiteral("&Effects"));
    QAction *random = addItem(effects, Names::RandomEffects, QStringLiteral("&Random"));
    random->setCheckable(true);
    random->setChecked(true);
    // The check mark is fixed: effects are always drawn at random.
    connect(random, &QAction::triggered, random, [random] { random->setChecked(true); });
    addItem(effects, Names::UpDownEffects, QStringLiteral("&Up-Down/Side-Side"));
    addItem(effects, Names::DiagonalEffects, QStringLiteral("&Diagonals"));
    addItem(effects, Names::ThreePassEffects, QStringLiteral("&3-Pass"));
    addItem(effects, Names::BoxEffects, QStringLiteral("&Boxes ><^v"));
    addItem(m_editMenu, Names::Templates, QStringLiteral("&Templates"));
    connect(addItem(m_editMenu, Names::EditSlideSort, QStringLiteral("&Slide Sort")),
            &QAction::triggered, this, [this] { editShow(Origin::Menu); });
    addItem(m_editMenu, Names::Paint, QStringLiteral("&MS Paint"));
    connect(addItem(m_editMenu, Names::EffectsEditor, QStringLiteral("&Edit Effx")),
            &QAction::triggered, this, &MainWindow::effectsEditorRequested);

    m_showMenu = addMenu(bar, Names::ShowMenu, QStringLiteral("&Show"));
    connect(addItem(m_showMenu, Names::SlideShow, QStringLiteral("&Slide Show")),
            &QAction::triggered, this, [this] { startSlideShow(Origin::Menu); });
    connect(addItem(m_showMenu, Names::Preview, QStringLiteral("&Preview")),
            &QAction::triggered, this, [this] { startPreview(Origin::Menu); });
    connect(addItem(m_showMenu, Names::ShowSlideSort, QStringLiteral("&Slide Sort")),
            &QAction::triggered, this, [this] { editShow(Origin::Menu); });
    // startSlideShow runs first, so phoneRemoteRequested is emitted after presentationRequested,
    // as the signal's meaning in the header needs.
    connect(addItem(m_showMenu, Names::PhoneRemote, QStringLiteral("Phone Remote…")), &QAction::triggered, this,
            [this] {
                startSlideShow(Origin::Menu);
                emit phoneRemoteRequested();
            });
    connect(addItem(m_showMenu, Names::LectureRecord, QStringLiteral("Lecture Record…")),
            &QAction::triggered, this, &MainWindow::lectureRecordRequested);
    // The submenu is inserted at this point in the Show menu, between Lecture Record and Export
    // Handouts, and the Show menu owns the DrawingsMenu object.
    m_drawings = new DrawingsMenu(*m_showMenu, m_state, m_dialogs, *this);
    connect(addItem(m_showMenu, Names::ExportHandouts, QStringLiteral("Export Handouts…")),
            &QAction::triggered, this, &MainWindow::handoutsRequested);
    m_fillScreen = addItem(m_showMenu, Names::FillScreen, QStringLiteral("Fill the Screen"));
    m_fillScreen->setCheckable(true);
    connect(m_fillScreen, &QAction::triggered, this, &MainWindow::fillScreenChosen);
    // F5 starts the slide show as the Slide Show button does, while a show is open.
    m_slideShowKey = new QAction(this);
    m_slideShowKey->setObjectName(Names::SlideShowKey);
    m_slideShowKey->setShortcut(QKeySequence(Qt::Key_F5));
    // Added to the window rather than a menu, the F5 shortcut works while no menu is open.
    // applyShowLook disables it when no show is open.
    addAction(m_slideShowKey);
    // F5 counts as a button start: the companion window is unloaded and the toolbar gets focus.
    connect(m_slideShowKey, &QAction::triggered, this, [this] { startSlideShow(Origin::Button); });
    m_slidesOn = addMenu(m_showMenu, Names::SlidesOnMenu, QStringLiteral("Slides on"));
    // Hidden until offerSlideScreens receives two or more screens; Presenter View below follows
    // the same rule.
    m_slidesOn->menuAction()->setVisible(false);
    m_presenterView = addItem(m_showMenu, Names::PresenterView, QStringLiteral("Presenter View"));
    m_presenterView->setCheckable(true);
    m_presenterView->setVisible(false);
    connect(m_presenterView, &QAction::triggered, this, &MainWindow::presenterViewChosen);
    m_recordVoice = addItem(m_showMenu, Names::RecordVoice, QStringLiteral("Record My Voice"));
    m_recordVoice->setCheckable(true);
    connect(m_recordVoice, &QAction::triggered, this, &MainWindow::recordVoiceChosen);
    m_voiceInputs = addMenu(m_showMenu, Names::VoiceInputMenu, QStringLiteral("Voice Input"));
    // The list of inputs is offered again each time the menu is about to open, through the handler
    // of voiceInputsWanted calling offerVoiceInputs.
    connect(m_voiceInputs, &QMenu::aboutToShow, this, &MainWindow::voiceInputsWanted);
    m_presentInWindow = addItem(m_showMenu, Names::PresentInWindow, QStringLiteral("Present in a Window"));
    m_presentInWindow->setCheckable(true);
    connect(m_presentInWindow, &QAction::triggered, this, &MainWindow::presentInWindowChosen);

    // Help is an action on the bar itself, not a menu, so one click triggers it.
    QAction *help = bar->addAction(QStringLiteral("&Help"));
    help->setObjectName(Names::Help);
    connect(help, &QAction::triggered, this, &MainWindow::helpRequested);
}

void MainWindow::setFillScreen(bool fill)
{
    m_fillScreen->setChecked(fill);
}

void MainWindow::setPresenterView(bool shown)
{
    m_presenterView->setChecked(shown);
}

void MainWindow::setRecordVoice(bool record)
{
    m_recordVoice->setChecked(record);
}

// Index 0 is the system default, with an empty id, so each real input sits one place later. With
// inputs A and B and chosen equal to B's id, the texts are default, A, B, and index 2 is checked;
// an empty chosen checks index 0. The lambda captures ids by value, so a pick maps to the list as
// it was offered.
void MainWindow::offerVoiceInputs(const QList<VoiceInput> &inputs, const QByteArray &chosen)
{
    QList<QByteArray> ids{QByteArray()};
    QStringList texts{QStringLiteral("The System's Default")};
    for (const VoiceInput &input : inputs) {
        ids << input.id;
        texts << input.description;
    }
    MenuItems::offerChoices(m_voiceInputs, texts, int(ids.indexOf(chosen)),
                            [this, ids](int index) { emit voiceInputChosen(ids.at(index)); });
}

void MainWindow::setPresentInWindow(bool inWindow)
{
    m_presentInWindow->setChecked(inWindow);
}

void MainWindow::offerSlideScreens(const QStringList &screens, int chosen)
{
    // The index goes back unchanged through slideScreenChosen, so it refers to the caller's
    // screens list.
    MenuItems::offerChoices(m_slidesOn, screens, chosen, [this](int index) { emit slideScreenChosen(index); });
    m_slidesOn->menuAction()->setVisible(screens.size() >= 2);
    m_presenterView->setVisible(screens.size() >= 2);
}

void MainWindow::buildSplashAndPanel(QWidget *client)
{
    // The splash is drawn when it is first painted: a start on a show shows
    // the window before it opens the show, but never paints the splash.
    m_splash = new QLabel(client);
    m_splash->setObjectName(Names::Splash);
    m_splash->setGeometry(Twips::toPixels(1200, 360, 4935, 3855));
    // The filter draws the splash on its first paint; see eventFilter.
    m_splash->installEventFilter(this);

    m_panel = new QWidget(client);
    m_panel->setObjectName(Names::Panel);
    m_panel->setGeometry(Twips::toPixels(120, 120, 6795, 4560));
    paintBackground(m_panel, Qt::black);
    // A press anywhere on the panel shows the companion window again; see eventFilter.
    m_panel->installEventFilter(this);

    using Picture = ShellArt::ButtonPicture;
    // The four buttons sit on a two-by-two grid: left 360 or 3960 twips, top 120 or 2400, each
    // 2415 by 1695 twips.
    connect(makePanelButton(m_panel, Names::SlideShowButton, 360, 120, int(Picture::SlideShow),
                            QStringLiteral("Slide Show")),
            &BevelButton::Click, this, [this] { startSlideShow(Origin::Button); });
    connect(makePanelButton(m_panel, Names::PreviewButton, 3960, 120, int(Picture::Preview),
                            QStringLiteral("Preview")),
            &BevelButton::Click, this, [this] { startPreview(Origin::Button); });
    connect(makePanelButton(m_panel, Names::EditButton, 360, 2400, int(Picture::Edit),
                            QStringLiteral("Edit Show")),
            &BevelButton::Click, this, [this] { editShow(Origin::Button); });
    connect(makePanelButton(m_panel, Names::ExitButton, 3960, 2400, int(Picture::Exit),
                            QStringLiteral("Exit")),
            &BevelButton::Click, this, [this] { endProgram(Origin::Button); });
}

BevelButton *MainWindow::makePanelButton(QWidget *panel, const QString &name, int left, int top, int picture,
                                    const QString &caption)
{
    auto *button = new BevelButton(panel);
    button->setObjectName(name);
    button->setGeometry(Twips::toPixels(left, top, 2415, 1695));
    // The picture is a square half the button's height. It has to be computed after setGeometry,
    // which sets that height.
    const QSize pictureSize(button->height() / 2, button->height() / 2);
    button->setPicture(ShellArt::buttonPicture(ShellArt::ButtonPicture(picture), pictureSize).toImage());
    button->setCaption(caption);
    QPalette colours = button->palette();
    // The light and dark palette roles are derived from this face colour, so changing it recolours
    // the whole bevel.
    const QColor face(26, 52, 118);
    colours.setColor(QPalette::Button, face);
    colours.setColor(QPalette::ButtonText, Qt::white);
    colours.setColor(QPalette::Light, face.lighter(170));
    colours.setColor(QPalette::Dark, face.darker(150));
    colours.setColor(QPalette::Shadow, Qt::black);
    button->setPalette(colours);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    return button;
}

// Made at the first New Show: the drive list asks every mounted volume
// (a network share may be slow to answer) and the folder list reads the
// working folder, which a start never needs.
void MainWindow::buildNewShowControls(QWidget *client)
{
    // Each label is added to m_newShowControls, so the labels show and hide with the other New
    // Show controls.
    auto addLabel = [&](const QString &name, const QString &text, const QRect &place) {
        auto *label = new QLabel(text, client);
        label->setObjectName(name);
        label->setGeometry(place);
        label->setFont(labelFont());
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(palette);
        m_newShowControls << label;
    };
    addLabel(Names::NewFolderLabel, QStringLiteral("Input New Directory Name"),
             Twips::toPixels(360, 120, 2775, 255));
    m_newFolderName = new QLineEdit(QStringLiteral("New Show Directory"), client);
    m_newFolderName->setObjectName(Names::NewFolderName);
    m_newFolderName->setGeometry(Twips::toPixels(360, 360, 2775, 285));
    addLabel(Names::NewPathLabel, QStringLiteral("Select New Path"), Twips::toPixels(4080, 120, 2775, 255));
    m_driveList = new DriveList(client);
    m_driveList->setObjectName(Names::Drives);
    m_driveList->setGeometry(Twips::toPixels(3720, 360, 2775, 315));
    m_folderList = new FolderList(client);
    m_folderList->setObjectName(Names::Folders);
    m_folderList->setGeometry(Twips::toPixels(3720, 600, 2775, 3465));
    // Choosing a drive moves the folder list there; the folder list's path becomes the parent of
    // the new show in createShow.
    connect(m_driveList, &DriveList::folderChosen, m_folderList, &FolderList::setPath);
    // The three inputs get a yellow ground with black text and button text.
    for (QWidget *yellow : {static_cast<QWidget *>(m_newFolderName), static_cast<QWidget *>(m_driveList),
                            static_cast<QWidget *>(m_folderList)}) {
        paintBackground(yellow, Qt::yellow);
        QPalette palette = yellow->palette();
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::Button, Qt::yellow);
        palette.setColor(QPalette::ButtonText, Qt::black);
        yellow->setPalette(palette);
    }
    auto *ok = new QPushButton(QStringLiteral("Ok"), client);
    ok->setObjectName(Names::OkButton);
    ok->setGeometry(Twips::toPixels(765, 2040, 855, 375));
    connect(ok, &QPushButton::clicked, this, &MainWindow::createShow);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), client);
    cancel->setObjectName(Names::CancelButton);
    cancel->setGeometry(Twips::toPixels(1635, 2040, 855, 375));
    connect(cancel, &QPushButton::clicked, this, &MainWindow::cancelNewShow);
    // Once this list is not empty, newShow never builds the controls again.
    m_newShowControls << m_newFolderName << m_driveList << m_folderList << ok << cancel;
}

// The panel appears only when FileExists returns -1 for the show's list file; any other value
// leaves the splash. Companion and backdrop are asked for before the window is centred.
void MainWindow::load()
{
    emit companionShowRequested();
    emit backdropRequested();
    applyShowLook(FileExists(m_state.ShowDir, m_state.ShowFileName) == -1);
    ScreenPlacement::centre(*this);
}

void MainWindow::applyShowLook(bool showOpen)
{
    m_splash->setVisible(!showOpen);
    m_panel->setVisible(showOpen);
    m_editMenu->setEnabled(showOpen);
    m_showMenu->setEnabled(showOpen);
    // Both the menus and their menu-bar actions are toggled, so a disabled menu can be neither
    // opened nor triggered from the bar.
    m_editMenu->menuAction()->setEnabled(showOpen);
    m_showMenu->menuAction()->setEnabled(showOpen);
    m_slideShowKey->setEnabled(showOpen);
}

void MainWindow::setNewShowControlsVisible(bool visible)
{
    for (QWidget *control : std::as_const(m_newShowControls))
        control->setVisible(visible);
}

void MainWindow::newShow()
{
    // Splash and panel are hidden so the New Show controls have the client area to themselves.
    m_panel->hide();
    m_splash->hide();
    if (m_newShowControls.isEmpty())
        buildNewShowControls(centralWidget());
    setNewShowControlsVisible(true);
    m_newFolderName->setFocus();
}

void MainWindow::createShow()
{
    const bool created = NewShowCreator::create(m_folderList->path(), m_newFolderName->text(), m_state);
    // The controls are hidden on success and on failure alike.
    setNewShowControlsVisible(false);
    if (!created) {
        m_dialogs.message(this, QStringLiteral("Unable to Create Your New Show"), QStringLiteral("Voskhorn"),
                          DialogService::Icon::None);
        // On failure the window goes back to the splash look with the Edit and Show menus
        // disabled, even if a show was open before.
        applyShowLook(false);
        return;
    }
    applyShowLook(true);
    // A new show goes straight to the editor as a button start would, which hides the companion
    // window.
    editShow(Origin::Button);
}

void MainWindow::cancelNewShow()
{
    setNewShowControlsVisible(false);
    // Cancelling also returns to the splash look, whatever was shown before New Show.
    applyShowLook(false);
}

void MainWindow::openShow()
{
    const QString path = m_dialogs.openFileName(this, QStringLiteral("Open Show"), CurrentFolder::path(),
                                                QStringLiteral("Show (*.shw)|*.shw|"));
    // An empty path means the dialog gave no file, and nothing happens.
    if (!path.isEmpty())
        openShowFile(path);
}

void MainWindow::importPdf()
{
    const QString path = m_dialogs.openFileName(this, QStringLiteral("Import PDF"), CurrentFolder::path(),
                                                QStringLiteral("PDF (*.pdf)|*.pdf|"));
    if (!path.isEmpty())
        emit pdfImportRequested(path);
}

void MainWindow::importSlides()
{
    const QString path = m_dialogs.openFileName(this, QStringLiteral("Import Slides"), CurrentFolder::path(),
                                                QStringLiteral("Slides (*.pptx *.ppt *.odp *.key)|*.pptx;*.ppt;*.odp;*.key|"));
    if (!path.isEmpty())
        emit deckImportRequested(path);
}

// The first dropped URL that is a deck or has a pdf suffix (any case) wins. Dropping notes.txt and
// then talk.PDF returns the path of talk.PDF.
QString MainWindow::importableFile(const QMimeData *data)
{
    for (const QUrl &url : data->urls()) {
        const QString path = url.toLocalFile();
        if (DeckImportCommand::isDeck(path) || QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
            return path;
    }
    return {};
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // An unaccepted drag is refused, so a drop is offered only when some file qualifies. dropEvent
    // tests again all the same.
    if (!importableFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString path = importableFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // As on the command line, the deck test comes before the PDF one.
    if (DeckImportCommand::isDeck(path))
        emit deckImportRequested(path);
    else
        emit pdfImportRequested(path);
}

void MainWindow::openShowFile(const QString &path)
{
    const ShowOpener::Outcome outcome = ShowOpener::open(path, m_state);
    // The show look is applied for every outcome, NoFirstLine included. For Show, load then checks
    // the list file again and may switch back to the splash look.
    applyShowLook(true);
    switch (outcome) {
    case ShowOpener::Outcome::AutomaticShow:
        // An automatic show takes over from this window, which hides before the signal goes out.
        hide();
        emit automaticShowRequested();
        break;
    case ShowOpener::Outcome::Show:
        load();
        break;
    case ShowOpener::Outcome::NoFirstLine:
        break;
    }
}

void MainWindow::startSlideShow(Origin origin)
{
    // A slide show started by button or F5 unloads the companion window; one started from the menu
    // leaves it as it is.
    if (origin == Origin::Button)
        emit companionUnloadRequested();
    startPresentation(false, origin == Origin::Button);
}

void MainWindow::startPreview(Origin origin)
{
    // A preview started by button only hides the companion window.
    if (origin == Origin::Button)
        emit companionHideRequested();
    startPresentation(true, origin == Origin::Button);
}

void MainWindow::startPresentation(bool preview, bool focusToolbar)
{
    // PreviewMode and LectureEnd must be set before the signals go out, since their receivers read
    // them. lectureInkChosen is emitted before presentationRequested, and takeLectureStart also
    // resets the choice to Keep for the next lecture.
    m_state.PreviewMode = preview ? 1 : 0;
    hide();
    m_state.LectureEnd = TimeOfDay::now() + LectureSeconds;
    emit lectureInkChosen(m_drawings->takeLectureStart());
    emit presentationRequested(focusToolbar);
}

void MainWindow::editShow(Origin origin)
{
    if (origin == Origin::Button)
        emit companionHideRequested();
    hide();
    emit editRequested();
}

void MainWindow::endProgram(Origin origin)
{
    // A button exit hides the companion window and a menu exit unloads it; either way
    // quitRequested follows.
    emit(origin == Origin::Button ? companionHideRequested() : companionUnloadRequested());
    emit quitRequested();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel && event->type() == QEvent::MouseButtonPress)
        emit companionShowRequested();
    // The splash is drawn at the label's current size on its first paint, once. A start that opens
    // a show before any paint never draws it.
    if (watched == m_splash && event->type() == QEvent::Paint && m_splash->pixmap().isNull())
        m_splash->setPixmap(ShellArt::splash(m_splash->size()));
    // Every event still goes on to the base class, so the filter only watches and never consumes
    // one.
    return QMainWindow::eventFilter(watched, event);
}
