#pragma once
// An image list's pictures, for the tool bar's buttons to show.

#include <QColor>
#include <QPixmap>
#include <vector>

#include "toolkit/ImgList.h"

class TImageListPrivate {
 public:
  static const TImageListPrivate& Of(const TImageList& list) { return *list.d; }

  struct TEntry {
    explicit TEntry(QPixmap image);

    QPixmap picture;
    // Every opaque pixel is grey: a picture in one ink, such as a letter drawn in black,
    // which the face it is shown on may ask to have in another ink.
    bool monochrome = false;
    // The darkest of its opaque pixels: the ink it was drawn in.
    QColor ink;
    // The picture in the ink last asked for, kept for the next button that asks.
    mutable QPixmap inked;
    mutable QColor inkedWith;
  };
  std::vector<TEntry> images;
};

// The picture at `index` in `list`, or nullptr, as it is shown on a button face of colour
// `face` whose text is `text`: a monochrome picture whose ink fades into the face (black on a
// dark theme's face) comes in the text colour instead, which the theme made to stand out on
// it. Coloured pictures come as they are.
const QPixmap* ImageOf(const TImageList& list, int index, const QColor& face, const QColor& text);
