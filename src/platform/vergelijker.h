#pragma once
// Locale-aware text order, injectable so that tests do not depend on the
// machine's locale. The default follows the system locale's collation:
// upper and lower case distinct, punctuation (hyphens, apostrophes) counted
// as ordinary symbols.
#include <QCollator>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

namespace ab {

class TekstVergelijker {
public:
    virtual ~TekstVergelijker() = default;
    // Negative: a comes first; 0: equal in this order; positive: b first.
    virtual int Vergelijk(const QString &a, const QString &b) const = 0;
    // The indexes of teksten in ascending order; texts that compare equal
    // keep their order. The default sorts with Vergelijk.
    virtual std::vector<qint32> Volgorde(const QVector<QString> &teksten) const;

    // Puts text i in buf (whose room it may reuse); called from several
    // threads at once.
    using TekstVan = std::function<void(qint32 i, QString &buf)>;
    // The classes of n texts in this order: klasse[i] is text i's, from 0
    // up in ascending order, shared by the texts Vergelijk calls equal. The
    // default asks for every text once and orders them with Volgorde.
    virtual std::vector<qint32> Klassen(qint32 n, const TekstVan &tekst) const;
};

class CollatorVergelijker : public TekstVergelijker {
public:
    CollatorVergelijker(); // the system locale
    explicit CollatorVergelijker(const QLocale &locale);
    ~CollatorVergelijker() override;
    int Vergelijk(const QString &a, const QString &b) const override;
    // Sorts by collation keys: each text is prepared once.
    std::vector<qint32> Volgorde(const QVector<QString> &teksten) const override;
    // By the collation's sort keys, made on a few threads at once into
    // shared blocks of bytes and sorted there: the same classes as the
    // default, in a fraction of its time and memory on a long list.
    std::vector<qint32> Klassen(qint32 n, const TekstVan &tekst) const override;

private:
    QCollator collator_;
    struct Sleutelmaker;
    std::unique_ptr<Sleutelmaker> sleutelmaker_; // null: the collation has no sort keys of its own
};

} // namespace ab
