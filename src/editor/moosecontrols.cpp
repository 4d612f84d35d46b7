/*
 * Builds every control of the editor window above its strip, each with the window as its Qt
 * parent, placed by a rectangle given in twips and turned into pixels by Twips::toPixels, named
 * from MooseNames and coloured and lettered through MooseStyle. The struct keeps plain pointers to
 * the controls for MoosePick, MooseAudio and the window to use. The constructor's five steps run
 * once, in a fixed order. Among siblings, Qt draws a later-made widget above an earlier one, so
 * that order also decides which overlapping control lies on top.
 */
#include "editor/moosecontrols.h"

#include "editor/creditsbutton.h"
#include "editor/editorslides.h"
#include "editor/filelistbox.h"
#include "editor/moosenames.h"
#include "editor/moosestyle.h"
#include "mediaviews/soundplayer.h"
#include "pictures/imageview.h"
#include "platform/twips.h"
#include "widgets/bevelbutton.h"
#include "widgets/drivelist.h"
#include "widgets/folderlist.h"
#include "widgets/richtextlabel.h"
#include "widgets/shapebutton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using MooseStyle::fontOf;
using MooseStyle::makeLabel;
using MooseStyle::setColours;

MooseControls::MooseControls(QWidget &window)
{
    // The browser comes first and the boxes last. The preview, made after its panel in
    // buildPreview, covers the panel while it is shown.
    buildBrowser(window);
    buildAudioControls(window);
    buildPreview(window);
    buildButtons(window);
    buildBoxes(window);
}

void MooseControls::buildBrowser(QWidget &window)
{
    drives = new DriveList(&window);
    drives->setObjectName(MooseNames::Drives);
    // Every rectangle in this file is x, y, width and height in twips, in that order.
    drives->setGeometry(Twips::toPixels(360, 120, 2745, 315));
    setColours(drives, Qt::black, MooseStyle::kPink);

    folders = new FolderList(&window);
    folders->setObjectName(MooseNames::Folders);
    folders->setGeometry(Twips::toPixels(360, 615, 2730, 2565));
    setColours(folders, Qt::black, MooseStyle::kPink);

    files = new FileListBox(&window);
    files->setObjectName(MooseNames::Files);
    files->setGeometry(Twips::toPixels(390, 3525, 8490, 1260));
    files->setFont(fontOf(QStringLiteral("MS Sans Serif"), 8.25, false));
    setColours(files, Qt::black, MooseStyle::kPink);
    // With top-to-bottom flow and wrapping, names fill a column and then start the next one to the
    // right. The short, wide box (8490 by 1260 twips) therefore grows sideways as the folder
    // fills.
    files->setFlow(QListView::TopToBottom);
    files->setWrapping(true);

    auto *filesLabel = new RichTextLabel(&window);
    filesLabel->setObjectName(MooseNames::FilesLabel);
    filesLabel->setCaption(QStringLiteral("Files"));
    // A tall, narrow caption (255 by 1095 twips) standing at the list's left edge.
    filesLabel->setGeometry(Twips::toPixels(60, 3315, 255, 1095));
}

void MooseControls::buildAudioControls(QWidget &window)
{
    audio = new QCheckBox(QStringLiteral("Audio"), &window);
    audio->setObjectName(MooseNames::AudioBox);
    audio->setGeometry(Twips::toPixels(405, 3240, 855, 240));
    audio->setFont(fontOf(QStringLiteral("Small Fonts"), 6.75));
    setColours(audio, window.palette().color(QPalette::HighlightedText), Qt::black);

    // Four number keys in two rows of two. Key n is named Label(15+n), shows n+1, takes
    // kAttachmentColours[n] and is 165 by 150 twips. For example n = 0 gives Label15, showing "1"
    // at (1245, 3225). The loop bound of 4 matches this array.
    const QPoint keyPlaces[] = {{1245, 3225}, {1425, 3225}, {1245, 3360}, {1410, 3360}};
    for (int n = 0; n < 4; ++n) {
        // The Latin-1 byte array is a temporary, so the name pointer lives only until this
        // statement ends.
        QLabel *key = makeLabel(&window, QStringLiteral("Label%1").arg(15 + n).toLatin1().constData(),
                                QString::number(n + 1), MooseStyle::kAttachmentColours[n],
                                QRect(keyPlaces[n], QSize(165, 150)));
        key->setFont(fontOf(QStringLiteral("Small Fonts"), 6.75));
    }

    detach = new QPushButton(QStringLiteral("Del"), &window);
    detach->setObjectName(MooseNames::DetachButton);
    detach->setGeometry(Twips::toPixels(1605, 3240, 375, 240));
    detach->setFont(fontOf(QStringLiteral("Small Fonts"), 6));
    // Both buttons start hidden. MooseAudio shows "Del" when the Audio box is ticked and shows
    // "Add" after a pick, once a slide is chosen.
    detach->hide();
    attach = new QPushButton(QStringLiteral("Add"), &window);
    attach->setObjectName(MooseNames::AttachButton);
    // Wide enough to hold "Add to " followed by the current slide's name.
    attach->setGeometry(Twips::toPixels(1995, 3240, 5145, 240));
    attach->setFont(fontOf(QStringLiteral("Small Fonts"), 6.75));
    attach->hide();

    sound = new SoundPlayer(&window);
    // The sound player gets no geometry; it is only driven through its play commands.
    sound->setObjectName(MooseNames::Sound);
}

void MooseControls::buildPreview(QWidget &window)
{
    auto *panel = new QWidget(&window);
    panel->setObjectName(MooseNames::PreviewPanel);
    // The panel spans 3330 to 7095 twips, and the preview over it spans 3300 to 7095, so the
    // preview hides it completely while shown.
    panel->setGeometry(Twips::toPixels(3330, 240, 3765, 2865));
    setColours(panel, Qt::black, Qt::yellow);

    preview = new ImageView(&window);
    preview->setObjectName(MooseNames::Preview);
    preview->setGeometry(Twips::toPixels(3300, 240, 3795, 2865));
    // Hidden and disabled until MoosePreview::show and MoosePick bring it up.
    preview->hide();
    preview->setEnabled(false);

    // Disabled, so a click on the hint reaches the window beneath it.
    enlargeHint = new QWidget(&window);
    enlargeHint->setObjectName(MooseNames::EnlargeHint);
    // Runs from 45 to 225 twips high, so it ends just above the preview's top at 240.
    enlargeHint->setGeometry(Twips::toPixels(3495, 45, 3405, 180));
    setColours(enlargeHint, MooseStyle::kDarkRed, Qt::black);
    enlargeHint->setEnabled(false);
    auto *hint = new QLabel(QStringLiteral("Click Here to Enlarge"), enlargeHint);
    hint->setObjectName(MooseNames::EnlargeHintText);
    hint->setAlignment(Qt::AlignCenter);
    // This takes enlargeHint->rect() after the hint's own setGeometry, so the text fills the whole
    // strip. Set earlier, it would get a default size.
    hint->setGeometry(enlargeHint->rect());
    hint->setFont(fontOf(QStringLiteral("Arial"), 7));
    setColours(hint, MooseStyle::kDarkRed, QColor());
    // MoosePick::setPaintShown shows it together with the paint button.
    enlargeHint->hide();
}

void MooseControls::buildButtons(QWidget &window)
{
    previewButton = makeButton(window, MooseNames::PreviewButton, "Label1", QStringLiteral("Preview"),
                               {7320, 75, 615, 495});
    slideShow = makeButton(window, MooseNames::SlideShowButton, "Label2", QStringLiteral("Slide Show"),
                           {8340, 75, 615, 495});
    save = makeButton(window, MooseNames::SaveButton, "Label3", QStringLiteral("Save Show"), {7320, 1050, 615, 495});
    exit = makeButton(window, MooseNames::ExitButton, "Label4", QStringLiteral("Exit"), {8325, 1095, 615, 495});
    append = makeButton(window, MooseNames::AppendButton, MooseNames::AppendCaption, QStringLiteral("Append Slide"),
                        {7320, 1920, 615, 465}, &appendCaption);
    paint = makeButton(window, MooseNames::PaintButton, MooseNames::PaintCaption, QStringLiteral("MS Paint"),
                       {7320, 2640, 615, 525}, &paintCaption);
    effects = makeButton(window, MooseNames::EffectsButton, "Label10", QStringLiteral("Special Effx"),
                         {8280, 2640, 615, 570});

    // The show as a self-running video, in the free place below the buttons.
    exportVideo = new QPushButton(QStringLiteral("Export as Video..."), &window);
    exportVideo->setObjectName(MooseNames::ExportVideoButton);
    exportVideo->setGeometry(Twips::toPixels(7320, 3240, 1635, 255));
    exportVideo->setFont(fontOf(QStringLiteral("Small Fonts"), 6.75));

    // A shape button made as element CreditsButton::Element.
    credits = new ShapeButton(&window, CreditsButton::Element);
    credits->setObjectName(MooseNames::CreditsButton);
    credits->setGeometry(Twips::toPixels(8400, 1920, 570, 495));
    // Placed by hand rather than through makeButton. It is still centred: 8190 + 990/2 = 8685,
    // which equals 8400 + 570/2 under the button.
    makeLabel(&window, "Label7", QStringLiteral("Credits"), Qt::white, {8190, 2430, 990, 225})
        ->setAlignment(Qt::AlignCenter);
}

BevelButton *MooseControls::makeButton(QWidget &window, const char *name, const char *captionName,
                                       const QString &text, const QRect &twips, QLabel **caption)
{
    auto *button = new BevelButton(&window);
    button->setObjectName(name);
    button->setGeometry(Twips::toPixels(twips.x(), twips.y(), twips.width(), twips.height()));
    // The caption is 450 twips wider than the button and starts 225 to its left, so it stays
    // centred. It sits 15 twips below the button, 225 high. For Preview {7320, 75, 615, 495} it
    // comes to {7095, 585, 1065, 225}.
    const QRect under(twips.x() - 225, twips.y() + twips.height() + 15, twips.width() + 450, 225);
    QLabel *label = makeLabel(&window, captionName, text, Qt::white, under);
    label->setAlignment(Qt::AlignCenter);
    // caption may be null when the caller does not need the label.
    if (caption)
        *caption = label;
    return button;
}

void MooseControls::buildBoxes(QWidget &window)
{
    // Starts as kNoSlideChosen. MooseAudio::picked compares the name box against this text to
    // decide whether "Add to" is offered.
    name = new QLineEdit(EditorSlides::kNoSlideChosen, &window);
    name->setObjectName(MooseNames::NameBox);
    name->setGeometry(Twips::toPixels(405, 4905, 7815, 375));
    setColours(name, Qt::yellow, Qt::blue);

    // Starts at "1".
    number = makeLabel(&window, MooseNames::NumberBox, QStringLiteral("1"), Qt::red, {8280, 4890, 600, 405});
    number->setAlignment(Qt::AlignCenter);
    number->setFrameShape(QFrame::Box);

    auto *stripLabel = new RichTextLabel(&window);
    stripLabel->setObjectName(MooseNames::StripLabel);
    stripLabel->setCaption(QStringLiteral("Show"));
    stripLabel->setGeometry(Twips::toPixels(75, 5550, 255, 1095));

    // Beside the strip, in the room the window has to the right of it.
    notesCaption =
        makeLabel(&window, MooseNames::NotesCaption, QStringLiteral("Notes"), Qt::white, {9000, 4665, 2400, 225});
    notes = new QPlainTextEdit(&window);
    notes->setObjectName(MooseNames::NotesBox);
    notes->setGeometry(Twips::toPixels(9000, 4905, 2400, 2040));
    setColours(notes, Qt::yellow, Qt::blue);
    // Disabled at load.
    notes->setEnabled(false);
}
