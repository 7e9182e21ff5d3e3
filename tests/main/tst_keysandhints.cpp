// The main window's keyboard habits and what it says about a code: Ctrl+C and Ctrl+Shift+C in
// the grid copy as the tool bar's buttons do while the one-character box keeps its own Ctrl+C,
// a character the box refuses is heard, and a cell's tooltip and accessible description tell
// its code in both notations with the Unicode character the code page gives it.

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>

#include <map>

#include "main/Unit1.h"
#include "platform/CodePage.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/WidgetNamed.h"
#include "toolkit/qt/QtBridge.h"

namespace {

// Everything on the clipboard, format by format.
using TClipboardContent = std::map<QString, QByteArray>;

TClipboardContent ClipboardContent() {
  TClipboardContent content;
  if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
    for (const QString& format : data->formats()) content[format] = data->data(format);
  }
  return content;
}

char* Describe(const TClipboardContent& content) {
  QStringList formats;
  for (const auto& [format, data] : content) formats.append(format + "=" + data.left(40));
  return qstrdup(qPrintable(formats.join(" | ")));
}

}  // namespace

namespace QTest {
template <>
char* toString(const TClipboardContent& content) {
  return Describe(content);
}
}  // namespace QTest

class TKeysAndHintsTest : public QObject {
  Q_OBJECT

 private:
  QLineEdit* EditBox() { return WidgetNamed<QLineEdit>("Edit1"); }
  QWidget* Grid() { return WidgetNamed("StringGrid1"); }
  QWidget* GridViewport() { return Grid()->findChild<QWidget*>("qt_scrollarea_viewport"); }

  void SelectCode(int code) {
    Form1->StringGrid1->SetCol(code % 16);
    Form1->StringGrid1->SetRow(code / 16);
  }
  // The focus in the grid of the active window, as a click in it gives it.
  void FocusGrid() {
    WidgetNamed("Form1")->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(WidgetNamed("Form1")));
    Grid()->setFocus(Qt::MouseFocusReason);
    QVERIFY(Grid()->hasFocus());
  }
  // What a click on the tool button puts on the clipboard.
  static TClipboardContent ContentOfButton(const QString& button) {
    QGuiApplication::clipboard()->setText("before");
    QTest::mouseClick(WidgetNamed<QToolButton>(button), Qt::LeftButton);
    return ClipboardContent();
  }
  // Asks the grid for the tooltip of the cell of `code`, as the pointer resting there does.
  QString ToolTipOf(int code) {
    const TRect r = Form1->StringGrid1->CellRect(code % 16, code / 16);
    const QPoint at(r.Left + r.Width() / 2, r.Top + r.Height() / 2);
    QHelpEvent help(QEvent::ToolTip, at, GridViewport()->mapToGlobal(at));
    QApplication::sendEvent(GridViewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }
  static QString DescriptionOf(int code) {
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(WidgetNamed("StringGrid1"));
    return grid->tableInterface()->cellAt(code / 16, code % 16)->text(QAccessible::Description);
  }
  // The picture of the character in a tooltip, or a null image where it has none.
  static QImage PictureIn(const QString& tip) {
    static const QRegularExpression image("<img src=\"data:image/png;base64,([^\"]*)\"");
    const QRegularExpressionMatch match = image.match(tip);
    if (!match.hasMatch()) return {};
    return QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG");
  }

  TMainWindowFixture FWindow;
  int FBeeps = 0;

 private slots:
  void init() {
    FWindow.Open();
    FBeeps = 0;
    SetBeepListener([this] { ++FBeeps; });
  }
  void cleanup() {
    SetBeepListener(nullptr);
    QToolTip::hideText();
    FWindow.Close();
  }

  // Each key puts on the clipboard, format for format, what the button gives for the same
  // cell; other modifiers leave the clipboard alone.
  void copyKeysInTheGridDoWhatTheButtonsDo_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("button");
    const int c = Qt::Key_C;
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+C, A") << 0x41 << c << ctrl << "CopyCharButton";
    QTest::newRow("Ctrl+C, e acute") << 0xE9 << c << ctrl << "CopyCharButton";
    QTest::newRow("Ctrl+C, code 0") << 0 << c << ctrl << "CopyCharButton";
    QTest::newRow("Ctrl+Shift+C, A") << 0x41 << c << ctrlShift << "CopyFontButton";
    QTest::newRow("Ctrl+Shift+C, euro") << 0x80 << c << ctrlShift << "CopyFontButton";
    QTest::newRow("Ctrl+Alt+C") << 0x41 << c << int(Qt::ControlModifier | Qt::AltModifier) << "";
    QTest::newRow("Alt+C") << 0x41 << c << int(Qt::AltModifier) << "";
    QTest::newRow("Ctrl+X") << 0x41 << int(Qt::Key_X) << ctrl << "";
  }
  void copyKeysInTheGridDoWhatTheButtonsDo() {
    QFETCH(int, code);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, button);
    SelectCode(code);
    const TClipboardContent before{{"text/plain", "before"}};
    const TClipboardContent expected = button.isEmpty() ? before : ContentOfButton(button);
    QVERIFY(button.isEmpty() || expected != before);

    FocusGrid();
    QGuiApplication::clipboard()->setText("before");
    QTest::keyClick(Grid(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(ClipboardContent(), expected);
    QCOMPARE(Form1->StringGrid1->Row() * 16 + Form1->StringGrid1->Col(), code);
  }

  // Each tool bar command's key works wherever the focus is: the style keys press the style
  // buttons as a click does (the button, the grid and Copy Font agree), F1 opens the about
  // box, Ctrl+T and Ctrl+Shift+T the dialog of each colour, Ctrl+Shift+C copies the font.
  void everyCommandHasItsKeyAnywhereInTheWindow_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("command");
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    for (const char* focus : {"StringGrid1", "ComboBox1", "ComboBox2", "Edit1"}) {
      QTest::addRow("Ctrl+B in %s", focus) << focus << int(Qt::Key_B) << ctrl << "bold";
      QTest::addRow("Ctrl+I in %s", focus) << focus << int(Qt::Key_I) << ctrl << "italic";
      QTest::addRow("Ctrl+U in %s", focus) << focus << int(Qt::Key_U) << ctrl << "underline";
      QTest::addRow("F1 in %s", focus) << focus << int(Qt::Key_F1) << 0 << "about";
      QTest::addRow("Ctrl+T in %s", focus) << focus << int(Qt::Key_T) << ctrl << "text colour";
      QTest::addRow("Ctrl+Shift+T in %s", focus)
          << focus << int(Qt::Key_T) << ctrlShift << "background colour";
      QTest::addRow("Ctrl+Shift+C in %s", focus)
          << focus << int(Qt::Key_C) << ctrlShift << "copy font";
    }
  }
  void everyCommandHasItsKeyAnywhereInTheWindow() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, command);
    SelectCode('A');
    const TClipboardContent fontCopy = ContentOfButton("CopyFontButton");
    WidgetNamed("Form1")->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(WidgetNamed("Form1")));
    WidgetNamed(focus)->setFocus(Qt::TabFocusReason);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    const std::map<QString, std::pair<TToolButton*, TFontStyle>> styles{
        {"bold", {Form1->BoldButton, fsBold}},
        {"italic", {Form1->ItalicButton, fsItalic}},
        {"underline", {Form1->UnderlineButton, fsUnderline}}};
    QString opened;
    if (command == "about" || command.endsWith("colour")) {
      AnswerNextModal([&](QWidget* window) {
        opened = window->objectName();
        if (auto* dialog = qobject_cast<QColorDialog*>(window)) {
          opened = dialog->currentColor().name();
        }
      });
    }
    QGuiApplication::clipboard()->setText("before");
    QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (const auto style = styles.find(command); style != styles.end()) {
      const auto [button, fontStyle] = style->second;
      QVERIFY(button->Down());
      QVERIFY(Form1->StringGrid1->Font()->Style().Contains(fontStyle));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
      QVERIFY(!button->Down());
      QVERIFY(!Form1->StringGrid1->Font()->Style().Contains(fontStyle));
    } else if (command == "about") {
      QCOMPARE(opened, QString("About"));
    } else if (command == "text colour") {
      QCOMPARE(opened, QString("#000000"));  // the text's colour
    } else if (command == "background colour") {
      QCOMPARE(opened, QString("#ffffff"));
    } else if (command == "copy font") {
      QCOMPARE(ClipboardContent(), fontCopy);
    }
    // The key went no further: the box still shows what it showed.
    QCOMPARE(Form1->Edit1->Text(), AnsiString("A"));
  }

  // Copy Font after Ctrl+B, from the family box, carries the bold.
  void theBoldKeyReachesCopyFont() {
    SelectCode('A');
    WidgetNamed("Form1")->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(WidgetNamed("Form1")));
    WidgetNamed("ComboBox1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText("before");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    QVERIFY2(copied->data("text/rtf").contains("\\b"), copied->data("text/rtf").constData());
  }

  // In the box Ctrl+C is the box's own: it copies what is selected there, and nothing when
  // nothing is.
  void ctrlCInTheBoxCopiesTheBoxSelection() {
    SelectCode(0xE9);
    EditBox()->setFocus();
    EditBox()->deselect();
    QGuiApplication::clipboard()->setText("before");
    QTest::keyClick(EditBox(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));

    EditBox()->selectAll();
    QTest::keyClick(EditBox(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardContent(), (TClipboardContent{{"text/plain", "é"}}));
    QCOMPARE(Form1->Edit1->Text(), AnsiString("\xE9"));
  }

  // Only a character that the code page lacks is refused with the warning sound, typed or
  // pasted; a key refused because the box is full, and texts that code puts in the box, are
  // not.
  void aRefusedCharacterIsHeard_data() {
    QTest::addColumn<int>("startCode");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("endCode");
    QTest::newRow("typed, outside the code page") << 0x41 << true << "Ж"
                                                  << "" << 1 << 0x41;
    QTest::newRow("pasted, outside the code page") << 0x41 << true << ""
                                                   << "Ω" << 1 << 0x41;
    QTest::newRow("typed, in the code page") << 0x41 << true << "é"
                                             << "" << 0 << 0xE9;
    QTest::newRow("typed into the full box") << 0x41 << false << "b"
                                             << "" << 0 << 0x41;
  }
  void aRefusedCharacterIsHeard() {
    QFETCH(int, startCode);
    QFETCH(bool, selected);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(int, beeps);
    QFETCH(int, endCode);
    SelectCode(startCode);
    EditBox()->setFocus();
    if (selected) {
      EditBox()->selectAll();
    } else {
      EditBox()->end(false);
    }
    QCOMPARE(FBeeps, 0);
    TMainWindowFixture::Type(EditBox(), typed);
    if (!pasted.isEmpty()) {
      QGuiApplication::clipboard()->setText(pasted);
      QTest::keyClick(EditBox(), Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(FBeeps, beeps);
    QCOMPARE(Form1->StringGrid1->Row() * 16 + Form1->StringGrid1->Col(), endCode);
  }

  // A refusal heard once leaves no trace: a key that the full box then refuses is silent.
  void aRefusalIsHeardOnce() {
    SelectCode('A');
    EditBox()->setFocus();
    EditBox()->selectAll();
    TMainWindowFixture::Type(EditBox(), "Ж");
    QCOMPARE(FBeeps, 1);
    EditBox()->end(false);
    TMainWindowFixture::Type(EditBox(), "b");
    QCOMPARE(FBeeps, 1);
    QCOMPARE(Form1->Edit1->Text(), AnsiString("A"));
  }

  // A move through every cell puts every code's text in the box, unassigned bytes included,
  // without a sound.
  void selectingCellsIsSilent() {
    for (int code = 255; code >= 0; --code) SelectCode(code);
    QCOMPARE(FBeeps, 0);
  }

  // A byte that stands for no character of the code page (a lead byte of a double-byte one)
  // says so, and the text it puts in the box, which the box's check would refuse from the
  // user, leaves no refusal behind to be heard at the next key. Run in a Japanese session;
  // every byte of the Western code page is a character.
  void aByteWithoutACharacter() {
    const CodePage& codePage = CodePage::System();
    int code = 1;
    while (code < 256 && codePage.Assigned(static_cast<unsigned char>(code))) ++code;
    if (code == 256) QSKIP("every byte of this code page is a character");
    SelectCode(code);
    const QString hex = QString("%1").arg(code, 2, 16, QChar('0')).toUpper();
    const QString hint = QString("chr(%1), 0x%2\nno character in code page %3")
                             .arg(code)
                             .arg(hex)
                             .arg(codePage.Number());
    QCOMPARE(DescriptionOf(code), hint);
    QVERIFY(PictureIn(ToolTipOf(code)).isNull());
    EditBox()->setFocus();
    EditBox()->end(false);
    TMainWindowFixture::Type(EditBox(), "x");
    QCOMPARE(FBeeps, 0);
    QCOMPARE(Form1->StringGrid1->Row() * 16 + Form1->StringGrid1->Col(), code);
  }

  // The tooltip of a cell carries its hint line by line, under the character drawn large
  // where it has one to draw, and the cell's accessible description is the same text.
  void aCellTellsItsCode_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("A") << 65 << "chr(65), 0x41\nU+0041 LATIN CAPITAL LETTER A" << true;
    QTest::newRow("e acute") << 0xE9 << "chr(233), 0xE9\nU+00E9 LATIN SMALL LETTER E WITH ACUTE"
                             << true;
    QTest::newRow("euro") << 0x80 << "chr(128), 0x80\nU+20AC EURO SIGN" << true;
    QTest::newRow("less-than") << int('<') << "chr(60), 0x3C\nU+003C LESS-THAN SIGN" << true;
    QTest::newRow("code 0") << 0 << "chr(0), 0x00\nU+0000 <control-0000>" << false;
    QTest::newRow("a control code") << 0x1B << "chr(27), 0x1B\nU+001B <control-001B>" << false;
    QTest::newRow("delete") << 0x7F << "chr(127), 0x7F\nU+007F <control-007F>" << false;
    // 1252 leaves 0x81 unassigned; the code page, as Windows converts it, gives it the C1
    // control of the same number.
    QTest::newRow("a byte 1252 leaves unassigned")
        << 0x81 << "chr(129), 0x81\nU+0081 <control-0081>" << false;
    QTest::newRow("space") << 0x20 << "chr(32), 0x20\nU+0020 SPACE" << false;
    QTest::newRow("no-break space") << 0xA0 << "chr(160), 0xA0\nU+00A0 NO-BREAK SPACE" << false;
    QTest::newRow("y diaeresis") << 0xFF
                                 << "chr(255), 0xFF\nU+00FF LATIN SMALL LETTER Y WITH DIAERESIS"
                                 << true;
  }
  void aCellTellsItsCode() {
    QFETCH(int, code);
    QFETCH(QString, hint);
    QFETCH(bool, drawn);
    const QString tip = ToolTipOf(code);
    QVERIFY2(!tip.isEmpty(), "no tooltip");
    QTextDocument shown;
    shown.setHtml(tip);
    QString text = shown.toPlainText();
    if (drawn) {
      QVERIFY2(text.startsWith(QChar::ObjectReplacementCharacter), qPrintable(text));
      text = text.mid(1).trimmed();
    }
    QCOMPARE(text.replace(QChar::LineSeparator, '\n'), hint);
    QCOMPARE(!PictureIn(tip).isNull(), drawn);
    QCOMPARE(DescriptionOf(code), hint);
  }

  // The character is drawn large, in the grid's font: another family draws another picture.
  void theTooltipDrawsTheCharacterInTheGridFont() {
    Form1->StringGrid1->Font()->SetName("DejaVu Sans");
    const QImage sans = PictureIn(ToolTipOf('g'));
    QVERIFY(!sans.isNull());
    QVERIFY2(sans.height() >= 48, qPrintable(QString::number(sans.height())));
    QVERIFY(sans != PictureIn(ToolTipOf('a')));
    QToolTip::hideText();
    Form1->StringGrid1->Font()->SetName("DejaVu Serif");
    const QImage serif = PictureIn(ToolTipOf('g'));
    QVERIFY(!serif.isNull());
    QVERIFY(serif != sans);
  }

  // Moving on to a point with no cell takes the tooltip away.
  void noCellNoTooltip() {
    Form1->StringGrid1->SetDefaultColWidth(10);
    QVERIFY(!ToolTipOf(0x41).isEmpty());
    const QPoint beyond(GridViewport()->width() - 2, 2);
    QHelpEvent help(QEvent::ToolTip, beyond, GridViewport()->mapToGlobal(beyond));
    QApplication::sendEvent(GridViewport(), &help);
    QTRY_VERIFY(!QToolTip::isVisible());
  }
};

QTEST_MAIN(TKeysAndHintsTest)
#include "tst_keysandhints.moc"
