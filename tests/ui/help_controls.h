// The help window's controls, found by their object names (the window keeps them private).
#pragma once

#include <QAction>
#include <QTextBrowser>
#include <QTreeWidget>

#include "converter_controls.h"

namespace almanix {

struct HelpControls {
    explicit HelpControls(const QObject& f)
        : BackAction(Child<QAction>(f, "BackAction")),
          ForwardAction(Child<QAction>(f, "ForwardAction")),
          HomeAction(Child<QAction>(f, "HomeAction")),
          Contents(Child<QTreeWidget>(f, "Contents")),
          Page(Child<QTextBrowser>(f, "Page")) {}

    QAction* BackAction;     // Alt+Left
    QAction* ForwardAction;  // Alt+Right
    QAction* HomeAction;     // the welcome page
    QTreeWidget* Contents;   // the table of contents of the help project
    QTextBrowser* Page;
};

}  // namespace almanix
