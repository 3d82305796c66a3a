/*
 * Builds the widgets of the entry pane once, at fixed places in twips, and then fits them to the
 * column model and language names in staat_. The constructor calls maakVelden, which leaves the
 * extra fields without a row. zetInvulVeldenGoed gives them one: it fills veldVolgorde through
 * VoegVeldToe, stacks the fields in that order, links the tab order and ends in ToonInvulVelden,
 * which sets titles and visibility. The choice lists are addressed by number, -1 for the
 * subcategory and 0 to 2 for the extra lists. Texts set through zetBezig are marked by the shared
 * flag staat_.bezig.
 */
#include "entry/ui_invulpaneelindeling.h"

#include "entry/btwberekening.h"
#include "entry/ui_cijfertjes.h"
#include "model/ansi.h"
#include "platform/twips.h"
#include "platform/ui_invoer.h"
#include "platform/ui_vensterkit.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace ab {

namespace {

// Labels stand with their middle where the design puts the middle of a
// 195-twip line, and may take two lines where this platform's font needs them.
constexpr int labelHoogte = 405;
// With whole-number division this is ontwerpTop + 97 - 202, so 105 twips higher. A field at 2880
// has its label designed at 2940; the label lands at 2835, and its middle, 3037, is that of the
// 315-twip field.
int labelTop(int ontwerpTop)
{
    return ontwerpTop + 195 / 2 - labelHoogte / 2;
}

// A padlock, shut or open, 32 by 32 pixels.
QPixmap slotPlaatje(bool dicht)
{
    // The pixmap starts out transparent because a new QPixmap has undefined contents.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath beugel;
    if (dicht) {
        beugel.moveTo(9, 16);
        beugel.lineTo(9, 10);
        // The arc runs from the left side over the top to the right. Its box has its centre at
        // height 10, where the left leg ends, so the line goes on without a kink.
        beugel.arcTo(QRectF(9, 2, 14, 16), 180, -180);
        beugel.lineTo(23, 16);
    } else {
        beugel.moveTo(9, 16);
        beugel.lineTo(9, 7);
        beugel.arcTo(QRectF(9, -1, 14, 16), 180, -180);
        // When open, the right leg stops at 9, well above the body that starts at 15, while the
        // left leg still reaches into it.
        beugel.moveTo(23, 7);
        beugel.lineTo(23, 9);
    }
    p.setPen(QPen(QColor(110, 110, 120), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(beugel);
    const QColor lijf = dicht ? QColor(214, 164, 30) : QColor(150, 190, 120);
    p.setPen(QPen(lijf.darker(160), 1.5));
    p.setBrush(lijf);
    // The body is painted after the shackle and so covers the ends of its legs.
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
    // Works per channel and rounds: 200 and 100 with deel 0.4 give 160. deel should lie from 0 to
    // 1, as other values can push a channel out of range. The result is opaque whatever the alpha
    // of a and b.
    auto m = [deel](int x, int y) { return int(std::lround(x + (y - x) * deel)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}

} // namespace

// The colours are taken from the palette as it is at this moment. Titles, category pictures and
// the rows of the extra fields are not set here; they need zetInvulVeldenGoed and
// TekstOpCategorieButtons afterwards.
InvulPaneelIndeling::InvulPaneelIndeling(PaneelStaat &staat, QWidget *parent) : QWidget(parent), staat_(staat)
{
    setObjectName(QStringLiteral("invulPaneel"));
    const QPalette pal = palette();
    veldAchterKleur = pal.color(QPalette::Base);
    veldTekstKleur = pal.color(QPalette::Text);
    categorieTekstKleur = {pal.color(QPalette::ButtonText), pal.color(QPalette::ButtonText)};
    imgLocked = slotPlaatje(true);
    imgUnlocked = slotPlaatje(false);
    maakVelden();
}

// Creates each widget with this pane as parent, so Qt deletes them along with it. The object names
// match the member names, with a number added for the arrays.
void InvulPaneelIndeling::maakVelden()
{
    // boven is the top in the design, which labelTop turns into the real top of the taller label.
    auto label = [this](const char *naam, int boven) {
        QLabel *l = platLabel(this);
        l->setObjectName(QLatin1String(naam));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        plaatsTwips(l, 120, labelTop(boven), 1455, labelHoogte);
        return l;
    };
    auto veld = [this](const char *naam, int links, int boven, int breedte, int maxLengte) {
        auto *v = new QLineEdit(this);
        v->setObjectName(QLatin1String(naam));
        // The length bounds typing; a value the program shows is never cut.
        begrensInvoer(v, maxLengte, ansiBaar);
        plaatsTwips(v, links, boven, breedte, 315);
        // Typing replaces the text of a field that just got the focus.
        selecteerBijFocus(v, true);
        return v;
    };
    auto keuze = [this](const char *naam, int links, int boven, int breedte) {
        auto *k = new KeuzeVeld(this);
        k->setObjectName(QLatin1String(naam));
        begrensInvoer(k, 0, ansiBaar);
        plaatsTwips(k, links, boven, breedte, 315);
        // In an editable combo box the typing happens in its inner line edit, so the selection on
        // focus is tied to that one.
        selecteerBijFocus(k->lineEdit(), true);
        return k;
    };

    lblDatum = label("lblDatum", 300);
    txtDag = veld("txtDag", 1560, 240, 375, 2);
    txtMaand = veld("txtMaand", 2040, 240, 375, 2);
    txtJaar = veld("txtJaar", 2520, 240, 555, 4); // 555 twips: four digits fit in this font
    for (QLineEdit *v : {txtDag, txtMaand, txtJaar})
        v->setAlignment(Qt::AlignCenter);
    cmdPickDate = new QPushButton(QStringLiteral("..."), this);
    cmdPickDate->setObjectName(QStringLiteral("cmdPickDate"));
    plaatsTwips(cmdPickDate, 3120, 240, 315, 315);
    cmdVandaag = new QPushButton(QStringLiteral("><"), this);
    cmdVandaag->setObjectName(QStringLiteral("cmdVandaag"));
    plaatsTwips(cmdVandaag, 3525, 240, 435, 315);

    lblCategorie = label("lblCategorie", 915);
    for (int i = 0; i < 2; ++i) {
        auto *o = new QToolButton(this);
        o->setObjectName(QStringLiteral("optCategorie%1").arg(i));
        o->setCheckable(true);
        // Buttons with autoExclusive under the same parent form one group, so checking one
        // category releases the other.
        o->setAutoExclusive(true);
        o->setFocusPolicy(Qt::StrongFocus);
        o->setAutoFillBackground(true);
        plaatsTwips(o, i == 0 ? 1560 : 2985, 720, 1335, 585);
        // The icon is 4 pixels smaller than the button each way. TekstOpCategorieButtons paints at
        // exactly this size, so a changed icon size needs a new call of it.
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
    // Wide enough that "21.0%" shows beside the drop-down arrow.
    txtPercentage = keuze("txtPercentage", 2895, 3360, 1035);
    for (QLineEdit *v : {txtBedrag, txtExcl, txtBTW})
        v->setAlignment(Qt::AlignRight);
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("imgLocker%1").arg(i));
        // The padlocks stand beside the amount, excl and BTW rows: 2400, 2880 and 3360.
        plaatsTwips(l, 3960, 2400 + 480 * i, 315, 315);
        l->setScaledContents(true);
        // A QLabel has no click signal, so its mouse events are caught through the event filter of
        // this pane.
        l->installEventFilter(this);
        imgLocker[size_t(i)] = l;
    }

    for (int i = 0; i < 3; ++i) {
        const QByteArray n = QByteArray::number(i);
        // The temporary QByteArray lives until the end of the statement, long enough because the
        // lambda copies the name into a QString. The top of 0 is provisional; zetInvulVeldenGoed
        // sets the real one.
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
    // 2880 is the row where the buttons belong when there are no extra fields and zakelijk() does
    // not hold; zetInvulVeldenGoed moves them down from there.
    plaatsTwips(cmdNieuw, 1560, 2880, 1335, 855);
    cmdWis = new QToolButton(this);
    cmdWis->setObjectName(QStringLiteral("cmdWis"));
    plaatsTwips(cmdWis, 3000, 2880, 1335, 855);
    for (QToolButton *k : {cmdNieuw, cmdWis}) {
        k->setFocusPolicy(Qt::StrongFocus);
        k->setIconSize(k->size() - QSize(6, 6));
        k->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }

    pctCijfertjes = new CijfertjesPaneel(this);
    plaatsTwips(pctCijfertjes, 240, 4000, 4125, 1470);
    pctCijfertjes->installEventFilter(this);

    imgEgg = new QLabel(this);
    imgEgg->setObjectName(QStringLiteral("imgEgg"));
    // Stays hidden until toonVerborgenPlaatje has decoded a picture for it.
    imgEgg->hide();
    imgEgg->installEventFilter(this);
}

// Sets the colours for the disabled group as well, so a field that is switched off does not fall
// back to the grey of the style. The inner line edit of a combo box has a palette of its own and
// gets the same one.
void InvulPaneelIndeling::kleur(QWidget *veld, const QColor &achter, const QColor &tekst)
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

// setText emits its change signal before it returns, so the flag is still true when the connected
// code runs. The former value is restored, which lets this be called while bezig is already set.
void InvulPaneelIndeling::zetBezig(QLineEdit *veld, const QString &tekst)
{
    const QScopedValueRollback<bool> terug(staat_.bezig, true);
    veld->setText(tekst);
}

// Changes only the text in the edit line; the items of the list stay as they are.
void InvulPaneelIndeling::zetBezig(QComboBox *veld, const QString &tekst)
{
    const QScopedValueRollback<bool> terug(staat_.bezig, true);
    veld->setEditText(tekst);
}

// An unknown list number gives an empty list.
QStringList InvulPaneelIndeling::keuzeItems(int lijst) const
{
    if (lijst == -1)
        return txtSubcategorie->lijst().items();
    return lijst >= 0 && lijst < 3 ? txtExtraLijst[size_t(lijst)]->lijst().items() : QStringList();
}

QStringList InvulPaneelIndeling::percentageItems() const { return txtPercentage->lijst().items(); }

// The order is day, month, year, wherever the boxes stand. After moving them zetTabVolgorde has to
// run, since it sorts by their x.
std::array<QWidget *, 3> InvulPaneelIndeling::datumVakken() const { return {txtDag, txtMaand, txtJaar}; }

// The text lasts until the next ToonInvulVelden, which writes this label again for date formats 0
// to 2.
void InvulPaneelIndeling::zetDatumLabel(const QString &tekst) { zetIngekort(lblDatum, tekst); }

void InvulPaneelIndeling::zetVandaagTip(const QString &tekst) { cmdVandaag->setToolTip(tekst); }

QWidget *InvulPaneelIndeling::extraVeld(int k) const
{
    // Relies on the nine extra columns being numbered without gaps: kExtraTekst3 is 8 past
    // kExtraBedrag1, and 8 % 3 gives index 2.
    const size_t i = size_t((k - kExtraBedrag1) % 3);
    if (k <= kExtraBedrag3)
        return txtExtraBedrag[i];
    if (k <= kExtraLijst3)
        return txtExtraLijst[i];
    return txtExtraTekst[i];
}

QLabel *InvulPaneelIndeling::extraLabel(int k) const
{
    const size_t i = size_t((k - kExtraBedrag1) % 3);
    if (k <= kExtraBedrag3)
        return lblExtraBedrag[i];
    if (k <= kExtraLijst3)
        return lblExtraLijst[i];
    return lblExtraTekst[i];
}

// An insertion sort, one column per call, on a list whose slot 0 is unused; nine columns therefore
// need ten places. The first listed column that has a higher position, or none, makes room for k.
// A k without a position of its own goes straight to the end.
void InvulPaneelIndeling::VoegVeldToe(int k)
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

void InvulPaneelIndeling::zetInvulVeldenGoed()
{
    int rij = zakelijk() ? 3840 : 2880;
    // VoegVeldToe appends to what is there, so without this reset a second call would list the
    // columns twice.
    aantalVelden = 0;
    for (int k = kExtraBedrag1; k <= kExtraTekst3; ++k)
        VoegVeldToe(k);
    for (int n = 1; n <= aantalVelden; ++n) {
        const int k = veldVolgorde[size_t(n)];
        zetTopTwips(extraVeld(k), rij);
        // Labels are designed 60 twips below the top of their field, as in maakVelden, where field
        // 1440 goes with label 1500.
        zetTopTwips(extraLabel(k), labelTop(rij + 60));
        rij += 480;
    }
    zetTopTwips(cmdNieuw, rij);
    zetTopTwips(cmdWis, rij);
    // Only the height follows the buttons; the x set by toonVerborgenPlaatje is kept.
    imgEgg->move(imgEgg->x(), cmdNieuw->y() + cmdNieuw->height() + naarPixels(120));
    zetTabVolgorde();
    ToonInvulVelden(lblCategorie->isVisibleTo(this));
}

// Needs the finished veldVolgorde, so it comes after the VoegVeldToe calls. Fields that are hidden
// may stay in the chain, because Qt passes over them.
void InvulPaneelIndeling::zetTabVolgorde()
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

void InvulPaneelIndeling::ToonInvulVelden(bool z)
{
    const KolomModel &km = staat_.lijst.kolommen;
    const SysteemNamen &n = staat_.lijst.systeemNamen;
    const int formaat = staat_.opmaak.datumFormaat;
    if (formaat >= 0 && formaat <= 2) {
        const TaalTekst tekst[3] = {TaalTekst::DagMaandJaar, TaalTekst::MaandDagJaar, TaalTekst::JaarMaandDag};
        zetIngekort(lblDatum, km.kolomTitel[kDatum] + QStringLiteral(" (") + L(tekst[formaat]) + u')');
    }
    zetIngekort(lblCategorie, km.kolomTitel[kCategorie]);
    zetIngekort(lblSubcategorie, km.kolomTitel[kSubcategorie]);
    zetIngekort(lblOmschrijving, km.kolomTitel[kOmschrijving]);
    if (!km.kolommenApart) {
        zetIngekort(lblBedrag, km.kolomTitel[kBedrag]);
        zetIngekort(lblExcl, km.kolomTitel[kExcl]);
    } else if (zakelijk()) {
        zetIngekort(lblBedrag, L(TaalTekst::Bedrag) + u' ' + n[naamIncl]);
        zetIngekort(lblExcl, L(TaalTekst::Bedrag) + u' ' + n[naamExcl]);
    } else {
        zetIngekort(lblBedrag, L(TaalTekst::Bedrag));
    }
    zetIngekort(lblBTW, km.kolomTitel[kBTW]);
    for (int i = 0; i < 3; ++i) {
        zetIngekort(lblExtraBedrag[size_t(i)], km.kolomTitel[size_t(kExtraBedrag1 + i)]);
        zetIngekort(lblExtraLijst[size_t(i)], km.kolomTitel[size_t(kExtraLijst1 + i)]);
        zetIngekort(lblExtraTekst[size_t(i)], km.kolomTitel[size_t(kExtraTekst1 + i)]);
    }

    for (QWidget *w : std::initializer_list<QWidget *>{lblDatum, txtDag, txtMaand, txtJaar, cmdPickDate, cmdVandaag,
                                                       lblCategorie, optCategorie[0], optCategorie[1],
                                                       lblSubcategorie, txtSubcategorie, lblOmschrijving,
                                                       txtOmschrijving, lblBedrag, txtBedrag, cmdWis})
        w->setVisible(z);
    // These widgets need both the flag and zakelijk(), while an extra column further down needs
    // the flag and its own existence.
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

void InvulPaneelIndeling::VoegPercentageToe(const QString &tekst)
{
    const QString t = PercentageTekst(tekst, decimaal());
    if (!t.isEmpty() && !txtPercentage->StaatInLijst(t))
        txtPercentage->voegToe(t);
}

void InvulPaneelIndeling::zetKeuzeLijst(int lijst, const QStringList &items)
{
    if (lijst == -1)
        txtSubcategorie->zetItems(items);
    else if (lijst >= 0 && lijst < 3)
        txtExtraLijst[size_t(lijst)]->zetItems(items);
}

// Adds only what the list lacks, compared with the list as it stood before the call, whereas
// voegToeAanKeuzeLijst adds its items without that test.
void InvulPaneelIndeling::voegKeuzesToe(int lijst, const QStringList &items)
{
    KeuzeVeld *veld = lijst == -1 ? txtSubcategorie : lijst >= 0 && lijst < 3 ? txtExtraLijst[size_t(lijst)] : nullptr;
    if (!veld)
        return;
    QStringList alle = veld->lijst().items();
    for (const QString &t : items)
        if (!veld->lijst().bevat(t))
            alle << t;
    if (alle.size() != veld->lijst().aantal())
        veld->zetItems(alle);
}

void InvulPaneelIndeling::voegToeAanKeuzeLijst(int lijst, const QStringList &items)
{
    KeuzeVeld *veld = lijst == -1 ? txtSubcategorie : lijst >= 0 && lijst < 3 ? txtExtraLijst[size_t(lijst)] : nullptr;
    // One sort of all items keeps the order one insertion at a time would give.
    if (veld && !items.isEmpty())
        veld->zetItems(veld->lijst().items() + items);
}

void InvulPaneelIndeling::leegKeuzeLijsten()
{
    txtSubcategorie->leeg();
    for (KeuzeVeld *k : txtExtraLijst)
        k->leeg();
}

// Paints each category button as an icon with an Off and an On version, so Qt swaps the picture
// itself when the button is checked. Words, colours and size are read during the call and need a
// new call when they change.
void InvulPaneelIndeling::TekstOpCategorieButtons()
{
    const SysteemNamen &n = staat_.lijst.systeemNamen;
    const QFont lettertype = arialLetter(8.25, true);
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
                // A pen of 3 pixels reaches 1.5 to each side of its line, so the inset of 1.5
                // keeps the whole frame inside the pixmap.
                p.drawRect(QRectF(1.5, 1.5, maat.width() - 3, maat.height() - 3));
            }
            p.setFont(lettertype);
            const int vrij = maat.width() - plaatje.width() - fm.horizontalAdvance(woord);
            const int x = vrij / 2;
            const int y = (maat.height() - plaatje.height()) / 2;
            if (!plaatje.isNull())
                p.drawImage(x, y, plaatje);
            p.setPen(categorieTekstKleur[size_t(i)]);
            // drawText places the baseline at the point, not the top of the letters, hence the
            // added ascent.
            p.drawText(QPoint(x + plaatje.width(), (maat.height() - fm.height()) / 2 + fm.ascent()), woord);
            p.end();
            icoon.addPixmap(pm, QIcon::Normal, gekozen ? QIcon::On : QIcon::Off);
        }
        knop->setIcon(icoon);
    }
}

// Shows the picture with its left edge at links, in twips. If the file cannot be opened, is
// shorter than four bytes or does not decode, imgEgg stays as it was.
void InvulPaneelIndeling::toonVerborgenPlaatje(const QString &bestand, int links)
{
    // The picture is stored with its first four bytes zeroed: they are put
    // back in memory and the picture decoded from there; the file is only read.
    QFile f(staat_.programmaMap + bestand);
    if (!f.open(QIODevice::ReadOnly))
        return;
    // Reads at most 16 MB, which bounds the memory used whatever the size of the file.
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
    // The height was set by zetInvulVeldenGoed, under the buttons, so that has to run first.
    imgEgg->move(naarPixels(links), imgEgg->y());
    // Brings the picture in front of the other widgets it may overlap, such as the totals panel.
    imgEgg->raise();
    imgEgg->show();
}

} // namespace ab
