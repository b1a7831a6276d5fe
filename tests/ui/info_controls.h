// The About box's controls, found by their object names (the box keeps them private).
#pragma once

#include <QPushButton>
#include <QTabWidget>

#include "converter_controls.h"
#include "ui/controls/url_label.h"

namespace almanix {

struct InfoControls {
    explicit InfoControls(const QObject& f)
        : PageControl1(Child<QTabWidget>(f, "PageControl1")),
          URLLabel1(Child<TURLLabel>(f, "URLLabel1")),
          URLLabel2(Child<TURLLabel>(f, "URLLabel2")),
          BitBtn3(Child<QPushButton>(f, "BitBtn3")) {}

    QTabWidget* PageControl1;
    TURLLabel* URLLabel1;  // home page
    TURLLabel* URLLabel2;  // contact mail
    QPushButton* BitBtn3;  // "Close"
};

}  // namespace almanix
