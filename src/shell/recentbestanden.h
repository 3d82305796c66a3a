#pragma once
// The recent files of the File menu: the paths of the last lists opened or
// saved with their descriptions, newest first, each path at most once.
#include "shell/instellingen.h"

#include <QString>
#include <array>
#include <functional>

namespace ab {

class RecenteBestanden {
public:
    using Paden = std::array<QString, aantalRecent>;
    // Whether a listed path still names a file.
    using Bestaat = std::function<bool(const QString &pad)>;

    RecenteBestanden(Paden &paden, Paden &namen, Bestaat bestaat)
        : paden(paden), namen(namen), bestaat(std::move(bestaat)) {}

    // Drops empty slots, paths that no longer name a file and repeats of a
    // path listed higher up; the rest move up in their order.
    void ruimOp();

    // pad goes to the top with its description. When it was listed already,
    // the path that the move pushed off the end comes back in the last slot.
    void voegToe(const QString &pad, const QString &beschrijving);

    // Whether two listed paths name the same file: letter case counts where
    // the file system tells names apart by it.
    static bool zelfdePad(const QString &a, const QString &b);

private:
    Paden &paden;
    Paden &namen;
    Bestaat bestaat;
};

} // namespace ab
