// The bitmap and icon readers: every picture the program carries reads as Qt's own readers
// read it, and a malformed or unsupported file reads as an empty picture.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtTest>

#include <cstring>
#include <vector>

#include "platform/Dib.h"

namespace {

std::vector<unsigned char> Bytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  return {data.begin(), data.end()};
}

QImage ToImage(const DibPicture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height; ++y) {
    std::memcpy(image.scanLine(y), picture.pixels.data() + std::size_t(y) * picture.width,
                std::size_t(picture.width) * 4);
  }
  return image;
}

// Qt's reading of the image of an icon file that is `size` pixels wide.
QImage QtIconImage(const QString& path, int size) {
  QImageReader reader(path, "ICO");
  do {
    const QImage image = reader.read();
    if (image.width() == size) return image.convertToFormat(QImage::Format_ARGB32);
  } while (reader.jumpToNextImage());
  return {};
}

// A 2 x 2 bitmap of 24 bits per pixel, rows from the bottom.
std::vector<unsigned char> SmallBitmap() {
  return {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
          40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // info header
          // Bottom row: blue, green; top row: red, white. Each row padded to 8 bytes.
          255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0};
}

}  // namespace

class TDibTest : public QObject {
  Q_OBJECT

 private slots:
  void theProgramsPicturesReadAsQtReadsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    const QDir folder(PICTURE_DIR);
    for (const QString& name : folder.entryList({"*.bmp"}))
      QTest::newRow(qPrintable(name)) << name << 0;
    for (const QString& name : folder.entryList({"*.ico"})) {
      QImageReader reader(folder.filePath(name), "ICO");
      do {
        const int width = reader.read().width();
        if (width <= 0) break;
        QTest::newRow(qPrintable(QString("%1 at %2").arg(name).arg(width))) << name << width;
      } while (reader.jumpToNextImage());
    }
  }

  void theProgramsPicturesReadAsQtReadsThem() {
    QFETCH(QString, name);
    QFETCH(int, size);
    const QString path = QDir(PICTURE_DIR).filePath(name);
    const std::vector<unsigned char> bytes = Bytes(path);
    const DibPicture picture = size == 0 ? ReadBitmapFile(bytes) : ReadIconFile(bytes, size);
    QVERIFY(!picture.Empty());
    const QImage expected =
        size == 0 ? QImage(path).convertToFormat(QImage::Format_ARGB32) : QtIconImage(path, size);
    QCOMPARE(ToImage(picture), expected);
  }

  void aBitmapsRowsComeFromTheBottom() {
    const DibPicture picture = ReadBitmapFile(SmallBitmap());
    QCOMPARE(picture.width, 2);
    QCOMPARE(picture.height, 2);
    const std::vector<std::uint32_t> expected = {0xFFFF0000, 0xFFFFFFFF, 0xFF0000FF, 0xFF00FF00};
    QCOMPARE(picture.pixels, expected);
  }

  void malformedFilesReadAsNothing_data() {
    QTest::addColumn<int>("offset");  // where a field is changed, or -1 for a cut
    QTest::addColumn<int>("value");   // the field's new byte, or the length kept
    QTest::newRow("cut in the header") << -1 << 30;
    QTest::newRow("cut in the pixels") << -1 << 60;
    QTest::newRow("not BM") << 0 << int('X');
    QTest::newRow("no width") << 18 << 0;
    QTest::newRow("too wide") << 19 << 0x7F;  // 32 514 pixels
    QTest::newRow("negative width") << 21 << 0x80;
    QTest::newRow("compressed") << 30 << 1;
    QTest::newRow("unknown depth") << 28 << 16;
    QTest::newRow("pixels before the headers") << 10 << 20;
    QTest::newRow("pixels past the end") << 11 << 0x10;
  }

  void malformedFilesReadAsNothing() {
    QFETCH(int, offset);
    QFETCH(int, value);
    std::vector<unsigned char> file = SmallBitmap();
    if (offset < 0) {
      file.resize(std::size_t(value));
    } else {
      file[std::size_t(offset)] = static_cast<unsigned char>(value);
    }
    QVERIFY(ReadBitmapFile(file).Empty());
  }

  void malformedIconsReadAsNothing() {
    const std::vector<unsigned char> icon = Bytes(QDir(PICTURE_DIR).filePath("Glyphane.ico"));
    QVERIFY(!icon.empty());
    for (std::size_t length = 0; length < icon.size(); length += 7) {
      const std::vector<unsigned char> cut(icon.begin(), icon.begin() + long(length));
      const DibPicture picture = ReadIconFile(cut, 32);
      // A cut icon keeps what it still holds whole; nothing is read past the end.
      if (!picture.Empty()) QVERIFY(picture.width == 16 || picture.width == 32);
    }
    std::vector<unsigned char> huge = icon;
    huge[6 + 12] = 0xF0;  // the first image's data offset far past the end
    huge[6 + 13] = 0xFF;
    QVERIFY(ReadIconFile(huge, 32).Empty() || ReadIconFile(huge, 32).width == 16);
    QVERIFY(ReadIconFile({}, 32).Empty());
  }
};

QTEST_MAIN(TDibTest)
#include "tst_dib.moc"
