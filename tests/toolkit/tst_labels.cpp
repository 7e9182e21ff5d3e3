// Labels: the size that follows the caption, the values a form description gives them, the
// text colour that reads on the label's colour, the click, and the pointer's enter and leave
// notifications as the toolkit routes them between two labels, while a button holds the mouse, and
// inside a modal form's loop.

// Mouse events go through the window system's queue, as the user's do, so that Qt grabs the
// mouse on a press and routes enter and leave as it would on screen.
#define QTEST_QPA_MOUSE_HANDLING

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <tuple>
#include <vector>

#include "tests/support/ThemeContrast.h"
#include "tests/support/WidgetNamed.h"

#include "toolkit/Forms.h"
#include "toolkit/Labels.h"

namespace {

// A label that writes down the notifications it receives.
class TRecordingLabel : public TLabel {
 public:
  TRecordingLabel(TComponent* owner, QStringList& log) : TLabel(owner), FLog(log) {}
  void CMMouseEnter() override { FLog << QString::fromStdString("enter " + Name()); }
  void CMMouseLeave() override { FLog << QString::fromStdString("leave " + Name()); }

 private:
  QStringList& FLog;
};

// A shown form with two labels side by side, far enough apart that the pointer can rest on
// the form between them.
class TTwoLabels : public TForm {
 public:
  explicit TTwoLabels(TComponent* owner) : TForm(owner) {
    SetName("TwoLabels");
    SetBounds(0, 0, 300, 100);
    for (auto [label, name, left] : {std::tuple{&Label1, "Label1", 10}, {&Label2, "Label2", 150}}) {
      *label = new TRecordingLabel(this, Log);
      (*label)->SetName(name);
      (*label)->SetParent(this);
      (*label)->SetAutoSize(false);
      (*label)->SetBounds(left, 10, 100, 30);
    }
  }
  // A point inside the label; a larger step lies further right.
  QPoint Inside(TLabel* label, int step = 0) const {
    return QPoint(label->Left() + 5 + 10 * step, label->Top() + 5);
  }
  QPoint Between() const { return QPoint(130, 60); }
  // The form's window, where the mouse events go.
  static QWidget* Widget() { return WidgetNamed("TwoLabels"); }

  QStringList Log;
  TRecordingLabel* Label1 = nullptr;
  TRecordingLabel* Label2 = nullptr;
};

class TLabelForm : public TForm {
 public:
  explicit TLabelForm(TComponent* owner) : TForm(owner) {
    Published().Field("Label1", Label1);
    Published().Method("Label1Click", this, &TLabelForm::Label1Click);
  }
  void Read(const std::string& text) { TFormReader::Read("Labels.dfm", text, this, Published()); }
  void Label1Click(TObject* sender) { Clicks.push_back(sender); }
  TLabel* Label1 = nullptr;
  std::vector<TObject*> Clicks;
};

}  // namespace

Q_DECLARE_METATYPE(TAlignment)

class TLabelsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { Application->Initialize(); }

  void autoSizeFollowsTheCaption_data() {
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<TAlignment>("alignment");
    QTest::addColumn<bool>("keepsRightEdge");
    QTest::newRow("a caption") << QByteArray("Nom interne") << taLeftJustify << false;
    QTest::newRow("empty: one blank wide") << QByteArray() << taLeftJustify << false;
    QTest::newRow("centred: left edge kept") << QByteArray("www") << taCenter << false;
    QTest::newRow("right-justified: right edge kept")
        << QByteArray("www") << taRightJustify << true;
  }
  void autoSizeFollowsTheCaption() {
    QFETCH(QByteArray, caption);
    QFETCH(TAlignment, alignment);
    QFETCH(bool, keepsRightEdge);
    TLabel label(nullptr);
    label.SetCaption("Organisation");
    label.SetAlignment(alignment);
    label.SetBounds(100, 20, 68, 15);
    label.SetCaption(caption.toStdString());
    const AnsiString measured = caption.isEmpty() ? " " : caption.toStdString();
    const int width = label.Canvas()->TextWidth(measured);
    QCOMPARE(label.Width(), width);
    QCOMPARE(label.Height(), label.Canvas()->TextHeight(measured));
    QCOMPARE(label.Left(), keepsRightEdge ? 100 + 68 - width : 100);
    QCOMPARE(label.Top(), 20);

    // A larger font measures again, in that font.
    label.Font()->SetHeight(-40);
    QCOMPARE(label.Width(), label.Canvas()->TextWidth(measured));
    QVERIFY(label.Width() > width);
  }

  // Nothing reads the label's size before it shows: the window still shows it measured.
  void aShownLabelHasItsMeasuredSize() {
    TForm form(nullptr);
    form.SetName("Shown");
    form.SetBounds(0, 0, 300, 100);
    TLabel label(nullptr);
    label.SetName("Measured");
    label.SetParent(&form);
    label.SetBounds(10, 10, 5, 5);
    label.SetCaption("Nom interne");
    label.Font()->SetHeight(-20);
    form.Show();
    const QRect shown = WidgetNamed("Measured")->geometry();
    QCOMPARE(shown.size(), QSize(label.Canvas()->TextWidth("Nom interne"),
                                 label.Canvas()->TextHeight("Nom interne")));
    QCOMPARE(shown.topLeft(), QPoint(10, 10));
  }

  void withoutAutoSizeTheSizeStays() {
    TLabel label(nullptr);
    label.SetAutoSize(false);
    label.SetBounds(80, 190, 326, 15);
    label.SetCaption(std::string(200, 'W'));
    label.Font()->SetHeight(-30);
    QCOMPARE(label.Width(), 326);
    QCOMPARE(label.Height(), 15);
    // Turning it on sizes the label at once.
    label.SetAutoSize(true);
    QCOMPARE(label.Width(), label.Canvas()->TextWidth(std::string(200, 'W')));
  }

  void wordWrapKeepsTheWidthAndGrowsTheHeight() {
    TLabel label(nullptr);
    label.SetBounds(0, 0, 60, 15);
    label.SetWordWrap(true);
    label.SetCaption("un deux trois quatre cinq six sept");
    QCOMPARE(label.Width(), 60);
    QVERIFY(label.Height() >= 2 * label.Canvas()->TextHeight("un"));
  }

  void aDescriptionSetsTheLabel() {
    TLabelForm form(nullptr);
    form.Read(
        "object Form: TLabelForm\n"
        "  object Label1: TLabel\n"
        "    Left = 80\n"
        "    Top = 190\n"
        "    Width = 326\n"
        "    Height = 15\n"
        "    Cursor = crHandPoint\n"
        "    Alignment = taCenter\n"
        "    AutoSize = False\n"
        "    Caption = 'Nom d'#39'origine du fichier'\n"
        "    Font.Height = -12\n"
        "    Font.Style = [fsBold]\n"
        "    Layout = tlBottom\n"
        "    Transparent = True\n"
        "    WordWrap = True\n"
        "    OnClick = Label1Click\n"
        "  end\n"
        "end\n");
    TLabel* label = form.Label1;
    QVERIFY(label != nullptr);
    QCOMPARE(label->Caption(), AnsiString("Nom d'origine du fichier"));
    QCOMPARE(label->Alignment(), taCenter);
    QCOMPARE(label->Layout(), tlBottom);
    QVERIFY(!label->AutoSize());
    QVERIFY(label->Transparent());
    QVERIFY(label->WordWrap());
    QCOMPARE(label->Cursor(), crHandPoint);
    QCOMPARE(label->Font()->Height(), -12);
    QCOMPARE(label->Width(), 326);
    QCOMPARE(label->Height(), 15);
    QCOMPARE(WidgetNamed("Label1")->parentWidget(), WidgetNamed("Form"));
    // Assistive technologies read the caption as the label's text.
    QCOMPARE(WidgetNamed<QLabel>("Label1")->text(), QString("Nom d'origine du fichier"));

    form.Show();
    QTest::mouseClick(WidgetNamed("Label1"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(form.Clicks, std::vector<TObject*>{label});
    // A press inside and a release outside is no click.
    QTest::mousePress(WidgetNamed("Label1"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(WidgetNamed("Label1"), Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(form.Clicks.size(), size_t{1});
  }

  void anOpaqueLabelFillsItsRectangle_data() {
    QTest::addColumn<bool>("transparent");
    QTest::newRow("opaque") << false;
    QTest::newRow("transparent") << true;
  }
  void anOpaqueLabelFillsItsRectangle() {
    QFETCH(bool, transparent);
    TForm form(nullptr);
    form.SetName("Opaque");
    form.SetBounds(0, 0, 100, 50);
    TLabel label(nullptr);
    label.SetParent(&form);
    label.SetAutoSize(false);
    label.SetBounds(10, 10, 60, 20);
    label.SetColor(clRed);
    label.SetTransparent(transparent);
    label.SetCaption("i");
    const QImage picture = WidgetNamed("Opaque")->grab().toImage();
    const QColor corner = picture.pixelColor(68, 28);  // inside the label, away from the text
    QCOMPARE(corner == QColor(Qt::red), !transparent);
  }

  // A label's text in its font's colour where that reads on the label's own colour; where it
  // would fade, the colour nearest to it that reads: lighter on dark, darker on light.
  void theTextReadsOnTheLabelsColour_data() {
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<TColor>("text");
    QTest::addColumn<bool>("asDesigned");
    QTest::newRow("black on white") << clWhite << clBlack << true;
    QTest::newRow("blue on white") << clWhite << clBlue << true;
    QTest::newRow("black on red") << clRed << clBlack << true;
    QTest::newRow("blue on black") << clBlack << clBlue << false;
    QTest::newRow("black on navy") << clNavy << clBlack << false;
    QTest::newRow("silver on white") << clWhite << clSilver << false;
  }
  void theTextReadsOnTheLabelsColour() {
    QFETCH(TColor, colour);
    QFETCH(TColor, text);
    QFETCH(bool, asDesigned);
    TForm form(nullptr);
    form.SetName("Coloured");
    form.SetBounds(0, 0, 100, 50);
    TLabel label(nullptr);
    label.SetParent(&form);
    label.SetAutoSize(false);
    label.SetBounds(0, 0, 100, 50);
    label.SetColor(colour);
    label.Font()->SetHeight(-40);
    label.Font()->SetStyle(TFontStyles() << fsBold);
    label.Font()->SetColor(text);
    label.SetCaption("I");
    const auto shown = [](TColor c) {
      const TColor rgb = ColorToRGB(c);
      return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    };
    const QImage picture = WidgetNamed("Coloured")->grab().toImage();
    const QColor background = CommonColour(picture, picture.rect());
    QCOMPARE(background, shown(colour));
    QColor ink = background;  // the text's most distinct pixel
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (Contrast(picture.pixelColor(x, y), background) > Contrast(ink, background))
          ink = picture.pixelColor(x, y);
      }
    }
    QVERIFY2(Contrast(ink, background) >= 4.5, qPrintable(ink.name()));
    QCOMPARE(ink == shown(text), asDesigned);
  }

  void thePointerMovingBetweenLabels_data() {
    QTest::addColumn<QString>("path");  // the stops of the pointer, from the form's free area
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("into one and out") << "1 form" << QStringList{"enter Label1", "leave Label1"};
    QTest::newRow("from one straight into the other")
        << "1 2" << QStringList{"enter Label1", "leave Label1", "enter Label2"};
    QTest::newRow("moving inside one: nothing more") << "1 1 1" << QStringList{"enter Label1"};
  }
  void thePointerMovingBetweenLabels() {
    QFETCH(QString, path);
    QFETCH(QStringList, expected);
    TTwoLabels form(nullptr);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    QTest::mouseMove(form.Widget(), form.Between());
    form.Log.clear();
    int step = 0;
    for (const QString& stop : path.split(' ')) {
      const QPoint at = stop == "1"   ? form.Inside(form.Label1, step)
                        : stop == "2" ? form.Inside(form.Label2, step)
                                      : form.Between();
      QTest::mouseMove(form.Widget(), at);
      ++step;
    }
    QCOMPARE(form.Log, expected);
  }

  void noNotificationWhileAButtonHoldsTheMouse() {
    TTwoLabels form(nullptr);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    QTest::mouseMove(form.Widget(), form.Inside(form.Label1));
    QTest::mousePress(form.Widget(), Qt::LeftButton, {}, form.Inside(form.Label1));
    form.Log.clear();
    QTest::mouseMove(form.Widget(), form.Inside(form.Label2));
    QTest::mouseMove(form.Widget(), form.Between());
    QTest::mouseMove(form.Widget(), form.Inside(form.Label2));
    QCOMPARE(form.Log, QStringList{});
    QTest::mouseRelease(form.Widget(), Qt::LeftButton, {}, form.Inside(form.Label2));
    QCOMPARE(form.Log, (QStringList{"leave Label1", "enter Label2"}));
  }

  void notificationsReachALabelOnAModalForm() {
    TTwoLabels form(nullptr);
    bool exposed = false;
    QTimer::singleShot(0, [&] {
      exposed = QTest::qWaitForWindowExposed(form.Widget());
      QTest::mouseMove(form.Widget(), form.Between());
      form.Log.clear();
      QTest::mouseMove(form.Widget(), form.Inside(form.Label1));
      QTest::mouseMove(form.Widget(), form.Inside(form.Label2));
      form.Close();
    });
    form.ShowModal();
    QVERIFY(exposed);
    QCOMPARE(form.Log, (QStringList{"enter Label1", "leave Label1", "enter Label2"}));
  }
};

QTEST_MAIN(TLabelsTest)
#include "tst_labels.moc"
