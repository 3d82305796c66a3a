#pragma once
// The entry pane's layout: its controls, named as in the window design and
// placed as it gives them; where the extra fields go for the open list's
// columns; which fields show; the labels' captions; the choice lists of the
// boxes; the colours and the category buttons' pictures. What the controls
// do is the entry pane's behaviour (InvulPaneel), built on this.
#include "entry/lijstweergave.h"
#include "entry/paneelstaat.h"
#include "entry/ui_keuzeveld.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ab {

class CijfertjesPaneel;

class InvulPaneelIndeling : public QWidget, public WeergaveVlak {
    Q_OBJECT

public:
    InvulPaneelIndeling(PaneelStaat &staat, QWidget *parent);

    // The extra fields placed in column order below the fixed ones (the
    // VAT rows only in a business list), the New and Delete buttons below
    // them, the tab order, then the fields shown or hidden as they were.
    void zetInvulVeldenGoed();
    // Extra column k into the pane order by its column position.
    void VoegVeldToe(int kolom);
    // The labels' captions from the column titles, and every field shown or
    // hidden (the business and extra fields by the list's kind and columns).
    void ToonInvulVelden(bool getoond) override;

    // --- choice lists ---
    void VoegPercentageToe(const QString &tekst);
    // lijst -1: subcategories, 0..2: extra lists 1..3.
    void zetKeuzeLijst(int lijst, const QStringList &items);
    // The items not yet in the list (exact comparison) added; none removed.
    void voegKeuzesToe(int lijst, const QStringList &items);
    // Adds items at their sorted places, also beside equal ones.
    void voegToeAanKeuzeLijst(int lijst, const QStringList &items);
    void leegKeuzeLijsten();
    // The items of a choice list: -1 subcategories, 0..2 extra lists 1..3.
    QStringList keuzeItems(int lijst) const;
    QStringList percentageItems() const;

    // The category buttons' pictures: the scheme's picture and the list's
    // word for income or expenses, the chosen one marked.
    void TekstOpCategorieButtons();
    // Shows a hidden picture of the program folder in imgEgg at Left links
    // (twips). The file is a JPEG stored with its first four bytes zero.
    void toonVerborgenPlaatje(const QString &bestand, int links);

    // --- for the main window ---
    // The day, month and year boxes, to be arranged by the date format.
    std::array<QWidget *, 3> datumVakken() const;
    void zetDatumLabel(const QString &tekst);
    void zetVandaagTip(const QString &tekst);
    // The totals panel and the New and Delete buttons, which the main window
    // lays out and the colour scheme paints.
    CijfertjesPaneel *cijfertjesVlak() const { return pctCijfertjes; }
    QToolButton *nieuwKnop() const { return cmdNieuw; }
    QToolButton *wisKnop() const { return cmdWis; }

    // Set by the colour scheme.
    QColor veldAchterKleur, veldTekstKleur;
    QColor foutAchterKleur{255, 0, 0}, foutTekstKleur{0, 0, 0};
    std::array<QString, 2> categorieKnopPlaatje{QStringLiteral("plus normal.gif"), QStringLiteral("min normal.gif")};
    std::array<QColor, 2> categorieTekstKleur;

    // The extra fields in pane order: column codes in slots 1 .. aantalVelden.
    std::array<int, 10> veldVolgorde{};
    int aantalVelden = 0;

protected:
    // --- controls (names as in the window design) ---
    QLabel *lblDatum, *lblCategorie, *lblSubcategorie, *lblOmschrijving, *lblBedrag, *lblExcl, *lblBTW;
    QLineEdit *txtDag, *txtMaand, *txtJaar;
    QPushButton *cmdPickDate, *cmdVandaag;
    std::array<QToolButton *, 2> optCategorie{};
    KeuzeVeld *txtSubcategorie;
    QLineEdit *txtOmschrijving;
    QLineEdit *txtBedrag, *txtExcl, *txtBTW;
    KeuzeVeld *txtPercentage;
    std::array<QLabel *, 3> imgLocker{};
    std::array<QLabel *, 3> lblExtraBedrag{}, lblExtraLijst{}, lblExtraTekst{};
    std::array<QLineEdit *, 3> txtExtraBedrag{}, txtExtraTekst{};
    std::array<KeuzeVeld *, 3> txtExtraLijst{};
    QToolButton *cmdNieuw, *cmdWis;
    CijfertjesPaneel *pctCijfertjes;
    QLabel *imgEgg;
    QPixmap imgLocked, imgUnlocked;

    const QString &L(TaalTekst k) const { return staat_.L(k); }
    LijstDocument &doc() { return staat_.lijst; }
    bool zakelijk() const { return staat_.lijst.eigenschappen.zakelijk; }
    QChar decimaal() const { return staat_.opmaak.decimaalTeken; }

    void kleur(QWidget *veld, const QColor &achter, const QColor &tekst);
    void normaal(QWidget *veld) { kleur(veld, veldAchterKleur, veldTekstKleur); }
    void fout(QWidget *veld) { kleur(veld, foutAchterKleur, foutTekstKleur); }
    // Writes a field's text as the program (bezig set): its handler stores nothing.
    void zetBezig(QLineEdit *veld, const QString &tekst);
    void zetBezig(QComboBox *veld, const QString &tekst);
    KeuzeVeld *keuzeVeld(int k) const { return k == 0 ? txtSubcategorie : txtExtraLijst[size_t(k - 1)]; }
    QWidget *extraVeld(int kolom) const;
    QLabel *extraLabel(int kolom) const;

    PaneelStaat &staat_;

private:
    void maakVelden();
    void zetTabVolgorde();
};

} // namespace ab
