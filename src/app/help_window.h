#pragma once

// frmHelp, the program's help viewer: the compiled help collection in the
// Help folder beside the program, shown with a Contents tab, an Index tab and
// the topic itself. The window has no owner: it stays open beside the main
// window, and there is only ever one of it, which Help, Contents (F1) and
// Help, Index bring back. It opens the collection read-only and writes no
// file.

#include <QCoreApplication>
#include <QLocale>
#include <QMainWindow>

class QHelpEngine;
class QLineEdit;
class QTabWidget;
class QTextBrowser;

class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    enum class Tab { Contents, Index };

    // The help collection: Help/Quorvane Amortization Calculator Help.qhc in
    // the folder that holds the program, or help/ of the installed program's
    // share folder; under German settings the German one beside it (Help_de),
    // where it is there.
    static QString collectionFile(
        const QString& programFolder = QCoreApplication::applicationDirPath(),
        const QLocale& locale = QLocale());
    // The topic that starts the help.
    static QUrl welcomeTopic();

    // Shows the program's help window on `tab`, creating it on first use.
    // Contents shows the Welcome topic. When the help cannot be opened, the
    // user gets a notice over `noticeParent` instead, and the result is null.
    static HelpWindow* open(
        Tab tab, QWidget* noticeParent, const QString& collection = collectionFile());

    ~HelpWindow() override;

    void showTab(Tab tab);

private:
    explicit HelpWindow(QHelpEngine* engine);

    void createNavigation();
    void createActions();
    void showTopic(const QUrl& url);

    QHelpEngine* engine_ = nullptr;
    QTabWidget* tabNavigation = nullptr;
    QLineEdit* txtKeyword = nullptr;
    QTextBrowser* brwTopic = nullptr;
};
