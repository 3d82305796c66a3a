/*
 * Shows messages, questions and file dialogs through Qt, taking styles and returning answers as
 * the vb constants. A file dialog gets its start from beginPlek and its filter from qtFilter, and
 * reports the choice to onthoudMap. That remembered folder is shared by opening and saving, so
 * each starts where the other last chose a file.
 */
#include "platform/ui_berichten.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QVBoxLayout>

namespace ab {

// Takes the parts in pairs: "Text (*.txt)|*.txt;*.log" becomes "Text (*.txt *.log)". A last
// description without patterns is dropped.
QString qtFilter(const QString &filter)
{
    const QStringList delen = filter.split(u'|');
    QStringList uit;
    for (qsizetype i = 0; i + 1 < delen.size(); i += 2) {
        QString patronen = delen[i + 1];
        patronen.replace(u';', u' ');
        QString omschrijving = delen[i];
        // The description usually repeats the patterns in brackets already.
        if (omschrijving.contains(u'('))
            omschrijving = omschrijving.left(omschrijving.indexOf(u'(')).trimmed();
        uit << QStringLiteral("%1 (%2)").arg(omschrijving, patronen);
    }
    return uit.join(QStringLiteral(";;"));
}

int QtBerichten::MsgBox(const QString &prompt, int stijl, const QString &titel)
{
    QMessageBox box(eigenaar);
    // Keeps Qt from reading a prompt that contains tags as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    box.setWindowTitle(titel);
    // The style packs several choices in one number, so each is masked out before it is compared:
    // these bits hold the icon, the lowest three the buttons.
    switch (stijl & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    QList<QMessageBox::StandardButton> knoppen;
    switch (stijl & 0x7) {
    case vbOKCancel: knoppen = {QMessageBox::Ok, QMessageBox::Cancel}; break;
    case vbYesNoCancel: knoppen = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}; break;
    case vbYesNo: knoppen = {QMessageBox::Yes, QMessageBox::No}; break;
    // Any other button style falls back to a single OK.
    default: knoppen = {QMessageBox::Ok}; break;
    }
    for (auto k : knoppen)
        box.addButton(k);
    // The second button can be the default only when there is one; the order in the lists above
    // decides which it is.
    const int standaard = (stijl & vbDefaultButton2) && knoppen.size() > 1 ? 1 : 0;
    box.setDefaultButton(knoppen[standaard]);
    // Escape and closing the window answer Cancel, or press the only button. For Yes and No alone
    // the choice is left to Qt.
    if (knoppen.contains(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    else if (knoppen.size() == 1)
        box.setEscapeButton(knoppen[0]);
    switch (box.exec()) {
    case QMessageBox::Ok: return vbOK;
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    // A result outside the three above counts as Cancel where that was offered, else as OK.
    default: return knoppen.contains(QMessageBox::Cancel) ? vbCancel : vbOK;
    }
}

// An absolute path is used as given, without checking that it exists. A relative one is joined to
// the start folder: "a.txt" with /home/u gives /home/u/a.txt.
QString QtBerichten::beginPlek(const QString &beginPad) const
{
    if (!beginPad.isEmpty() && QFileInfo(beginPad).isAbsolute())
        return beginPad;
    // The remembered folder may have been removed since, so it is checked at each use.
    const QString map = !laatsteMap_.isEmpty() && QFileInfo(laatsteMap_).isDir() ? laatsteMap_ : QDir::homePath();
    return beginPad.isEmpty() ? map : QDir(map).filePath(beginPad);
}

void QtBerichten::onthoudMap(const QString &gekozen)
{
    // A cancelled dialog gives an empty name and must not wipe the remembered folder.
    if (!gekozen.isEmpty())
        laatsteMap_ = QFileInfo(gekozen).absolutePath();
}

QString QtBerichten::OpenBestand(const QString &titel, const QString &filter, const QString &beginPad)
{
    const QString gekozen = QFileDialog::getOpenFileName(eigenaar, titel, beginPlek(beginPad), qtFilter(filter));
    onthoudMap(gekozen);
    return gekozen;
}

QString QtBerichten::SaveBestand(const QString &titel, const QString &filter, const QString &beginPad)
{
    // The program asks about overwriting itself.
    const QString gekozen = QFileDialog::getSaveFileName(eigenaar, titel, beginPlek(beginPad), qtFilter(filter),
                                                         nullptr, QFileDialog::DontConfirmOverwrite);
    onthoudMap(gekozen);
    return gekozen;
}

QString QtBerichten::InputBox(const QString &prompt, const QString &titel, const QString &standaard)
{
    // Its own small dialog, so that the prompt is shown as plain text.
    QDialog dialoog(eigenaar);
    dialoog.setWindowTitle(titel);
    dialoog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The widgets are children of the dialog on the stack and go with it, so the text must be read
    // before this method returns.
    auto *uitleg = new QLabel(prompt, &dialoog);
    uitleg->setTextFormat(Qt::PlainText);
    uitleg->setWordWrap(true);
    auto *veld = new QLineEdit(standaard, &dialoog);
    auto *knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialoog);
    QObject::connect(knoppen, &QDialogButtonBox::accepted, &dialoog, &QDialog::accept);
    QObject::connect(knoppen, &QDialogButtonBox::rejected, &dialoog, &QDialog::reject);
    auto *opbouw = new QVBoxLayout(&dialoog);
    opbouw->addWidget(uitleg);
    opbouw->addWidget(veld);
    opbouw->addWidget(knoppen);
    // Cancel and an accepted empty field both test as empty, so a caller checking isEmpty cannot
    // tell them apart.
    return dialoog.exec() == QDialog::Accepted ? veld->text() : QString();
}

} // namespace ab
