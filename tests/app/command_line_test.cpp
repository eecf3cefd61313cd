// What the program does before any window opens: --help and --version print
// their texts and end it, and without a display it says so in one line and
// ends with status 1; with a display (or a platform named) it starts.

#include "command_line.h"

#include "about/product_texts.h"

#include <QHash>
#include <QTest>

using Variables = QHash<QString, QString>;
Q_DECLARE_METATYPE(Variables)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void decidesBeforeAnyWindow_data();
    void decidesBeforeAnyWindow();
    void versionIsTheOneTheAboutBoxShows();
};

void CommandLineTest::decidesBeforeAnyWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Variables>("environment");
    QTest::addColumn<int>("status"); // -1: the program starts
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const Variables x11 { { "DISPLAY", ":0" } };
    const Variables none;
    QTest::newRow("no arguments on X11") << QStringList {} << x11 << -1 << ""
                                         << "";
    QTest::newRow("on Wayland") << QStringList {}
                                << Variables { { "WAYLAND_DISPLAY", "wayland-0" } } << -1 << ""
                                << "";
    QTest::newRow("platform from the environment")
        << QStringList {} << Variables { { "QT_QPA_PLATFORM", "offscreen" } } << -1 << ""
        << "";
    QTest::newRow("platform on the command line")
        << QStringList { "-platform", "offscreen" } << none << -1 << ""
        << "";
    QTest::newRow("Qt's own options are Qt's")
        << QStringList { "-style", "Fusion" } << x11 << -1 << ""
        << "";
    QTest::newRow("--version") << QStringList { "--version" } << x11 << 0
                               << "quorvane-amortization 1.0\n"
                               << "";
    QTest::newRow("-v without a display")
        << QStringList { "-v" } << none << 0 << "quorvane-amortization 1.0\n"
        << "";
    QTest::newRow("--help") << QStringList { "--help" } << none << 0 << "Usage:"
                            << "";
    QTest::newRow("-h after another option")
        << QStringList { "-style", "Fusion", "-h" } << x11 << 0 << "Usage:"
        << "";
    QTest::newRow("no display") << QStringList {} << none << 1 << ""
                                << "quorvane-amortization: cannot open a window: no display";
    QTest::newRow("empty DISPLAY") << QStringList {} << Variables { { "DISPLAY", "" } } << 1 << ""
                                   << "no display found";
}

void CommandLineTest::decidesBeforeAnyWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(Variables, environment);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    arguments.prepend("quorvane-amortization");
    const std::optional<EarlyExit> early = checkCommandLine(
        arguments, [&environment](const char* name) { return environment.value(name); });
    if (status < 0) {
        QVERIFY(!early);
        return;
    }
    QVERIFY(early);
    QCOMPARE(early->status, status);
    QVERIFY2(out.isEmpty() ? early->out.isEmpty()
                           : early->out.startsWith(out) || early->out.contains(out),
        qPrintable(early->out));
    QVERIFY2(
        err.isEmpty() ? early->err.isEmpty() : early->err.contains(err), qPrintable(early->err));
    // A message is one line: the user sees it whole in a terminal or a log.
    if (!early->err.isEmpty())
        QCOMPARE(early->err.count(QLatin1Char('\n')), 1);
}

void CommandLineTest::versionIsTheOneTheAboutBoxShows()
{
    QCOMPARE(QStringLiteral("Version ") + programVersion(), about::versionText());
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
