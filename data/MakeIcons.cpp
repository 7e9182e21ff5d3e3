// make_icons: the desktop's icons of the program, drawn from its own .ico file.
//
//   make_icons ICON FOLDER NAME SIZE...
//
// writes FOLDER/<SIZE>x<SIZE>/apps/NAME.png for each SIZE, as the icon theme lays them out.
// Each is made from the icon's image nearest in width, its pixels first repeated a whole
// number of times to the size or past it, so that the drawing's hard edges stay hard, and
// then, where that overshoots, smoothed down to the size.

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/Dib.h"

namespace {

QImage Drawn(std::span<const unsigned char> icon, int size) {
  const DibPicture picture = ReadIconFile(icon, size);
  if (picture.Empty()) return {};
  const QImage image = QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                              picture.height, picture.width * 4, QImage::Format_ARGB32)
                           .copy();  // its own pixels, not the picture's
  const int factor = (size + picture.width - 1) / picture.width;
  const QImage repeated = image.scaled(picture.width * factor, picture.height * factor,
                                       Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (repeated.width() == size && repeated.height() == size) return repeated;
  return repeated.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: make_icons ICON FOLDER NAME SIZE...\n");
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "make_icons: cannot read %s\n", argv[1]);
    return 1;
  }
  const QByteArray bytes = file.readAll();
  const std::span<const unsigned char> icon(reinterpret_cast<const unsigned char*>(bytes.data()),
                                            static_cast<std::size_t>(bytes.size()));
  const QDir folder(QString::fromLocal8Bit(argv[2]));
  const QString name = QString::fromLocal8Bit(argv[3]);
  for (int i = 4; i < argc; ++i) {
    char* end = nullptr;
    const long size = std::strtol(argv[i], &end, 10);
    if (*end != '\0' || size < 1 || size > MaxDibSide) {
      std::fprintf(stderr, "make_icons: no size %s\n", argv[i]);
      return 2;
    }
    const QImage image = Drawn(icon, static_cast<int>(size));
    if (image.isNull()) {
      std::fprintf(stderr, "make_icons: %s holds no picture\n", argv[1]);
      return 1;
    }
    const QString apps = QStringLiteral("%1x%1/apps").arg(size);
    const QString path = folder.filePath(apps + "/" + name + ".png");
    if (!folder.mkpath(apps) || !image.save(path, "PNG")) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
