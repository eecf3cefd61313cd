#pragma once

// frmAbout: the product's name, version, logo and legal notices. The main
// window creates one each time the About item is chosen and shows it
// modally; the year rule of the ownership line runs on every opening.

#include "product_texts.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* owner, about::Clock clock = &about::systemToday);

private slots:
    void cmdOK_Click();

private:
    void createControls();
    void Form_Load(const about::Clock& clock);

    QLabel* lblOwnership = nullptr;
    QPushButton* cmdOK = nullptr;
    QDateEdit* dtpDate = nullptr;
};
