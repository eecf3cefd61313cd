#pragma once

#include <QDateEdit>

// The start-date picker: the locale's short date with a four-digit year and a
// calendar to drop down. It is one stop in the focus order: Tab and Shift+Tab
// leave it at once, where a plain date editor would step through its day,
// month and year first. Left and Right move between those parts instead, and
// the up and down arrows change the part at hand. Where the locale's short
// date spells the month out and no longer fits the designed width, the picker
// shows the date in the numeric ISO order instead of cutting the year off.
// F4 and Alt+Down open the calendar, as they open any drop-down list.
class DatePicker : public QDateEdit {
    Q_OBJECT

public:
    explicit DatePicker(QDate date, QWidget* parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void chooseFormatForWidth();
    void openCalendar();
};
