#pragma once
// The column model: nineteen possible columns, numbered by column code.
#include <QString>
#include <QVector>
#include <array>

namespace ab {

// Column codes, the index of every per-column array.
enum KolomCode : int {
    kDatum = 0, kCategorie = 1, kSubcategorie = 2, kOmschrijving = 3,
    kBedrag = 4, kBedragUit = 5, kExcl = 6, kExclUit = 7, kBTW = 8, kPercentage = 9,
    kExtraBedrag1 = 10, kExtraBedrag2 = 11, kExtraBedrag3 = 12,
    kExtraLijst1 = 13, kExtraLijst2 = 14, kExtraLijst3 = 15,
    kExtraTekst1 = 16, kExtraTekst2 = 17, kExtraTekst3 = 18,
};
inline constexpr int aantalKolomCodes = 19;

struct KolomModel {
    std::array<bool, aantalKolomCodes> kolomBestaat{};
    std::array<qint16, aantalKolomCodes> kolomPositie{};   // 0-based shown position, -1 hidden
    std::array<QString, aantalKolomCodes> kolomTitel;
    std::array<qint32, aantalKolomCodes> kolomBreedte{};   // twips
    std::array<bool, aantalKolomCodes> groepKolomZichtbaar{};
    qint16 aantalKolommen = 1;  // shown grid columns, the numbering column not counted
    qint32 kolomRuimte = 0;     // reference width in twips
    bool kolommenApart = false; // separate income and expense amount columns
    qint16 nummering = 0;       // 1 when grid column 0 is the numbering column
    QVector<qint16> printKolomX;
    QVector<qint16> printKolomBreedte;

    // Not part of the list: the grid as the column operations last saw it
    // (Width in twips, scroll bar in pixels; 0 = not seen yet), whether the
    // default widths still wait for the grid's real width, and whether the
    // grid is too narrow to show the widths (some column squeezed to nothing),
    // so that its widths are not read back until it is wide enough again.
    qint32 rasterBreedte = 0;
    qint16 scrollbalkPixels = 17;
    bool breedtesVoorlopig = false;
    bool rasterGeknepen = false;

    KolomModel() { kolomPositie.fill(-1); }
};

} // namespace ab
