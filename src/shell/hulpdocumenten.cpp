/*
 * Turns names and addresses from the Help commands into checked URLs, hands them to the shell and
 * builds the about text. A document name or web text first goes through documentAdres or webAdres,
 * where an empty QUrl means refused. The open functions treat that refusal and a failed
 * Schil::open alike, with one message box. Nothing here keeps state between calls.
 */
#include "shell/hulpdocumenten.h"

#include "platform/berichten.h"
#include "platform/schil.h"
#include "model/taal.h"

#include <QFileInfo>
#include <QStringList>

namespace ab {

namespace {

// The maker's own lines of the about box.
const char *const makerNaam = "the Account Book developers";
const char *const makerRegels[] = {"Free software for the household and the small business."};
const char *const thuisPaginaRegel = "Home page:";
const char *const slotRegels[] = {"the issue tracker on the home page above."};

} // namespace

bool isGewoneBestandsnaam(const QString &naam)
{
    // The test for ".." works on the whole name, so "a..b" is refused as well as "..", while
    // "help.txt" passes.
    if (naam.isEmpty() || naam == u'.' || naam.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : naam) {
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QUrl documentAdres(const QString &programmaMap, const QString &naam)
{
    if (!isGewoneBestandsnaam(naam))
        return {};
    // The name is appended directly, so programmaMap must end in a separator.
    const QFileInfo info(programmaMap + naam);
    if (!info.isFile())
        return {};
    return QUrl::fromLocalFile(info.absoluteFilePath());
}

QUrl webAdres(const QString &tekst)
{
    // Strict parsing rejects malformed text instead of repairing it. Text such as "name@host"
    // parses but carries user info, so it is refused below.
    const QUrl adres(QStringLiteral("http://") + tekst, QUrl::StrictMode);
    if (!adres.isValid() || adres.host().isEmpty() || !adres.userInfo().isEmpty())
        return {};
    if (adres.scheme() != QLatin1String("http") && adres.scheme() != QLatin1String("https"))
        return {};
    return adres;
}

void openDocument(Schil &schil, Berichten &berichten, const Taaltabel &taal, const QString &programmaMap,
                  const QString &naam, const QString &titel)
{
    const QUrl adres = documentAdres(programmaMap, naam);
    // An empty address short-circuits the test, so the shell is not called for it.
    if (adres.isEmpty() || !schil.open(adres))
        berichten.MsgBox(taal.L(TaalTekst::DocumentNietGeopend), vbInformation, titel);
}

void openWebPagina(Schil &schil, Berichten &berichten, const Taaltabel &taal, const QUrl &adres,
                   const QString &titel)
{
    // The scheme is tested again because the address comes from the caller and need not have
    // passed through webAdres.
    const bool goed = adres.isValid() && !adres.isEmpty()
                      && (adres.scheme() == QLatin1String("http") || adres.scheme() == QLatin1String("https"));
    if (!goed || !schil.open(adres))
        berichten.MsgBox(taal.L(TaalTekst::WebpaginaNietGeopend), vbCritical, titel);
}

QString helpFoutTitel(const Taaltabel &taal)
{
    return taal.L(TaalTekst::Programmanaam) + u' ' + taal.L(TaalTekst::HelpFoutTitel);
}

QString versieFoutTitel(const Taaltabel &taal)
{
    return taal.L(TaalTekst::Programmanaam) + u' ' + taal.L(TaalTekst::MenuVersies);
}

QString infoTekst(const Taaltabel &taal, const QString &thuis)
{
    // Empty strings in the list become blank lines once joined.
    QStringList r;
    r << taal.L(TaalTekst::Programmanaam) + QLatin1String(programmaVersie) << QString();
    r << taal.L(TaalTekst::GemaaktDoor) + u' ' + QLatin1String(makerNaam);
    for (const char *regel : makerRegels)
        r << QLatin1String(regel);
    if (!taal.L(TaalTekst::OverRegel1).isEmpty() || !taal.L(TaalTekst::OverRegel2).isEmpty())
        r << QString() << taal.L(TaalTekst::OverRegel1) << QString() << taal.L(TaalTekst::OverRegel2);
    if (thuis.isEmpty()) {
        // Nowhere to point to: the invitation alone.
        r << QString() << taal.L(TaalTekst::OverVragen);
        return r.join(u'\n');
    }
    r << QString() << QLatin1String(thuisPaginaRegel) << thuis;
    r << QString() << taal.L(TaalTekst::OverVragen) << taal.L(TaalTekst::OverBereikbaar);
    // These lines refer to the address above them, so they are added only when one was printed.
    for (const char *regel : slotRegels)
        r << QLatin1String(regel);
    return r.join(u'\n');
}

} // namespace ab
