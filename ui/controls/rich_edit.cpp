#include "ui/controls/rich_edit.h"

#include <QMimeData>

namespace almanix {

RichEdit::RichEdit(QWidget* parent) : QTextEdit(parent) {}

QMimeData* RichEdit::createMimeDataFromSelection() const {
    QMimeData* data = QTextEdit::createMimeDataFromSelection();
    if (data && data->hasText()) {
        QString text = data->text();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        data->setText(text);
    }
    return data;
}

}  // namespace almanix
