// Start-up on a desktop where the design font is installed: a bitmap family named
// "MS Sans Serif", made for this program and added to the font configuration before the
// application starts. The family box starts on it, and the size list is its own.

#include <fontconfig/fontconfig.h>

#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "BdfFont.h"
#include "main/Unit1.h"
#include "tests/support/MainWindowFixture.h"
#include "toolkit/Screen.h"
#include "toolkit/qt/QtBridge.h"

namespace {

constexpr char DesignFamily[] = "MS Sans Serif";

// Its strikes: em heights of 13, 11 and 16 pixels, in that order, which at 96 pixels per inch
// are 10, 8 and 12 points; each cell taller than its em.
struct StrikeSize {
  int pixelSize;
  int ascent;
  int descent;
};
constexpr StrikeSize Strikes[] = {{13, 12, 3}, {11, 10, 3}, {16, 15, 4}};

std::unique_ptr<QTemporaryDir> FontDir;
bool FontsAdded = false;

}  // namespace

class TDesignFontTest : public QObject {
  Q_OBJECT

 public:
  // Before the application and its font database exist.
  static void initMain() {
    FontDir = std::make_unique<QTemporaryDir>();
    FontsAdded = FontDir->isValid();
    for (std::size_t i = 0; i < std::size(Strikes) && FontsAdded; ++i) {
      BdfStrike strike;
      strike.family = DesignFamily;
      strike.pixelSize = Strikes[i].pixelSize;
      strike.ascent = Strikes[i].ascent;
      strike.descent = Strikes[i].descent;
      strike.characters = PrintableAscii();
      const std::string path = FontDir->filePath(QString("design-%1.bdf").arg(i)).toStdString();
      FontsAdded = WriteIfChanged(path, BdfText(strike)) &&
                   FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path.c_str()));
    }
  }

 private:
  TMainWindowFixture FWindow;

 private slots:
  void initTestCase() { QVERIFY2(FontsAdded, "the design font could not be installed"); }
  void init() { FWindow.Open(); }
  void cleanup() { FWindow.Close(); }

  void startsOnTheDesignFamilyWithItsSizes() {
    const std::vector<AnsiString>& fonts = Screen->Fonts();
    const auto found = std::find(fonts.begin(), fonts.end(), AnsiString(DesignFamily));
    QVERIFY(found != fonts.end());
    QCOMPARE(Form1->ComboBox1->ItemIndex(), int(found - fonts.begin()));
    QCOMPARE(Form1->ComboBox1->Text(), AnsiString(DesignFamily));

    QCOMPARE(Form1->ComboBox2->Items()->Count(), 3);
    QCOMPARE((*Form1->ComboBox2->Items())[0], AnsiString("8"));
    QCOMPARE((*Form1->ComboBox2->Items())[1], AnsiString("10"));
    QCOMPARE((*Form1->ComboBox2->Items())[2], AnsiString("12"));
    QCOMPARE(Form1->ComboBox2->Text(), AnsiString("8"));

    // Nothing was applied: the grid keeps the design font, drawn in the installed family.
    QCOMPARE(Form1->StringGrid1->Font()->Name(), AnsiString(DesignFamily));
    QCOMPARE(Form1->StringGrid1->Font()->Height(), -11);
    QCOMPARE(QFontInfo(CanvasFont(*Form1->StringGrid1->Font())).family(), QString(DesignFamily));
  }

  // The walk goes on after a match, so of two entries equal to the grid font's name the
  // last is selected; one that differs in case is no match.
  void theLastOfSeveralMatchesIsSelected() {
    FWindow.Close();
    const std::vector<AnsiString> installed = Screen->Fonts();
    Screen->SetFonts({"Default", DesignFamily, "Arial", DesignFamily, "ms sans serif"});
    FWindow.Open();
    const int selected = Form1->ComboBox1->ItemIndex();
    FWindow.Close();
    Screen->SetFonts(installed);
    FWindow.Open();
    QCOMPARE(selected, 3);
  }
};

QTEST_MAIN(TDesignFontTest)
#include "tst_designfont.moc"
