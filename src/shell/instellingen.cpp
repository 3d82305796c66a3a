/*
 * Converts the program's settings to and from the bytes of one file, and fits a saved window to
 * the present screens. At start-up leesInstellingen sets defaults and then reads either that file
 * or the separate older ones over them. The format has no field names: the position of a value
 * gives its meaning, so leesInstellingenBytes and schrijfInstellingenBytes must change together.
 * Damage is signalled inside the readers by exceptions that they catch themselves, and fields
 * already read stay in place.
 */
#include "shell/instellingen.h"

#include "csv/csvomzetting.h"
#include "model/ansi.h"
#include "model/binair.h"
#include "platform/schijf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <bit>
#include <cmath>

namespace ab {

namespace {

// Markers of the current form of "zooi.cfg".
constexpr qint16 schemaMarker = 255;
constexpr quint8 valutaMarker = 10;
constexpr qint16 slotBasis = 250;
constexpr qint16 uitbreidingMarker = 1;
constexpr qint16 datumBasis = 128;
constexpr qint16 plaatsingMarker = 666;
constexpr int valutaMax = 255; // the currency's length is one byte

// A value of the file outside its range: the reading stops there and the
// settings not read yet keep their defaults.
struct Beschadigd {};

// Maps the numbered schemes of the older forms to captions. Any number but 1 and 2, so also 0,
// gives the built-in scheme "?".
QString schemaUitSoort(qint16 soort, const Taaltabel &taal)
{
    switch (soort) {
    case 1: return taal.L(TaalTekst::OudSchema1);
    case 2: return taal.L(TaalTekst::OudSchema2);
    default: return QStringLiteral("?");
    }
}

// Reinterprets the 32 stored bits as a float without converting the number; the writer does the
// reverse.
float leesFloat(BinLezer &in)
{
    return std::bit_cast<float>(in.leesLong());
}

// A text with a 32-bit length, as the recent files are stored. The length
// counts as a 16-bit count: a negative one gives the empty text, one above
// 32767 cannot be a text of the program.
QString leesLangeTekst(BinLezer &in)
{
    const qint32 n = in.leesLong();
    if (n < -32768 || n > maxTekstLengte)
        throw Beschadigd{};
    int lengte = n;
    return in.leesTekst(lengte);
}

// Stores each entry as soon as it is read, file before name, so entries ahead of a damaged one are
// kept.
void leesRecent(BinLezer &in, Instellingen &ins)
{
    for (int i = 0; i < aantalRecent; ++i) {
        ins.recentBestand[size_t(i)] = leesLangeTekst(in);
        ins.recentNaam[size_t(i)] = leesLangeTekst(in);
    }
}

// A file that cannot be opened gives the same empty result as an empty file, and the callers then
// keep their defaults.
QByteArray bestandInhoud(const QString &pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A settings file is a few kilobytes; more than this is not one of ours.
    return f.read(1024 * 1024);
}

bool bestaat(const QString &map, const QString &naam)
{
    return !BestaandeBestandsnaam(QDir(map).filePath(naam)).isEmpty();
}

// Cuts after the conversion, since the limits apply to stored bytes. Callers write the size of the
// result, so the length and the text that follows agree.
QByteArray ansiTot(const QString &tekst, qsizetype max)
{
    QByteArray b = tekstNaarAnsi(tekst);
    if (b.size() > max)
        b.truncate(max);
    return b;
}

// The limit keeps the size within a 16-bit length. The recent files use schrijfLangeTekst instead,
// because their reader expects 32 bits.
void schrijfGeteld(BinSchrijver &uit, const QString &tekst)
{
    const QByteArray b = ansiTot(tekst, maxTekstLengte);
    uit.schrijfInteger(qint16(b.size()));
    uit.schrijfBytes(b);
}

void schrijfLangeTekst(BinSchrijver &uit, const QString &tekst)
{
    const QByteArray b = ansiTot(tekst, maxTekstLengte);
    uit.schrijfLong(qint32(b.size()));
    uit.schrijfBytes(b);
}

} // namespace

QStringList oudeInstellingenBestanden()
{
    return {QStringLiteral("recent.cfg"), QStringLiteral("valuta.cfg"), QStringLiteral("tax.cfg"),
            QStringLiteral("display.ini"), QStringLiteral("ighad.ini"), QStringLiteral("lang.ini")};
}

QString standaardCsvDatumFormaat(int datumFormaat, const Taaltabel &taal, const QString &huidig, QChar scheiding)
{
    // Letters that cannot tell day, month and year apart give d, m and y.
    const CsvLetters letters
        = csvLetters(taal.L(TaalTekst::WoordDag), taal.L(TaalTekst::WoordMaand), taal.L(TaalTekst::WoordJaar));
    // Day and month letters are doubled and the year letter is repeated four times. With d, m, y
    // and "-", format 1 gives "mm-dd-yyyy" and format 2 "yyyy-mm-dd".
    const QString d = QString(2, letters.dag);
    const QString m = QString(2, letters.maand);
    const QString j = QString(4, letters.jaar);
    const QString s(scheiding);
    switch (datumFormaat) {
    case 0: return d + s + m + s + j;
    case 1: return m + s + d + s + j;
    case 2: return j + s + m + s + d;
    default: return huidig;
    }
}

bool leesInstellingenBytes(const QByteArray &bytes, const Taaltabel &taal, Instellingen &ins, QChar scheiding)
{
    BinLezer in(bytes);
    bool heel = true;
    bool uitgebreid = false; // fields 14 to 16 were read
    try {
        ins.toonIntro = in.leesInteger() != 0;
        // This early field knows two formats only: 0 means m-d-y and anything else d-m-y. Format 2
        // can come only from the later field based on datumBasis, which overrides this one.
        ins.datumFormaat = in.leesInteger() == 0 ? 1 : 0;

        // Values 0 to 2 are the scheme itself in an older form. Any other value, such as the 255
        // written now, announces a caption as text.
        const qint16 schema = in.leesInteger();
        if (schema >= 0 && schema <= 2)
            ins.kleurSchema = schemaUitSoort(schema, taal);
        else
            ins.kleurSchema = in.leesTekst();

        // A byte of 10 announces a length byte and a text. Any other byte is itself the currency,
        // as a single ANSI character.
        const quint8 valuta = in.leesByte();
        if (valuta == valutaMarker) {
            int n = in.leesByte();
            ins.standaardValuta = in.leesTekst(n);
        } else {
            const char c = char(valuta);
            ins.standaardValuta = ansiNaarTekst(&c, 1);
        }

        ins.standaardZakelijk = in.leesInteger() != 0;
        leesRecent(in, ins);

        in.leesLong(); // reserved
        // Counts items of four bytes each: 3 skips 12 bytes, while zero or a negative count skips
        // nothing.
        const qint16 overslaan = in.leesInteger();
        if (overslaan > 0)
            in.leesBytes(qsizetype(overslaan) * 4);

        // 250 to 252 stand for 0 to 2, and anything higher is damage. A value below 250 carries no
        // setting, so the default 2 applies.
        const qint16 slot = in.leesInteger();
        if (slot >= slotBasis) {
            const qint16 s = qint16(slot - slotBasis);
            if (s > 2)
                throw Beschadigd{};
            ins.slotStand = s;
        } else {
            ins.slotStand = 2;
        }

        // A file that ends here is an older form without the extension.
        if (!in.aanEinde() && in.leesInteger() == uitbreidingMarker) {
            uitgebreid = true;
            ins.csvDatumFormaat = in.leesTekst();
            // Each index is checked before it is stored, so a value out of range leaves the
            // default in ins.
            const qint16 bedrag = in.leesInteger();
            if (bedrag < 0 || bedrag > 3)
                throw Beschadigd{};
            ins.bedragItem = bedrag;
            const qint16 nummering = in.leesInteger();
            if (nummering < 0 || nummering > 2)
                throw Beschadigd{};
            ins.nummeringItem = nummering;

            // 128 is added to the format when stored, so 130 means format 2. A smaller value keeps
            // the format from the early field, and the placement is then not looked for.
            const qint16 datum = in.leesInteger();
            if (datum >= datumBasis) {
                ins.datumFormaat = qint16(datum - datumBasis);
                if (in.leesInteger() == plaatsingMarker) {
                    // All four values are read into locals first, so a file that ends among them
                    // leaves the placement in ins untouched.
                    const float links = leesFloat(in);
                    const float boven = leesFloat(in);
                    const float breedte = leesFloat(in);
                    const float hoogte = leesFloat(in);
                    ins.vensterLinks = links;
                    ins.vensterBoven = boven;
                    ins.vensterBreedte = breedte;
                    ins.vensterHoogte = hoogte;
                    ins.plaatsingGelezen = true;
                    // Read after the placement is marked as present: a bad state here is damage,
                    // but the four values stay usable and vensterStand stays empty.
                    qint16 stand = in.leesInteger();
                    if (stand < 0 || stand > 2)
                        throw Beschadigd{};
                    if (stand == 1)
                        stand = 2; // never start minimised
                    ins.vensterStand = stand;
                }
            }
        }
    } catch (const BestandFout &) {
        heel = false;
    } catch (const Beschadigd &) {
        heel = false;
    }
    if (!uitgebreid) {
        // Without fields 14 to 16 (an older form or a damaged file): the
        // defaults of the first start, built for the date format read so far.
        ins.csvDatumFormaat = standaardCsvDatumFormaat(ins.datumFormaat, taal, ins.csvDatumFormaat, scheiding);
        ins.bedragItem = 1;
        ins.nummeringItem = 0;
    }
    return heel;
}

// Each older file is read on its own, so damage in one does not affect the settings from the
// others.
void leesOudeInstellingen(const QString &programmaMap, const Taaltabel &taal, Instellingen &ins, QChar scheiding)
{
    const QDir map(programmaMap);
    // Only the presence of this file counts: when it exists the intro is off, whatever it
    // contains.
    ins.toonIntro = !bestaat(programmaMap, QStringLiteral("ighad.ini"));

    if (bestaat(programmaMap, QStringLiteral("recent.cfg"))) {
        BinLezer in(bestandInhoud(map.filePath(QStringLiteral("recent.cfg"))));
        try {
            leesRecent(in, ins);
        } catch (const BestandFout &) {
        } catch (const Beschadigd &) {
        }
    }

    ins.standaardValuta = taal.L(TaalTekst::StandaardValuta);
    if (bestaat(programmaMap, QStringLiteral("valuta.cfg"))) {
        // Only the first byte is used, as the one-character currency.
        const QByteArray b = bestandInhoud(map.filePath(QStringLiteral("valuta.cfg")));
        if (!b.isEmpty())
            ins.standaardValuta = ansiNaarTekst(b.constData(), 1);
    }

    ins.standaardZakelijk = false;
    if (bestaat(programmaMap, QStringLiteral("tax.cfg"))) {
        BinLezer in(bestandInhoud(map.filePath(QStringLiteral("tax.cfg"))));
        try {
            ins.standaardZakelijk = in.leesInteger() != 0;
        } catch (const BestandFout &) {
        }
    }

    ins.datumFormaat = 0;
    ins.kleurSchema = taal.L(TaalTekst::OudSchema1);
    if (bestaat(programmaMap, QStringLiteral("display.ini"))) {
        BinLezer in(bestandInhoud(map.filePath(QStringLiteral("display.ini"))));
        try {
            // Assigned one by one: when the file ends after the date format, that format is kept
            // and the scheme stays at its default.
            ins.datumFormaat = in.leesInteger() == 0 ? 1 : 0;
            ins.kleurSchema = schemaUitSoort(in.leesInteger(), taal);
        } catch (const BestandFout &) {
        }
    }

    ins.slotStand = 2;
    // Must follow the reading of the date format, since the pattern is built from it.
    ins.csvDatumFormaat = standaardCsvDatumFormaat(ins.datumFormaat, taal, ins.csvDatumFormaat, scheiding);
    ins.bedragItem = 1;
    ins.nummeringItem = 0;
}

Instellingen leesInstellingen(const QString &instellingenMap, const QString &programmaMap, const Taaltabel &taal,
                              bool *gevonden, QChar scheiding)
{
    Instellingen ins;
    const bool er = bestaat(instellingenMap, instellingenBestandNaam);
    // What a short file does not hold keeps the defaults of a first start.
    ins.standaardValuta = taal.L(TaalTekst::StandaardValuta);
    ins.kleurSchema = taal.L(TaalTekst::OudSchema1);
    // A damaged file still counts as found: what could be read is used with the defaults, and the
    // older files are not consulted.
    if (er)
        leesInstellingenBytes(bestandInhoud(QDir(instellingenMap).filePath(instellingenBestandNaam)), taal, ins,
                              scheiding);
    else
        leesOudeInstellingen(programmaMap, taal, ins, scheiding);
    if (gevonden)
        *gevonden = er;
    return ins;
}

QByteArray schrijfInstellingenBytes(const Instellingen &ins)
{
    BinSchrijver uit;
    uit.schrijfVlag(ins.toonIntro);
    // Format 2 is written here as -1, like format 0; the exact value follows further on as 130.
    uit.schrijfInteger(ins.datumFormaat == 1 ? 0 : -1);
    uit.schrijfInteger(schemaMarker);
    schrijfGeteld(uit, ins.kleurSchema);
    uit.schrijfByte(valutaMarker);
    const QByteArray valuta = ansiTot(ins.standaardValuta, valutaMax);
    uit.schrijfByte(quint8(valuta.size()));
    uit.schrijfBytes(valuta);
    uit.schrijfVlag(ins.standaardZakelijk);
    for (int i = 0; i < aantalRecent; ++i) {
        schrijfLangeTekst(uit, ins.recentBestand[size_t(i)]);
        schrijfLangeTekst(uit, ins.recentNaam[size_t(i)]);
    }
    uit.schrijfLong(0);    // reserved
    uit.schrijfInteger(0); // nothing to skip
    // Expects 0 to 2, so 1 is stored as 251. The reader takes 253 or more for damage.
    uit.schrijfInteger(qint16(ins.slotStand + slotBasis));
    uit.schrijfInteger(uitbreidingMarker);
    schrijfGeteld(uit, ins.csvDatumFormaat);
    uit.schrijfInteger(ins.bedragItem);
    uit.schrijfInteger(ins.nummeringItem);
    uit.schrijfInteger(qint16(ins.datumFormaat + datumBasis));
    uit.schrijfInteger(plaatsingMarker);
    for (float v : {ins.vensterLinks, ins.vensterBoven, ins.vensterBreedte, ins.vensterHoogte})
        uit.schrijfLong(std::bit_cast<qint32>(v));
    // An unset state is stored as 0, so it reads back as normal and no longer as empty.
    uit.schrijfInteger(ins.vensterStand.value_or(0));
    uit.schrijfInteger(0); // end
    return uit.neem();
}

bool bewaarInstellingen(const QString &instellingenMap, const Instellingen &ins, const BestandOpener &opener)
{
    return SchrijfVeilig(QDir(instellingenMap).filePath(instellingenBestandNaam), schrijfInstellingenBytes(ins), opener);
}

std::optional<QRect> plaatsingOpScherm(const QRect &binnen, const QList<QRect> &schermen, const QMargins &rand)
{
    // The saved size is that of the inside, so the frame is added before measuring, and taken off
    // again at the end.
    const QRect plaats(binnen.topLeft(), binnen.size().grownBy(rand));
    const QRect *beste = nullptr;
    qint64 besteOpp = 0;
    for (const QRect &s : schermen) {
        const QRect samen = s.intersected(plaats);
        // The product is made in 64 bits so that large areas cannot overflow. With equal overlaps
        // the first screen wins, because only a larger area replaces it.
        const qint64 opp = qint64(samen.width()) * samen.height();
        if (!samen.isEmpty() && opp > besteOpp) {
            beste = &s;
            besteOpp = opp;
        }
    }
    if (!beste)
        return std::nullopt;
    // Limiting the size first also keeps the clamps below valid, since their upper bound may not
    // lie under the lower one.
    QRect r(plaats.topLeft(), plaats.size().boundedTo(beste->size()));
    // QRect::right() is left plus width minus 1, hence the 1 added. On a screen from 0 to 1919, a
    // window 800 wide at 1500 moves to 1120.
    r.moveLeft(std::clamp(r.left(), beste->left(), beste->right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), beste->top(), beste->bottom() + 1 - r.height()));
    // A frame larger than the fitted size would leave nothing inside, so at least one pixel
    // remains each way.
    return QRect(r.topLeft(), r.size().shrunkBy(rand).expandedTo(QSize(1, 1)));
}

QString kiesInstellingenMap(const QString &programmaMap)
{
    auto metSlash = [](QString p) { return p.endsWith(u'/') ? p : p + u'/'; };
    // Whether the user can write here is best found out by writing.
    if (QFileInfo(programmaMap).isDir()) {
        // The trial file gets a unique name and is removed when proef goes out of scope, also on
        // the early return.
        QTemporaryFile proef(QDir(programmaMap).filePath(QStringLiteral(".schrijfproef-XXXXXX")));
        if (proef.open())
            return metSlash(programmaMap);
    }
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    return metSlash(config);
}

void ruimOudeInstellingenOp(const QString &programmaMap)
{
    for (const char *oud : {"valuta.cfg", "tax.cfg", "ighad.ini", "recent.cfg", "display.ini", "lang.ini"}) {
        // The names are appended directly, so programmaMap must end in a separator, as the result
        // of kiesInstellingenMap does.
        const QString pad = programmaMap + QLatin1String(oud);
        if (!BestaandeBestandsnaam(pad).isEmpty())
            QFile::remove(pad);
    }
}

} // namespace ab
