#pragma once
// An image list's pictures, for the tool bar's buttons to show.

#include <QPixmap>
#include <vector>

#include "toolkit/ImgList.h"

class TImageListPrivate {
 public:
  static const TImageListPrivate& Of(const TImageList& list) { return *list.d; }

  std::vector<QPixmap> images;
};

// The picture at `index` in `list`, or nullptr.
inline const QPixmap* ImageOf(const TImageList& list, int index) {
  const std::vector<QPixmap>& images = TImageListPrivate::Of(list).images;
  if (index < 0 || static_cast<size_t>(index) >= images.size()) return nullptr;
  return &images[static_cast<size_t>(index)];
}
