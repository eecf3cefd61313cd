#include "about_box.h"

#include "about/product.h"
#include "logo_picture.h"
#include "program_font.h"

#include "screen/twips.h"

#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect geometry,
    const QFont& font, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

void makeBlack(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

// One stroke of the engraved separator: a shadow line over a highlight line.
void line(QWidget* parent, const char* name, QRect geometry, QColor colour)
{
    auto* stroke = new QWidget(parent);
    stroke->setObjectName(QLatin1String(name));
    stroke->setGeometry(geometry);
    stroke->setAutoFillBackground(true);
    QPalette palette = stroke->palette();
    palette.setColor(QPalette::Window, colour);
    stroke->setPalette(palette);
}

} // namespace

AboutBox::AboutBox(QWidget* owner, about::Clock clock)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About %1").arg(QLatin1String(about::ProductTitle)));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(twipsRect(0, 0, 9090, 5025).size());

    createControls();
    Form_Load(clock);

    // Centred on the screen, not on the owner; moving it now also keeps
    // QDialog from placing it over the owner when it is shown.
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void AboutBox::createControls()
{
    const auto centred = Qt::AlignHCenter | Qt::AlignTop;

    about::createLogoPicture(this, "Image1")->setGeometry(twipsRect(120, 120, 3285, 4770));

    makeBlack(label(this, "lblTitle", tr("Quorvane"), twipsRect(4560, 360, 3435, 720),
        about::programFont(20.25, true), centred));
    label(this, "Label1", tr("Amortization Calculator"), twipsRect(4560, 1200, 3375, 375),
        about::programFont(14.25, true), centred);
    label(this, "lblVersion", about::versionText(), twipsRect(4560, 1800, 3405, 345),
        about::programFont(9.75, true), centred);
    QLabel* lblDisclaimer = label(this, "lblDisclaimer", about::disclaimer(),
        twipsRect(3600, 2400, 5295, 1275), about::programFont(8.25), Qt::AlignLeft | Qt::AlignTop);
    lblDisclaimer->setWordWrap(true);
    makeBlack(lblDisclaimer);

    // The engraved separator: a dark grey hairline with a white line under it.
    // Its strokes are one and two pixels thick whatever the twips say.
    const int lineLeft = twipsToPixels(3600), lineWidth = twipsToPixels(9000 - 3600);
    line(
        this, "Line1_1", QRect(lineLeft, twipsToPixels(3885), lineWidth, 1), QColor(128, 128, 128));
    line(this, "Line1_0", QRect(lineLeft, twipsToPixels(3900), lineWidth, 2), Qt::white);

    lblOwnership = label(this, "lblOwnership", about::designedOwnership(),
        twipsRect(3600, 4200, 3855, 345), about::programFont(8.25), centred);
    makeBlack(lblOwnership);
    label(this, "lblRights", about::rightsText(), twipsRect(3600, 4560, 3855, 255),
        about::programFont(8.25), centred);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(7680, 4200, 1260, 585));
    cmdOK->setFont(about::programFont(8.25));
    // The default button takes Enter; QDialog turns Esc and the close box
    // into reject(), which closes the box just as OK does.
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &AboutBox::cmdOK_Click);

    // Holds today's date for the year rule; never shown.
    dtpDate = new QDateEdit(this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setGeometry(twipsRect(4080, 4440, 1455, 255));
    dtpDate->setVisible(false);
}

void AboutBox::Form_Load(const about::Clock& clock)
{
    dtpDate->setDate(clock());
    lblOwnership->setText(about::ownershipLine(dtpDate->date().year()));
}

void AboutBox::cmdOK_Click()
{
    accept();
}
