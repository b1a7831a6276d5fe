#include "ui/controls/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace almanix {

namespace {

QMessageBox::Icon BoxIcon(MsgIcon Icon) {
    if (Icon == MsgIcon::Warning) return QMessageBox::Warning;
    if (Icon == MsgIcon::Error) return QMessageBox::Critical;
    return QMessageBox::Information;
}

void ShowRealBox(const QString& Text, const QString& Caption, MsgIcon Icon) {
    QMessageBox box(BoxIcon(Icon), Caption, Text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool plainBoxReplaced = false;

MessageBoxFunction& CurrentFunction() {
    static MessageBoxFunction function = ShowRealBox;
    return function;
}

bool ShowRealOfferBox(const QString& Text, const QString& Caption, MsgIcon Icon,
                      const QString& Offer) {
    if (plainBoxReplaced) {
        CurrentFunction()(Text, Caption, Icon);
        return false;
    }
    QMessageBox box(BoxIcon(Icon), Caption, Text, QMessageBox::Ok, QApplication::activeWindow());
    QPushButton* offer = box.addButton(Offer, QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == offer;
}

OfferBoxFunction& CurrentOfferFunction() {
    static OfferBoxFunction function = ShowRealOfferBox;
    return function;
}

}  // namespace

QString WrongDateCaption() {
    return QCoreApplication::translate("almanix::MessageBox", "Wrong date !");
}

void MessageBox(const QString& Text, const QString& Caption, MsgIcon Icon) {
    CurrentFunction()(Text, Caption, Icon);
}

MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction Function) {
    MessageBoxFunction previous = CurrentFunction();
    plainBoxReplaced = static_cast<bool>(Function);
    CurrentFunction() = Function ? std::move(Function) : MessageBoxFunction(ShowRealBox);
    return previous;
}

bool MessageBoxWithOffer(const QString& Text, const QString& Caption, MsgIcon Icon,
                         const QString& Offer) {
    return CurrentOfferFunction()(Text, Caption, Icon, Offer);
}

OfferBoxFunction SetOfferBoxFunction(OfferBoxFunction Function) {
    OfferBoxFunction previous = CurrentOfferFunction();
    CurrentOfferFunction() = Function ? std::move(Function) : OfferBoxFunction(ShowRealOfferBox);
    return previous;
}

void ShowException(const std::exception& Error) {
    MessageBox(QString::fromStdString(Error.what()), QStringLiteral("Almanix"), MsgIcon::Error);
}

}  // namespace almanix
