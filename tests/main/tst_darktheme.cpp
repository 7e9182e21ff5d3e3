// The main window in a dark theme: the system colours follow the desktop's palette, the boxes'
// text with them, and the tool buttons' pictures stay readable on their faces: a picture
// drawn in black alone comes in the theme's button text colour, a coloured one as it is, and
// the light theme keeps the pictures exactly as drawn. The theme changes while the window is
// open, as a desktop switches it.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QToolButton>

#include "main/Unit1.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ThemeContrast.h"
#include "tests/support/ToolBarDescription.h"
#include "tests/support/WidgetNamed.h"
#include "toolkit/Backend.h"

namespace {

// Pixels of a button's grab: its face, and the picture's pixels (those that are not the
// face) in the middle of the button, away from the frame a pressed button draws.
struct TButtonPicture {
  QImage grab;
  QColor face;
  std::vector<QPoint> picture;
};

TButtonPicture ButtonPicture(const QString& name) {
  TButtonPicture result;
  result.grab = WidgetNamed<QToolButton>(name)->grab().toImage();
  result.face = CommonColour(result.grab, result.grab.rect());
  const QRect middle = result.grab.rect().adjusted(3, 3, -3, -3);
  for (int y = middle.top(); y <= middle.bottom(); ++y) {
    for (int x = middle.left(); x <= middle.right(); ++x) {
      if (result.grab.pixelColor(x, y) != result.face) result.picture.emplace_back(x, y);
    }
  }
  return result;
}

}  // namespace

class TDarkThemeTest : public QObject {
  Q_OBJECT

 private:
  TMainWindowFixture FWindow;
  QPalette FLight;

  void Apply(const QString& theme) {
    QApplication::setPalette(theme == "dark" ? DarkPalette(FLight) : FLight);
    QCoreApplication::processEvents();
  }

 private slots:
  void initTestCase() { FLight = QApplication::palette(); }
  void init() { FWindow.Open(); }
  void cleanup() {
    QApplication::setPalette(FLight);
    FWindow.Close();
  }

  void systemColoursFollowThePalette_data() {
    QTest::addColumn<QString>("theme");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
  }
  void systemColoursFollowThePalette() {
    QFETCH(QString, theme);
    Apply(theme);
    const QPalette palette = QApplication::palette();
    const auto rgb = [](const QColor& c) { return RGB(c.red(), c.green(), c.blue()); };
    QCOMPARE(ColorToRGB(clBtnFace), rgb(palette.color(QPalette::Button)));
    QCOMPARE(ColorToRGB(clWindowText), rgb(palette.color(QPalette::Text)));
    QCOMPARE(ColorToRGB(clWindow), rgb(palette.color(QPalette::Base)));
    if (theme == "dark") {
      QCOMPARE(ColorToRGB(clBtnFace), RGB(0x35, 0x35, 0x35));
      QCOMPARE(ColorToRGB(clWindowText), RGB(0xf0, 0xf0, 0xf0));
    }
    // The boxes that Qt draws write their text, in the window text colour, on the theme's
    // base, in the theme they are shown in, not the one they were made in.
    for (const char* box : {"Edit1", "ComboBox1", "ComboBox2"}) {
      const QPalette shown = WidgetNamed(box)->palette();
      QCOMPARE(shown.color(QPalette::Text), palette.color(QPalette::Text));
      QCOMPARE(shown.color(QPalette::Base), palette.color(QPalette::Base));
    }
  }

  // Each button's picture as the window shows it at start (in the light theme), then after
  // the themes of the row one after the other.
  void theButtonsPicturesReadOnTheirFaces_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("monochrome");  // drawn in black alone
    QTest::addColumn<bool>("down");
    QTest::addColumn<QStringList>("themes");
    // Every button of the bar that has a picture; the style buttons' pictures are letters in
    // a single ink.
    std::vector<std::pair<QString, bool>> buttons;
    for (const TDescribedToolButton& described :
         DescribedToolButtons(ProgramResource("main/Unit1.dfm").value_or(""))) {
      if (described.imageIndex >= 0) {
        buttons.emplace_back(QString::fromStdString(described.name), described.check);
      }
    }
    QVERIFY(buttons.size() >= 6);
    for (const auto& [button, monochrome] : buttons) {
      for (const QStringList& themes :
           {QStringList{"light"}, QStringList{"dark"}, QStringList{"dark", "light"}}) {
        QTest::addRow("%s, %s", qPrintable(button), qPrintable(themes.join(" then ")))
            << button << monochrome << false << themes;
      }
    }
    QTest::newRow("BoldButton down, dark") << "BoldButton" << true << true << QStringList{"dark"};
    QTest::newRow("BoldButton down, dark then light")
        << "BoldButton" << true << true << QStringList{"dark", "light"};
  }
  void theButtonsPicturesReadOnTheirFaces() {
    QFETCH(QString, button);
    QFETCH(bool, monochrome);
    QFETCH(bool, down);
    QFETCH(QStringList, themes);
    if (down) Form1->BoldButton->SetDown(true);
    const TButtonPicture atStart = ButtonPicture(button);
    QVERIFY(!atStart.picture.empty());
    for (const QString& theme : themes) Apply(theme);
    const TButtonPicture shown = ButtonPicture(button);
    QVERIFY(!shown.picture.empty());

    double least = 21;
    double most = 1;
    for (const QPoint& at : shown.picture) {
      const double contrast = Contrast(shown.grab.pixelColor(at), shown.face);
      least = std::min(least, contrast);
      most = std::max(most, contrast);
    }
    // A picture in a single ink reads when all of it stands apart from the face as text does;
    // a coloured one when some of it stands apart as a drawing's lines must (the light
    // theme's yellow and red about picture is no better than that).
    if (monochrome) {
      QVERIFY2(least >= 4.5, qPrintable(QString("least contrast %1").arg(least)));
    } else {
      QVERIFY2(most >= 3, qPrintable(QString("best contrast %1").arg(most)));
    }

    if (monochrome && themes.back() == "light") {
      for (const QPoint& at : shown.picture) QCOMPARE(shown.grab.pixelColor(at), QColor(Qt::black));
      QCOMPARE(shown.grab, atStart.grab);
    }
    if (!monochrome) {
      // A coloured picture is drawn as it is, whatever the theme.
      for (const QPoint& at : atStart.picture) {
        if (shown.grab.pixelColor(at) == shown.face) continue;  // the face through a hole
        QCOMPARE(shown.grab.pixelColor(at), atStart.grab.pixelColor(at));
      }
    }
  }

  // On a display of two device pixels per pixel (a scale factor of 2) each button's picture
  // is enlarged in whole pixels, as the about box's icon is: every 2 by 2 block of device
  // pixels is of one colour, with no soft edges.
  void theButtonsPicturesStayCrispWhenEnlarged() {
    int checked = 0;
    for (const TDescribedToolButton& described :
         DescribedToolButtons(ProgramResource("main/Unit1.dfm").value_or(""))) {
      if (described.imageIndex < 0) continue;
      auto* button = WidgetNamed<QToolButton>(QString::fromStdString(described.name));
      const QSize size = button->iconSize();
      // As the style draws it: the icon's picture for the size at that ratio.
      const QImage shown = button->icon().pixmap(size, 2.0).toImage();
      QCOMPARE(shown.size(), size * 2);
      for (int y = 0; y + 1 < shown.height(); y += 2) {
        for (int x = 0; x + 1 < shown.width(); x += 2) {
          const QRgb pixel = shown.pixel(x, y);
          QVERIFY2(shown.pixel(x + 1, y) == pixel && shown.pixel(x, y + 1) == pixel &&
                       shown.pixel(x + 1, y + 1) == pixel,
                   qPrintable(
                       QString("%1 is smoothed at %2,%3").arg(button->objectName()).arg(x).arg(y)));
        }
      }
      ++checked;
    }
    QVERIFY(checked >= 6);
  }
};

QTEST_MAIN(TDarkThemeTest)
#include "tst_darktheme.moc"
