#include "entry/ui_invulpaneel.h"
#include "entry/ui_invulpaneel_delen.h"

namespace ab {

using namespace invulpaneel;

const QString InvulPaneel::verborgenZin = QStringLiteral("Where did all my money go?");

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

InvulPaneel::InvulPaneel(PaneelStaat &staat, Grid &Lijst, Berichten &berichten, std::function<void()> vensterIndeling,
                         QWidget *parent)
    : QWidget(parent), staat_(staat), Lijst_(Lijst), berichten_(berichten), vensterIndeling_(std::move(vensterIndeling))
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
    regels_ = std::make_unique<InvulRegels>(*weergave_, staat_.opmaak);
}

InvulPaneel::~InvulPaneel()
{
    // The fields go after the list display: a field losing the focus as it
    // goes must not reach a handler.
    ontkoppel();
    delete popup_;
}

void InvulPaneel::ontkoppel()
{
    for (QObject *o : findChildren<QObject *>()) {
        QObject::disconnect(o, nullptr, this, nullptr);
        o->removeEventFilter(this);
    }
}

void InvulPaneel::maakVelden()
{
    auto label = [this](const char *naam, int boven) {
        // Two lines: a title too long for them ends in an ellipsis, whole in its tooltip.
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
        o->setAutoExclusive(true);
        o->setFocusPolicy(Qt::StrongFocus);
        o->setAutoFillBackground(true);
        plaatsTwips(o, i == 0 ? 1560 : 2985, 720, 1335, 585);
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
        plaatsTwips(l, 3960, 2400 + 480 * i, 315, 315);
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

// ---------------------------------------------------------------- for the main window

QStringList InvulPaneel::keuzeItems(int lijst) const
{
    if (lijst == -1)
        return txtSubcategorie->lijst().items();
    return lijst >= 0 && lijst < 3 ? txtExtraLijst[size_t(lijst)]->lijst().items() : QStringList();
}

QStringList InvulPaneel::percentageItems() const { return txtPercentage->lijst().items(); }
std::array<QWidget *, 3> InvulPaneel::datumVakken() const { return {txtDag, txtMaand, txtJaar}; }
void InvulPaneel::zetDatumLabel(const QString &tekst) { zetIngekort(lblDatum, tekst); }
void InvulPaneel::zetVandaagTip(const QString &tekst) { cmdVandaag->setToolTip(tekst); }

void InvulPaneel::pasKleurenToe(const QColor &veldAchter, const QColor &veldTekst, const QColor &label,
                                const std::array<QColor, 2> &categorieKnop,
                                const std::array<QColor, 2> &categorieTekst, const std::array<QString, 2> *knopPlaatjes)
{
    auto zetRol = [](QWidget *w, QPalette::ColorRole rol, const QColor &k) {
        QPalette pal = w->palette();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(g, rol, k);
        w->setPalette(pal);
    };
    veldAchterKleur = veldAchter;
    veldTekstKleur = veldTekst;
    kleur(txtSubcategorie, veldAchter, veldTekst);
    kleur(txtOmschrijving, veldAchter, veldTekst);
    foutTekstKleur = QColor(0, 0, 0);
    foutAchterKleur = QColor(255, 0, 0);

    // The date boxes are checked again; that never marks the list changed.
    if (!txtDag->isHidden()) {
        const bool gewijzigd = staat_.lijst.eigenschappen.lijstGewijzigd;
        txtDag_Change();
        staat_.lijst.eigenschappen.lijstGewijzigd = gewijzigd;
    }

    // Amount fields by whether their text reads; they keep their text.
    const QChar d = decimaal();
    auto bedrag = [&](QLineEdit *veld) {
        Bedrag b = 0;
        if (LeesBedrag(veld->text(), b, d))
            normaal(veld);
        else
            fout(veld);
    };
    bedrag(txtBedrag);
    bedrag(txtExcl);
    bedrag(txtBTW);
    Bedrag procent = 0;
    if (LeesPercentage(txtPercentage->currentText(), procent, d))
        normaal(txtPercentage);
    else
        fout(txtPercentage);
    // The field the lock state computes keeps its own colours.
    if (zakelijk())
        imgLocker_Click(staat_.slotStand);
    for (size_t i = 0; i < 3; ++i) {
        bedrag(txtExtraBedrag[i]);
        normaal(txtExtraLijst[i]);
        normaal(txtExtraTekst[i]);
    }

    // The labels take the category label's colour.
    for (QLabel *l : {lblCategorie, lblSubcategorie, lblOmschrijving, lblBedrag, lblExcl, lblBTW, lblDatum})
        zetRol(l, QPalette::WindowText, label);
    for (size_t i = 0; i < 3; ++i) {
        for (QLabel *l : {lblExtraBedrag[i], lblExtraLijst[i], lblExtraTekst[i]})
            zetRol(l, QPalette::WindowText, label);
    }

    for (size_t i = 0; i < 2; ++i) {
        zetRol(optCategorie[i], QPalette::Button, categorieKnop[i]);
        categorieTekstKleur[i] = categorieTekst[i];
    }
    if (knopPlaatjes) {
        categorieKnopPlaatje = *knopPlaatjes;
        TekstOpCategorieButtons();
    }
}

void InvulPaneel::Form_Resize()
{
    if (vensterIndeling_)
        vensterIndeling_();
}

} // namespace ab
