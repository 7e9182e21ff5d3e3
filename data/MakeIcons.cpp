// make_icons: the desktop's icons of the program, drawn from its scalable picture.
//
//   make_icons SVG FOLDER NAME SIZE...
//
// writes FOLDER/<SIZE>x<SIZE>/apps/NAME.png for each SIZE, as the icon theme lays them out,
// each drawn afresh from the picture at that size.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: make_icons SVG FOLDER NAME SIZE...\n");
    return 2;
  }
  // Drawing needs no display: the offscreen platform unless the caller chose one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArguments = 1;
  const QGuiApplication application(qtArguments, argv);
  QSvgRenderer picture(QString::fromLocal8Bit(argv[1]));
  if (!picture.isValid()) {
    std::fprintf(stderr, "make_icons: %s is no scalable picture\n", argv[1]);
    return 1;
  }
  const QDir folder(QString::fromLocal8Bit(argv[2]));
  const QString name = QString::fromLocal8Bit(argv[3]);
  for (int i = 4; i < argc; ++i) {
    char* end = nullptr;
    const long size = std::strtol(argv[i], &end, 10);
    if (*end != '\0' || size < 1 || size > 1024) {
      std::fprintf(stderr, "make_icons: no size %s\n", argv[i]);
      return 2;
    }
    QImage image(static_cast<int>(size), static_cast<int>(size),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.render(&painter);
    painter.end();
    const QString apps = QStringLiteral("%1x%1/apps").arg(size);
    const QString path = folder.filePath(apps + "/" + name + ".png");
    if (!folder.mkpath(apps) || !image.save(path, "PNG")) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
