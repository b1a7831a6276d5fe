// The one way the program shows a message box. Tests swap the function to record the text
// and caption instead of blocking in a modal loop.
#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace almanix {

enum class MsgIcon { Information, Warning, Error };

using MessageBoxFunction =
    std::function<void(const QString& Text, const QString& Caption, MsgIcon Icon)>;

// The caption of the boxes that refuse a date: "Wrong date !" in the interface's language.
QString WrongDateCaption();

// Shows a modal box with an OK button; returns when it is dismissed.
void MessageBox(const QString& Text, const QString& Caption, MsgIcon Icon);

// Replaces the function behind MessageBox (an empty function restores the real box);
// returns the previous one.
MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction Function);

// Shows Text like MessageBox, with a second button, Offer, beside OK; true when the user
// chose Offer. While MessageBox's function is replaced and this one is not, the message goes
// to that replacement and the offer is declined.
bool MessageBoxWithOffer(const QString& Text, const QString& Caption, MsgIcon Icon,
                         const QString& Offer);

using OfferBoxFunction = std::function<bool(const QString& Text, const QString& Caption,
                                            MsgIcon Icon, const QString& Offer)>;

// Replaces the function behind MessageBoxWithOffer (an empty function restores the real box);
// returns the previous one.
OfferBoxFunction SetOfferBoxFunction(OfferBoxFunction Function);

// The default error report for an error no handler caught: the error's own text in a box
// captioned with the application title "Almanix", with the error icon.
void ShowException(const std::exception& Error);

// Runs Handler; an error it raises goes to ShowException instead of up into the event loop.
template <class F>
void RunReportingErrors(F&& Handler) {
    try {
        Handler();
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

// Runs Steps and drops any error they raise, without a word.
template <class F>
void IgnoringErrors(F&& Steps) {
    try {
        Steps();
    } catch (const std::exception&) {
    }
}

}  // namespace almanix
