#include "Pictures.h"

#include <cstdlib>

namespace {

// Fills the inside of a solid shape, keeping its one-pixel edge: a pixel whose four
// neighbours are all part of the shape takes fillIndex.
IndexedPicture hollowed(const IndexedPicture& solid, int fillIndex) {
  IndexedPicture result = solid;
  const auto inside = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < solid.width() && y < solid.height() &&
           solid.at(x, y) != IndexedPicture::kTransparent;
  };
  for (int y = 0; y < solid.height(); ++y) {
    for (int x = 0; x < solid.width(); ++x) {
      if (inside(x, y) && inside(x - 1, y) && inside(x + 1, y) && inside(x, y - 1) &&
          inside(x, y + 1)) {
        result.set(x, y, fillIndex);
      }
    }
  }
  return result;
}

struct PlacedLetter {
  IndexedPicture picture;
  int x;
  int y;
};

// Letters with their shadows: every shadow first, so that no shadow falls on a letter.
IndexedPicture lettersWithShadows(int size, const std::vector<PlacedLetter>& letters,
                                  int shadowOffset) {
  IndexedPicture icon(size, size);
  for (const PlacedLetter& letter : letters) {
    icon.paintSilhouette(letter.picture, letter.x + shadowOffset, letter.y + shadowOffset,
                         paletteIndex('d'));
  }
  for (const PlacedLetter& letter : letters) icon.paint(letter.picture, letter.x, letter.y);
  return icon;
}

// Two overlapping sheets of paper, 16 x 16, the second in front and to the lower right;
// each has a folded corner, an outline in outlineIndex and mark on it.
IndexedPicture twoPages(int outlineIndex, const IndexedPicture& mark) {
  IndexedPicture page = IndexedPicture::fromArt({
      "kkkkkkk...",
      "kwwwwwkk..",
      "kwwwwwkwk.",
      "kwwwwwkkkk",
      "kwwwwwwwwk",
      "kwwwwwwwwk",
      "kwwwwwwwwk",
      "kwwwwwwwwk",
      "kwwwwwwwwk",
      "kwwwwwwwwk",
      "kwwwwwwwwk",
      "kkkkkkkkkk",
  });
  page.recolour(paletteIndex('k'), outlineIndex);
  page.paint(mark, 2, 2);
  IndexedPicture pages(16, 16);
  pages.paint(page, 0, 0);
  pages.paint(page, 6, 4);
  return pages;
}

}  // namespace

IndexedPicture applicationIcon32() {
  // Sans-serif A, drawn solid and then hollowed to a purple outline.
  const IndexedPicture a = hollowed(IndexedPicture::fromArt({
                                        ".....ppppp.....",
                                        ".....ppppp.....",
                                        "....ppppppp....",
                                        "....ppppppp....",
                                        "....ppppppp....",
                                        "...pppp.pppp...",
                                        "...pppp.pppp...",
                                        "...pppp.pppp...",
                                        "..pppp...pppp..",
                                        "..pppp...pppp..",
                                        "..ppppppppppp..",
                                        ".ppppppppppppp.",
                                        ".ppppppppppppp.",
                                        ".pppp.....pppp.",
                                        "pppp.......pppp",
                                        "pppp.......pppp",
                                        "pppp.......pppp",
                                    }),
                                    paletteIndex('w'));
  // Blackletter B: a heavy stem with a hairline entry stroke, angular bowls.
  const IndexedPicture b = IndexedPicture::fromArt({
      "...cc.........",
      "..ccccccccc...",
      ".cc.cccc.cccc.",
      "c...cccc..ccc.",
      "....cccc..ccc.",
      "....cccc.ccc..",
      "....ccccccc...",
      "....cccc.ccc..",
      "....cccc..ccc.",
      "....cccc..cccc",
      "....cccc..cccc",
      "....cccc..cccc",
      "....cccc.cccc.",
      "...cccccccc...",
      "..cc.cc.......",
      ".c............",
  });
  const IndexedPicture c = IndexedPicture::fromArt({
      "....nnnnnn.nn",
      "..nnn....nnnn",
      ".nnn......nnn",
      "nnn........nn",
      "nnn.........n",
      "nnn..........",
      "nnn..........",
      "nnn..........",
      "nnn..........",
      "nnn..........",
      "nnn.........n",
      ".nnn.......nn",
      "..nnnn...nnn.",
      "....nnnnnn...",
  });
  return lettersWithShadows(32, {{b, 16, 0}, {c, 17, 16}, {a, 0, 13}}, 2);
}

IndexedPicture applicationIcon16() {
  const IndexedPicture a = IndexedPicture::fromArt({
      "...pp...",
      "..pwwp..",
      "..pwwp..",
      ".pwppwp.",
      ".pwwwwp.",
      "pwppppwp",
      "pwp..pwp",
      "ppp..ppp",
  });
  const IndexedPicture b = IndexedPicture::fromArt({
      ".ccccc.",
      "c.cc.cc",
      "..cc.cc",
      "..cccc.",
      "..cc.cc",
      "..cc.cc",
      ".ccccc.",
      "c......",
  });
  const IndexedPicture c = IndexedPicture::fromArt({
      "..nnnn",
      ".nn..n",
      "nn....",
      "nn....",
      "nn....",
      ".nn..n",
      "..nnn.",
  });
  return lettersWithShadows(16, {{b, 8, 0}, {c, 9, 8}, {a, 0, 7}}, 1);
}

std::vector<ToolBarImage> toolBarImages() {
  std::vector<ToolBarImage> images;
  images.push_back({"toolbar-0-bold.ico", IndexedPicture::fromArt({
                                              "................",
                                              "................",
                                              "...kkkkkkkk.....",
                                              "....kkk..kkk....",
                                              "....kkk...kkk...",
                                              "....kkk...kkk...",
                                              "....kkk..kkk....",
                                              "....kkkkkkk.....",
                                              "....kkk..kkkk...",
                                              "....kkk...kkk...",
                                              "....kkk...kkk...",
                                              "....kkk...kkk...",
                                              "....kkk..kkkk...",
                                              "...kkkkkkkkk....",
                                              "................",
                                              "................",
                                          })});
  images.push_back({"toolbar-1-italic.ico", IndexedPicture::fromArt({
                                                "................",
                                                "................",
                                                "........kkkkk...",
                                                "..........kk....",
                                                "..........kk....",
                                                ".........kk.....",
                                                ".........kk.....",
                                                ".........kk.....",
                                                "........kk......",
                                                "........kk......",
                                                "........kk......",
                                                ".......kk.......",
                                                ".......kk.......",
                                                ".....kkkkk......",
                                                "................",
                                                "................",
                                            })});
  images.push_back({"toolbar-2-underline.ico", IndexedPicture::fromArt({
                                                   "................",
                                                   "...kkkk..kkkk...",
                                                   "....kk....kk....",
                                                   "....kk....kk....",
                                                   "....kk....kk....",
                                                   "....kk....kk....",
                                                   "....kk....kk....",
                                                   "....kk....kk....",
                                                   "....kk....kk....",
                                                   "....kkk..kkk....",
                                                   ".....kkkkkk.....",
                                                   "......kkkk......",
                                                   "................",
                                                   "...kkkkkkkkkk...",
                                                   "................",
                                                   "................",
                                               })});
  images.push_back({"toolbar-3-copychar.ico", twoPages(paletteIndex('n'), IndexedPicture::fromArt({
                                                                              "nnn...",
                                                                              "......",
                                                                              "nnnnnn",
                                                                              "......",
                                                                              "nnnnnn",
                                                                              "......",
                                                                              "nnnnnn",
                                                                          }))});
  images.push_back({"toolbar-4-about.ico", IndexedPicture::fromArt({
                                               ".......rr.......",
                                               "....rryyyyyr....",
                                               "...ryyyrrryyy...",
                                               "..ryyrrrrrrryy..",
                                               ".rryrrrrrrrrryy.",
                                               ".ryyrrryyyrrrry.",
                                               ".ryrrryyrryrrry.",
                                               "rryrrryyyryyrrry",
                                               "rryrrryyyrryrrry",
                                               ".ryyrrrrrrryrrr.",
                                               ".rryyrrrrryyrry.",
                                               ".rrryyrrryyrrry.",
                                               "..rrryyyyyrrry..",
                                               "...rrrrrrrrrr...",
                                               "....rrrrrrry....",
                                               ".......rr.......",
                                           })});
  images.push_back({"toolbar-5-copyfont.ico", twoPages(paletteIndex('k'), IndexedPicture::fromArt({
                                                                              "...ff.",
                                                                              "..f..f",
                                                                              "..f...",
                                                                              ".ffff.",
                                                                              "..f...",
                                                                              "..f...",
                                                                              "..f...",
                                                                              ".fff..",
                                                                          }))});
  return images;
}

QImage aboutBanner() {
  constexpr int kWidth = 411, kHeight = 77, kBand = 5;
  constexpr QRgb kDarkBlue = qRgb(0, 0, 128), kPaleBlue = qRgb(166, 202, 240);
  QImage banner(kWidth, kHeight, QImage::Format_RGB32);
  banner.fill(Qt::white);
  const int middle = (kWidth - 1) / 2;
  for (int x = 0; x < kWidth; ++x) {
    // 0 at the middle column, 1 at either end.
    const double t = double(std::abs(x - middle)) / middle;
    const auto mix = [t](int dark, int pale) { return int(pale + (dark - pale) * t + 0.5); };
    const QRgb colour =
        qRgb(mix(qRed(kDarkBlue), qRed(kPaleBlue)), mix(qGreen(kDarkBlue), qGreen(kPaleBlue)),
             mix(qBlue(kDarkBlue), qBlue(kPaleBlue)));
    for (int y = kHeight - kBand; y < kHeight; ++y) banner.setPixel(x, y, colour);
  }
  return banner;
}

IndexedPicture linkIcon() {
  return IndexedPicture::fromArt({
      "tttttttttttttttt",
      "ttttrrrrrrrrtttt",
      "tttrrrmmmmmmrttt",
      "ttyrmmmttttmmrtt",
      "tyrrmtyyyyytmmrt",
      "tyrmmyyrrryytmmt",
      "trrmtyrrmrryytmt",
      "trrmtyrwwmrrytmt",
      "tyrmtyywwmmryymt",
      "tyrmmtyytmmrytmt",
      "tyrrmmmtmmrrytmt",
      "tyyrrmmmmrryytmt",
      "ttyyrrrrrryytmtt",
      "tttyyyyyyyytmttt",
      "tttttyyyyttmtttt",
      "tttttttttttttttt",
  });
}
