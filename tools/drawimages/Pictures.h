#pragma once

#include <QImage>

#include <string>
#include <vector>

#include "IndexedPicture.h"

// The program's pictures, each drawn from pixel art held here as data, so that no font
// on the drawing machine changes them.

// The application icon, 32 x 32: a purple outlined sans-serif A at the lower left, a cyan
// blackletter B at the top right and a dark-blue serif C at the lower right, each with a
// grey drop shadow, on a transparent background.
IndexedPicture applicationIcon32();
// The same three letters in 16 x 16, for small icon places.
IndexedPicture applicationIcon16();

// One tool bar image, 16 x 16 with transparency, and the name of its file; the index is
// the one the tool buttons use.
struct ToolBarImage {
  std::string fileName;
  IndexedPicture picture;
};
std::vector<ToolBarImage> toolBarImages();

// The about form's banner: 411 x 77, white, with a 5-pixel band along the bottom shaded
// from dark blue at both ends to pale blue in the middle.
QImage aboutBanner();

// The link icon, 16 x 16: a dark red, red and yellow spiral around a white centre on a teal
// background that the image control makes transparent (its bottom-left pixel is teal).
IndexedPicture linkIcon();
