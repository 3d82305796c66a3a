#include "model/waarden.h"

#include <QLocale>

namespace ab {

Opmaak opmaakVoorLocale(const QLocale &locale)
{
    Opmaak o;
    const QString dec = locale.decimalPoint();
    if (dec.size() == 1)
        o.decimaalTeken = dec[0];
    // The date separator: the first character of the short date pattern that
    // is neither a field letter nor a blank or quote. A pattern without one
    // (a month written as a word) keeps "/".
    for (QChar c : locale.dateFormat(QLocale::ShortFormat)) {
        if (!c.isLetterOrNumber() && !c.isSpace() && c != u'\'' && c != u',') {
            o.datumScheiding = c;
            break;
        }
    }
    return o;
}

Opmaak systeemOpmaak()
{
    return opmaakVoorLocale(QLocale());
}

namespace {

// User text to amount: digits, "." or the decimal character as the decimal
// point, a "-" before anything else, blanks left out; the decimal reading of
// the amounts (leesDecimaal) over what is left.
template <typename Tekens>
bool leesBedragVan(const Tekens *t, qsizetype n, Bedrag &bedrag, QChar decimaalTeken)
{
    const char16_t decimaal = decimaalTeken.unicode();
    const auto waarde = leesDecimaal(n, [t, decimaal](qsizetype i) {
        const char16_t c = char16_t(t[i]);
        if (c >= u'0' && c <= u'9')
            return int(c);
        if (c == u'.' || c == decimaal)
            return int('.');
        if (c == u'-')
            return int('-');
        if (c == u' ')
            return decimaalOverslaan;
        return int('x'); // not part of an amount
    });
    if (!waarde)
        return false;
    bedrag = *waarde;
    return true;
}

} // namespace

bool LeesBedrag(const QString &tekst, Bedrag &bedrag, QChar decimaalTeken)
{
    return leesBedragVan(reinterpret_cast<const char16_t *>(tekst.constData()), tekst.size(), bedrag, decimaalTeken);
}

bool LeesBedrag(QLatin1StringView tekst, Bedrag &bedrag, QChar decimaalTeken)
{
    return leesBedragVan(reinterpret_cast<const unsigned char *>(tekst.data()), tekst.size(), bedrag, decimaalTeken);
}

bool LeesPercentage(const QString &tekst, Bedrag &percentage, QChar decimaalTeken)
{
    QString t = tekst;
    while (!t.isEmpty() && t.back() == u' ')
        t.chop(1);
    if (t.endsWith(u'%'))
        t.chop(1);
    return LeesBedrag(t, percentage, decimaalTeken);
}

namespace {

QString groepeer(const QString &cijfers)
{
    QString uit;
    const qsizetype n = cijfers.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            uit.append(u' ');
        uit.append(cijfers[i]);
    }
    return uit;
}

// "###0.00###" (or the grouped form) of a non-negative amount.
QString metDecimalen(quint64 waarde, bool gegroepeerd, QChar dec)
{
    const quint64 heel = waarde / 10000;
    QString fractie = QString::number(waarde % 10000).rightJustified(4, u'0');
    while (fractie.size() > 2 && fractie.endsWith(u'0'))
        fractie.chop(1);
    const QString h = QString::number(heel);
    return (gegroepeerd ? groepeer(h) : h) + dec + fractie;
}

// "###0" (or grouped) of a non-negative amount: rounded, halves away from zero.
QString zonderDecimalen(quint64 waarde, bool gegroepeerd)
{
    const quint64 heel = waarde / 10000 + (waarde % 10000 >= 5000 ? 1 : 0);
    const QString h = QString::number(heel);
    return gegroepeerd ? groepeer(h) : h;
}

} // namespace

namespace {

QString formatPositief(quint64 w, bool kort, const Opmaak &opmaak)
{
    const QChar dec = opmaak.decimaalTeken;
    const bool heel = w % 10000 == 0; // its P1 text ends in ".00"
    const int formaat = (opmaak.bedragFormaat >= 0 && opmaak.bedragFormaat <= 2) ? opmaak.bedragFormaat : 3;
    // The short form drops the decimals only where that loses nothing: a
    // text written into a field for editing always holds the amount itself.
    const auto lang = [kort, heel](const QString &t) { return kort && heel && t.size() >= 13; };
    const auto langGegroepeerd = [kort](const QString &t) { return kort && t.size() >= 13; };
    switch (formaat) {
    case 0: {
        const QString p1 = metDecimalen(w, false, dec);
        return lang(p1) ? zonderDecimalen(w, false) : p1;
    }
    case 1: {
        const QString p2 = metDecimalen(w, true, dec);
        if (!langGegroepeerd(p2))
            return p2;
        const QString p1 = metDecimalen(w, false, dec);
        return lang(p1) ? zonderDecimalen(w, false) : p1;
    }
    case 2: {
        if (heel)
            return zonderDecimalen(w, false);
        const QString p1 = metDecimalen(w, false, dec);
        return lang(p1) ? zonderDecimalen(w, false) : p1;
    }
    default: {
        if (heel) {
            const QString p4 = zonderDecimalen(w, true);
            return langGegroepeerd(p4) ? zonderDecimalen(w, false) : p4;
        }
        const QString p2 = metDecimalen(w, true, dec);
        if (!langGegroepeerd(p2))
            return p2;
        const QString p1 = metDecimalen(w, false, dec);
        return lang(p1) ? zonderDecimalen(w, false) : p1;
    }
    }
}

} // namespace

QString FormatBedrag(Bedrag bedrag, bool kort, const Opmaak &opmaak)
{
    if (bedrag < 0) // the 13-character test is made on the positive amount's text
        return QStringLiteral("- ") + formatPositief(quint64(0) - quint64(bedrag), kort, opmaak);
    return formatPositief(quint64(bedrag), kort, opmaak);
}

QString FormatDatum(Datum datum, const Opmaak &opmaak)
{
    const auto j = jmdUitDatum(datum);
    if (!j)
        return {};
    const QString dd = QString::number(j->dag).rightJustified(2, u'0');
    const QString mm = QString::number(j->maand).rightJustified(2, u'0');
    const QString yyyy = QString::number(j->jaar).rightJustified(4, u'0');
    const QChar s = opmaak.datumScheiding;
    switch (opmaak.datumFormaat) {
    case 0: return dd + s + mm + s + yyyy;
    case 1: return mm + s + dd + s + yyyy;
    case 2: return yyyy + s + mm + s + dd;
    default: return {};
    }
}

int DagenInMaand(int maand, int jaar)
{
    switch (maand) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2: return (jaar % 4 == 0 && (jaar % 400 == 0 || jaar % 100 != 0)) ? 29 : 28;
    default: return 0;
    }
}

bool StaatInLijst(const QString &tekst, const QStringList &items)
{
    return items.contains(tekst, Qt::CaseSensitive);
}

QString PercentageTekst(const QString &tekst, QChar decimaalTeken)
{
    Bedrag p = 0;
    if (tekst.isEmpty() || !LeesPercentage(tekst, p, decimaalTeken))
        return {};
    QString t = tekst.trimmed();
    if (!t.endsWith(u'%'))
        t.append(u'%');
    return t;
}

QString PercentageVoorLijst(const QString &tekst, const QStringList &items, QChar decimaalTeken)
{
    const QString t = PercentageTekst(tekst, decimaalTeken);
    return t.isEmpty() || StaatInLijst(t, items) ? QString() : t;
}

} // namespace ab
