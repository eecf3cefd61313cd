// Every text the program draws must read against what is behind it, in a
// light desktop theme and in a dark one: a contrast of at least 4.5:1, the
// level the web's accessibility guidelines ask of normal text. The colours
// are those the widgets and the grid cells are painted with under the Fusion
// style with the given application palette.

#include "amortization_window.h"
#include "splash_screen.h"
#include "window_driver.h"

#include "about/about_box.h"
#include "screen/contrast.h"
#include "screen/grid_setup.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

// Checks that text drawn by the program stays legible under the Fusion style in a light and a dark
// palette. luminance and contrast compute the ratio between two colours. coloursOf picks, for each
// kind of widget, the palette roles its text and face are drawn with, and expectEveryTextReadable
// applies that to every visible descendant of a window. The test slots switch the application
// palette with useTheme, build a window or a scheduled grid, and check widgets, grid cells, header
// titles and grabbed pixels against the 4.5 threshold. cleanup restores the light palette after
// each test. The last test checks readableBehind from the contrast module, which must shift a
// background just far enough to reach 4.5.
double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

// The ratio is the same whichever colour comes first and runs from 1 (equal luminance) to 21:
// black on white is 1.05 / 0.05 = 21.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Applied to the whole application by useTheme("dark"): light text on near-black window, base and
// button faces.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(38, 79, 120));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    dark.setColor(QPalette::Light, QColor(80, 80, 84));
    dark.setColor(QPalette::Midlight, QColor(70, 70, 74));
    dark.setColor(QPalette::Mid, QColor(40, 40, 42));
    dark.setColor(QPalette::Dark, QColor(25, 25, 26));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    dark.setColor(QPalette::Link, QColor(120, 170, 255));
    return dark;
}

// What a widget without a background of its own is drawn on: the nearest
// ancestor that fills its background, else its window.
QColor backgroundBehind(const QWidget* widget)
{
    // The search starts at the parent, so a widget's own autoFillBackground is left to the caller;
    // coloursOf checks it for labels before calling here.
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    // Reached only for a widget with no parent, which then sits on its own Window colour.
    return widget->palette().color(QPalette::Window);
}

// Text colour and the colour directly behind it, as passed to expectReadable.
struct Colours {
    QColor text;
    QColor behind;
};

// The colours the Fusion style paints a widget's text and its face with.
std::optional<Colours> coloursOf(const QWidget* widget)
{
    // The branches are tried in order, and a widget matching none is not checked. Buttons and
    // labels without text, such as picture labels, are skipped because they draw no text.
    const QPalette& p = widget->palette();
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget))
        return Colours { p.color(QPalette::Text), p.color(QPalette::Base) };
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
        button && !button->text().isEmpty())
        return Colours { p.color(QPalette::ButtonText), p.color(QPalette::Button) };
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty())
        return Colours { p.color(widget->foregroundRole()),
            widget->autoFillBackground() ? p.color(widget->backgroundRole())
                                         : backgroundBehind(widget) };
    if (qobject_cast<const QMenuBar*>(widget))
        return Colours { p.color(QPalette::WindowText), p.color(QPalette::Window) };
    return std::nullopt;
}

// On failure the message names the widget or cell, both colours as #rrggbb and the ratio to two
// decimals.
void expectReadable(const QString& what, const Colours& colours)
{
    const double ratio = contrast(colours.text, colours.behind);
    QVERIFY2(ratio >= 4.5,
        qPrintable(QStringLiteral("%1: %2 on %3 has a contrast of %4:1")
                       .arg(what, colours.text.name(), colours.behind.name())
                       .arg(ratio, 0, 'f', 2)));
}

// isVisibleTo judges visibility relative to the window, so the check works on a window that has
// never been shown.
void expectEveryTextReadable(const QWidget& window)
{
    int checked = 0;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        if (const std::optional<Colours> colours = coloursOf(widget)) {
            // Widgets without an object name are reported by their class name.
            expectReadable(widget->objectName().isEmpty()
                    ? QString::fromLatin1(widget->metaObject()->className())
                    : widget->objectName(),
                *colours);
            ++checked;
        }
    }
    // Guards against a pass with nothing checked, for example when the widget walk finds no
    // text-bearing widgets.
    QVERIFY(checked > 3);
}

// 5000 at 6 % over 24 payments, with `extra` principal a month.
void scheduleLoan(WindowDriver& driver, const QString& extra)
{
    // Calls the window's slots directly rather than clicking: the payment is computed first, then
    // the schedule is built from it. With extra set to "1000" the loan is paid off before the 24th
    // row.
    driver.setText("txtNumberOfPayments", "24");
    driver.setText("txtInterestRate", "6");
    driver.setText("txtPrincipal", "5000");
    driver.setText("txtExtra", extra);
    driver.window.btnPaymentAmount_Click();
    driver.window.btnSchedule_Click();
}

} // namespace

// Each test slot runs once per row of its _data slot, and the data rows name the theme as "light"
// or "dark".
class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowsReadInEitherTheme_data();
    void windowsReadInEitherTheme();
    void gridCellsReadInEitherTheme_data();
    void gridCellsReadInEitherTheme();
    void rowsAfterPayoffReadOnBothRowColours_data();
    void rowsAfterPayoffReadOnBothRowColours();
    void selectedRowsShowTheirFigures_data();
    void selectedRowsShowTheirFigures();
    void readableBehindShiftsTheLeast_data();
    void readableBehindShiftsTheLeast();

private:
    void useTheme(const QString& theme);
    // The Fusion standard palette, captured once so that useTheme and cleanup can return to it.
    QPalette light_;
};

// The style must be set before its standard palette is read, or light_ would hold another style's
// palette.
void ContrastTest::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    light_ = QApplication::style()->standardPalette();
}

// Restores the light palette after every test row, so a dark row cannot leak into the next.
void ContrastTest::cleanup()
{
    QApplication::setPalette(light_);
}

void ContrastTest::useTheme(const QString& theme)
{
    // Any theme name other than "dark" selects the light palette.
    QApplication::setPalette(theme == QLatin1String("dark") ? darkPalette() : light_);
}

void ContrastTest::windowsReadInEitherTheme_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("window");
    for (const char* theme : { "light", "dark" })
        for (const char* window : { "frmAmortization", "frmAbout", "frmSplash" })
            QTest::addRow("%s %s", theme, window) << theme << window;
}

void ContrastTest::windowsReadInEitherTheme()
{
    QFETCH(QString, theme);
    QFETCH(QString, window);
    useTheme(theme);

    std::unique_ptr<QWidget> shown;
    if (window == QLatin1String("frmAmortization")) {
        // The result fields are filled before the check, so that their text is counted too.
        auto* main = new AmortizationWindow;
        // Results in their fields, so that the result fields draw text too.
        main->findChild<QLineEdit*>("txtBalloon")->setText("1234.56");
        main->findChild<QLineEdit*>("txtInterestSaved")->setText("99.00");
        shown.reset(main);
    } else if (window == QLatin1String("frmAbout")) {
        shown = std::make_unique<AboutBox>(nullptr);
    } else {
        auto* splash = new SplashScreen;
        // The unique_ptr deletes the splash; without this attribute, closing it would delete it a
        // second time.
        splash->setAttribute(Qt::WA_DeleteOnClose, false);
        shown.reset(splash);
    }
    expectEveryTextReadable(*shown);
}

void ContrastTest::gridCellsReadInEitherTheme_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("selected");
    for (const char* theme : { "light", "dark" }) {
        // Row 0 is a white row and row 1 a light cyan one; row 99 is past the end and is clamped
        // to the last row, which comes after the early payoff.
        QTest::addRow("%s white row", theme) << theme << "mfgSchedule" << 0 << false;
        QTest::addRow("%s light cyan row", theme) << theme << "mfgSchedule" << 1 << false;
        QTest::addRow("%s row after the payoff", theme) << theme << "mfgSchedule" << 99 << false;
        QTest::addRow("%s selected cell", theme) << theme << "mfgSchedule" << 1 << true;
        // Row -1 selects the header titles instead of a data row.
        QTest::addRow("%s column titles", theme) << theme << "mfgSchedule" << -1 << false;
        QTest::addRow("%s summary row", theme) << theme << "mfgHeader" << 0 << false;
    }
}

void ContrastTest::gridCellsReadInEitherTheme()
{
    QFETCH(QString, theme);
    QFETCH(QString, grid);
    QFETCH(int, row);
    QFETCH(bool, selected);
    useTheme(theme);

    WindowDriver driver;
    scheduleLoan(driver, "1000"); // paid off early: the last rows come after the payoff
    auto* view = driver.find<QTableView>(grid);
    // Clamps only from above, so -1 survives to choose the titles. The check below still demands
    // at least one data row in either case.
    row = qMin(row, view->model()->rowCount() - 1);
    QVERIFY(view->model()->rowCount() > qMax(row, 0));
    const QPalette& p = view->palette();

    if (row < 0) {
        // The titles are checked in the header's own palette, as button text on a button face.
        const QPalette& titles = view->horizontalHeader()->palette();
        expectReadable(
            "titles", { titles.color(QPalette::ButtonText), titles.color(QPalette::Button) });
        return;
    }
    // The colours the grid's delegate paints the cell in, selected or not;
    // selectedRowsShowTheirFigures sees that it paints them.
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        // Every column is checked, since cellColours receives each column's index.
        const CellColours painted = cellColours(p, view->model()->index(row, column), selected);
        expectReadable(QStringLiteral("%1 row %2 column %3").arg(grid).arg(row).arg(column),
            { painted.text, painted.background });
    }
}

void ContrastTest::rowsAfterPayoffReadOnBothRowColours_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

// Every row after the payoff, white and light cyan, selected or not, in
// the colours the grid paints it; the payoff row alone is bold.
void ContrastTest::rowsAfterPayoffReadOnBothRowColours()
{
    QFETCH(QString, theme);
    useTheme(theme);
    WindowDriver driver;
    scheduleLoan(driver, "1000");
    auto* view = driver.find<QTableView>("mfgSchedule");
    const QAbstractItemModel* model = view->model();
    // The first row is taken as the ordinary text colour. Any row whose foreground differs counts
    // as a row after the payoff.
    const QColor ordinaryText = model->index(0, 0).data(Qt::ForegroundRole).value<QColor>();

    // Collects the unselected background of each row after the payoff, to show that both
    // alternating row colours appear.
    std::set<QRgb> grounds;
    int payoffRows = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex first = model->index(row, 0);
        const QVariant font = first.data(Qt::FontRole);
        const bool bold = font.isValid() && font.value<QFont>().bold();
        payoffRows += bold ? 1 : 0;
        const bool after = first.data(Qt::ForegroundRole).value<QColor>() != ordinaryText;
        if (!after)
            continue;
        QVERIFY2(!bold, qPrintable(QStringLiteral("row %1 is bold").arg(row)));
        // The row before the first grey one is the payoff row.
        if (grounds.empty())
            QVERIFY(model->index(row - 1, 0).data(Qt::FontRole).value<QFont>().bold());
        for (int column = 0; column < model->columnCount(); ++column)
            for (const bool selected : { false, true }) {
                const CellColours painted
                    = cellColours(view->palette(), model->index(row, column), selected);
                expectReadable(QStringLiteral("row %1 column %2%3")
                                   .arg(row)
                                   .arg(column)
                                   .arg(selected ? " selected" : ""),
                    { painted.text, painted.background });
                // Only unselected backgrounds are collected, because a selected cell's background
                // is the selection colour.
                if (!selected)
                    grounds.insert(painted.background.rgb());
            }
    }
    // Exactly one bold row across the schedule, and both row colours among the rows after it.
    QCOMPARE(payoffRows, 1);
    QCOMPARE(grounds.size(), std::size_t(2));
}

void ContrastTest::selectedRowsShowTheirFigures_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

// The grid as drawn, a white and a light cyan row selected: each cell shows
// its figure in the colours cellColours names, and the two rows still differ
// under the selection.
void ContrastTest::selectedRowsShowTheirFigures()
{
    QFETCH(QString, theme);
    useTheme(theme);
    WindowDriver driver;
    // No extra payment here, so rows 0 and 1 are ordinary rows.
    scheduleLoan(driver, "");
    auto* view = driver.find<QTableView>("mfgSchedule");
    const QAbstractItemModel* model = view->model();
    // Selects every column of rows 0 and 1 through the selection model, as a click-drag would.
    view->selectionModel()->select(
        QItemSelection(model->index(0, 0), model->index(1, model->columnCount() - 1)),
        QItemSelectionModel::Select);
    // The pixels as actually painted, so the check covers what the delegate draws, not only the
    // colours it is given.
    const QImage image = view->viewport()->grab().toImage();

    std::set<QRgb> rowColours;
    for (int row : { 0, 1 }) {
        // A sample of columns; each one is checked in both selected rows.
        for (int column : { 0, 3, 4 }) {
            const QModelIndex cell = model->index(row, column);
            // Within the grid lines, which take each cell's last pixel.
            const QRect rect = view->visualRect(cell).adjusted(0, 0, -1, -1);
            std::map<QRgb, int> counts;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    ++counts[image.pixel(x, y)];
            // The most frequent pixel in the cell is taken as its background; when counts tie, the
            // lowest RGB value wins, since std::map iterates in key order.
            QRgb background = counts.begin()->first;
            for (const auto& [colour, count] : counts)
                if (count > counts[background])
                    background = colour;
            // Starts at 1, the lowest possible ratio, and keeps the strongest contrast of any
            // pixel against the background, which is the figure's ink.
            double figure = 1;
            for (const auto& [colour, count] : counts)
                figure = std::max(figure, contrast(QColor(colour), QColor(background)));
            const QString where = QStringLiteral("row %1 column %2").arg(row).arg(column);
            QVERIFY2(figure >= 3,
                qPrintable(where + QStringLiteral(": the figure shows at %1:1").arg(figure)));

            QPalette palette = view->palette();
            // Uses the colour group the view paints with, active or inactive, so the expected
            // colour matches the grab.
            palette.setCurrentColorGroup(
                view->isActiveWindow() ? QPalette::Active : QPalette::Inactive);
            const QColor painted = cellColours(palette, cell, true).background;
            // Allows one unit per channel between the painted pixel and the colour cellColours
            // names.
            QVERIFY2(qAbs(painted.red() - qRed(background)) <= 1
                    && qAbs(painted.green() - qGreen(background)) <= 1
                    && qAbs(painted.blue() - qBlue(background)) <= 1,
                qPrintable(where + ": painted " + QColor(background).name() + ", expected "
                    + painted.name()));
            rowColours.insert(background);
        }
    }
    // Two distinct backgrounds over the two rows: the selection must keep the white and light cyan
    // rows apart.
    QCOMPARE(rowColours.size(), std::size_t(2));
}

void ContrastTest::readableBehindShiftsTheLeast_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    // Text and background of equal colour start at a ratio of 1, the hardest case to shift.
    QTest::newRow("mid-grey text on its own grey")
        << QColor(128, 128, 128) << QColor(128, 128, 128);
    QTest::newRow("mid-grey text on light grey") << QColor(118, 118, 118) << QColor(200, 200, 200);
    QTest::newRow("white text on light grey") << QColor(Qt::white) << QColor(200, 200, 200);
    QTest::newRow("white text on a pale blue") << QColor(Qt::white) << QColor(120, 170, 255);
    QTest::newRow("black text on dark grey") << QColor(Qt::black) << QColor(60, 60, 60);
    QTest::newRow("black text on a dark blue") << QColor(Qt::black) << QColor(38, 79, 120);
    QTest::newRow("grey text on blue-tinted cyan") << QColor(105, 105, 105) << QColor(96, 190, 226);
}

// The shifted background reads at 4.5:1, and only just: the least shift
// keeps as much of the colour as legibility allows.
void ContrastTest::readableBehindShiftsTheLeast()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    const QColor shifted = readableBehind(text, background);
    const double ratio = contrastRatio(text, shifted);
    // The window [4.5, 4.55) demands a result that is readable but no further from the original
    // than needed.
    QVERIFY2(ratio >= 4.5 && ratio < 4.55,
        qPrintable(QStringLiteral("%1 on %2: %3:1")
                       .arg(text.name(), shifted.name())
                       .arg(ratio, 0, 'f', 3)));
    // A background that already reads at 4.5 must come back unchanged.
    QCOMPARE(readableBehind(text, shifted), shifted);
}

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
