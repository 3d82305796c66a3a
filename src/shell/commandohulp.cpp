#include "shell/commandohulp.h"

#include <QFileInfo>

namespace ab {

QString kiesBewaarNaam(Berichten &berichten, const QString &titel, const QString &filter, QString beginNaam,
                       const QString &vervangVraag, int vraagStijl,
                       const std::function<QString(const QString &)> &voltooi)
{
    for (;;) {
        QString gekozen = berichten.SaveBestand(titel, filter, beginNaam);
        if (gekozen.isEmpty())
            return {};
        gekozen = voltooi(gekozen);
        // Whatever is at exactly this path (a hidden file too) is asked about.
        if (!QFileInfo::exists(gekozen))
            return gekozen;
        const int antwoord = berichten.MsgBox(vervangVraag, vbYesNoCancel | vraagStijl, gekozen);
        if (antwoord == vbYes)
            return gekozen;
        if (antwoord != vbNo)
            return {};
        beginNaam = gekozen; // the dialog again, with the name just chosen
    }
}

} // namespace ab
