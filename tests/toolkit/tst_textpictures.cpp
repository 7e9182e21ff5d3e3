// The canvas's kept pictures of large glyphs: bounded as a whole, names included, whatever a
// session asks of it, and the least recently used dropped first.

#include <QTest>

#include "toolkit/qt/TextPictures.h"

namespace {

QImage Picture(int width, int height, QRgb colour) {
  QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
  picture.fill(colour);
  return picture;
}

TTextPictureName Name(int n, const QString& font = QStringLiteral("Sans,72")) {
  return {font, QString::number(n), 0xff000000u, static_cast<QRgb>(0xff000000u | n), 1.0};
}

}  // namespace

class TTextPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  // Ever new colourings and fonts with long names, as a long session makes them: the
  // pictures and their names together stay within the budget, and the newest are there.
  void staysWithinItsBudgetNamesIncluded() {
    constexpr std::size_t budget = 1024 * 1024;
    TTextPictures kept(budget);
    const QString longFont = QString(20000, QLatin1Char('f'));
    for (int n = 0; n < 2000; ++n) {
      kept.Keep(Name(n, longFont + QString::number(n)), Picture(2, 2, 0xff112233u));
      QVERIFY2(kept.Bytes() <= budget, qPrintable(QString::number(kept.Bytes())));
    }
    // Each entry costs at least its name's characters: no more of them than the budget holds.
    QVERIFY(kept.Count() < budget / (20000 * sizeof(QChar)));
    QVERIFY(kept.Find(Name(1999, longFont + QString::number(1999))) != nullptr);
    QVERIFY(kept.Find(Name(0, longFont + QString::number(0))) == nullptr);
  }

  void dropsTheLeastRecentlyUsedFirst() {
    const QImage picture = Picture(64, 64, 0xff445566u);  // 16 kB of pixels
    TTextPictures kept(4 * 21 * 1024);  // room for four, each with its pages and name
    for (int n = 0; n < 4; ++n) kept.Keep(Name(n), picture);
    QCOMPARE(kept.Count(), std::size_t{4});
    QVERIFY(kept.Find(Name(0)) != nullptr);  // now the most recently used
    kept.Keep(Name(4), picture);
    QVERIFY(kept.Find(Name(0)) != nullptr);
    QVERIFY(kept.Find(Name(1)) == nullptr);
    QVERIFY(kept.Find(Name(4)) != nullptr);
  }

  // The copy kept shows the same pixels at the same ratio; keeping under a name again
  // replaces the picture, counted once.
  void keepsACopyOnceUnderEachName() {
    TTextPictures kept(1024 * 1024);
    QImage picture = Picture(30, 40, 0xff0000ffu);
    picture.setDevicePixelRatio(2);
    kept.Keep(Name(1), picture);
    const std::size_t once = kept.Bytes();
    const QImage* found = kept.Find(Name(1));
    QVERIFY(found != nullptr);
    QCOMPARE(*found, picture);
    QCOMPARE(found->devicePixelRatio(), 2.0);
    picture.fill(0xffff0000u);  // the caller's picture is its own
    QCOMPARE(kept.Find(Name(1))->pixel(0, 0), 0xff0000ffu);

    kept.Keep(Name(1), picture);
    QCOMPARE(kept.Bytes(), once);
    QCOMPARE(kept.Find(Name(1))->pixel(0, 0), 0xffff0000u);
  }

  void aPictureLargerThanTheBudgetIsNotKept() {
    TTextPictures kept(64 * 1024);
    kept.Keep(Name(1), Picture(4, 4, 0xff000000u));
    kept.Keep(Name(2), Picture(200, 200, 0xff000000u));
    QVERIFY(kept.Find(Name(2)) == nullptr);
    QVERIFY(kept.Find(Name(1)) != nullptr);  // nothing made room for it
    kept.Keep(Name(3), QImage());
    QCOMPARE(kept.Count(), std::size_t{1});
  }
};

QTEST_GUILESS_MAIN(TTextPicturesTest)
#include "tst_textpictures.moc"
