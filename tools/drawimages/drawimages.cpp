// drawimages: redraws the program's pictures.
//
//   drawimages <folder>      e.g.  build/tools/drawimages/drawimages resources/images
//
// writes Glyphane.ico, toolbar-<index>-<name>.ico, banner.bmp and link.bmp into <folder>.
// Every picture is in a bitmap format that the toolkit decodes itself.
// A developer runs it by hand after changing a drawing and commits the pictures; the build
// never runs it. No font or setting of the machine changes the pictures.

#include <QDir>
#include <QFile>

#include <cstdio>

#include "DibWriter.h"
#include "Pictures.h"

namespace {

bool writeFile(const QDir& folder, const QString& name, const QByteArray& bytes) {
  QFile file(folder.filePath(name));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "drawimages: cannot write %s\n", qPrintable(file.fileName()));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: drawimages <output folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists()) {
    std::fprintf(stderr, "drawimages: no folder %s\n", argv[1]);
    return 1;
  }
  bool ok = writeFile(folder, "Glyphane.ico", icoFile({applicationIcon32(), applicationIcon16()}));
  for (const ToolBarImage& image : toolBarImages()) {
    ok = writeFile(folder, QString::fromStdString(image.fileName), icoFile({image.picture})) && ok;
  }
  ok = writeFile(folder, "banner.bmp", bmpFile24(aboutBanner())) && ok;
  ok = writeFile(folder, "link.bmp", bmpFile4(linkIcon())) && ok;
  return ok ? 0 : 1;
}
