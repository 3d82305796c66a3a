#pragma once
// A text order that is the same on every machine, for tests that check an order.
#include "platform/vergelijker.h"

#include <QString>

namespace ab::proef {

// Plain code-unit order.
class VasteVergelijker : public TekstVergelijker {
public:
    int Vergelijk(const QString &a, const QString &b) const override { return QString::compare(a, b); }
};

} // namespace ab::proef
