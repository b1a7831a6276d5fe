#include "ui/controls/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace almanix {

namespace {

void ShowRealBox(const QString& Text, const QString& Caption, MsgIcon Icon) {
    QMessageBox::Icon icon = QMessageBox::Information;
    if (Icon == MsgIcon::Warning) icon = QMessageBox::Warning;
    if (Icon == MsgIcon::Error) icon = QMessageBox::Critical;
    QMessageBox box(icon, Caption, Text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

MessageBoxFunction& CurrentFunction() {
    static MessageBoxFunction function = ShowRealBox;
    return function;
}

}  // namespace

void MessageBox(const QString& Text, const QString& Caption, MsgIcon Icon) {
    CurrentFunction()(Text, Caption, Icon);
}

MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction Function) {
    MessageBoxFunction previous = CurrentFunction();
    CurrentFunction() = Function ? std::move(Function) : MessageBoxFunction(ShowRealBox);
    return previous;
}

void ShowException(const std::exception& Error) {
    MessageBox(QString::fromStdString(Error.what()), QStringLiteral("Almanix"), MsgIcon::Error);
}

}  // namespace almanix
