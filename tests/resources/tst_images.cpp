// The committed pictures: each loads, has the size the forms lay out for it, and is stored
// in the colour depth that the resource compiler and the image controls expect.

#include <QFile>
#include <QImage>
#include <QtTest>

#include <cstdint>

namespace {

QString imagePath(const QString& name) { return QStringLiteral(GLYPHANE_IMAGES_DIR "/") + name; }

QByteArray fileBytes(const QString& name) {
  QFile file(imagePath(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Little-endian fields; 0 where the file is too short, so that a cut file fails the test
// instead of reading past the end.
std::uint32_t le(const QByteArray& bytes, qsizetype offset, int size) {
  if (offset < 0 || offset + size > bytes.size()) return 0;
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | std::uint8_t(bytes[offset + i]);
  return value;
}

}  // namespace

class TImagesTest : public QObject {
  Q_OBJECT

 private slots:
  void bitmapHeaders_data();
  void bitmapHeaders();
  void iconDirectory();
  void iconLoadsWithTransparency();
  void toolBarImages_data();
  void toolBarImages();
  void linkIconBackgroundIsTeal();
};

// Each bitmap's BITMAPINFOHEADER: where it starts, and the size and depth in it. An icon's
// height counts the colour rows and the mask rows.
void TImagesTest::bitmapHeaders_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("headerOffset");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("heightField");
  QTest::addColumn<int>("bitsPerPixel");
  QTest::addColumn<int>("loadedHeight");

  QTest::newRow("banner") << "banner.bmp" << 14 << 411 << 77 << 24 << 77;
  QTest::newRow("link") << "link.bmp" << 14 << 16 << 16 << 4 << 16;
  QTest::newRow("icon") << "Glyphane.ico" << int(le(fileBytes("Glyphane.ico"), 6 + 12, 4)) << 32
                        << 64 << 4 << 32;
}

void TImagesTest::bitmapHeaders() {
  QFETCH(QString, name);
  QFETCH(int, headerOffset);
  QFETCH(int, width);
  QFETCH(int, heightField);
  QFETCH(int, bitsPerPixel);
  QFETCH(int, loadedHeight);

  const QByteArray bytes = fileBytes(name);
  QCOMPARE(le(bytes, headerOffset, 4), 40u);
  QCOMPARE(int(le(bytes, headerOffset + 4, 4)), width);
  QCOMPARE(int(le(bytes, headerOffset + 8, 4)), heightField);
  QCOMPARE(int(le(bytes, headerOffset + 14, 2)), bitsPerPixel);
  QCOMPARE(le(bytes, headerOffset + 16, 4), 0u);  // uncompressed

  const QImage image(imagePath(name));
  QVERIFY2(!image.isNull(), qPrintable(name));
  QCOMPARE(image.size(), QSize(width, loadedHeight));
}

// The first image of the icon is the 32 x 32, 16-colour one, and every entry's data lies
// inside the file.
void TImagesTest::iconDirectory() {
  const QByteArray bytes = fileBytes("Glyphane.ico");
  QCOMPARE(le(bytes, 0, 2), 0u);
  QCOMPARE(le(bytes, 2, 2), 1u);  // icon, not cursor
  const std::uint32_t count = le(bytes, 4, 2);
  QVERIFY(count >= 1);
  QCOMPARE(le(bytes, 6, 1), 32u);
  QCOMPARE(le(bytes, 7, 1), 32u);
  QCOMPARE(le(bytes, 8, 1), 16u);
  QCOMPARE(le(bytes, 12, 2), 4u);
  for (std::uint32_t i = 0; i < count; ++i) {
    const qsizetype entry = 6 + 16 * qsizetype(i);
    const std::uint32_t size = le(bytes, entry + 8, 4), offset = le(bytes, entry + 12, 4);
    QVERIFY(size > 0);
    QVERIFY(qsizetype(offset) + qsizetype(size) <= bytes.size());
  }
}

// The mask leaves the corners transparent and the letters opaque.
void TImagesTest::iconLoadsWithTransparency() {
  const QImage icon = QImage(imagePath("Glyphane.ico")).convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(icon.size(), QSize(32, 32));
  QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
  int opaque = 0;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) opaque += qAlpha(icon.pixel(x, y)) == 255;
  }
  QVERIFY(opaque > 100);
}

void TImagesTest::toolBarImages_data() {
  QTest::addColumn<QString>("name");
  for (const char* name :
       {"toolbar-0-bold.ico", "toolbar-1-italic.ico", "toolbar-2-underline.ico",
        "toolbar-3-copychar.ico", "toolbar-4-about.ico", "toolbar-5-copyfont.ico"}) {
    QTest::newRow(name) << QString::fromLatin1(name);
  }
}

// 16 x 16 with a mask: every pixel fully opaque or fully transparent, and some of each
// kind, so the image list can take the alpha as its mask.
void TImagesTest::toolBarImages() {
  QFETCH(QString, name);
  const QImage image = QImage(imagePath(name)).convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(image.size(), QSize(16, 16));
  int opaque = 0, transparent = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(image.pixel(x, y));
      if (alpha != 0 && alpha != 255)
        QFAIL(qPrintable(QString("alpha %1 at %2, %3").arg(alpha).arg(x).arg(y)));
      (alpha == 255 ? opaque : transparent) += 1;
    }
  }
  QVERIFY(opaque > 0);
  QVERIFY(transparent > 0);
}

// The image control makes the colour of the bottom-left pixel transparent; only the
// background may have it.
void TImagesTest::linkIconBackgroundIsTeal() {
  const QImage link(imagePath("link.bmp"));
  QCOMPARE(link.pixel(0, 15), qRgb(0, 128, 128));
  QCOMPARE(link.pixel(7, 7), qRgb(255, 255, 255));
}

QTEST_MAIN(TImagesTest)
#include "tst_images.moc"
