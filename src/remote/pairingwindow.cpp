/*
 * Lays out the pairing window as one column: the scaled QR code, its address, a combo box of
 * addresses, a status line, a hint and a row of two buttons. The window manages nothing itself. A
 * chosen address and both buttons leave only as signals for its owner to act on, and the owner
 * fills the code, addresses and status in through the public setters.
 */
#include "remote/pairingwindow.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Screen pixels a module of the code takes: big enough to scan from a
// step away.
constexpr int ModulePixels = 8;

} // namespace

PairingWindow::PairingWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_code(new QLabel(this))
    , m_address(new QLabel(this))
    , m_addresses(new QComboBox(this))
    , m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("PhoneRemote"));
    setWindowTitle(tr("Phone Remote"));
    m_code->setObjectName(QStringLiteral("code"));
    m_code->setAlignment(Qt::AlignCenter);
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setAlignment(Qt::AlignCenter);
    m_addresses->setObjectName(QStringLiteral("addresses"));
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setAlignment(Qt::AlignCenter);
    auto *hint = new QLabel(tr("Scan the code with the phone's camera. If the page does not open, the network "
                               "keeps devices apart: use the laptop's or the phone's hotspot."),
                            this);
    hint->setWordWrap(true);
    auto *disconnect = new QPushButton(tr("Disconnect"), this);
    disconnect->setObjectName(QStringLiteral("disconnect"));
    auto *turnOff = new QPushButton(tr("Turn Off"), this);
    turnOff->setObjectName(QStringLiteral("turnOff"));

    // The button row has no parent yet; addLayout below hands it to the main layout.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(disconnect);
    buttons->addWidget(turnOff);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_code);
    layout->addWidget(m_address);
    layout->addWidget(m_addresses);
    layout->addWidget(m_status);
    layout->addWidget(hint);
    layout->addLayout(buttons);

    // activated fires only on a user's choice, not on setCurrentText, so refilling the list never
    // emits addressChosen.
    connect(m_addresses, &QComboBox::activated, this,
            [this](int index) { emit addressChosen(m_addresses->itemText(index)); });
    connect(disconnect, &QPushButton::clicked, this, &PairingWindow::disconnectRequested);
    connect(turnOff, &QPushButton::clicked, this, &PairingWindow::turnOffRequested);
}

void PairingWindow::showCode(const QImage &code, const QString &address)
{
    // FastTransformation keeps each module a sharp 8 by 8 block. For example, a 29-pixel image
    // becomes 232 pixels square.
    m_code->setPixmap(QPixmap::fromImage(
        code.scaled(code.size() * ModulePixels, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    m_address->setText(address);
}

void PairingWindow::setAddresses(const QStringList &addresses, const QString &chosen)
{
    m_addresses->clear();
    // After addItems the first entry is current. setCurrentText moves to chosen only when chosen
    // is among the items.
    m_addresses->addItems(addresses);
    m_addresses->setCurrentText(chosen);
    // With one address or none there is nothing to choose, so the box is hidden.
    m_addresses->setVisible(addresses.size() > 1);
}

void PairingWindow::setStatus(const QString &status)
{
    m_status->setText(status);
}

// Escape also hides the window. It is only hidden, so showing it again keeps its widgets and
// connections; other keys go to QWidget's own handling.
void PairingWindow::keyPressEvent(QKeyEvent *event)
{
    // Q, as on the slides, puts the code away; the remote stays on.
    if (event->key() == Qt::Key_Q || event->key() == Qt::Key_Escape)
        hide();
    else
        QWidget::keyPressEvent(event);
}
