/*
 * Applies the user's column choices directly to the open document's column model and keeps two
 * parallel views of it, one list of codes and texts for shown columns and one for hidden ones. vul
 * must run first, because it builds those lists from the stored positions; the actions then edit
 * lists and model together. Insertions and removals go through voegToe and haalUit, which renumber
 * the shown positions, while syncTweeling copies an amount column's data to its twin as long as
 * income and expenses share a column. ok finally stores the count and total width of the shown
 * columns.
 */
#include "columns/kolombewerker.h"

#include "platform/twips.h"

#include <algorithm>
#include <limits>

namespace ab {

namespace {

constexpr int nieuweKolomPixels = 119;

// Gives -1 when the code is not in the list, which callers use to tell shown from hidden columns.
int plaatsVan(const QVector<int> &codes, int code) { return int(codes.indexOf(code)); }

} // namespace

KolomBewerker::KolomBewerker(LijstDocument &doc, const Taaltabel &taal, SjabloonWisser wisInSjablonen)
    : doc_(doc), taal_(taal), wisInSjablonen_(std::move(wisInSjablonen))
{
}

// ---------------------------------------------------------------- filling

void KolomBewerker::vul()
{
    zichtbaarCodes_.clear();
    verborgenCodes_.clear();
    zichtbaarTeksten_.clear();
    verborgenTeksten_.clear();
    zichtbaarSel_ = verborgenSel_ = -1;
    huidigeKolom_ = -1;
    // Counted here as well as in toonEigenschappen, so the frame is also refilled when no column
    // is shown and klik is never reached.
    ++eigenschappenVersie_;
    nieuweKeuzeLijst_ = {};

    QVector<int> getoond;
    for (int c = 0; c < aantalKolomCodes; ++c) {
        // While the amounts share columns, the two expense codes stay out of both lists; codes 4
        // and 6 stand for them.
        if (!bestaat(c) || (!km().kolommenApart && (c == kBedragUit || c == kExclUit)))
            continue;
        if (positie(c) < 0) {
            verborgenCodes_ << c;
            verborgenTeksten_ << titelVan(c);
        } else {
            getoond << c;
        }
    }

    // Every shown column takes the slot of its position; one whose position
    // is outside the slots or taken already gets the first free slot.
    const int n = int(getoond.size());
    // Makes n slots, with -1 marking a free one. For example, three columns with positions 0, 2
    // and 2 fill slots 0 and 2; the third waits in zonderPlaats and then gets slot 1.
    zichtbaarCodes_.fill(-1, n);
    QVector<int> zonderPlaats;
    for (int c : getoond) {
        const int p = positie(c);
        if (p < n && zichtbaarCodes_[p] < 0)
            zichtbaarCodes_[p] = c;
        else
            zonderPlaats << c;
    }
    int vrij = 0;
    for (int c : zonderPlaats) {
        // This cannot run past the end: there are as many slots as shown columns, so a free slot
        // remains for each column still waiting.
        while (zichtbaarCodes_[vrij] >= 0)
            ++vrij;
        zichtbaarCodes_[vrij] = c;
        positie(c) = qint16(vrij);
        syncTweeling(c);
    }
    for (int c : zichtbaarCodes_)
        zichtbaarTeksten_ << titelVan(c);

    if (n > 0)
        klik(true, 0);
    // Also needed with no shown columns, since it makes the shown list the active one again after
    // an earlier session with the dialog.
    focus(true);
}

// ---------------------------------------------------------------- properties

void KolomBewerker::toonEigenschappen(int code)
{
    huidigeKolom_ = code;
    // Counts even when the code is the same as before, so selecting a column again still refreshes
    // the title box.
    ++eigenschappenVersie_;
}

QString KolomBewerker::titel() const
{
    return huidigeKolom_ >= 0 ? km().kolomTitel[size_t(huidigeKolom_)] : QString();
}

QString KolomBewerker::frameTitel() const
{
    if (huidigeKolom_ < 0)
        return taal_.L(TaalTekst::TipEigenschappen);
    return taal_.L(TaalTekst::EigenschappenVan) + QStringLiteral(" \"") + titel() + u'"';
}

QString KolomBewerker::soortWoord(int soort) const
{
    return soort >= soortBedrag && soort <= soortTekst ? taal_.L(plus(TaalTekst::SoortBedrag, soort)) : QString();
}

QString KolomBewerker::inhoud() const
{
    const int c = huidigeKolom_;
    const SysteemNamen &n = doc_.systeemNamen;
    const bool zakelijk = doc_.eigenschappen.zakelijk;
    auto metKant = [&](QString t, bool uitgaven) {
        if (km().kolommenApart)
            t += QStringLiteral(" (") + taal_.L(uitgaven ? TaalTekst::UitgavenKlein : TaalTekst::InkomstenKlein) + u')';
        return t;
    };
    switch (c) {
    case kDatum: case kCategorie: case kSubcategorie: case kOmschrijving:
        // The column code serves as the offset from the Datum text, so these four codes and their
        // texts must keep the same order.
        return taal_.L(plus(TaalTekst::Datum, c));
    case kBedrag: case kBedragUit:
        return metKant(zakelijk ? taal_.L(TaalTekst::Bedrag) + u' ' + n[naamIncl] : taal_.L(TaalTekst::Bedrag),
                       c == kBedragUit);
    case kExcl: case kExclUit:
        return metKant(taal_.L(TaalTekst::Bedrag) + u' ' + n[naamExcl], c == kExclUit);
    case kBTW:
        return taal_.L(TaalTekst::Btw);
    case kPercentage:
        return taal_.L(TaalTekst::Btw) + QStringLiteral(" (%)");
    default:
        // Each kind has three consecutive codes, so dividing by 3 gives the kind: offset 4 from
        // kExtraBedrag1 gives 1, soortLijst.
        if (c >= kExtraBedrag1 && c <= kExtraTekst3)
            return soortWoord((c - kExtraBedrag1) / 3) + QStringLiteral(" (") + taal_.L(TaalTekst::ExtraKolom) + u')';
        return {};
    }
}

// ---------------------------------------------------------------- bookkeeping

void KolomBewerker::syncTweeling(int code)
{
    // The code passed in is the source and its twin is overwritten, so call this with the column
    // that was just changed. Once the columns are separate it does nothing, which lets twins have
    // their own position and title.
    if (km().kolommenApart || code < kBedrag || code > kExclUit)
        return;
    const int tweeling = code ^ 1; // 4 <-> 5, 6 <-> 7
    KolomModel &k = km();
    k.kolomBestaat[size_t(tweeling)] = k.kolomBestaat[size_t(code)];
    k.kolomPositie[size_t(tweeling)] = k.kolomPositie[size_t(code)];
    k.kolomTitel[size_t(tweeling)] = k.kolomTitel[size_t(code)];
    k.kolomBreedte[size_t(tweeling)] = k.kolomBreedte[size_t(code)];
}

void KolomBewerker::voegToe(bool zichtbaar, int index, int code)
{
    QVector<int> &codes = zichtbaar ? zichtbaarCodes_ : verborgenCodes_;
    QStringList &teksten = zichtbaar ? zichtbaarTeksten_ : verborgenTeksten_;
    int &sel = zichtbaar ? zichtbaarSel_ : verborgenSel_;
    // A position past the end becomes an append, and the codes and texts stay aligned because both
    // use the same clamped index.
    index = std::clamp(index, 0, int(codes.size()));
    codes.insert(index, code);
    teksten.insert(index, titelVan(code));
    // Keeps the same item selected after the shift: with item 2 selected, inserting at 1 makes it
    // 3. No selection (-1) stays -1, as index is at least 0.
    if (sel >= index)
        ++sel;
    if (zichtbaar) {
        for (int i = index + 1; i < codes.size(); ++i) {
            positie(codes[i]) = qint16(i);
            syncTweeling(codes[i]);
        }
    }
    positie(code) = qint16(zichtbaar ? index : -1);
    syncTweeling(code);
}

// Removes a list item and closes the gap, but leaves the removed column's own position untouched;
// the caller has to set that. With tweelingBijwerken false the renumbered columns are not copied
// to their twins.
void KolomBewerker::haalUit(bool zichtbaar, int index, bool tweelingBijwerken)
{
    QVector<int> &codes = zichtbaar ? zichtbaarCodes_ : verborgenCodes_;
    QStringList &teksten = zichtbaar ? zichtbaarTeksten_ : verborgenTeksten_;
    int &sel = zichtbaar ? zichtbaarSel_ : verborgenSel_;
    if (index < 0 || index >= codes.size())
        return;
    codes.remove(index);
    teksten.removeAt(index);
    if (sel == index)
        sel = -1;
    else if (sel > index)
        --sel;
    if (zichtbaar) {
        for (int i = index; i < codes.size(); ++i) {
            positie(codes[i]) = qint16(i);
            if (tweelingBijwerken)
                syncTweeling(codes[i]);
        }
    }
}

// ---------------------------------------------------------------- selection

void KolomBewerker::focus(bool zichtbaar)
{
    (zichtbaar ? verborgenSel_ : zichtbaarSel_) = -1;
    zichtbaarActief_ = zichtbaar;
}

void KolomBewerker::klik(bool zichtbaar, int index)
{
    const QVector<int> &codes = zichtbaar ? zichtbaarCodes_ : verborgenCodes_;
    // An invalid index clears the selection, but the properties frame keeps its column, so
    // huidigeKolom_ can be set while nothing is selected.
    if (index < -1 || index >= codes.size())
        index = -1;
    (zichtbaar ? zichtbaarSel_ : verborgenSel_) = index;
    zichtbaarActief_ = zichtbaar;
    if (index >= 0)
        toonEigenschappen(codes[index]);
}

// ---------------------------------------------------------------- actions

void KolomBewerker::verschuif(int richting)
{
    // These checks guarantee that both j and its neighbour t are valid indexes for the swap below.
    if (!(richting < 0 ? kanOmhoog() : kanOmlaag()))
        return;
    gewijzigd();
    const int j = zichtbaarSel_;
    const int t = j + richting;
    zichtbaarCodes_.swapItemsAt(j, t);
    zichtbaarTeksten_.swapItemsAt(j, t);
    // Only the two swapped items change position. Moving item 2 up gives t = 1, so positions 1 and
    // 2 are rewritten and the rest stay valid.
    for (int i : {j, t}) {
        positie(zichtbaarCodes_[i]) = qint16(i);
        syncTweeling(zichtbaarCodes_[i]);
    }
    kies(true, t);
}

void KolomBewerker::omhoog() { verschuif(-1); }
void KolomBewerker::omlaag() { verschuif(1); }

void KolomBewerker::verplaats()
{
    const bool vanZichtbaar = zichtbaarActief_;
    const int j = geselecteerd(vanZichtbaar);
    if (j < 0)
        return;
    gewijzigd();
    const int code = (vanZichtbaar ? zichtbaarCodes_ : verborgenCodes_)[j];
    QVector<int> &naar = vanZichtbaar ? verborgenCodes_ : zichtbaarCodes_;
    QStringList &naarTeksten = vanZichtbaar ? verborgenTeksten_ : zichtbaarTeksten_;
    naar << code;
    naarTeksten << titelVan(code);
    // The code has already been appended, so size() - 1 is its new index. The position is set
    // before haalUit, which renumbers only the columns that remain in the shown list.
    positie(code) = qint16(vanZichtbaar ? -1 : naar.size() - 1);
    syncTweeling(code);
    haalUit(vanZichtbaar, j, true);
    kies(!vanZichtbaar, int(naar.size()) - 1);
}

KolomBewerker::Melding KolomBewerker::hernoem(const QString &nieuw)
{
    const int c = huidigeKolom_;
    if (c < 0)
        return Melding::Geen;
    // The list text is a separate copy of the model title and is updated on its own below.
    // toonEigenschappen is not called, so the version stays the same and the box being typed in is
    // not refilled.
    gewijzigd();
    titelVan(c) = nieuw;
    syncTweeling(c);
    const int z = plaatsVan(zichtbaarCodes_, c);
    if (z >= 0) {
        zichtbaarTeksten_[z] = nieuw;
        return Melding::Geen;
    }
    if (verborgenSel_ < 0)
        return Melding::KiesEerst;
    const int v = plaatsVan(verborgenCodes_, c);
    if (v >= 0)
        verborgenTeksten_[v] = nieuw;
    return Melding::Geen;
}

// Puts the expense column directly after its income column, in whichever list holds that one.
// Shown codes 0, 4, 6 become 0, 4, 5, 6 after the first call and 0, 4, 5, 6, 7 after the second.
void KolomBewerker::voegTweelingIn(int code, int tweeling)
{
    if (!bestaat(code))
        return;
    km().kolomBestaat[size_t(tweeling)] = true; // it followed code until now
    const int z = plaatsVan(zichtbaarCodes_, code);
    if (z >= 0) {
        voegToe(true, z + 1, tweeling);
        return;
    }
    const int v = plaatsVan(verborgenCodes_, code);
    if (v >= 0)
        voegToe(false, v + 1, tweeling);
}

void KolomBewerker::haalTweelingUit(int code, int tweeling)
{
    const int z = plaatsVan(zichtbaarCodes_, tweeling);
    // Twins are not updated during this removal: sharing is already on, so a renumbered code 7
    // still in the list would overwrite the data of code 6.
    if (z >= 0)
        haalUit(true, z, false);
    const int v = plaatsVan(verborgenCodes_, tweeling);
    if (v >= 0)
        haalUit(false, v, false);
    syncTweeling(code);
}

void KolomBewerker::zetApart(bool aan)
{
    // Without this check, a repeated call with the same value would replace titles the user typed
    // with the default ones.
    if (aan == km().kolommenApart)
        return;
    gewijzigd();
    // Must be set before the twins are added or removed, because syncTweeling reads it. If sharing
    // still seemed on, voegToe would copy the new expense column's position and title over the
    // income column.
    km().kolommenApart = aan;
    const SysteemNamen &n = doc_.systeemNamen;
    const bool zakelijk = doc_.eigenschappen.zakelijk;
    if (aan) {
        if (zakelijk) {
            titelVan(kBedrag) = n[naamInkomsten] + u' ' + n[naamIncl];
            titelVan(kBedragUit) = n[naamUitgaven] + u' ' + n[naamIncl];
            titelVan(kExcl) = n[naamInkomsten] + u' ' + n[naamExcl];
            titelVan(kExclUit) = n[naamUitgaven] + u' ' + n[naamExcl];
        } else {
            titelVan(kBedrag) = n[naamInkomsten];
            titelVan(kBedragUit) = n[naamUitgaven];
        }
        voegTweelingIn(kBedrag, kBedragUit);
        voegTweelingIn(kExcl, kExclUit);
    } else {
        if (zakelijk) {
            titelVan(kBedrag) = titelVan(kBedragUit) = taal_.L(TaalTekst::Bedrag) + u' ' + n[naamIncl];
            titelVan(kExcl) = titelVan(kExclUit) = taal_.L(TaalTekst::Bedrag) + u' ' + n[naamExcl];
        } else {
            titelVan(kBedrag) = titelVan(kBedragUit) = taal_.L(TaalTekst::Bedrag);
        }
        haalTweelingUit(kBedrag, kBedragUit);
        if (bestaat(kExclUit))
            haalTweelingUit(kExcl, kExclUit);
    }

    // The default titles changed in the model after most list texts were copied, so the texts are
    // read again once both lists have their final contents.
    for (int i = 0; i < zichtbaarCodes_.size(); ++i)
        zichtbaarTeksten_[i] = titelVan(zichtbaarCodes_[i]);
    for (int i = 0; i < verborgenCodes_.size(); ++i)
        verborgenTeksten_[i] = titelVan(verborgenCodes_[i]);

    // The amount column is selected alone in the list that holds it.
    const int z = plaatsVan(zichtbaarCodes_, kBedrag);
    const int v = plaatsVan(verborgenCodes_, kBedrag);
    if (z >= 0)
        kies(true, z);
    else if (v >= 0)
        kies(false, v);
}

KolomBewerker::Melding KolomBewerker::nieuweKolom(int soort)
{
    if (soort < soortBedrag || soort > soortTekst)
        return Melding::Geen;
    const int eerste = kExtraBedrag1 + 3 * soort;
    int code = -1;
    // Takes the lowest free code of the kind, so the code of a deleted column is used again.
    for (int c = eerste; c < eerste + 3 && code < 0; ++c) {
        if (!bestaat(c))
            code = c;
    }
    if (code < 0)
        return Melding::SoortVol;

    // Set before voegToe, which copies the title into the list text, and after the check above, so
    // a refused request leaves the model unchanged.
    titelVan(code) = taal_.L(TaalTekst::NieuweKolom) + QStringLiteral(" (") + soortWoord(soort) + u')';
    gewijzigd();
    // Values an earlier column with this code held are gone: the column
    // starts with one empty value per entry.
    doc_.zetKolomBestaat(code, false);
    doc_.zetKolomBestaat(code, true);
    if (soort == soortLijst) {
        const int k = code - kExtraLijst1;
        nieuweKeuzeLijst_[size_t(k)] = true;
        // A filter value left by an earlier column with this code must not apply to the new one.
        doc_.filter.filterExtraLijst[size_t(k)] = doc_.filter.filterAlles;
    }
    km().kolomBreedte[size_t(code)] = nieuweKolomPixels * twipsPerPixel;
    const int index = int(zichtbaarCodes_.size());
    voegToe(true, index, code);
    klik(true, index);
    return Melding::Geen;
}

KolomBewerker::Melding KolomBewerker::verwijder(const QString &antwoord)
{
    if (!kanVerwijderen() || antwoord != taal_.L(TaalTekst::Bevestiging))
        return Melding::Geen;
    const int code = huidigeKolom_;
    gewijzigd();
    const int z = plaatsVan(zichtbaarCodes_, code);
    if (z >= 0) {
        // Extra columns have no twin themselves, but amount columns behind the gap move up, and
        // their twins must follow.
        haalUit(true, z, true);
    } else {
        if (verborgenSel_ < 0)
            return Melding::KiesEerst;
        haalUit(false, plaatsVan(verborgenCodes_, code), true);
    }
    doc_.zetKolomBestaat(code, false);
    // The callback may be empty, and calling an empty std::function throws.
    if (wisInSjablonen_)
        wisInSjablonen_(doc_, qint16(code));
    positie(code) = -1;

    if (!zichtbaarCodes_.isEmpty()) {
        zichtbaarSel_ = 0;
        klik(true, 0);
    } else {
        // Nothing is left to show: the frame no longer offers the deleted column.
        toonEigenschappen(-1);
    }
    return Melding::Geen;
}

KolomBewerker::Melding KolomBewerker::ok()
{
    if (zichtbaarCodes_.isEmpty())
        return Melding::GeenKolommen;
    // Summed in 64 bits and clamped on storing, so large widths cannot overflow.
    // SchaalKolomBreedtes uses the total as its reference: widths 1000 and 3000 give 4000, and a
    // grid with 8000 free shows them as 2000 and 6000.
    qint64 ruimte = 0;
    for (int c : zichtbaarCodes_)
        ruimte += km().kolomBreedte[size_t(c)];
    km().aantalKolommen = qint16(zichtbaarCodes_.size());
    km().kolomRuimte = qint32(std::clamp<qint64>(ruimte, std::numeric_limits<qint32>::min(),
                                                 std::numeric_limits<qint32>::max()));
    return Melding::Geen;
}

} // namespace ab
