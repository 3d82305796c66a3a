#include "entry/ui_invulpaneel.h"

#include "columns/btw.h"
#include "columns/filter.h"
#include "columns/rijen.h"
#include "entry/btwberekening.h"
#include "entry/cijfertjes.h"
#include "entry/ui_cijfertjes.h"
#include "model/ansi.h"
#include "platform/twips.h"
#include "platform/ui_invoer.h"

#include <QAbstractItemView>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStringListModel>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace ab {

const QString InvulPaneel::verborgenZin = QStringLiteral("Where did all my money go?");

namespace {

void plaats(QWidget *w, int links, int boven, int breedte, int hoogte)
{
    w->setGeometry(naarPixels(links), naarPixels(boven), naarPixels(breedte), naarPixels(hoogte));
}

void zetTop(QWidget *w, int boven)
{
    w->move(w->x(), naarPixels(boven));
}

// Labels stand with their middle where the design puts the middle of a
// 195-twip line, and may take two lines where this platform's font needs them.
constexpr int labelHoogte = 405;
int labelTop(int ontwerpTop)
{
    return ontwerpTop + 195 / 2 - labelHoogte / 2;
}

// A padlock, shut or open, 32 by 32 pixels.
QPixmap slotPlaatje(bool dicht)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath beugel;
    if (dicht) {
        beugel.moveTo(9, 16);
        beugel.lineTo(9, 10);
        beugel.arcTo(QRectF(9, 2, 14, 16), 180, -180);
        beugel.lineTo(23, 16);
    } else {
        beugel.moveTo(9, 16);
        beugel.lineTo(9, 7);
        beugel.arcTo(QRectF(9, -1, 14, 16), 180, -180);
        beugel.moveTo(23, 7);
        beugel.lineTo(23, 9);
    }
    p.setPen(QPen(QColor(110, 110, 120), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(beugel);
    const QColor lijf = dicht ? QColor(214, 164, 30) : QColor(150, 190, 120);
    p.setPen(QPen(lijf.darker(160), 1.5));
    p.setBrush(lijf);
    p.drawRoundedRect(QRectF(5, 15, 22, 15), 3, 3);
    p.setBrush(lijf.darker(200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(14, 19, 4, 4));
    p.drawRect(QRectF(15.2, 21, 1.6, 5));
    return pm;
}

// a blended with b by the fraction deel of b.
QColor mengKleur(const QColor &a, const QColor &b, double deel)
{
    auto m = [deel](int x, int y) { return int(std::lround(x + (y - x) * deel)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}

// A tooltip that shows its text as it stands, also where it looks like markup.
QString platteTip(const QString &tekst)
{
    return Qt::mightBeRichText(tekst) ? QStringLiteral("<p>") + tekst.toHtmlEscaped() + QStringLiteral("</p>") : tekst;
}

// A decimal number, blanks around it allowed.
bool leesGetal(const QString &tekst, QChar decimaal, double &waarde)
{
    QString t = tekst.trimmed();
    if (t.isEmpty())
        return false;
    qsizetype i = 0;
    if (t[0] == u'+' || t[0] == u'-')
        ++i;
    bool cijfer = false, punt = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            cijfer = true;
        } else if ((c == u'.' || c == decimaal) && !punt) {
            punt = true;
            t[i] = u'.';
        } else {
            return false;
        }
    }
    if (!cijfer)
        return false;
    bool ok = false;
    waarde = t.toDouble(&ok);
    return ok;
}

} // namespace

// ---------------------------------------------------------------- KeuzeVeld

KeuzeVeld::KeuzeVeld(QWidget *parent) : QComboBox(parent), model_(new QStringListModel(this))
{
    setEditable(true);
    setModel(model_);
    setCompleter(nullptr);  // completion is the pane's own
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
}

void KeuzeVeld::houdTekst(const std::function<void()> &wijziging)
{
    // The combo box moves its text to a first item or after a reset; the
    // field keeps its text and no handler hears of it.
    const QSignalBlocker stil(this);
    QLineEdit *veld = lineEdit();
    const QString tekst = veld->text();
    const int begin = veld->selectionStart();
    const int lengte = int(veld->selectedText().size());
    const int cursor = veld->cursorPosition();
    {
        const QSignalBlocker stilVeld(veld);
        wijziging();
        if (veld->text() != tekst)
            veld->setText(tekst);
        if (begin >= 0)
            veld->setSelection(begin, lengte);
        else
            veld->setCursorPosition(cursor);
    }
}

void KeuzeVeld::voegToe(const QString &tekst)
{
    houdTekst([&] {
        const int i = lijst_.voegToe(tekst);
        model_->insertRows(i, 1);
        model_->setData(model_->index(i), tekst);
    });
}

void KeuzeVeld::zetItems(const QStringList &items)
{
    houdTekst([&] {
        lijst_.zetItems(items);
        model_->setStringList(lijst_.items());
    });
}

void KeuzeVeld::leeg()
{
    houdTekst([&] {
        lijst_.leeg();
        model_->setStringList({});
    });
}

// ---------------------------------------------------------------- design

InvulPaneel::InvulPaneel(ProgrammaStaat &staat, Grid &Lijst, Berichten &berichten, HoofdvensterDiensten &venster,
                         QWidget *parent)
    : QWidget(parent), staat_(staat), Lijst_(Lijst), berichten_(berichten), venster_(venster)
{
    setObjectName(QStringLiteral("invulPaneel"));
    const QPalette pal = palette();
    veldAchterKleur = pal.color(QPalette::Base);
    veldTekstKleur = pal.color(QPalette::Text);
    categorieTekstKleur = {pal.color(QPalette::ButtonText), pal.color(QPalette::ButtonText)};
    imgLocked = slotPlaatje(true);
    imgUnlocked = slotPlaatje(false);
    maakVelden();
    weergave_ = std::make_unique<LijstWeergave>(staat_.lijst, staat_.totalen, Lijst_, staat_.opmaak, *this);
}

InvulPaneel::~InvulPaneel()
{
    delete popup_;
}

void InvulPaneel::maakVelden()
{
    auto label = [this](const char *naam, int boven) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(naam));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        plaats(l, 120, labelTop(boven), 1455, labelHoogte);
        return l;
    };
    auto veld = [this](const char *naam, int links, int boven, int breedte, int maxLengte) {
        auto *v = new QLineEdit(this);
        v->setObjectName(QLatin1String(naam));
        // The length bounds typing; a value the program shows is never cut.
        begrensInvoer(v, maxLengte, ansiBaar);
        plaats(v, links, boven, breedte, 315);
        v->installEventFilter(this);
        return v;
    };
    auto keuze = [this](const char *naam, int links, int boven, int breedte) {
        auto *k = new KeuzeVeld(this);
        k->setObjectName(QLatin1String(naam));
        begrensInvoer(k, 0, ansiBaar);
        plaats(k, links, boven, breedte, 315);
        k->lineEdit()->installEventFilter(this);
        return k;
    };

    lblDatum = label("lblDatum", 300);
    txtDag = veld("txtDag", 1560, 240, 375, 2);
    txtMaand = veld("txtMaand", 2040, 240, 375, 2);
    txtJaar = veld("txtJaar", 2520, 240, 555, 4); // a little wider than designed: four digits in this font
    for (QLineEdit *v : {txtDag, txtMaand, txtJaar})
        v->setAlignment(Qt::AlignCenter);
    cmdPickDate = new QPushButton(QStringLiteral("..."), this);
    cmdPickDate->setObjectName(QStringLiteral("cmdPickDate"));
    plaats(cmdPickDate, 3120, 240, 315, 315);
    cmdVandaag = new QPushButton(QStringLiteral("><"), this);
    cmdVandaag->setObjectName(QStringLiteral("cmdVandaag"));
    plaats(cmdVandaag, 3525, 240, 435, 315);

    lblCategorie = label("lblCategorie", 915);
    for (int i = 0; i < 2; ++i) {
        auto *o = new QToolButton(this);
        o->setObjectName(QStringLiteral("optCategorie%1").arg(i));
        o->setCheckable(true);
        o->setAutoExclusive(true);
        o->setFocusPolicy(Qt::StrongFocus);
        o->setAutoFillBackground(true);
        plaats(o, i == 0 ? 1560 : 2985, 720, 1335, 585);
        o->setIconSize(o->size() - QSize(4, 4));
        optCategorie[size_t(i)] = o;
    }

    lblSubcategorie = label("lblSubcategorie", 1500);
    txtSubcategorie = keuze("txtSubcategorie", 1560, 1440, 2775);
    lblOmschrijving = label("lblOmschrijving", 1980);
    txtOmschrijving = veld("txtOmschrijving", 1560, 1920, 2775, 1000);
    lblBedrag = label("lblBedrag", 2460);
    txtBedrag = veld("txtBedrag", 1560, 2400, 2775, 12);
    lblExcl = label("lblExcl", 2940);
    txtExcl = veld("txtExcl", 1560, 2880, 2295, 12);
    lblBTW = label("lblBTW", 3420);
    txtBTW = veld("txtBTW", 1560, 3360, 1275, 12);
    // Wider than designed, so that "21.0%" shows beside the drop-down arrow.
    txtPercentage = keuze("txtPercentage", 2895, 3360, 1035);
    for (QLineEdit *v : {txtBedrag, txtExcl, txtBTW})
        v->setAlignment(Qt::AlignRight);
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("imgLocker%1").arg(i));
        plaats(l, 3960, 2400 + 480 * i, 315, 315);
        l->setScaledContents(true);
        l->installEventFilter(this);
        imgLocker[size_t(i)] = l;
    }

    for (int i = 0; i < 3; ++i) {
        const QByteArray n = QByteArray::number(i);
        lblExtraBedrag[size_t(i)] = label(QByteArray("lblExtraBedrag" + n).constData(), 0);
        txtExtraBedrag[size_t(i)] = veld(QByteArray("txtExtraBedrag" + n).constData(), 1560, 0, 2775, 12);
        txtExtraBedrag[size_t(i)]->setAlignment(Qt::AlignRight);
        lblExtraLijst[size_t(i)] = label(QByteArray("lblExtraLijst" + n).constData(), 0);
        txtExtraLijst[size_t(i)] = keuze(QByteArray("txtExtraLijst" + n).constData(), 1560, 0, 2775);
        lblExtraTekst[size_t(i)] = label(QByteArray("lblExtraTekst" + n).constData(), 0);
        txtExtraTekst[size_t(i)] = veld(QByteArray("txtExtraTekst" + n).constData(), 1560, 0, 2775, 1000);
    }

    cmdNieuw = new QToolButton(this);
    cmdNieuw->setObjectName(QStringLiteral("cmdNieuw"));
    plaats(cmdNieuw, 1560, 2880, 1335, 855);
    cmdWis = new QToolButton(this);
    cmdWis->setObjectName(QStringLiteral("cmdWis"));
    plaats(cmdWis, 3000, 2880, 1335, 855);
    for (QToolButton *k : {cmdNieuw, cmdWis}) {
        k->setFocusPolicy(Qt::StrongFocus);
        k->setIconSize(k->size() - QSize(6, 6));
        k->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }

    pctCijfertjes = new CijfertjesPaneel(this);
    plaats(pctCijfertjes, 240, 4000, 4125, 1470);
    pctCijfertjes->installEventFilter(this);

    imgEgg = new QLabel(this);
    imgEgg->setObjectName(QStringLiteral("imgEgg"));
    imgEgg->hide();
    imgEgg->installEventFilter(this);

    // Handlers.
    connect(txtDag, &QLineEdit::textChanged, this, [this] { txtDag_Change(); });
    connect(txtMaand, &QLineEdit::textChanged, this, [this] { txtMaand_Change(); });
    connect(txtJaar, &QLineEdit::textChanged, this, [this] { txtJaar_Change(); });
    connect(cmdVandaag, &QPushButton::clicked, this, [this] { cmdVandaag_Click(); });
    connect(cmdPickDate, &QPushButton::clicked, this, [this] { cmdPickDate_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(optCategorie[size_t(i)], &QToolButton::clicked, this, [this, i] { optCategorie_Click(i); });
    connect(txtSubcategorie, &QComboBox::editTextChanged, this, [this] { txtSubcategorie_Change(); });
    connect(txtSubcategorie, &QComboBox::activated, this, [this](int i) { txtSubcategorie_Click(i); });
    connect(txtOmschrijving, &QLineEdit::textChanged, this, [this] { txtOmschrijving_Change(); });
    connect(txtBedrag, &QLineEdit::textChanged, this, [this] { txtBedrag_Change(); });
    connect(txtExcl, &QLineEdit::textChanged, this, [this] { txtExcl_Change(); });
    connect(txtBTW, &QLineEdit::textChanged, this, [this] { txtBTW_Change(); });
    connect(txtPercentage, &QComboBox::editTextChanged, this, [this] { txtPercentage_Change(); });
    connect(txtPercentage, &QComboBox::activated, this, [this](int i) { txtPercentage_Click(i); });
    for (int i = 0; i < 3; ++i) {
        connect(txtExtraBedrag[size_t(i)], &QLineEdit::textChanged, this, [this, i] { txtExtraBedrag_Change(i); });
        connect(txtExtraLijst[size_t(i)], &QComboBox::editTextChanged, this, [this, i] { txtExtraLijst_Change(i); });
        connect(txtExtraLijst[size_t(i)], &QComboBox::activated, this, [this, i](int k) { txtExtraLijst_Click(i, k); });
        connect(txtExtraTekst[size_t(i)], &QLineEdit::textChanged, this, [this, i] { txtExtraTekst_Change(i); });
    }
    connect(cmdNieuw, &QToolButton::clicked, this, [this] { cmdNieuw_Click(); });
    connect(cmdWis, &QToolButton::clicked, this, [this] { cmdWis_Click(); });
}

bool InvulPaneel::eventFilter(QObject *object, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // Fields that take typed text select it all on receiving the focus.
        if (auto *v = qobject_cast<QLineEdit *>(object)) {
            v->selectAll();
            QTimer::singleShot(0, v, [v] {
                if (v->hasFocus())
                    v->selectAll();
            });
        }
        break;
    case QEvent::MouseButtonPress:
        for (int i = 0; i < 3; ++i) {
            if (object == imgLocker[size_t(i)]) {
                imgLocker_Click(i);
                return true;
            }
        }
        if (object == pctCijfertjes) {
            pctCijfertjes_MouseDown();
            return true;
        }
        if (object == imgEgg) {
            imgEgg_Click();
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (object == pctCijfertjes)
            pctCijfertjes_MouseMove();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(object, event);
}

void InvulPaneel::kleur(QWidget *veld, const QColor &achter, const QColor &tekst)
{
    QPalette pal = veld->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Base, achter);
        pal.setColor(g, QPalette::Text, tekst);
    }
    veld->setPalette(pal);
    if (auto *k = qobject_cast<QComboBox *>(veld); k && k->lineEdit())
        k->lineEdit()->setPalette(pal);
}

void InvulPaneel::zetBezig(QLineEdit *veld, const QString &tekst)
{
    const QScopedValueRollback<bool> terug(staat_.bezig, true);
    veld->setText(tekst);
}

void InvulPaneel::zetBezig(QComboBox *veld, const QString &tekst)
{
    const QScopedValueRollback<bool> terug(staat_.bezig, true);
    veld->setEditText(tekst);
}

void InvulPaneel::Form_Resize()
{
    venster_.Form_Resize();
}

// ---------------------------------------------------------------- layout

QWidget *InvulPaneel::extraVeld(int k) const
{
    const size_t i = size_t((k - kExtraBedrag1) % 3);
    if (k <= kExtraBedrag3)
        return txtExtraBedrag[i];
    if (k <= kExtraLijst3)
        return txtExtraLijst[i];
    return txtExtraTekst[i];
}

QLabel *InvulPaneel::extraLabel(int k) const
{
    const size_t i = size_t((k - kExtraBedrag1) % 3);
    if (k <= kExtraBedrag3)
        return lblExtraBedrag[i];
    if (k <= kExtraLijst3)
        return lblExtraLijst[i];
    return lblExtraTekst[i];
}

void InvulPaneel::VoegVeldToe(int k)
{
    const KolomModel &km = staat_.lijst.kolommen;
    if (!km.kolomBestaat[size_t(k)])
        return;
    ++aantalVelden;
    const int positie = km.kolomPositie[size_t(k)];
    if (positie == -1) {
        veldVolgorde[size_t(aantalVelden)] = k;
        return;
    }
    for (int n = 1; n < aantalVelden; ++n) {
        const int p = km.kolomPositie[size_t(veldVolgorde[size_t(n)])];
        if (p == -1 || p > positie) {
            for (int m = aantalVelden; m > n; --m)
                veldVolgorde[size_t(m)] = veldVolgorde[size_t(m - 1)];
            veldVolgorde[size_t(n)] = k;
            return;
        }
    }
    veldVolgorde[size_t(aantalVelden)] = k;
}

void InvulPaneel::zetInvulVeldenGoed()
{
    int rij = zakelijk() ? 3840 : 2880;
    aantalVelden = 0;
    for (int k = kExtraBedrag1; k <= kExtraTekst3; ++k)
        VoegVeldToe(k);
    for (int n = 1; n <= aantalVelden; ++n) {
        const int k = veldVolgorde[size_t(n)];
        zetTop(extraVeld(k), rij);
        zetTop(extraLabel(k), labelTop(rij + 60));
        rij += 480;
    }
    zetTop(cmdNieuw, rij);
    zetTop(cmdWis, rij);
    imgEgg->move(imgEgg->x(), cmdNieuw->y() + cmdNieuw->height() + naarPixels(120));
    zetTabVolgorde();
    ToonInvulVelden(lblCategorie->isVisibleTo(this));
}

void InvulPaneel::zetTabVolgorde()
{
    std::array<QWidget *, 3> datum = {txtDag, txtMaand, txtJaar};
    std::stable_sort(datum.begin(), datum.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    QVector<QWidget *> volgorde(datum.begin(), datum.end());
    volgorde << cmdPickDate << cmdVandaag << optCategorie[0] << optCategorie[1] << txtSubcategorie
             << txtOmschrijving << txtBedrag << txtExcl << txtBTW << txtPercentage;
    for (int n = 1; n <= aantalVelden; ++n)
        volgorde << extraVeld(veldVolgorde[size_t(n)]);
    volgorde << cmdNieuw << cmdWis;
    for (int i = 1; i < volgorde.size(); ++i)
        QWidget::setTabOrder(volgorde[i - 1], volgorde[i]);
}

void InvulPaneel::ToonInvulVelden(bool z)
{
    const KolomModel &km = staat_.lijst.kolommen;
    const SysteemNamen &n = staat_.lijst.systeemNamen;
    const int formaat = staat_.opmaak.datumFormaat;
    if (formaat >= 0 && formaat <= 2) {
        const int tekst[3] = {50, 51, 344};
        lblDatum->setText(km.kolomTitel[kDatum] + QStringLiteral(" (") + L(tekst[formaat]) + u')');
    }
    lblCategorie->setText(km.kolomTitel[kCategorie]);
    lblSubcategorie->setText(km.kolomTitel[kSubcategorie]);
    lblOmschrijving->setText(km.kolomTitel[kOmschrijving]);
    if (!km.kolommenApart) {
        lblBedrag->setText(km.kolomTitel[kBedrag]);
        lblExcl->setText(km.kolomTitel[kExcl]);
    } else if (zakelijk()) {
        lblBedrag->setText(L(7) + u' ' + n[naamIncl]);
        lblExcl->setText(L(7) + u' ' + n[naamExcl]);
    } else {
        lblBedrag->setText(L(7));
    }
    lblBTW->setText(km.kolomTitel[kBTW]);
    for (int i = 0; i < 3; ++i) {
        lblExtraBedrag[size_t(i)]->setText(km.kolomTitel[size_t(kExtraBedrag1 + i)]);
        lblExtraLijst[size_t(i)]->setText(km.kolomTitel[size_t(kExtraLijst1 + i)]);
        lblExtraTekst[size_t(i)]->setText(km.kolomTitel[size_t(kExtraTekst1 + i)]);
    }

    for (QWidget *w : std::initializer_list<QWidget *>{lblDatum, txtDag, txtMaand, txtJaar, cmdPickDate, cmdVandaag,
                                                       lblCategorie, optCategorie[0], optCategorie[1],
                                                       lblSubcategorie, txtSubcategorie, lblOmschrijving,
                                                       txtOmschrijving, lblBedrag, txtBedrag, cmdWis})
        w->setVisible(z);
    const bool zak = z && zakelijk();
    for (QWidget *w : std::initializer_list<QWidget *>{lblExcl, txtExcl, lblBTW, txtBTW, txtPercentage, imgLocker[0],
                                                       imgLocker[1], imgLocker[2]})
        w->setVisible(zak);
    for (int k = kExtraBedrag1; k <= kExtraTekst3; ++k) {
        const bool zien = z && km.kolomBestaat[size_t(k)];
        extraVeld(k)->setVisible(zien);
        extraLabel(k)->setVisible(zien);
    }
    cmdNieuw->setVisible(true);
}

void InvulPaneel::zetBedragVeld(bool zak)
{
    txtBedrag->resize(zak ? txtExcl->width() : txtOmschrijving->width(), txtBedrag->height());
    if (zak)
        imgLocker_Click(staat_.slotStand);
    else
        txtBedrag->setEnabled(true);
    ToonInvulVelden(lblCategorie->isVisibleTo(this));
}

// ---------------------------------------------------------------- choice lists

void InvulPaneel::VoegPercentageToe(const QString &tekst)
{
    const QString t = PercentageTekst(tekst, decimaal());
    if (!t.isEmpty() && !txtPercentage->StaatInLijst(t))
        txtPercentage->voegToe(t);
}

void InvulPaneel::zetKeuzeLijst(int lijst, const QStringList &items)
{
    if (lijst == -1)
        txtSubcategorie->zetItems(items);
    else if (lijst >= 0 && lijst < 3)
        txtExtraLijst[size_t(lijst)]->zetItems(items);
}

void InvulPaneel::voegToeAanKeuzeLijst(int lijst, const QStringList &items)
{
    KeuzeVeld *veld = lijst == -1 ? txtSubcategorie : lijst >= 0 && lijst < 3 ? txtExtraLijst[size_t(lijst)] : nullptr;
    // One sort of all items keeps the order one insertion at a time would give.
    if (veld && !items.isEmpty())
        veld->zetItems(veld->lijst().items() + items);
}

void InvulPaneel::leegKeuzeLijsten()
{
    txtSubcategorie->leeg();
    for (KeuzeVeld *k : txtExtraLijst)
        k->leeg();
}

void InvulPaneel::leegPercentage()
{
    txtPercentage->leeg();
    zetBezig(txtPercentage, QString());
    percentageGeweigerd_ = false;
}

// ---------------------------------------------------------------- selection

void InvulPaneel::Lijst_SelChange()
{
    Grid &g = Lijst_;
    g.setHighLight(g.RowSel() == 0 && g.Rows() == 1 ? 0 : 1);

    // What the fields hold now is offered for the next entry.
    const QString sub = txtSubcategorie->currentText();
    if (!sub.isEmpty() && !txtSubcategorie->StaatInLijst(sub))
        txtSubcategorie->voegToe(sub);
    for (int k = 0; k < 3; ++k) {
        if (!doc().kolommen.kolomBestaat[size_t(kExtraLijst1 + k)])
            continue;
        const QString t = txtExtraLijst[size_t(k)]->currentText();
        if (!txtExtraLijst[size_t(k)]->StaatInLijst(t))
            txtExtraLijst[size_t(k)]->voegToe(t);
    }
    // A percentage the entry refused was never stored: it is not offered.
    if (!percentageGeweigerd_)
        VoegPercentageToe(txtPercentage->currentText());

    g.setCol(0);
    g.setColSel(g.Cols() - 1);
    weergave_->HoudRijZichtbaar();
    if (g.Row() != g.RowSel())
        g.setRow(g.RowSel());

    const qint32 e = getHuidigeRekening();
    if (e == -1)
        return;
    const QScopedValueRollback<bool> terug(staat_.bezig, true);
    const Rekening &r = doc().rekeningen[e];
    const Opmaak &o = staat_.opmaak;

    if (const auto d = jmdUitDatum(r.rekDatum)) {
        txtDag->setText(QString::number(d->dag).rightJustified(2, u'0'));
        txtMaand->setText(QString::number(d->maand).rightJustified(2, u'0'));
        txtJaar->setText(QString::number(d->jaar).rightJustified(4, u'0'));
    }
    // A category byte other than 0 counts as expenses.
    optCategorie[IsUitgave(r.rekCategorie) ? 1 : 0]->setChecked(true);
    txtSubcategorie->setEditText(r.rekSubcategorie);
    txtOmschrijving->setText(r.rekOmschrijving);
    txtBedrag->setText(r.rekBedrag == 0 ? QString() : FormatBedrag(r.rekBedrag, true, o));
    if (zakelijk()) {
        txtExcl->setText(r.rekBedragExcl == 0 ? QString() : FormatBedrag(r.rekBedragExcl, true, o));
        const auto v = bedragMin(r.rekBedrag, r.rekBedragExcl);
        if (v && *v == 0) {
            txtBTW->clear();
            if (r.rekBedragExcl != 0) {
                txtPercentage->setEditText(QStringLiteral("0%"));
                percentageGeweigerd_ = false;
            }
        } else {
            txtBTW->setText(v ? FormatBedrag(*v, true, o) : QString());
            if (r.rekBedragExcl != 0) {
                txtPercentage->setEditText(BtwPercentageTekst(r.rekBedrag, r.rekBedragExcl, o.decimaalTeken));
                percentageGeweigerd_ = false;
            }
        }
    }
    const KolomModel &km = doc().kolommen;
    for (int k = 0; k < 3; ++k) {
        if (km.kolomBestaat[size_t(kExtraBedrag1 + k)]) {
            const Bedrag b = doc().extraBedrag(k, e);
            txtExtraBedrag[size_t(k)]->setText(b == 0 ? QString() : FormatBedrag(b, true, o));
        }
        if (km.kolomBestaat[size_t(kExtraLijst1 + k)])
            txtExtraLijst[size_t(k)]->setEditText(doc().extraLijst(k, e));
        if (km.kolomBestaat[size_t(kExtraTekst1 + k)])
            txtExtraTekst[size_t(k)]->setText(doc().extraTekst(k, e));
    }
    ToonInvulVelden(true);
}

// ---------------------------------------------------------------- totals panel

void InvulPaneel::ToonCijfertjes()
{
    const LijstDocument &d = staat_.lijst;
    pctCijfertjes->zetRegels(CijferRegels(d, staat_.totalen, staat_.taal, IsFilterActief(d), Lijst_.Rows() - 1),
                             staat_.opmaak);
    const QWidget *vlak = parentWidget() ? parentWidget() : this;
    const int top = CijfertjesTop(naarTwips(vlak->height()), naarTwips(pctCijfertjes->height()),
                                  naarTwips(cmdNieuw->y() + cmdNieuw->height()));
    pctCijfertjes->move(pctCijfertjes->x(), int(std::lround(top / double(twipsPerPixel))));
}

bool InvulPaneel::cijfertjesPassen() const
{
    const QWidget *vlak = parentWidget() ? parentWidget() : this;
    return float(vlak->height() - naarPixels(240) - pctCijfertjes->height()) >= float(pctCijfertjes->y());
}

void InvulPaneel::pctCijfertjes_MouseMove()
{
    if (cijfertjesPassen())
        pctCijfertjes->unsetCursor();
    else
        pctCijfertjes->setCursor(CijfertjesPaneel::vergrootglas());
}

void InvulPaneel::pctCijfertjes_MouseDown()
{
    if (cijfertjesPassen())
        return;
    if (!popup_)
        popup_ = new frmCijfertjes;
    popup_->toon(pctCijfertjes->beeld(), pctCijfertjes->palette().color(QPalette::Base));
}

// ---------------------------------------------------------------- category buttons

void InvulPaneel::TekstOpCategorieButtons()
{
    const SysteemNamen &n = staat_.lijst.systeemNamen;
    QFont lettertype(QStringLiteral("Arial"));
    lettertype.setPointSizeF(8.25);
    lettertype.setBold(true);
    const QFontMetrics fm(lettertype);
    for (int i = 0; i < 2; ++i) {
        QToolButton *knop = optCategorie[size_t(i)];
        const QString woord = n[i == 0 ? naamInkomstenKlein : naamUitgavenKlein];
        const QColor achter = knop->palette().color(QPalette::Button);
        // A picture that cannot be read leaves the word alone.
        QImage plaatje;
        plaatje.load(staat_.programmaMap + QStringLiteral("Colour schemes/") + categorieKnopPlaatje[size_t(i)]);
        const QSize maat = knop->iconSize();
        // The picture covers the button, so the chosen one carries its own
        // mark: a background tinted with the selection colour and a frame.
        const QColor merk = knop->palette().color(QPalette::Highlight);
        QIcon icoon;
        for (const bool gekozen : {false, true}) {
            QPixmap pm(maat);
            pm.fill(gekozen ? mengKleur(achter, merk, 0.4) : achter);
            QPainter p(&pm);
            if (gekozen) {
                p.setPen(QPen(merk, 3));
                p.drawRect(QRectF(1.5, 1.5, maat.width() - 3, maat.height() - 3));
            }
            p.setFont(lettertype);
            const int vrij = maat.width() - plaatje.width() - fm.horizontalAdvance(woord);
            const int x = vrij / 2;
            const int y = (maat.height() - plaatje.height()) / 2;
            if (!plaatje.isNull())
                p.drawImage(x, y, plaatje);
            p.setPen(categorieTekstKleur[size_t(i)]);
            p.drawText(QPoint(x + plaatje.width(), (maat.height() - fm.height()) / 2 + fm.ascent()), woord);
            p.end();
            icoon.addPixmap(pm, QIcon::Normal, gekozen ? QIcon::On : QIcon::Off);
        }
        knop->setIcon(icoon);
    }
}

// ---------------------------------------------------------------- edit protocol

qint32 InvulPaneel::rekeningVoorWijziging()
{
    const qint32 e = getHuidigeRekening();
    if (e == -1)
        berichten_.MsgBox(L(14), vbCritical, L(1));
    return e;
}

void InvulPaneel::naWijziging(qint32 e)
{
    ZetRekeningInRij(Lijst_, Lijst_.RowSel(), e);
    doc().eigenschappen.lijstGewijzigd = true;
}

bool InvulPaneel::slaBedragOp(qint32 e, int groep, Bedrag nieuw, bool btw, bool vanBTW)
{
    Rekening &r = doc().rekeningen[e];
    const bool uit = IsUitgave(r.rekCategorie);
    LopendeTotalen t = staat_.totalen;
    Bedrag incl = r.rekBedrag, excl = r.rekBedragExcl;
    if (groep >= 0) {
        const Bedrag oud = GroepBedrag(doc(), e, groep);
        const auto verschil = bedragMin(nieuw, oud);
        if (!verschil || !PasTotaalAan(t, groep, uit, *verschil))
            return false;
        if (groep == groepIncl)
            incl = nieuw;
        else if (groep == groepExcl)
            excl = nieuw;
    }
    BtwUitkomst u;
    if (btw) {
        u = BerekenBTW(incl, excl, staat_.slotStand, vanBTW, txtBTW->text(), txtPercentage->currentText(),
                       staat_.opmaak);
        if (!u.geldig)
            return false;
        if (u.zetIncl || u.zetExcl) {
            const int g = u.zetIncl ? groepIncl : groepExcl;
            const auto verschil = bedragMin(u.bedrag, u.zetIncl ? incl : excl);
            if (!verschil || !PasTotaalAan(t, g, uit, *verschil))
                return false;
            (u.zetIncl ? incl : excl) = u.bedrag;
        }
    }

    // Everything fits: totals, store, the dependent fields.
    const bool gewijzigd = incl != r.rekBedrag || excl != r.rekBedragExcl
                           || (groep >= groepExtra1 && nieuw != GroepBedrag(doc(), e, groep));
    staat_.totalen = t;
    if (groep >= groepExtra1)
        doc().extraBedragPlek(groep - groepExtra1, e) = nieuw;
    r.rekBedrag = incl;
    r.rekBedragExcl = excl;
    if (btw) {
        const QScopedValueRollback<bool> terug(staat_.bezig, true);
        if (u.zetBtw)
            txtBTW->setText(u.btwTekst);
        if (u.zetPercentage) {
            txtPercentage->setEditText(u.percentageTekst);
            percentageGeweigerd_ = false;
        }
        if (u.zetExcl)
            txtExcl->setText(u.bedragTekst);
        if (u.zetIncl)
            txtBedrag->setText(u.bedragTekst);
    }
    ToonCijfertjes();
    if (gewijzigd)
        naWijziging(e);
    return true;
}

// ---------------------------------------------------------------- amounts and VAT

void InvulPaneel::imgLocker_Click(int k)
{
    staat_.slotStand = qint16(k);
    for (int n = 0; n < 3; ++n) {
        imgLocker[size_t(n)]->setPixmap(n == k ? imgLocked : imgUnlocked);
        imgLocker[size_t(n)]->setToolTip(platteTip(L(n == k ? 276 : 277)));
    }
    const QColor slotKleur(0xFF, 0xC0, 0xC0); // &HC0C0FF
    const bool zak = zakelijk();
    auto pas = [&](QWidget *veld, bool slot, bool geldig) {
        if (zak && slot) {
            veld->setEnabled(false);
            kleur(veld, slotKleur, veld->palette().color(QPalette::Text));
        } else {
            veld->setEnabled(true);
            kleur(veld, geldig ? veldAchterKleur : foutAchterKleur, veld->palette().color(QPalette::Text));
        }
    };
    Bedrag b = 0;
    const QChar d = decimaal();
    pas(txtBedrag, k == 0, LeesBedrag(txtBedrag->text(), b, d));
    pas(txtExcl, k == 1, LeesBedrag(txtExcl->text(), b, d));
    pas(txtBTW, k == 2, LeesBedrag(txtBTW->text(), b, d));
    pas(txtPercentage, k == 2, LeesPercentage(txtPercentage->currentText(), b, d));
}

void InvulPaneel::txtBedrag_Change()
{
    if (zakelijk() && staat_.slotStand == 0)
        return;
    normaal(txtBedrag);
    if (staat_.bezig)
        return;
    Bedrag b = 0;
    if (!LeesBedrag(txtBedrag->text(), b, decimaal())) {
        fout(txtBedrag);
        return;
    }
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    if (!slaBedragOp(e, groepIncl, b, zakelijk(), false))
        fout(txtBedrag);
}

void InvulPaneel::txtExcl_Change()
{
    if (staat_.slotStand == 1)
        return;
    normaal(txtExcl);
    if (staat_.bezig || !zakelijk())
        return;
    Bedrag b = 0;
    if (!LeesBedrag(txtExcl->text(), b, decimaal())) {
        fout(txtExcl);
        return;
    }
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    if (!slaBedragOp(e, groepExcl, b, true, false))
        fout(txtExcl);
}

void InvulPaneel::txtBTW_Change()
{
    if (staat_.slotStand == 2)
        return;
    normaal(txtBTW);
    if (staat_.bezig || !zakelijk())
        return;
    Bedrag b = 0;
    if (!LeesBedrag(txtBTW->text(), b, decimaal())) {
        fout(txtBTW);
        return;
    }
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    if (!slaBedragOp(e, -1, 0, true, true))
        fout(txtBTW);
}

void InvulPaneel::txtPercentage_Change()
{
    if (staat_.slotStand == 2)
        return;
    normaal(txtPercentage);
    percentageGeweigerd_ = false;
    if (staat_.bezig || !zakelijk())
        return;
    Bedrag p = 0;
    if (!LeesPercentage(txtPercentage->currentText(), p, decimaal())) {
        fout(txtPercentage);
        percentageGeweigerd_ = true;
        return;
    }
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    if (!slaBedragOp(e, -1, 0, true, false)) {
        fout(txtPercentage);
        percentageGeweigerd_ = true;
    }
}

void InvulPaneel::txtPercentage_Click(int index)
{
    // The chosen item stands in the field as chosen.
    if (index >= 0 && index < txtPercentage->count() && txtPercentage->currentText() != txtPercentage->itemText(index))
        txtPercentage->setEditText(txtPercentage->itemText(index));
    else
        txtPercentage_Change();
}

void InvulPaneel::txtExtraBedrag_Change(int i)
{
    QLineEdit *veld = txtExtraBedrag[size_t(i)];
    normaal(veld);
    if (staat_.bezig)
        return;
    Bedrag b = 0;
    if (!LeesBedrag(veld->text(), b, decimaal())) {
        fout(veld);
        return;
    }
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    if (!slaBedragOp(e, groepExtra1 + i, b, false, false))
        fout(veld);
}

// ---------------------------------------------------------------- date, category, texts

void InvulPaneel::txtDag_Change()
{
    const std::array<QLineEdit *, 3> vakken = {txtDag, txtMaand, txtJaar};
    for (QLineEdit *v : vakken)
        normaal(v);
    double dag = 0, maand = 0, jaar = 0;
    const QChar d = decimaal();
    const bool getallen = leesGetal(txtDag->text(), d, dag) && leesGetal(txtMaand->text(), d, maand)
                          && leesGetal(txtJaar->text(), d, jaar);
    if (getallen) {
        const QDate vandaag = klok().date();
        cmdVandaag->setEnabled(!(dag == vandaag.day() && maand == vandaag.month() && jaar == vandaag.year()));
    }
    if (staat_.bezig)
        return;
    bool geldig = getallen && jaar >= 100 && jaar <= 9999 && maand >= 1 && maand <= 12;
    if (geldig)
        geldig = dag >= 1 && dag <= DagenInMaand(int(maand), int(jaar));
    // The values are taken to whole numbers (halves to even); a day that
    // then does not exist is refused as well.
    std::optional<Datum> datum;
    if (geldig)
        datum = datumUitJMD(int(std::nearbyint(jaar)), int(std::nearbyint(maand)), int(std::nearbyint(dag)));
    if (!datum) {
        for (QLineEdit *v : vakken)
            fout(v);
        return;
    }
    const qint32 e = rekeningVoorWijziging();
    if (e == -1 || doc().rekeningen[e].rekDatum == *datum)
        return;
    doc().rekeningen[e].rekDatum = *datum;
    naWijziging(e);
}

void InvulPaneel::cmdVandaag_Click()
{
    // Today is read once: three boxes from one date, also across midnight.
    const QDate vandaag = klok().date();
    txtDag->setText(QString::number(vandaag.day()));
    txtMaand->setText(QString::number(vandaag.month()));
    txtJaar->setText(QString::number(vandaag.year()));
}

void InvulPaneel::optCategorie_Click(int index)
{
    if (staat_.bezig)
        return;
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    Rekening &r = doc().rekeningen[e];
    // A click on the option already chosen changes nothing.
    if (IsUitgave(r.rekCategorie) == (index != 0))
        return;
    if (!VerplaatsCategorie(staat_.totalen, doc(), e)) {
        // The totals cannot take it: the option goes back.
        optCategorie[IsUitgave(r.rekCategorie) ? 1 : 0]->setChecked(true);
        return;
    }
    ToonCijfertjes();
    r.rekCategorie = quint8(index);
    naWijziging(e);
}

void InvulPaneel::keuzeChange(int k)
{
    KeuzeVeld *box = keuzeVeld(k);
    QLineEdit *veld = box->lineEdit();
    int &vorige = vorigeLengte[size_t(k)];
    if (staat_.bezig) {
        vorige = int(veld->text().size() - veld->selectedText().size());
        return;
    }
    const QString t = veld->text();
    const int n = int(t.size());
    if (!veld->hasSelectedText() && veld->cursorPosition() == n && n > 0 && n > vorige) {
        const int i = box->lijst().eersteMetBegin(t);
        if (i >= 0) {
            const QString &item = box->lijst().item(i);
            const QScopedValueRollback<bool> terug(staat_.bezig, true);
            box->setEditText(item);
            veld->setSelection(n, int(item.size()) - n);
        }
    }
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    if (keuzeWaarde(e, k) != veld->text()) {
        keuzeWaarde(e, k) = veld->text();
        naWijziging(e);
    }
    vorige = int(veld->text().size() - veld->selectedText().size());
}

void InvulPaneel::keuzeClick(int k, int index)
{
    // An item chosen from the list is stored as chosen, without completion.
    KeuzeVeld *box = keuzeVeld(k);
    if (index < 0 || index >= box->count()) {
        keuzeChange(k);
        return;
    }
    const QString item = box->itemText(index);
    if (box->currentText() != item)
        zetBezig(box, item);
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    // The combo box also reports its own item as chosen when the focus leaves
    // a field that already holds it: only a different value is stored.
    if (keuzeWaarde(e, k) != item) {
        keuzeWaarde(e, k) = item;
        naWijziging(e);
    }
    vorigeLengte[size_t(k)] = int(item.size());
}

void InvulPaneel::txtSubcategorie_Change() { keuzeChange(0); }
void InvulPaneel::txtSubcategorie_Click(int index) { keuzeClick(0, index); }
void InvulPaneel::txtExtraLijst_Change(int index) { keuzeChange(index + 1); }
void InvulPaneel::txtExtraLijst_Click(int index, int item) { keuzeClick(index + 1, item); }

void InvulPaneel::txtExtraTekst_Change(int i)
{
    if (staat_.bezig)
        return;
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    QString &plek = doc().extraTekstPlek(i, e);
    if (plek == txtExtraTekst[size_t(i)]->text())
        return;
    plek = txtExtraTekst[size_t(i)]->text();
    naWijziging(e);
}

void InvulPaneel::txtOmschrijving_Change()
{
    if (staat_.bezig)
        return;
    const qint32 e = rekeningVoorWijziging();
    if (e == -1 || doc().rekeningen[e].rekOmschrijving == txtOmschrijving->text())
        return;
    doc().rekeningen[e].rekOmschrijving = txtOmschrijving->text();
    naWijziging(e);
    if (doc().rekeningen[e].rekOmschrijving == verborgenZin)
        toonVerborgenPlaatje();
}

void InvulPaneel::toonVerborgenPlaatje()
{
    // The picture is stored with its first four bytes zeroed: they are put
    // back in memory and the picture decoded from there; the file is only read.
    QFile f(staat_.programmaMap + QStringLiteral("progdata.vyt"));
    if (!f.open(QIODevice::ReadOnly))
        return;
    QByteArray inhoud = f.read(16 * 1024 * 1024);
    if (inhoud.size() < 4)
        return;
    inhoud[0] = char(0xFF);
    inhoud[1] = char(0xD8);
    inhoud[2] = char(0xFF);
    inhoud[3] = char(0xE0);
    QImage beeld;
    if (!beeld.loadFromData(inhoud, "JPEG"))
        return;
    imgEgg->setPixmap(QPixmap::fromImage(beeld));
    imgEgg->resize(beeld.size());
    imgEgg->move(naarPixels(480), imgEgg->y());
    imgEgg->raise();
    imgEgg->show();
}

void InvulPaneel::imgEgg_Click()
{
    imgEgg->hide();
}

// ---------------------------------------------------------------- adding and deleting

void InvulPaneel::cmdNieuw_Click()
{
    const Datum nu = uitQDateTime(klok());
    weergave_->NieuweRekening(optCategorie[0]->isChecked(), nu);
    Lijst_SelChange();
    ToonCijfertjes();
    doc().eigenschappen.lijstGewijzigd = true;
    txtSubcategorie->setFocus();
}

void InvulPaneel::cmdWis_Click()
{
    const int r0 = Lijst_.RowSel();
    const int t0 = Lijst_.TopRow();
    const qint32 e = getHuidigeRekening();
    if (e == -1) {
        berichten_.MsgBox(L(15), vbCritical, L(1));
        return;
    }
    if (berichten_.MsgBox(L(91), vbOKCancel | vbDefaultButton2, L(87)) == vbCancel)
        return;
    weergave_->VerwijderRekening(e);
    weergave_->HerstelPositie(r0, t0);
    Lijst_SelChange();
    doc().eigenschappen.lijstGewijzigd = true;
    if (cmdWis->isVisibleTo(this))
        cmdWis->setFocus();
    else
        cmdNieuw->setFocus();
}

} // namespace ab
