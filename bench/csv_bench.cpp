// Reading a CSV file of 1,000,000 lines (about 60 MB, a bank's export: date,
// name with quotes and separators, account, amount, reference) into the
// import's field table, and importing it whole into a new list against that
// reading alone, against reading the same file in one call (also into
// a block with the large-page hint the import uses); and exporting the shown grid of 1,000,000 generated entries as a CSV file,
// against writing the same number of bytes in one call (plain, and through
// QSaveFile, whose flush to disk the export shares). The ratios are printed
// at the end.
#include "columns/rijen.h"
#include "csv/csvexport.h"
#include "csv/csvimport.h"
#include "entry/lijstweergave.h"
#include "model/waarden.h"
#include "platform/geheugen.h"
#include "platform/geheugengrid.h"
#include "model/taal.h"
#include "support/grotelijst.h"
#include "support/proeflijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <random>

using namespace ab;

namespace {

constexpr int aantal = 1000000;

class StilleBerichten : public Berichten {
public:
    int MsgBox(const QString &prompt, int, const QString &) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(prompt));
        return vbOK;
    }
    QString OpenBestand(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveBestand(const QString &, const QString &, const QString &) override { return {}; }
};

// The mapping step that only checks what was read and ends the import.
class TelStap : public CsvKoppelStap {
public:
    qint32 rijen = 0;
    void ToonCSVForm(CsvImport &import) override
    {
        rijen = import.csvAantalRijen();
        import.WisCSVArrays();
    }
};

// A bank-style CSV file, the same on every machine.
QByteArray maakBankCsv(int n)
{
    const char *const namen[] = {"Albert Heijn", "NS Reizigers", "Gemeente", "\"De Bakker\" B.V.", "Shell; Tank 12",
                                 "Caf\xE9 Central", "Salaris", "Huur, woning", "Zorgverzekeraar", "Bol.com"};
    std::mt19937 gen(20240501u);
    QByteArray uit;
    uit.reserve(qsizetype(n) * 62);
    uit += "Datum;Naam;Tegenrekening;Bedrag (\x80);Mededeling\r\n";
    for (int i = 1; i < n; ++i) {
        const int dag = int(gen() % 28) + 1, maand = int(gen() % 12) + 1;
        const QByteArray naam = namen[gen() % 10];
        const bool quote = naam.contains('"') || naam.contains(';');
        uit += QByteArray::number(dag).rightJustified(2, '0') + '-' + QByteArray::number(maand).rightJustified(2, '0')
            + "-2024;";
        uit += quote ? '"' + QByteArray(naam).replace("\"", "\"\"") + '"' : naam;
        uit += ";NL" + QByteArray::number(10 + gen() % 90) + "BANK0" + QByteArray::number(100000 + gen() % 900000);
        uit += ';' + QByteArray(gen() % 3 ? "-" : "") + QByteArray::number(gen() % 5000) + ','
            + QByteArray::number(gen() % 100).rightJustified(2, '0');
        uit += ";Ref " + QByteArray::number(i) + "\r\n";
    }
    return uit;
}

// The answers of a conversion: the pattern as stored, expenses for the one
// category question.
class VasteVragen : public CsvVragen {
public:
    bool vraagDatumFormaat(const QString &, QString &) override { return true; }
    int vraagCategorie(const QString &) override { return 1; }
};

// The mapping step that confirms one mapping: date, name as description,
// account as subcategory, amount; the title line used.
class ImportStap : public CsvKoppelStap {
public:
    VasteVragen vragen;
    double seconden = 0; // the time spent past the reading, all imports together
    void ToonCSVForm(CsvImport &import) override
    {
        const auto begin = std::chrono::steady_clock::now();
        CsvKoppeling k;
        k.kolom[0] = 0;
        k.kolom[2] = 2;
        k.kolom[3] = 1;
        k.kolom[4] = 3;
        k.titels = true;
        k.valuta = QStringLiteral("EUR");
        import.VerwerkCSVKolommen(k, vragen);
        seconden += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
};

struct Proef {
    QTemporaryDir map;
    QString csvPad = map.filePath("bank.csv");
    QString basisPad = map.filePath("basis.bin");
    QString exportPad = map.filePath("export.csv");
    qint64 csvGrootte = 0;
    qint64 exportGrootte = 0;

    Proef()
    {
        const QByteArray csv = maakBankCsv(aantal);
        csvGrootte = csv.size();
        QFile f(csvPad);
        f.open(QIODevice::WriteOnly);
        f.write(csv);
        f.close();
    }

    // The shown list for the export, made when an export benchmark first
    // runs (a run of the import benchmarks alone does without it).
    GetoondeLijst &getoond()
    {
        if (!getoond_) {
            getoond_.emplace(gedeeldeGroteLijst(aantal));
            SchrijfCSV(exportPad, LijstRijen(getoond_->doc, getoond_->rijOpmaak));
            exportGrootte = QFileInfo(exportPad).size();
        }
        return *getoond_;
    }

private:
    std::optional<GetoondeLijst> getoond_;
};

void BM_LeesCSV(benchmark::State &state, Proef &p)
{
    StilleBerichten berichten;
    LijstDocument leeg;
    CsvImport import(leeg, [](TaalTekst k) { return QString::number(int(k)); }, berichten);
    TelStap stap;
    for (auto _ : state) {
        import.LeesCSV(p.csvPad, QStringLiteral("bank.csv"), false, stap);
        if (stap.rijen != aantal)
            state.SkipWithError("not every line was read");
    }
    state.SetBytesProcessed(state.iterations() * p.csvGrootte);
}

// The whole import into a new list (the windows' part left out): the file
// read, every mapped column converted, the entries built.
void BM_ImporteerCSV(benchmark::State &state, Proef &p)
{
    StilleBerichten berichten;
    Taaltabel taal;
    taal.taalTeksten[242] = QStringLiteral("day");
    taal.taalTeksten[243] = QStringLiteral("month");
    taal.taalTeksten[244] = QStringLiteral("year");
    bool zakelijk = false;
    QString valuta, patroon = QStringLiteral("dd-mm-yyyy");
    const Opmaak opmaak{0, 0, u',', u'-'};
    ImportStap stap;
    for (auto _ : state) {
        state.PauseTiming();
        {
            LijstDocument lijst;
            CsvImport import(lijst, [&taal](TaalTekst k) { return taal.L(k); }, berichten);
            import.zetOmgeving(CsvOmgeving{taal, zakelijk, valuta, patroon, opmaak,
                                           [] { return QDateTime::currentDateTime(); }});
            state.ResumeTiming();
            import.LeesCSV(p.csvPad, QStringLiteral("bank.csv"), false, stap);
            if (lijst.aantalRekeningen() != aantal - 1)
                state.SkipWithError("not every row became an entry");
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * p.csvGrootte);
    // The share of the import that follows the reading: converting the
    // columns and building the list.
    state.counters["na_lezen"] = stap.seconden / double(state.iterations());
}

void BM_LeesBasis(benchmark::State &state, Proef &p)
{
    for (auto _ : state) {
        QFile f(p.csvPad);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
    state.SetBytesProcessed(state.iterations() * p.csvGrootte);
}

// The same bytes in one call into a block with the large-page hint the
// import gives the file's block (see lijstbestand_bench).
void BM_LeesBasisGroot(benchmark::State &state, Proef &p)
{
    for (auto _ : state) {
        QFile f(p.csvPad);
        f.open(QIODevice::ReadOnly);
        QByteArray bytes(qsizetype(f.size()), Qt::Uninitialized);
        GrotePaginasVoor(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(f.read(bytes.data(), bytes.size()));
    }
    state.SetBytesProcessed(state.iterations() * p.csvGrootte);
}

void BM_SchrijfCSV(benchmark::State &state, Proef &p)
{
    GetoondeLijst &g = p.getoond();
    for (auto _ : state)
        SchrijfCSV(p.exportPad, LijstRijen(g.doc, g.rijOpmaak));
    state.SetBytesProcessed(state.iterations() * p.exportGrootte);
}

// Only the cell texts the export asks the shown rows for, none of them
// encoded or written: the share of the export that the text production takes.
void BM_CelTeksten(benchmark::State &state, Proef &p)
{
    GetoondeLijst &g = p.getoond();
    for (auto _ : state) {
        const LijstRijen rijen(g.doc, g.rijOpmaak);
        qsizetype lengte = 0;
        for (int c = 0; c < rijen.Kolommen(); ++c)
            lengte += rijen.Tekst(0, c).size();
        rijen.voorRijen(1, rijen.Rijen(), [&](qsizetype r, qint32 e) {
            for (int c = 0; c < rijen.Kolommen(); ++c)
                lengte += rijen.CelTekst(int(r), e, c).size();
        });
        benchmark::DoNotOptimize(lengte);
    }
}

void BM_SchrijfBasis(benchmark::State &state, Proef &p)
{
    p.getoond();
    const QByteArray bytes(p.exportGrootte, 'y');
    for (auto _ : state) {
        QFile f(p.basisPad);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(f.write(bytes));
        f.close();
    }
    state.SetBytesProcessed(state.iterations() * p.exportGrootte);
}

void BM_SchrijfBasisVeilig(benchmark::State &state, Proef &p)
{
    p.getoond();
    const QByteArray bytes(p.exportGrootte, 'y');
    for (auto _ : state) {
        QSaveFile f(p.basisPad);
        f.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(f.write(bytes));
        f.commit();
    }
    state.SetBytesProcessed(state.iterations() * p.exportGrootte);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    DoorElkaar args(argc, argv);
    benchmark::Initialize(&args.argc(), args.argv());
    Proef p;
    const auto meld = [&p](const char *naam, void (*f)(benchmark::State &, Proef &)) {
        return benchmark::RegisterBenchmark(naam, [f, &p](benchmark::State &s) { f(s, p); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };
    meld("BM_LeesBasis", BM_LeesBasis);
    meld("BM_LeesBasisGroot", BM_LeesBasisGroot);
    // The import and its baseline: repeated, their repetitions shuffled
    // together, and the median counts (one run of either swings by a
    // quarter with what the machine does meanwhile).
    meld("BM_LeesCSV", BM_LeesCSV)->Repetitions(9)->ReportAggregatesOnly(true);
    meld("BM_ImporteerCSV", BM_ImporteerCSV)->Repetitions(9)->ReportAggregatesOnly(true);
    meld("BM_SchrijfBasis", BM_SchrijfBasis);
    meld("BM_SchrijfBasisVeilig", BM_SchrijfBasisVeilig);
    meld("BM_SchrijfCSV", BM_SchrijfCSV);
    meld("BM_CelTeksten", BM_CelTeksten);
    VerhoudingReporter r;
    benchmark::RunSpecifiedBenchmarks(&r);
    r.druk("BM_LeesCSV", "BM_LeesBasis");
    r.druk("BM_ImporteerCSV", "BM_LeesCSV");
    r.druk("BM_LeesCSV", "BM_LeesBasisGroot");
    r.druk("BM_SchrijfCSV", "BM_SchrijfBasis");
    r.druk("BM_SchrijfCSV", "BM_SchrijfBasisVeilig");
    r.druk("BM_CelTeksten", "BM_SchrijfCSV");
    std::printf("CSV file read: %lld bytes; export: %lld bytes\n", static_cast<long long>(p.csvGrootte),
                static_cast<long long>(p.exportGrootte));
    benchmark::Shutdown();
    return 0;
}
