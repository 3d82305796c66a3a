// Builds the language file from its readable source: one text per line,
// "<index><TAB><text>", indices 0..351 in order. The output is UTF-16LE with a
// byte-order mark, six header lines, then text k on line k + 7, lines ending in CR LF.
#include <QFile>
#include <QStringList>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: mklang texts.txt lang0.dat\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "mklang: cannot read %s\n", argv[1]);
        return 1;
    }
    const QStringList regels = QString::fromUtf8(in.readAll()).split(u'\n');
    QStringList teksten;
    for (const QString &r : regels) {
        if (r.isEmpty())
            continue;
        const qsizetype tab = r.indexOf(u'\t');
        bool ok = false;
        const int k = tab < 0 ? -1 : r.left(tab).toInt(&ok);
        if (!ok || k != teksten.size() || r.contains(u'\r')) {
            std::fprintf(stderr, "mklang: line for text %lld is malformed: %s\n", (long long)teksten.size(), qPrintable(r));
            return 1;
        }
        teksten << r.mid(tab + 1);
    }
    if (teksten.size() != 352) {
        std::fprintf(stderr, "mklang: %lld texts, expected 352\n", (long long)teksten.size());
        return 1;
    }
    QStringList alles = {QStringLiteral("Account Book language file"), QStringLiteral("English"),
                         QStringLiteral("1"), QString(), QString(), QString()};
    alles += teksten;
    QString tekst = QChar(0xFEFF);
    for (const QString &t : alles)
        tekst += t + QStringLiteral("\r\n");
    QByteArray bytes;
    for (QChar c : tekst) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    QFile uit(QString::fromLocal8Bit(argv[2]));
    if (!uit.open(QIODevice::WriteOnly) || uit.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "mklang: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
