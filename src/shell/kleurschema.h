#pragma once
// A colour scheme: the colours and pictures of the main window, read from a
// scheme file (".kbxt") line by line, or the built-in scheme.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <array>

namespace ab {

// A colour as a scheme holds it: a plain colour 0x00BBGGRR, or a reference
// to one of the user's system colours, 0x80000000 + its index.
using SchemaKleur = quint32;

inline constexpr SchemaKleur systeemKleur(int index) { return 0x80000000u + SchemaKleur(index); }
inline constexpr bool isSysteemKleur(SchemaKleur k) { return (k & 0x80000000u) != 0; }
// The system colours the built-in scheme refers to.
inline constexpr SchemaKleur vensterAchter = systeemKleur(5);
inline constexpr SchemaKleur vensterTekst = systeemKleur(8);
inline constexpr SchemaKleur markering = systeemKleur(13);
inline constexpr SchemaKleur markeringTekst = systeemKleur(14);
inline constexpr SchemaKleur knopVlak = systeemKleur(15);
inline constexpr SchemaKleur knopTekst = systeemKleur(18);

inline constexpr int schemaRood(SchemaKleur k) { return int(k & 0xFF); }
inline constexpr int schemaGroen(SchemaKleur k) { return int((k >> 8) & 0xFF); }
inline constexpr int schemaBlauw(SchemaKleur k) { return int((k >> 16) & 0xFF); }

struct KleurSchema {
    // The entry grid, lines 7 to 15; the report grids take the same nine.
    SchemaKleur BackColorBkg = 0x808080, BackColor = vensterAchter, BackColorFixed = knopVlak,
                BackColorSel = markering, ForeColor = vensterTekst, ForeColorFixed = knopTekst,
                ForeColorSel = markeringTekst, GridColor = 0xC0C0C0, GridColorFixed = 0x000000;
    SchemaKleur pctReken = knopVlak;                 // 16: the entry pane
    SchemaKleur veldAchterKleur = vensterAchter;     // 17: entry fields with valid text
    SchemaKleur veldTekstKleur = vensterTekst;       // 18
    SchemaKleur lblCategorie = knopTekst;            // 19: the pane's labels
    std::array<SchemaKleur, 2> optCategorie{knopVlak, knopVlak};          // 20, 21
    std::array<SchemaKleur, 2> categorieTekstKleur{knopTekst, knopTekst}; // 22, 23
    SchemaKleur cmdNieuw = knopVlak, cmdWis = knopVlak;                   // 24, 25
    SchemaKleur nieuwTekstKleur = 0xFFFF00, wisTekstKleur = 0x0000FF;     // 26, 27
    SchemaKleur cijfertjesAchter = vensterAchter;    // 28: the totals panel
    SchemaKleur cijfertjesTekst = vensterTekst;      // 29
    SchemaKleur cmdHidePane = knopVlak;              // 30
    SchemaKleur diagramAchter = 0xFFFFFF;            // 31: the overview diagram
    // 32, 33: the two colours the overview's bars blend between, by component.
    int gradientR1 = 0, gradientG1 = 0, gradientB1 = 0;
    int gradientR2 = 255, gradientG2 = 255, gradientB2 = 255;

    // Picture file names inside the scheme folder.
    QString gradientPlaatje;                         // 37: empty for none
    std::array<QString, 2> categorieKnopPlaatje{QStringLiteral("plus normal.gif"),
                                                QStringLiteral("min normal.gif")}; // 38, 39
    QString nieuwKnopPlaatje = QStringLiteral("button_normal.gif");    // 40
    QString wisKnopPlaatje = QStringLiteral("trash bin normal.gif");   // 41
    qint16 knopTekstY = 28;                          // 55 or 56: caption height on New and Delete

    bool operator==(const KleurSchema &) const = default;
};

// Why a scheme file cannot be used.
enum class SchemaFout {
    geen,
    teKort,       // the file ends before the last line that is read
    geenGetal,    // the caption height is not a whole 16-bit number
    plaatjeNaam,  // a picture line is empty or is not a plain file name
};

struct SchemaLezing {
    KleurSchema schema;
    SchemaFout fout = SchemaFout::geen;
    bool gelukt() const { return fout == SchemaFout::geen; }
};

// The colour of a BBGGRR line: its value part read pair by pair.
SchemaKleur KleurUitTekst(const QString &waarde);

// A picture name is used only as a file in the scheme folder: not empty, no
// folder separator, no "..".
bool IsKaleBestandsnaam(const QString &naam);

// Reads a whole scheme file (Windows-1252 text). decimaalTeken: the locale's
// decimal character for the caption height. On failure schema holds what was
// read up to then and fout says why.
SchemaLezing LeesKleurSchema(const QByteArray &inhoud, QChar decimaalTeken);

} // namespace ab
