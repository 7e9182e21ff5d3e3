#pragma once
// What a control that paints only part of its rectangle (a transparent label) is seen on: the
// pictures of the images placed beneath it, over its parent's own background.

#include <QColor>
#include <QPixmap>

class TControl;
class TImage;

class TBackdrop {
 public:
  // The picture that `image` draws at its top-left corner, its transparent colour cut out;
  // a null pixmap when it shows nothing.
  static QPixmap PictureOf(const TImage& image);
  // The mean colour under `control`'s rectangle: the pictures of the images that its parent
  // paints before it, over the parent's background where they leave room.
  static QColor Of(const TControl& control);
};
