#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// The lecturer's side of pairing, "PhoneRemote": the QR code a phone scans,
// the address it leads to and the others to choose from, whether a phone is
// paired, and the buttons that end the sessions or turn the remote off.
class PairingWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PairingWindow(QWidget *parent = nullptr);

    // The code to scan and the address it holds, without its pairing code.
    void showCode(const QImage &code, const QString &address);
    void setAddresses(const QStringList &addresses, const QString &chosen);
    void setStatus(const QString &status);

signals:
    void addressChosen(const QString &address);
    void disconnectRequested();
    void turnOffRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_code;
    QLabel *m_address;
    QComboBox *m_addresses;
    QLabel *m_status;
};
