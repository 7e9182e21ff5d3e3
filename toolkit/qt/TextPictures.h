#pragma once
// Pictures of drawn text that the canvas keeps, so that a large glyph is rasterised once and
// then copied at every paint. The cache is bounded as a whole: the pictures' pixels, their
// names and the cache's own bookkeeping together never exceed its budget, and the pictures
// used least recently go first to make room. A long session of colour and size changes
// names ever new pictures; none of them outlives the budget. Each picture's pixels are pages
// of their own, given back to the system as soon as it is dropped, so that the heap does not
// keep the holes that thousands of dropped pictures would leave in it.

#include <QImage>
#include <QRgb>
#include <QString>

#include <cstddef>
#include <list>
#include <unordered_map>

// What a picture shows: the same text, font, colours and pixel ratio draw the same pixels.
struct TTextPictureName {
  QString font;  // the font's key
  QString text;
  QRgb ink = 0;
  QRgb background = 0;
  qreal pixelRatio = 1;

  bool operator==(const TTextPictureName&) const = default;
};

class TTextPictures {
 public:
  explicit TTextPictures(std::size_t budgetBytes) : FBudget(budgetBytes) {}
  TTextPictures(const TTextPictures&) = delete;
  TTextPictures& operator=(const TTextPictures&) = delete;

  // The picture kept under `name`, now the most recently used; null when none is.
  const QImage* Find(const TTextPictureName& name);
  // Keeps a copy of `picture` under `name`, dropping the least recently used pictures until
  // the whole fits the budget. A picture that alone would not fit is not kept.
  void Keep(const TTextPictureName& name, const QImage& picture);

  // What the kept pictures cost, names and bookkeeping included; never more than the budget.
  std::size_t Bytes() const { return FBytes; }
  std::size_t Count() const { return FEntries.size(); }

 private:
  struct TEntry {
    TTextPictureName name;
    QImage picture;
    std::size_t bytes;
  };
  struct THash {
    std::size_t operator()(const TTextPictureName& name) const;
  };
  using TOrder = std::list<TEntry>;  // the most recently used first

  static std::size_t CostOf(const TTextPictureName& name, const QImage& picture);
  // A copy of the picture in pages of its own, or a null image when there is no room.
  static QImage PagedCopy(const QImage& picture);
  void DropLeastRecentlyUsed();

  std::size_t FBudget;
  std::size_t FBytes = 0;
  TOrder FEntries;
  std::unordered_map<TTextPictureName, TOrder::iterator, THash> FIndex;
};

// The pictures that the canvas keeps for the whole program.
TTextPictures& KeptTextPictures();
