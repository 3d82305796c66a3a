// The CSV import and export of 1,000,000 lines, each against a baseline that
// uses none of the program's code (the program is called only to make the
// input). The ratios are printed at the end:
//
// - import / reading and splitting (target 2): File > Open CSV in the main
//   window (driven off screen; the file dialog answers with the file, the
//   unsaved-changes question with No, and the mapping step confirms one
//   mapping the moment it is shown, as the mapping dialog's OK does): the
//   file read into the field table, every mapped column converted, the new
//   list built, then everything the window does with the change (the list
//   sorted and its grid rows made, the totals, the entry pane's choice lists
//   with a million distinct subcategories, the menus and the status bar) and
//   the window drawn once. Each import replaces the list the one before made,
//   so letting go of that list, its grid rows and choice lists, and of the
//   import's own tables, is part of every measured import. Against: the same
//   file read the same way (one read into a block of its size, with the same
//   large-page hint) and split into fields by a plain state machine over its
//   bytes written here (quotes, doubled quotes, separators, line ends; the
//   separator found in the first line; every field's end and every line's
//   start kept), its block and tables let go of inside the measurement.
//   Median of nine of each, shuffled together, real time (the import
//   converts on several threads).
// - import / reading, splitting and ordering (proposed target 2): the same
//   import against the baseline above followed by, done plainly here on the
//   split file, the work the import's list asks for besides its fields: the
//   distinct values of the subcategory column found (std::unordered_set) and
//   ordered without regard to case (std::stable_sort), every row's date and
//   amount read, the rows ordered by date (std::sort) and their running
//   total. The import's window sorts its choice list of a million distinct
//   subcategories, which reading and splitting alone never does.
//   Also printed: the import's parts (its reader alone, the conversion and
//   the list building, the window's part as the rest), from the same run.
// - reading / reading and splitting (no target): the program's own reader
//   alone (the import up to the mapping step, which only checks the rows and
//   lets go of the table) against the same baseline.
// - export / writing the same bytes (no target): File > Save as CSV's work
//   (the shown grid of a generated list of 1,000,000 entries written as a
//   CSV file) against the bytes of that file, read beforehand, written in
//   one call through a QSaveFile opened without a buffer, flushed to the disk
//   (fdatasync), renamed into place and the folder's entry flushed: the same
//   replace-when-complete writing the export does, written here.
#include "columns/rijen.h"
#include "csv/csvexport.h"
#include "csv/csvimport.h"
#include "shell/csvcommandos.h"
#include "shell/frmmain.h"
#include "shell/ui_bestandcommandos.h"
#include "support/grotelijst.h"
#include "support/proeflijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

using namespace ab;

namespace {

constexpr int aantal = 1000000;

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

// The answers of a conversion: the file's date pattern, expenses for the
// one category question.
class VasteVragen : public CsvVragen {
public:
    bool vraagDatumFormaat(const QString &, QString &patroon) override
    {
        patroon = QStringLiteral("dd-mm-yyyy");
        return true;
    }
    int vraagCategorie(const QString &) override { return 1; }
};

// The mapping step that confirms one mapping at once: date, name as
// description, account as subcategory, amount; the title line used.
class ImportStap : public CsvKoppelStap {
public:
    VasteVragen vragen;
    double seconden = 0; // the conversion and the list building, all imports together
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

// The main window's dialogs: the open dialog gives the CSV file, the
// unsaved-changes question is answered No; any other message is counted.
class VensterBerichten : public Berichten {
public:
    QString pad;
    int gemeld = 0;
    int MsgBox(const QString &prompt, int stijl, const QString &) override
    {
        if ((stijl & 7) == vbYesNoCancel)
            return vbNo;
        ++gemeld;
        std::fprintf(stderr, "message: %s\n", qPrintable(prompt));
        return vbOK;
    }
    QString OpenBestand(const QString &, const QString &, const QString &) override { return pad; }
    QString SaveBestand(const QString &, const QString &, const QString &) override { return {}; }
};

// The main window started in a program folder of its own (the language
// file and the colour scheme's pictures copied from beside this program),
// with the import's mapping step in place of the mapping dialog.
struct Venster {
    QTemporaryDir programma, data;
    VensterBerichten berichten;
    ImportStap stap;
    std::unique_ptr<Form1> v;

    explicit Venster(const QString &csvPad)
    {
        const QDir bron(QCoreApplication::applicationDirPath());
        QFile::copy(bron.filePath(QStringLiteral("lang0.dat")), QDir(programma.path()).filePath("lang0.dat"));
        QDir(programma.path()).mkpath(QStringLiteral("Colour schemes"));
        for (const QString &n : QDir(bron.filePath(QStringLiteral("Colour schemes"))).entryList(QDir::Files))
            QFile::copy(bron.filePath(QStringLiteral("Colour schemes/") + n),
                        QDir(programma.path()).filePath(QStringLiteral("Colour schemes/") + n));
        berichten.pad = csvPad;
        StartOpties o;
        o.programmaMap = programma.path();
        o.registreren = false;
        o.dataMap = data.path();
        v = std::make_unique<Form1>(o, &berichten);
        v->Form_Load();
        v->staat().opmaak.decimaalTeken = u',';
        v->staat().opmaak.datumScheiding = u'-';
        v->bestandCommandos().zetCsvKoppelStap(&stap);
        QApplication::processEvents();
    }
    ~Venster() { v->bestandCommandos().zetCsvKoppelStap(nullptr); }

    // File > Open CSV, then the window drawn; false when the list is not the
    // file's or a message was shown.
    bool importeer()
    {
        v->bestandCommandos().csvCommandos().MMopenCSV_Click();
        QApplication::processEvents();
        return v->staat().lijst.aantalRekeningen() == aantal - 1 && berichten.gemeld == 0;
    }
};

// The file's bytes as the baseline reads them: one read into a block of the
// file's size, the whole large pages inside it advised as large pages.
QByteArray leesBasis(const QString &pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes(qsizetype(f.size()), Qt::Uninitialized);
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t groot = std::uintptr_t(2) << 20;
    if (bytes.size() >= qsizetype(2 * groot)) {
        const auto b = reinterpret_cast<std::uintptr_t>(bytes.data());
        const std::uintptr_t van = (b + groot - 1) & ~(groot - 1);
        const std::uintptr_t tot = (b + std::uintptr_t(bytes.size())) & ~(groot - 1);
        if (tot > van)
            ::madvise(reinterpret_cast<void *>(van), tot - van, MADV_HUGEPAGE);
    }
#endif
    bytes.resize(qsizetype(std::max<qint64>(f.read(bytes.data(), bytes.size()), 0)));
    return bytes;
}

// The fields of CSV bytes, found by a plain state machine: where each line
// starts and where each field ends; the separator is ',' when the first line
// has one outside quotes, else ';'. Empty on a line with another number of
// fields than the first, or a quote out of place.
struct Velden {
    std::vector<std::int64_t> regelBegin;
    std::vector<std::uint32_t> veldEinde; // from the start of its line
    int kolommen = 0;
};

Velden splits(const QByteArray &bytes)
{
    const char *d = bytes.constData();
    const std::int64_t n = bytes.size();
    char sep = ';';
    bool in = false;
    for (std::int64_t i = 0; i < n && (in || (d[i] != '\r' && d[i] != '\n')); ++i) {
        if (d[i] == '"')
            in = !in;
        else if (!in && d[i] == ',') {
            sep = ',';
            break;
        }
    }

    enum Stand { VeldBegin, Open, Binnen, NaQuote };
    Velden v;
    Stand stand = VeldBegin;
    std::int64_t begin = 0;
    int velden = 0;
    const auto veldKlaar = [&](std::int64_t i) {
        v.veldEinde.push_back(std::uint32_t(i - begin));
        ++velden;
    };
    const auto regelKlaar = [&]() {
        if (v.kolommen == 0)
            v.kolommen = velden;
        if (velden != v.kolommen)
            return false;
        v.regelBegin.push_back(begin);
        velden = 0;
        return true;
    };
    // A line end at i (a CR LF counts once): the last field and the line
    // ended; false when the line has another number of fields than the first.
    const auto regelEinde = [&](std::int64_t &i) {
        veldKlaar(i);
        if (!regelKlaar())
            return false;
        if (d[i] == '\r' && i + 1 < n && d[i + 1] == '\n')
            ++i;
        begin = i + 1;
        stand = VeldBegin;
        return true;
    };
    for (std::int64_t i = 0; i < n; ++i) {
        const char c = d[i];
        switch (stand) {
        case VeldBegin:
        case Open:
            if (c == sep) {
                veldKlaar(i);
                stand = VeldBegin;
            } else if (c == '\r' || c == '\n') {
                if (!regelEinde(i))
                    return {};
            } else if (c == '"') {
                if (stand == Open)
                    return {};
                stand = Binnen;
            } else {
                stand = Open;
            }
            break;
        case Binnen:
            if (c == '"')
                stand = NaQuote;
            break;
        case NaQuote:
            if (c == '"') {
                stand = Binnen; // a doubled quote
            } else if (c == sep) {
                veldKlaar(i);
                stand = VeldBegin;
            } else if (c == '\r' || c == '\n') {
                if (!regelEinde(i))
                    return {};
            } else {
                return {};
            }
            break;
        }
    }
    if (begin < n) { // a last line without its line end
        if (stand == Binnen)
            return {};
        veldKlaar(n);
        if (!regelKlaar())
            return {};
    }
    return v;
}

// The bytes of field k of row r of a split file, enclosing quotes left on.
std::string_view veld(const QByteArray &bytes, const Velden &v, size_t r, int k)
{
    const size_t i = r * size_t(v.kolommen) + size_t(k);
    const std::int64_t begin = v.regelBegin[r] + (k == 0 ? 0 : std::int64_t(v.veldEinde[i - 1]) + 1);
    return std::string_view(bytes.constData() + begin, size_t(v.regelBegin[r] + v.veldEinde[i] - begin));
}

// The number in the digits of t, the other characters skipped; negative when
// t begins with '-'.
std::int64_t getal(std::string_view t)
{
    std::int64_t x = 0;
    for (const char c : t)
        if (c >= '0' && c <= '9')
            x = x * 10 + (c - '0');
    return !t.empty() && t[0] == '-' ? -x : x;
}

// The work the import's list asks for besides its fields, done plainly on
// the split file: the distinct values of the subcategory column ordered
// without regard to case (ASCII), every row's date (dd-mm-yyyy) and amount
// read, the rows ordered by date, and the running total in that order. The
// number of distinct values.
size_t orden(const QByteArray &bytes, const Velden &v)
{
    const size_t n = v.regelBegin.size();
    std::unordered_set<std::string_view> gezien;
    gezien.reserve(n);
    std::vector<std::string_view> uniek;
    std::vector<std::pair<std::int64_t, std::int32_t>> datums;
    std::vector<std::int64_t> bedragen, lopend;
    datums.reserve(n);
    bedragen.reserve(n);
    for (size_t r = 1; r < n; ++r) {
        const std::string_view sub = veld(bytes, v, r, 2);
        if (gezien.insert(sub).second)
            uniek.push_back(sub);
        const std::string_view d = veld(bytes, v, r, 0);
        const std::int64_t dag = getal(d.substr(0, 2)), maand = getal(d.substr(3, 2)), jaar = getal(d.substr(6));
        datums.emplace_back(jaar * 416 + maand * 32 + dag, std::int32_t(r - 1));
        bedragen.push_back(getal(veld(bytes, v, r, 3)));
    }
    const auto klein = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : int(c); };
    std::stable_sort(uniek.begin(), uniek.end(), [&](std::string_view a, std::string_view b) {
        const size_t m = std::min(a.size(), b.size());
        for (size_t i = 0; i < m; ++i)
            if (const int x = klein(a[i]) - klein(b[i]))
                return x < 0;
        return a.size() < b.size();
    });
    std::sort(datums.begin(), datums.end());
    lopend.reserve(datums.size());
    std::int64_t totaal = 0;
    for (const auto &[datum, rij] : datums)
        lopend.push_back(totaal += bedragen[size_t(rij)]);
    benchmark::DoNotOptimize(lopend.data());
    return uniek.size();
}

struct Proef {
    QTemporaryDir map;
    QString csvPad = map.filePath("bank.csv");
    QString basisPad = map.filePath("basis.csv");
    QString exportPad = map.filePath("export.csv");
    qint64 csvGrootte = 0;
    QByteArray exportBytes;

    Proef()
    {
        const QByteArray csv = maakBankCsv(aantal);
        csvGrootte = csv.size();
        QFile f(csvPad);
        if (!f.open(QIODevice::WriteOnly) || f.write(csv) != csv.size())
            std::abort();
    }

    // The main window with one import done, so that every measured import
    // replaces a list as large; made when the import is first measured.
    Venster &venster()
    {
        if (!venster_) {
            venster_ = std::make_unique<Venster>(csvPad);
            if (!venster_->importeer())
                std::abort();
        }
        return *venster_;
    }

    // The shown list for the export and the bytes of its file, made when an
    // export benchmark first runs.
    GetoondeLijst &getoond()
    {
        if (!getoond_) {
            getoond_.emplace(gedeeldeGroteLijst(aantal));
            SchrijfCSV(exportPad, LijstRijen(getoond_->doc, getoond_->rijOpmaak));
            QFile f(exportPad);
            if (!f.open(QIODevice::ReadOnly))
                std::abort();
            exportBytes = f.readAll();
        }
        return *getoond_;
    }

    void sluit() { venster_.reset(); }

private:
    std::unique_ptr<Venster> venster_;
    std::optional<GetoondeLijst> getoond_;
};

void BM_ImporteerCSV(benchmark::State &state, Proef &p)
{
    Venster &v = p.venster();
    const double voor = v.stap.seconden;
    for (auto _ : state)
        if (!v.importeer())
            state.SkipWithError("the import did not give the file's list");
    state.SetBytesProcessed(state.iterations() * p.csvGrootte);
    // The share of the import spent converting and building the list.
    state.counters["omzetten"] = (v.stap.seconden - voor) / double(state.iterations());
}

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

void BM_LeesEnSplits(benchmark::State &state, Proef &p)
{
    for (auto _ : state) {
        const Velden v = splits(leesBasis(p.csvPad));
        if (v.regelBegin.size() != size_t(aantal) || v.kolommen != 5)
            state.SkipWithError("the baseline did not split every line");
    }
    state.SetBytesProcessed(state.iterations() * p.csvGrootte);
}

void BM_LeesSplitsEnOrden(benchmark::State &state, Proef &p)
{
    size_t uniek = 0;
    for (auto _ : state) {
        const QByteArray bytes = leesBasis(p.csvPad);
        const Velden v = splits(bytes);
        if (v.regelBegin.size() != size_t(aantal) || v.kolommen != 5)
            state.SkipWithError("the baseline did not split every line");
        uniek = orden(bytes, v);
    }
    state.SetBytesProcessed(state.iterations() * p.csvGrootte);
    state.counters["distinct"] = double(uniek);
}

void BM_SchrijfCSV(benchmark::State &state, Proef &p)
{
    GetoondeLijst &g = p.getoond();
    for (auto _ : state)
        SchrijfCSV(p.exportPad, LijstRijen(g.doc, g.rijOpmaak));
    state.SetBytesProcessed(state.iterations() * p.exportBytes.size());
}

void BM_SchrijfBasisVeilig(benchmark::State &state, Proef &p)
{
    p.getoond();
    const QByteArray &bytes = p.exportBytes;
    const QByteArray mapNaam = QFile::encodeName(p.map.path());
    for (auto _ : state) {
        QSaveFile f(p.basisPad);
        bool gedaan = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && f.write(bytes) == bytes.size()
            && ::fdatasync(f.handle()) == 0 && f.commit();
        const int m = ::open(mapNaam.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        gedaan = gedaan && m >= 0 && ::fsync(m) == 0;
        if (m >= 0)
            ::close(m);
        if (!gedaan)
            state.SkipWithError("the baseline could not write its file");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

int main(int argc, char **argv)
{
    schermloos();
    QApplication app(argc, argv);
    DoorElkaar args(argc, argv);
    benchmark::Initialize(&args.argc(), args.argv());
    Proef p;
    const auto meld = [&p](const char *naam, void (*f)(benchmark::State &, Proef &)) {
        return benchmark::RegisterBenchmark(naam, [f, &p](benchmark::State &s) { f(s, p); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };
    // The import and its baseline: one run of either swings by a quarter with
    // what the machine does meanwhile, so nine of each, shuffled together,
    // and the median counts.
    meld("BM_LeesEnSplits", BM_LeesEnSplits)->Repetitions(9)->ReportAggregatesOnly(true);
    meld("BM_LeesSplitsEnOrden", BM_LeesSplitsEnOrden)->Repetitions(9)->ReportAggregatesOnly(true);
    meld("BM_LeesCSV", BM_LeesCSV)->Repetitions(9)->ReportAggregatesOnly(true);
    meld("BM_ImporteerCSV", BM_ImporteerCSV)->Repetitions(9)->ReportAggregatesOnly(true);
    meld("BM_SchrijfBasisVeilig", BM_SchrijfBasisVeilig);
    meld("BM_SchrijfCSV", BM_SchrijfCSV);
    VerhoudingReporter r;
    benchmark::RunSpecifiedBenchmarks(&r);
    std::printf("\nCSV import of %d lines (%lld bytes) / reading and splitting the file (target 2 or less):\n", aantal,
                static_cast<long long>(p.csvGrootte));
    r.drukRij("import", "BM_ImporteerCSV", "BM_LeesEnSplits");
    if (const double t = r.tijd("BM_ImporteerCSV"); t > 0) {
        const double lezen = r.tijd("BM_LeesCSV"), omzetten = r.teller("BM_ImporteerCSV", "omzetten");
        std::printf("  (of the import: reading %.0f%%, converting and building %.0f%%, the window the rest, %.0f%%)\n",
                    100.0 * lezen / t, 100.0 * omzetten / t, 100.0 * (t - lezen - omzetten) / t);
    }
    std::printf("CSV import / reading, splitting and ordering the file plainly (proposed target 2 or less):\n");
    r.drukRij("import", "BM_ImporteerCSV", "BM_LeesSplitsEnOrden");
    std::printf("The import's reader alone (up to the mapping step) / reading and splitting the file:\n");
    r.drukRij("reading only", "BM_LeesCSV", "BM_LeesEnSplits");
    std::printf("CSV export (%lld bytes) / writing the same bytes through QSaveFile:\n",
                static_cast<long long>(p.exportBytes.size()));
    r.drukRij("export", "BM_SchrijfCSV", "BM_SchrijfBasisVeilig");
    p.sluit();
    benchmark::Shutdown();
    return 0;
}
