/*
 * One help window serves the whole program; a guarded static pointer holds it. open() creates the
 * window on first use. It first checks that the collection file exists, then opens a read-only
 * QHelpEngine and refuses with a notice if the Welcome topic cannot be read. The window becomes
 * the engine's parent and shows the engine's own contents and index widgets in two tabs. A toolbar
 * offers Back, Forward and Home. A HelpBrowser fetches qthelp pages and their pictures from the
 * engine. Every route to a page goes through showTopic, and the window title follows the title of
 * the page shown.
 */
#include "help_window.h"

#include "install_layout.h"
#include "notice.h"
#include "window_growth.h"

#include "about/product.h"
#include "edge/close_keys.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpContentItem>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace {

// The namespace and folder the help project gives its topics.
const QString HelpNamespace = QStringLiteral("example.quorvane.amortizationcalculator");
// The namespace and this folder are the host and the first path part of every topic URL that
// welcomeTopic builds.
const QString HelpFolder = QStringLiteral("doc");

// A text browser that reads qthelp:// pages and their pictures from the
// compressed help file.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(QHelpEngine* engine, QWidget* parent)
        : QTextBrowser(parent)
        , engine_(engine)
    {
    }

    // Topic pages are qthelp URLs, so links and pictures inside them resolve to qthelp too and are
    // read from the engine. Any other scheme goes to the default loader.
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (name.scheme() == QLatin1String("qthelp"))
            return engine_->fileData(name);
        return QTextBrowser::loadResource(type, name);
    }

private:
    // The browser does not own the engine; the HelpWindow is the engine's parent.
    QHelpEngine* engine_;
};

// A QPointer turns null once its window is destroyed, so open() then builds a new window instead
// of using a dangling one.
QPointer<HelpWindow>& theHelpWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

QString unavailableNotice(const QString& collection)
{
    return QCoreApplication::translate("HelpWindow",
        "Help is not available: the help file\n%1\n"
        "is missing or cannot be read.")
        .arg(QDir::toNativeSeparators(collection));
}

} // namespace

QString HelpWindow::collectionFile(const QString& programFolder, const QLocale& locale)
{
    // The name is built as "<ProductTitle> Help<suffix>.qhc" and passed to shippedFile, which
    // looks for it under Help/ beside the program and under help/ in the installed data folder.
    // For example, the suffix "_de" gives "<ProductTitle> Help_de.qhc".
    const auto shipped = [&programFolder](const QString& suffix) {
        const QString name
            = QStringLiteral("%1 Help%2.qhc").arg(QLatin1String(about::ProductTitle), suffix);
        return shippedFile(
            programFolder, QStringLiteral("Help/") + name, QStringLiteral("help/") + name);
    };
    // The help in the user's language where it is there, else in English.
    if (locale.language() == QLocale::German) {
        const QString german = shipped(QStringLiteral("_de"));
        // The German file is chosen only if it is a regular file. The English path is returned
        // even when that file is missing too; open() then reports it.
        if (QFileInfo(german).isFile())
            return german;
    }
    return shipped(QString());
}

QUrl HelpWindow::welcomeTopic()
{
    return QUrl(QStringLiteral("qthelp://%1/%2/Welcome.htm").arg(HelpNamespace, HelpFolder));
}

HelpWindow* HelpWindow::open(Tab tab, QWidget* noticeParent, const QString& collection)
{
    QPointer<HelpWindow>& window = theHelpWindow();
    // Once a window exists, a later call reuses it and ignores the `collection` it is given.
    if (!window) {
        // QHelpEngine would create an empty collection where none exists:
        // look first, and open it read-only so that nothing is ever written.
        auto engine = std::make_unique<QHelpEngine>(collection);
        engine->setReadOnly(true);
        // The checks run in order, so setupData is never reached for a file that does not exist. A
        // collection without a readable Welcome topic counts as unavailable. On this failure path
        // the unique_ptr deletes the engine.
        if (!QFileInfo(collection).isFile() || !engine->setupData()
            || engine->fileData(welcomeTopic()).isEmpty()) {
            ShowNotice(noticeParent, unavailableNotice(collection));
            return nullptr;
        }
        // The window takes ownership of the engine here; its constructor makes itself the engine's
        // parent.
        window = new HelpWindow(engine.release());
        // Opened beside the window the user asked from, not in a corner.
        if (noticeParent)
            placeBeside(window, noticeParent->window());
    }
    // showTab also shows the window, restores it from minimized and raises it.
    window->showTab(tab);
    return window;
}

HelpWindow::HelpWindow(QHelpEngine* engine)
    : QMainWindow(nullptr)
    , engine_(engine)
{
    // As a child of the window, the engine is deleted with it, after the destructor has taken away
    // the views that use the engine's models.
    engine_->setParent(this);
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("%1 Help").arg(programTitle()));
    setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
    // Closing the help only hides it; and it is never what keeps the
    // program running or ends it.
    setAttribute(Qt::WA_QuitOnClose, false);

    brwTopic = new HelpBrowser(engine_, this);
    brwTopic->setObjectName(QStringLiteral("brwTopic"));
    brwTopic->setOpenExternalLinks(true);
    // An empty document title falls back to the plain "<program> Help" title.
    connect(brwTopic, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = brwTopic->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("%1 Help").arg(programTitle())
                                       : tr("%1 Help - %2").arg(programTitle(), title));
    });

    createNavigation();
    createActions();
    addCloseKeys(*this);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabNavigation);
    splitter->addWidget(brwTopic);
    // The browser takes all extra width when the splitter grows; 240 and 600 are only the starting
    // widths.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 240, 600 });
    setCentralWidget(splitter);
    resize(860, 600);

    showTopic(welcomeTopic());
}

HelpWindow::~HelpWindow()
{
    // The Contents and Index views show the engine's models: they go first.
    delete takeCentralWidget();
}

void HelpWindow::createNavigation()
{
    tabNavigation = new QTabWidget(this);
    tabNavigation->setObjectName(QStringLiteral("tabNavigation"));

    QHelpContentWidget* contents = engine_->contentWidget();
    contents->setObjectName(QStringLiteral("tvwContents"));
    contents->setHeaderHidden(true);
    // A content item can also be opened by activating it, not only by clicking; both end in
    // showTopic.
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showTopic);
    // One click on a title opens its topic, as in a table of contents on paper.
    connect(contents, &QHelpContentWidget::clicked, this, [this](const QModelIndex& index) {
        // contentItemAt can return null for an index with no item, and nothing opens then.
        if (const QHelpContentItem* item = engine_->contentModel()->contentItemAt(index))
            showTopic(item->url());
    });
    // The table of contents is built in the background: mark the topic shown
    // once it is there.
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, [this, contents] {
        // The index is invalid when the page shown is not in the table of contents, and nothing is
        // selected then.
        const QModelIndex shown = contents->indexOf(brwTopic->source());
        if (shown.isValid())
            contents->setCurrentIndex(shown);
        contents->expandToDepth(0);
    });
    tabNavigation->addTab(contents, tr("Contents"));

    auto* indexPage = new QWidget;
    indexPage->setObjectName(QStringLiteral("tabIndex"));
    auto* layout = new QVBoxLayout(indexPage);
    auto* prompt = new QLabel(tr("&Type in the keyword to find:"), indexPage);
    txtKeyword = new QLineEdit(indexPage);
    txtKeyword->setObjectName(QStringLiteral("txtKeyword"));
    prompt->setBuddy(txtKeyword);
    QHelpIndexWidget* index = engine_->indexWidget();
    index->setObjectName(QStringLiteral("lstIndex"));
    layout->addWidget(prompt);
    layout->addWidget(txtKeyword);
    layout->addWidget(index);
    // Typing filters the keyword list. Return activates the current item, which raises either
    // documentActivated or documentsActivated below.
    connect(txtKeyword, &QLineEdit::textChanged, index,
        [index](const QString& text) { index->filterIndices(text); });
    connect(txtKeyword, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
        [this](const QHelpLink& document) { showTopic(document.url); });
    // A keyword that several topics share opens the first of them.
    connect(index, &QHelpIndexWidget::documentsActivated, this,
        [this](const QList<QHelpLink>& documents) {
            if (!documents.isEmpty())
                showTopic(documents.first().url);
        });
    tabNavigation->addTab(indexPage, tr("Index"));
}

void HelpWindow::createActions()
{
    QToolBar* toolBar = addToolBar(tr("Navigation"));
    toolBar->setObjectName(QStringLiteral("tbrNavigation"));
    toolBar->setMovable(false);

    // Back and Forward start disabled and follow the browser's history signals.
    QAction* back = toolBar->addAction(tr("&Back"), brwTopic, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    connect(brwTopic, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);

    QAction* forward = toolBar->addAction(tr("&Forward"), brwTopic, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(brwTopic, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    toolBar->addAction(tr("&Home"), this, [this] { showTopic(welcomeTopic()); });
}

// This keeps a page from reloading when its own entry is clicked again.
void HelpWindow::showTopic(const QUrl& url)
{
    if (brwTopic->source() != url)
        brwTopic->setSource(url);
}

void HelpWindow::showTab(Tab tab)
{
    // If the table of contents is not built yet, the Welcome entry cannot be found here. The
    // contentsCreated handler then selects the page shown once the table exists.
    if (tab == Tab::Contents) {
        tabNavigation->setCurrentIndex(0);
        showTopic(welcomeTopic());
        QHelpContentWidget* contents = engine_->contentWidget();
        const QModelIndex welcome = contents->indexOf(welcomeTopic());
        if (welcome.isValid())
            contents->setCurrentIndex(welcome);
    } else {
        tabNavigation->setCurrentIndex(1);
        txtKeyword->setFocus();
    }

    // showNormal brings back a minimized window; show alone would leave it minimized.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}
