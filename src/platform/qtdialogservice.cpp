#include "platform/qtdialogservice.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace {

QMessageBox::Icon toMessageBoxIcon(DialogService::Icon icon)
{
    switch (icon) {
    case DialogService::Icon::Information:
        return QMessageBox::Information;
    case DialogService::Icon::Warning:
        return QMessageBox::Warning;
    case DialogService::Icon::Critical:
        return QMessageBox::Critical;
    case DialogService::Icon::Question:
        return QMessageBox::Question;
    case DialogService::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A box waits for its answer in an event loop of its own, where anything
// queued runs, the deletion of its parent window included, which takes the
// box with it. So it lives on the heap and is deleted only if it is still
// there; a box that went with its parent answers as if closed.
int answerOf(QMessageBox *box)
{
    const QPointer<QMessageBox> guard(box);
    const int answer = box->exec();
    delete guard.data();
    return answer;
}

} // namespace

void QtDialogService::message(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    answerOf(new QMessageBox(toMessageBoxIcon(icon), title, text, QMessageBox::Ok, parent));
}

bool QtDialogService::question(QWidget *parent, const QString &text, const QString &title, Icon icon,
                               bool yesIsDefault)
{
    auto *box = new QMessageBox(toMessageBoxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
    return answerOf(box) == QMessageBox::Yes;
}

std::optional<QString> QtDialogService::inputText(QWidget *parent, const QString &prompt,
                                                  const QString &title, const QString &defaultText)
{
    bool accepted = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultText,
                                               &accepted);
    if (!accepted)
        return std::nullopt;
    return text;
}

QString QtDialogService::openFileName(QWidget *parent, const QString &title, const QString &folder,
                                      const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, folder, toQtFilter(filter));
}

QString QtDialogService::saveFileName(QWidget *parent, const QString &title, const QString &path,
                                      const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, title, path, toQtFilter(filter));
}

QString QtDialogService::toQtFilter(const QString &filter)
{
    // "Show (*.shw)|*.shw|" names pairs of description and pattern; Qt
    // needs only the descriptions, which carry the patterns in brackets.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList descriptions;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        if (!parts.at(i).isEmpty())
            descriptions << parts.at(i);
    }
    return descriptions.join(QStringLiteral(";;"));
}
