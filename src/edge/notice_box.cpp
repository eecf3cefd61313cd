#include "notice_box.h"

#include "about/product_texts.h"

#include <QMessageBox>

void ShowNotice(QWidget* parent, const QString& text, const QString& reason, NoticeKind kind)
{
    QMessageBox notice(
        kind == NoticeKind::Warning ? QMessageBox::Warning : QMessageBox::Information,
        about::productTitle(), text, QMessageBox::Ok, parent);
    // An empty reason adds no line to the box.
    notice.setInformativeText(reason);
    notice.exec();
}
