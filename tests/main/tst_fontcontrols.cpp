// The font controls and the clipboard commands of the main window, over the private font
// configuration: the family and size lists, typed sizes, the style buttons, the colour
// swatches, and what "Copy Char" and "Copy Font" put on the clipboard.

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "main/Unit1.h"
#include "tests/main/MainWindowFixture.h"
#include "toolkit/Screen.h"
#include "toolkit/private/QtBridge.h"

namespace {

const std::vector<AnsiString> StandardSizes = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                               "20", "22", "24", "26", "28", "36", "48", "72"};

std::vector<AnsiString> Entries(TComboBox* box) {
  std::vector<AnsiString> entries;
  for (int i = 0; i < box->Items()->Count(); ++i) entries.push_back((*box->Items())[i]);
  return entries;
}

std::vector<AnsiString> Concat(std::vector<AnsiString> a, const std::vector<AnsiString>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Answers the next colour dialog: confirms `color`, or cancels when there is none.
void AnswerColorDialog(std::optional<QColor> color) {
  QTimer::singleShot(0, [color] {
    auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    if (color) {
      dialog->setCurrentColor(*color);
      dialog->accept();
    } else {
      dialog->reject();
    }
  });
}

}  // namespace

class TFontControlsTest : public QObject {
  Q_OBJECT

 private:
  QComboBox* FamilyBox() { return static_cast<QComboBox*>(Form1->ComboBox1->Widget()); }
  QComboBox* SizeBox() { return static_cast<QComboBox*>(Form1->ComboBox2->Widget()); }

  // Picks a family as the user does, from the list.
  void PickFamily(const AnsiString& family) {
    const int index = Form1->ComboBox1->Items()->IndexOf(family);
    QVERIFY2(index >= 0, family.c_str());
    FamilyBox()->setCurrentIndex(index);
    emit FamilyBox()->activated(index);
  }

  void TypeSize(const QString& text) {
    QLineEdit* edit = SizeBox()->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    TMainWindowFixture::Type(edit, text);
  }

  TMainWindowFixture FWindow;

 private slots:
  void init() { FWindow.Open(); }
  void cleanup() { FWindow.Close(); }

  // The design family is not installed here: nothing is selected, and the sizes are those
  // of the font system's default family, an outline one.
  void startsWithTheFontListAndTheDesignSize() {
    QCOMPARE(Entries(Form1->ComboBox1), Screen->Fonts());
    QVERIFY(Form1->ComboBox1->Items()->IndexOf("Default") >= 0);
    QCOMPARE(Form1->ComboBox1->ItemIndex(), -1);
    QCOMPARE(Form1->ComboBox1->Text(), AnsiString());
    QCOMPARE(Entries(Form1->ComboBox2), StandardSizes);
    QCOMPARE(Form1->ComboBox2->Text(), AnsiString("8"));
    QCOMPARE(Form1->StringGrid1->Font()->Name(), AnsiString("MS Sans Serif"));
    QCOMPARE(Form1->StringGrid1->Font()->Height(), -11);
  }

  void eachFamilyGetsItsSizes_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<std::vector<AnsiString>>("sizes");
    QTest::newRow("outline, several faces") << "DejaVu Sans" << StandardSizes;
    QTest::newRow("raster 13, 10, 16 px")
        << "Glyphane Test Raster" << std::vector<AnsiString>{"8", "10", "12"};
    QTest::newRow("halves to even")
        << "Glyphane Test Halves" << std::vector<AnsiString>{"10", "22"};
    // 13 and 14 pixels both give 10 points.
    QTest::newRow("two faces of one size")
        << "Glyphane Test Twins" << std::vector<AnsiString>{"10"};
    QTest::newRow("raster then outline")
        << "Glyphane Test Mixed" << Concat({"8", "10"}, StandardSizes);
    QTest::newRow("Default is no family") << "Default" << std::vector<AnsiString>{};
  }
  void eachFamilyGetsItsSizes() {
    QFETCH(QString, family);
    QFETCH(std::vector<AnsiString>, sizes);
    TypeSize("36");
    PickFamily(family.toStdString());
    QCOMPARE(Form1->StringGrid1->Font()->Name(), family.toStdString());
    QCOMPARE(Entries(Form1->ComboBox2), sizes);
    // The size stays, whether or not the new list holds it.
    QCOMPARE(Form1->ComboBox2->Text(), AnsiString("36"));
    QCOMPARE(Form1->StringGrid1->Font()->Size(), 36);
  }

  void typedSizesApplyAtOnce_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("size");
    QTest::newRow("leading space") << " 14" << 14;
    QTest::newRow("plus") << "+14" << 14;
    QTest::newRow("hexadecimal") << "$E" << 14;
    QTest::newRow("trailing space") << "14 " << 12;
    QTest::newRow("sign before $") << "-$E" << 12;
    QTest::newRow("decimal point") << "12.5" << 12;
    QTest::newRow("letters") << "abc" << 12;
    QTest::newRow("zero, the default height") << "0" << 0;
    QTest::newRow("negative, a cell height") << "-10" << -10;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
    QTest::newRow("beyond") << "2147483648" << 12;
  }
  void typedSizesApplyAtOnce() {
    QFETCH(QString, typed);
    QFETCH(int, size);
    TypeSize(typed);
    QCOMPARE(Form1->StringGrid1->Font()->Size(), size);
    QCOMPARE(Form1->ComboBox2->Text(), typed.toStdString());
    Form1->StringGrid1->Repaint();  // any size draws, bounded
  }

  void eachKeystrokeAppliesItsText() {
    std::vector<int> sizes;
    Form1->ComboBox2->SetOnChange([&](TObject* sender) {
      Form1->ComboBox2Change(sender);
      sizes.push_back(Form1->StringGrid1->Font()->Size());
    });
    TypeSize("14");
    QCOMPARE(sizes, (std::vector<int>{12, 1, 14}));  // emptied first, then "1", then "14"
  }

  void pickingASizeFromTheListAppliesIt() {
    SizeBox()->setCurrentIndex(13);
    emit SizeBox()->activated(13);
    QCOMPARE(Form1->StringGrid1->Font()->Size(), 36);
  }

  void styleButtonsToggleTheirOwnStyle() {
    auto* bold = static_cast<QToolButton*>(Form1->BoldButton->Widget());
    auto* italic = static_cast<QToolButton*>(Form1->ItalicButton->Widget());
    QTest::mouseClick(bold, Qt::LeftButton);
    QTest::mouseClick(italic, Qt::LeftButton);
    TFontStyles style = Form1->StringGrid1->Font()->Style();
    QVERIFY(style.Contains(fsBold) && style.Contains(fsItalic) && !style.Contains(fsUnderline));
    QTest::mouseClick(bold, Qt::LeftButton);
    style = Form1->StringGrid1->Font()->Style();
    QVERIFY(!style.Contains(fsBold) && style.Contains(fsItalic));
    QVERIFY(!Form1->BoldButton->Down());
    QVERIFY(Form1->ItalicButton->Down());
  }

  void swatchesChooseTheColours() {
    QCOMPARE(Form1->StringGrid1->Font()->Color(), clWindowText);
    // A first cancel still hands the swatch's colour to the grid.
    AnswerColorDialog(std::nullopt);
    Form1->Panel1Click(Form1->Panel1);
    QCOMPARE(Form1->StringGrid1->Font()->Color(), clBlack);
    QCOMPARE(Form1->Panel1->Color(), clBlack);

    AnswerColorDialog(QColor(0x12, 0x34, 0x56));
    Form1->Panel1Click(Form1->Panel1);
    QCOMPARE(Form1->Panel1->Color(), RGB(0x12, 0x34, 0x56));
    QCOMPARE(Form1->StringGrid1->Font()->Color(), RGB(0x12, 0x34, 0x56));

    AnswerColorDialog(std::nullopt);
    Form1->Panel1Click(Form1->Panel1);
    QCOMPARE(Form1->StringGrid1->Font()->Color(), RGB(0x12, 0x34, 0x56));

    AnswerColorDialog(std::nullopt);
    Form1->Panel2Click(Form1->Panel2);
    QCOMPARE(Form1->StringGrid1->Color(), clWhite);
  }

  void copyCharPutsTheCurrentCharacter() {
    QGuiApplication::clipboard()->setText("before");
    Form1->CopyCharButtonClick(Form1->CopyCharButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());  // code 0 reads as empty
    Form1->StringGrid1->SetCol(9);
    Form1->StringGrid1->SetRow(14);
    Form1->CopyCharButtonClick(Form1->CopyCharButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8("é"));
  }

  void copyFontCarriesTheGridFont() {
    Form1->StringGrid1->SetCol(1);
    Form1->StringGrid1->SetRow(4);
    PickFamily("DejaVu Sans");
    TypeSize("36");
    QTest::mouseClick(static_cast<QToolButton*>(Form1->BoldButton->Widget()), Qt::LeftButton);
    Form1->CopyFontButtonClick(Form1->CopyFontButton);

    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    QVERIFY(content != nullptr);
    QCOMPARE(content->text(), QString("A"));
    const QString rtf = QString::fromLatin1(content->data("text/rtf"));
    QVERIFY(rtf.contains("DejaVu Sans;"));
    QVERIFY(rtf.contains("\\fs72"));
    QVERIFY(rtf.contains("\\b ") || rtf.contains("\\b\\"));
    QVERIFY(rtf.contains("\\i0"));
    QVERIFY(rtf.contains("\\colortbl;}"));  // the automatic colour: the text colour untouched
    QVERIFY(content->formats().contains("text/richtext"));
    QVERIFY(content->formats().contains("text/html"));

    AnswerColorDialog(QColor(0xC0, 0x10, 0x20));
    Form1->Panel1Click(Form1->Panel1);
    Form1->CopyFontButtonClick(Form1->CopyFontButton);
    QVERIFY(QString::fromLatin1(QGuiApplication::clipboard()->mimeData()->data("text/rtf"))
                .contains("\\red192\\green16\\blue32;"));
  }

  void copyFontWithAnEmptyBoxLeavesTheClipboard() {
    QGuiApplication::clipboard()->setText("before");
    Form1->CopyFontButtonClick(Form1->CopyFontButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
  }
};

QTEST_MAIN(TFontControlsTest)
#include "tst_fontcontrols.moc"
