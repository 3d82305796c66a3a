#pragma once
// The rules of the print preview's page strip: the thumbnails of the pages
// side by side, one page wide visible at a time, moved by its left edge.
#include <QString>

namespace ab {

// "MNV Print Preview 0.bmp" for page 0: the index with a leading blank.
QString PaginaAfbeeldingNaam(int index);
// Removes the page images from the folder map (ending in "/"), from number 0
// up to the first one missing.
void VerwijderPaginaAfbeeldingen(const QString &map);

class VoorbeeldStrook {
public:
    static constexpr int portretBreedte = 350; // thumbnail, pixels
    static constexpr int portretHoogte = 495;
    static constexpr int stapSom = portretBreedte + portretHoogte;

    // A new preview: no pages, first page in view, the thumbnail shape of the orientation.
    void begin(bool staand);

    // The viewport: exactly one thumbnail.
    int viewportBreedte() const { return staand_ ? portretBreedte : portretHoogte; }
    int viewportHoogte() const { return staand_ ? portretHoogte : portretBreedte; }
    // The strip: 1 pixel wide before the first page, then one step per page.
    int breedte() const { return breedte_; }
    int hoogte() const { return viewportHoogte(); }
    int links() const { return links_; }
    // The width of one thumbnail.
    int paginaStap() const { return stapSom - hoogte(); }
    int aantalPaginas() const { return breedte_ / paginaStap(); }

    // A page ended: its index, then the strip grows by one step.
    int volgendeIndex() const { return breedte_ / paginaStap(); }
    void groei() { breedte_ = breedte_ == 1 ? paginaStap() : breedte_ + paginaStap(); }

    void naarBegin() { links_ = 0; }
    void volgende() { links_ -= paginaStap(); }
    void vorige() { links_ += paginaStap(); }
    bool vorigeMag() const { return links_ < 0; }
    bool volgendeMag() const { return links_ + breedte_ > paginaStap(); }
    // The page in view, counted from 0.
    int getoondeIndex() const { return -links_ / paginaStap(); }
    // "caption (page 2 of 3)" from the three texts before the numbers.
    QString caption(const QString &titel, const QString &pagina, const QString &van) const;

private:
    bool staand_ = true;
    int breedte_ = 1;
    int links_ = 0;
};

} // namespace ab
