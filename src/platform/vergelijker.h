#pragma once
// Locale-aware text order, injectable so that tests do not depend on the
// machine's locale. The default follows the system locale's collation:
// upper and lower case distinct, punctuation (hyphens, apostrophes) counted
// as ordinary symbols.
#include <QCollator>
#include <QString>
#include <QVector>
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
};

class CollatorVergelijker : public TekstVergelijker {
public:
    CollatorVergelijker(); // the system locale
    explicit CollatorVergelijker(const QLocale &locale);
    int Vergelijk(const QString &a, const QString &b) const override;
    // Sorts by collation keys: each text is prepared once.
    std::vector<qint32> Volgorde(const QVector<QString> &teksten) const override;

private:
    QCollator collator_;
};

} // namespace ab
