#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

#include "IndexedPicture.h"

// Writes pictures byte by byte in the device-independent bitmap formats: .bmp files and
// .ico files. Qt's own writers cannot produce 4 bits per pixel, which the program's
// resources need.

// A .bmp file of 4 bits per pixel with the sixteen-colour palette. Transparent pixels
// are written as palette index 0.
QByteArray bmpFile4(const IndexedPicture& picture);

// A .bmp file of 24 bits per pixel; the image's alpha is ignored.
QByteArray bmpFile24(const QImage& image);

// An .ico file holding one 16-colour image per picture, in the order given: each a
// 4-bit colour bitmap and a 1-bit mask that is set where the picture is transparent.
// Every picture must be at most 256 pixels wide and high.
QByteArray icoFile(const std::vector<IndexedPicture>& pictures);
