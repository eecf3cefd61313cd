// Run by install_layout.cmake against the prefix it installed into: the
// program in prefix/bin finds its help under prefix/share and opens it.

#include "help_window.h"

#include "about/product_texts.h"

#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTextBrowser>

class InstalledProgramTest : public QObject {
    Q_OBJECT

private slots:
    void findsItsHelpInTheSharedFolder();
    void showsTheVersionOfTheAboutBox();

private:
    // The install prefix comes from the environment; when the variable is unset this gives "/bin".
    QString bin() const { return qEnvironmentVariable("QUORVANE_INSTALL_PREFIX") + "/bin"; }
};

void InstalledProgramTest::findsItsHelpInTheSharedFolder()
{
    const QString collection = HelpWindow::collectionFile(bin());
    // The collection must sit in share/…/help one level above bin. cleanPath resolves the "..", so
    // the two spellings compare equal.
    QCOMPARE(QDir::cleanPath(collection),
        QDir::cleanPath(bin()
            + "/../share/quorvane-amortization/help/Quorvane Amortization Calculator Help.qhc"));
    HelpWindow* help = HelpWindow::open(HelpWindow::Tab::Contents, nullptr, collection);
    QVERIFY(help);
    // The topic browser, found by its object name, must show the Welcome page.
    QCOMPARE(
        help->findChild<QTextBrowser*>("brwTopic")->documentTitle(), QStringLiteral("Welcome"));
    delete help;
}

void InstalledProgramTest::showsTheVersionOfTheAboutBox()
{
    QProcess program;
    program.start(bin() + "/quorvane-amortization", { "--version" });
    QVERIFY(program.waitForFinished());
    const QString version = QString::fromLocal8Bit(program.readAllStandardOutput()).trimmed();
    // Only the text after the first space is compared, so the leading words of the two may differ.
    // The wait above uses QProcess's default timeout.
    QCOMPARE(version.section(' ', 1), about::versionText().section(' ', 1));
}

QTEST_MAIN(InstalledProgramTest)
#include "installed_program_test.moc"
