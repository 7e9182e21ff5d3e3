// The about box in the light and in a dark theme: "Quervane" and "Glyphane" stand on the
// white banner whatever the theme, so they are drawn in a colour that reads on the picture,
// not on the window; the other lines and the link read on the window, the link also while
// the pointer is over it. The light theme keeps the colours the form was laid out with.

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>

#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "platform/FileNames.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/ThemeContrast.h"
#include "tests/support/WidgetNamed.h"

namespace {

// How a label's text stands on what it is drawn over.
struct TTextOnBackdrop {
  double contrast = 1;  // of the text's most distinct pixel against the backdrop there
  QColor colour;        // that pixel's colour
};

// The form's picture with and without the label: where they differ, the label drew its text.
TTextOnBackdrop TextOf(TLabel* label) {
  QWidget* form = WidgetNamed("About");
  QWidget* widget = WidgetNamed(QString::fromStdString(label->Name()), form);
  const QImage shown = form->grab().toImage();
  widget->hide();
  const QImage backdrop = form->grab().toImage();
  widget->show();
  TTextOnBackdrop text;
  const QRect area = widget->geometry().intersected(shown.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor ink = shown.pixelColor(x, y);
      const double contrast = Contrast(ink, backdrop.pixelColor(x, y));
      if (contrast > text.contrast) text = {contrast, ink};
    }
  }
  return text;
}

}  // namespace

class TAboutThemeTest : public QObject {
  Q_OBJECT

 private:
  TForm* FOwner = nullptr;
  TAPropos* FAbout = nullptr;
  QPalette FLight;

 private slots:
  void initTestCase() {
    Application->Initialize();
    FLight = QApplication::palette();
  }
  void init() {
    FOwner = new TForm(nullptr);
    FAbout = new TAPropos(FOwner);
    FAbout->SetFilename(FileNameFromSystem(GLYPHANE_PROGRAM));
  }
  void cleanup() {
    QApplication::setPalette(FLight);
    delete FOwner;
  }

  void eachLineReadsOnWhatItStandsOn_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QColor>("designed");  // the colour it has in the light theme
    const QColor windowText = FLight.color(QPalette::Text);
    for (const QString theme : {"light", "dark"}) {
      for (const QString label : {"Label1", "Label2", "Label3", "Label4"}) {
        QTest::addRow("%s, %s", qPrintable(label), qPrintable(theme))
            << label << false << theme << windowText;
      }
      QTest::addRow("URLLink1, %s", qPrintable(theme))
          << "URLLink1" << false << theme << QColor(Qt::blue);
      QTest::addRow("URLLink1 under the pointer, %s", qPrintable(theme))
          << "URLLink1" << true << theme << QColor(Qt::blue);
    }
  }
  // The theme changes while the form is open, as a desktop switches it.
  void eachLineReadsOnWhatItStandsOn() {
    QFETCH(QString, label);
    QFETCH(bool, hovered);
    QFETCH(QString, theme);
    QFETCH(QColor, designed);
    TTextOnBackdrop text;
    AnswerNextModal([&](QWidget*) {
      if (theme == "dark") QApplication::setPalette(DarkPalette(FLight));
      QCoreApplication::processEvents();  // the windows hear of it through the event queue
      auto* shownLabel = dynamic_cast<TLabel*>(AboutForm->FindComponent(label.toStdString()));
      QVERIFY(shownLabel != nullptr);
      QVERIFY(!shownLabel->Caption().empty());
      if (hovered) AboutForm->URLLink1->CMMouseEnter();
      text = TextOf(shownLabel);
      if (hovered) AboutForm->URLLink1->CMMouseLeave();
    });
    FAbout->OpenDlg();
    QVERIFY2(text.contrast >= 4.5,
             qPrintable(QString("contrast %1 of %2").arg(text.contrast).arg(text.colour.name())));
    if (theme == "light") QCOMPARE(text.colour, designed);
  }
};

QTEST_MAIN(TAboutThemeTest)
#include "tst_abouttheme.moc"
