// The built program as a user meets it on a real X server, driven from outside: where its
// window opens, the current cell in the selection colour, the grid's keys, the box and the
// code display, the cell size rule as the window is resized, and the two clipboard commands,
// from the tool bar and from the grid's keys, as another application reads them. Each test
// starts the program afresh.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMimeData>
#include <QPalette>
#include <QStandardPaths>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "tests/e2e/GridOnScreen.h"
#include "tests/e2e/ProgramWindow.h"
#include "tests/e2e/XvfbServer.h"
#include "tests/support/RtfReading.h"
#include "tests/support/ToolBarDescription.h"

namespace {

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;
const QString Title = QStringLiteral("Glyphane");

// A tool button's left edge in the one-row bar, as the main form's description places it;
// buttons are 23 × 22.
int ToolButtonLeft(const std::string& name) {
  QFile file(QString::fromUtf8(GLYPHANE_MAIN_FORM));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray text = file.readAll();
  for (const TDescribedToolButton& button :
       DescribedToolButtons(std::string_view(text.constData(), static_cast<size_t>(text.size())))) {
    if (button.name == name) return button.left;
  }
  return -1;
}
// The code display's inside, within its border, in client coordinates.
const QRect CodeDisplayInside(370, 1, 45, 20);

const QString NothingCopied = QStringLiteral("<nothing copied>");

// From the grid, Tab reaches the family box, the size box, then the box.
const QStringList TabToTheBox = {"Tab", "Tab", "Tab"};
// The box's own copy command shows what it holds.
const QStringList CopyTheBox = {"ctrl+a", "ctrl+c"};
// The box holds one character: "x" typed after its end goes in only when it is empty.
const QStringList TypeAfterTheEnd = {"End", "x"};
const QPoint CellOfX(120 % 16, 120 / 16);

}  // namespace

class TEndToEndTest : public QObject {
  Q_OBJECT

 public:
  TEndToEndTest(QString display, QString failure)
      : FDisplay(std::move(display)), FFailure(std::move(failure)) {}

 private:
  QString FDisplay;
  QString FFailure;
  QColor FHighlight;
  std::unique_ptr<TProgramWindow> FProgram;
  QRect FClient;  // the program's window on the screen

  TGridOnScreen Grid() const { return TGridOnScreen(FClient); }
  QList<QPoint> SelectedCells() const { return Grid().CellsIn(GrabScreen(), FHighlight); }
  bool CellFilledExactly(int col, int row) const {
    return FillsExactly(GrabScreen(), Grid().Cell(col, row), FHighlight);
  }
  QImage CodeDisplay() const {
    return GrabScreen().copy(CodeDisplayInside.translated(FClient.topLeft()));
  }
  bool ClickCell(int col, int row) const { return FProgram->Click(Grid().CellCentre(col, row)); }
  bool ClickToolButton(const std::string& name) const {
    const int left = ToolButtonLeft(name);
    return left >= 0 && FProgram->Click(FClient.topLeft() + QPoint(left + 11, 11));
  }

  // What the program puts on the clipboard in answer to an action, or nothing when it takes
  // nothing over within a few seconds. The test owns the clipboard first, so the program
  // taking it over shows that the action has been handled.
  const QMimeData* CopiedBy(const std::function<bool()>& action) const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(NothingCopied);
    if (!QTest::qWaitFor([clipboard] { return clipboard->ownsClipboard(); })) return nullptr;
    if (!action()) return nullptr;
    if (!QTest::qWaitFor([clipboard] { return !clipboard->ownsClipboard(); })) return nullptr;
    return clipboard->mimeData();
  }
  QString TextCopiedBy(const std::function<bool()>& action) const {
    const QMimeData* copied = CopiedBy(action);
    return copied != nullptr ? copied->text() : NothingCopied;
  }
  QString TextCopiedByKeys(const QStringList& keys) const {
    return TextCopiedBy([&] { return FProgram->Keys(keys); });
  }

 private slots:
  void initTestCase() {
    if (FDisplay.isEmpty()) QSKIP(qPrintable(FFailure));
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
      QSKIP("xdotool is not installed (Debian package xdotool)");
    }
    // A layout with "é" on a key (AltGr+e), so that xdotool need not remap a key while the
    // program reads the keyboard map; it holds while this test stays connected.
    QVERIFY2(RunTool(QStringLiteral("setxkbmap"),
                     {QStringLiteral("-layout"), QStringLiteral("us"), QStringLiteral("-variant"),
                      QStringLiteral("altgr-intl")}),
             "setxkbmap (Debian package x11-xkb-utils) did not set the keyboard layout");
    // The program runs on the same platform and style, so it has the same selection colour.
    FHighlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
  }

  void init() {
    FProgram = std::make_unique<TProgramWindow>();
    QVERIFY2(FProgram->Start(QStringLiteral(GLYPHANE_PROGRAM), FDisplay, Title),
             qPrintable(FProgram->Failure()));
    FClient = FProgram->Geometry();
    QVERIFY(!FClient.isEmpty());
    QVERIFY(FProgram->Focus());
  }

  void cleanup() {
    const bool running = FProgram != nullptr && FProgram->Running();
    FProgram.reset();
    QVERIFY2(running, "the program ended during the test");
  }

  void opensCentredAtCodeZeroWithTheGridFocused() {
    // The window was found by its title "Glyphane".
    QCOMPARE(FClient.size(), QSize(516, 266));
    const double middleX = FClient.x() + FClient.width() / 2.0;
    const double middleY = FClient.y() + FClient.height() / 2.0;
    QVERIFY2(
        std::abs(middleX - ScreenWidth / 2.0) <= 2 && std::abs(middleY - ScreenHeight / 2.0) <= 2,
        qPrintable(QStringLiteral("window at %1,%2").arg(FClient.x()).arg(FClient.y())));

    QTRY_COMPARE(SelectedCells(), QList<QPoint>{QPoint(0, 0)});
    QVERIFY(CellFilledExactly(0, 0));
    QVERIFY(HasFocusRectangle(GrabScreen(), Grid().Cell(0, 0), FHighlight));
    // The grid has the focus, since three Tabs reach the box; the box is empty, since a
    // character typed after its end goes in.
    QVERIFY(FProgram->Keys(TabToTheBox + TypeAfterTheEnd));
    QTRY_COMPARE(SelectedCells(), QList<QPoint>{CellOfX});
    QCOMPARE(TextCopiedByKeys(CopyTheBox), QStringLiteral("x"));
  }

  void typingIntoTheBoxMovesTheGrid_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("A") << QStringLiteral("A") << QStringLiteral("A") << QPoint(1, 4);
    QTest::newRow("code above 127") << "eacute" << QStringLiteral("é") << QPoint(9, 14);
  }

  void typingIntoTheBoxMovesTheGrid() {
    QFETCH(QString, key);
    QFETCH(QString, character);
    QFETCH(QPoint, cell);
    QTRY_COMPARE(SelectedCells(), QList<QPoint>{QPoint(0, 0)});
    const QImage codeZero = CodeDisplay();

    QVERIFY(FProgram->Keys(TabToTheBox + QStringList{key}));
    QTRY_COMPARE(SelectedCells(), QList<QPoint>{cell});
    QTRY_VERIFY(CodeDisplay() != codeZero);
    const QImage codeOfCell = CodeDisplay();
    QCOMPARE(TextCopiedByKeys(CopyTheBox), character);

    // Emptied, the box shows code 0 and the cell stays.
    QVERIFY(FProgram->Keys({"BackSpace"}));
    QTRY_COMPARE(CodeDisplay(), codeZero);
    QCOMPARE(SelectedCells(), QList<QPoint>{cell});

    // A click on the current cell puts its character back.
    QVERIFY(ClickCell(cell.x(), cell.y()));
    QTRY_COMPARE(CodeDisplay(), codeOfCell);
    QCOMPARE(TextCopiedByKeys(TabToTheBox + CopyTheBox), character);
  }

  void clickingACellPutsItsCharacterInTheBox() {
    QTRY_COMPARE(SelectedCells(), QList<QPoint>{QPoint(0, 0)});
    const QImage codeZero = CodeDisplay();

    QVERIFY(ClickCell(2, 4));
    QTRY_COMPARE(SelectedCells(), QList<QPoint>{QPoint(2, 4)});
    QTRY_VERIFY(CodeDisplay() != codeZero);
    QCOMPARE(TextCopiedByKeys(TabToTheBox + CopyTheBox), QStringLiteral("B"));

    // The cell of code 0 empties the box, and the display is back at code 0.
    QVERIFY(ClickCell(0, 0));
    QTRY_COMPARE(SelectedCells(), QList<QPoint>{QPoint(0, 0)});
    QTRY_COMPARE(CodeDisplay(), codeZero);
    QVERIFY(FProgram->Keys(TabToTheBox + TypeAfterTheEnd));
    QTRY_COMPARE(SelectedCells(), QList<QPoint>{CellOfX});
  }

  // Each sequence ends with a key whose result shows that the keys before it were handled.
  void gridKeysStopAtTheEdges_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QPoint>("cell");
    QStringList twentyRight;
    QStringList twentyDown;
    for (int i = 0; i < 20; ++i) {
      twentyRight << "Right";
      twentyDown << "Down";
    }
    QTest::newRow("Right stops at column 15") << twentyRight + QStringList{"Down"} << QPoint(15, 1);
    QTest::newRow("Down stops at row 15") << twentyDown + QStringList{"Right"} << QPoint(1, 15);
    QTest::newRow("Left and Up stop at code 0")
        << QStringList{"Left", "Up", "Down"} << QPoint(0, 1);
    QTest::newRow("Ctrl+End reaches code 255") << QStringList{"ctrl+End"} << QPoint(15, 15);
    QTest::newRow("Ctrl+Home reaches code 0")
        << QStringList{"ctrl+End", "ctrl+Home", "Right"} << QPoint(1, 0);
    QTest::newRow("Home and End keep the row")
        << QStringList{"Down", "End", "Down", "Home"} << QPoint(0, 2);
  }

  void gridKeysStopAtTheEdges() {
    QFETCH(QStringList, keys);
    QFETCH(QPoint, cell);
    QVERIFY(FProgram->Keys(keys));
    QTRY_COMPARE(SelectedCells(), QList<QPoint>{cell});
  }

  void cellsFollowTheWindowSize() {
    const QSize large(800, 600);
    QVERIFY(FProgram->Resize(large));
    QTRY_COMPARE(FProgram->Geometry().size(), large);
    FClient = FProgram->Geometry();
    QTRY_VERIFY(CellFilledExactly(0, 0));
    QVERIFY(FProgram->Keys({"ctrl+End"}));
    QTRY_COMPARE(SelectedCells(), QList<QPoint>{QPoint(15, 15)});
    QVERIFY(CellFilledExactly(15, 15));

    // The smallest window the X server allows: the program carries on, takes keys, and
    // growing the window brings the cells back.
    QVERIFY(FProgram->Resize(QSize(1, 1)));
    QVERIFY(FProgram->Keys({"ctrl+Home"}));
    QVERIFY(FProgram->Resize(large));
    QTRY_COMPARE(SelectedCells(), QList<QPoint>{QPoint(0, 0)});
    QVERIFY(CellFilledExactly(0, 0));
  }

  void copyCharCopiesTheCurrentCell_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("code 0 at start") << QStringList{} << QString();
    QTest::newRow("code above 127") << TabToTheBox + QStringList{"eacute"} << QStringLiteral("é");
  }

  void copyCharCopiesTheCurrentCell() {
    QFETCH(QStringList, keys);
    QFETCH(QString, text);
    QVERIFY(FProgram->Keys(keys));
    QCOMPARE(TextCopiedBy([this] { return ClickToolButton("CopyCharButton"); }), text);
  }

  // Ctrl+C in the grid copies the current cell as "Copy Char" does; Ctrl+Shift+C copies it
  // with its font as "Copy Font" does.
  void copyKeysInTheGrid_data() {
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rich");
    QTest::newRow("Ctrl+C, code 0") << QPoint(0, 0) << "ctrl+c" << QString() << false;
    QTest::newRow("Ctrl+C, e acute") << QPoint(9, 14) << "ctrl+c" << QStringLiteral("é") << false;
    QTest::newRow("Ctrl+Shift+C, A") << QPoint(1, 4) << "ctrl+shift+c"
                                     << "A" << true;
  }
  void copyKeysInTheGrid() {
    QFETCH(QPoint, cell);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(bool, rich);
    QVERIFY(ClickCell(cell.x(), cell.y()));
    QTRY_COMPARE(SelectedCells(), QList<QPoint>{cell});
    const QMimeData* copied = CopiedBy([&] { return FProgram->Keys({keys}); });
    QVERIFY2(copied != nullptr, "the keys put nothing on the clipboard");
    QCOMPARE(copied->text(), text);
    QCOMPARE(copied->formats().contains(QStringLiteral("text/rtf")), rich);
  }

  // The size box takes what is typed as it stands: nothing is completed from the list, and
  // leaving it or pressing Enter applies the typed size, as the next "Copy Font" shows.
  void aTypedSizeStaysAsTyped_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("backToTheSizeBox");
    QTest::addColumn<QString>("text");
    QTest::newRow("1 then Tab") << QStringList{"1", "Tab"} << QStringList{"shift+Tab"} << "1";
    QTest::newRow("7 then Enter") << QStringList{"7", "Return"} << QStringList{} << "7";
    QTest::newRow("3 then Enter") << QStringList{"3", "Return"} << QStringList{} << "3";
  }
  void aTypedSizeStaysAsTyped() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, backToTheSizeBox);
    QFETCH(QString, text);
    QVERIFY(FProgram->Keys(QStringList{"Tab", "Tab", "ctrl+a"} + keys));
    QCOMPARE(TextCopiedByKeys(backToTheSizeBox + CopyTheBox), text);
    QVERIFY(FProgram->Keys({"Tab", "A"}));
    const QMimeData* copied = CopiedBy([this] { return ClickToolButton("CopyFontButton"); });
    QVERIFY2(copied != nullptr, "Copy Font put nothing on the clipboard");
    const RtfReading rtf = ReadRtf(copied->data(QStringLiteral("text/rtf")).toStdString());
    QVERIFY2(rtf.Error.isEmpty(), qPrintable(rtf.Error));
    QCOMPARE(rtf.Property("fs"), 2 * text.toInt());  // half points
  }

  void copyFontOffersRichText() {
    // Through the tool bar by Tab: the family list, where "D" picks "Default", which every
    // list holds and which sorts before the test fonts' other D families; the size box,
    // where 36 replaces the size; the box, "A". Then Bold. "Default" is drawn in the
    // desktop's general font, and the copy names that face.
    QVERIFY(FProgram->Keys({"Tab", "D", "Tab", "ctrl+a", "3", "6", "Tab", "A"}));
    QVERIFY(ClickToolButton("BoldButton"));
    const QMimeData* copied = CopiedBy([this] { return ClickToolButton("CopyFontButton"); });
    QVERIFY2(copied != nullptr, "Copy Font put nothing on the clipboard");

    const QStringList formats = copied->formats();
    for (const QString type : {"text/richtext", "text/rtf", "text/html", "text/plain"}) {
      QVERIFY2(formats.contains(type), qPrintable(type + " missing from " + formats.join(' ')));
    }
    QCOMPARE(copied->text(), QStringLiteral("A"));

    const QByteArray rtfBytes = copied->data(QStringLiteral("text/rtf"));
    QCOMPARE(copied->data(QStringLiteral("text/richtext")), rtfBytes);
    const RtfReading rtf = ReadRtf(rtfBytes.toStdString());
    QVERIFY2(rtf.Error.isEmpty(), qPrintable(rtf.Error));
    QCOMPARE(rtf.Text, QStringLiteral("A"));
    QVERIFY(rtf.Fonts.count(rtf.Property("f")) == 1);
    const QString generalFace =
        QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    QCOMPARE(rtf.Fonts.at(rtf.Property("f")).Name, generalFace);
    QCOMPARE(rtf.Property("fs"), 72);
    QCOMPARE(rtf.Property("b"), 1);
    QCOMPARE(rtf.Property("i"), 0);
    QCOMPARE(rtf.Property("ul"), 0);

    QTextDocument html;
    html.setHtml(QString::fromUtf8(copied->data(QStringLiteral("text/html"))));
    QCOMPARE(html.toPlainText(), QStringLiteral("A"));
    QTextCursor cursor(&html);
    cursor.setPosition(1);
    const QTextCharFormat format = cursor.charFormat();
    QCOMPARE(format.fontFamilies().toStringList().value(0), generalFace);
    QCOMPARE(format.fontPointSize(), 36.0);
    QCOMPARE(format.fontWeight(), int(QFont::Bold));
  }

  // The commands' keys from the family box: Ctrl+B and Ctrl+I press the style buttons, so
  // that Copy Font by its key carries them; F1 opens the about box, each colour key its
  // dialog; Escape closes each.
  void theCommandsKeysWorkFromTheFamilyBox() {
    QVERIFY(ClickCell(1, 4));  // "A", and the focus in the grid
    QVERIFY(FProgram->Keys({"Tab", "ctrl+b", "ctrl+i"}));
    const QMimeData* copied = CopiedBy([this] { return FProgram->Keys({"ctrl+shift+c"}); });
    QVERIFY2(copied != nullptr, "Ctrl+Shift+C put nothing on the clipboard");
    const RtfReading rtf = ReadRtf(copied->data(QStringLiteral("text/rtf")).toStdString());
    QVERIFY2(rtf.Error.isEmpty(), qPrintable(rtf.Error));
    QCOMPARE(rtf.Property("b"), 1);
    QCOMPARE(rtf.Property("i"), 1);
    QCOMPARE(rtf.Property("ul"), 0);
    for (const auto& [key, title] : {std::pair<QString, QString>{"F1", "A Propos"},
                                     {"ctrl+t", "Select Color"},
                                     {"ctrl+shift+t", "Select Color"}}) {
      // Without a window manager the focus does not come back by itself once a window goes.
      QVERIFY(ClickCell(1, 4));
      QVERIFY(FProgram->Keys({"Tab", key}));
      const QString window = FProgram->WaitForWindow(title);
      QVERIFY2(!window.isEmpty(), qPrintable(key + " showed no window titled " + title));
      QVERIFY(FProgram->Keys({"Escape"}));  // the new window has the focus
      QVERIFY(QTest::qWaitFor([&] { return !FProgram->ShowsWindow(title); }));
    }
  }
};

// The X server must run before the test application connects to it; without one the
// tests are skipped, on the offscreen platform.
int main(int argc, char** argv) {
  TXvfbServer server;
  const bool started = server.StartForTests(ScreenWidth, ScreenHeight);
  QApplication application(argc, argv);
  TEndToEndTest test(started ? QString::fromStdString(server.Display()) : QString(),
                     QString::fromStdString(server.Failure()));
  return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e.moc"
