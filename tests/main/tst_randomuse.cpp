// The main window under a long run of random user actions from a fixed seed: clicks on cells,
// keys in the grid, typed and pasted text, family and size choices (odd sizes among them),
// styles, colours, copies (buttons and keys), tooltips and the about box. After every action the
// box, the current cell and the code display agree, no error has reached the application's handler,
// and the box's and the grid's handlers, which call each other, have nested no deeper than their
// bound.
//
// A failure names the seed and the shortest list of actions found that still fails. The
// environment sets another run: GLYPHANE_RANDOM_SEED, GLYPHANE_RANDOM_ACTIONS, and
// GLYPHANE_RANDOM_REPORT=N to print the process's memory every N actions.

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "main/Unit1.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/WidgetNamed.h"
#include "toolkit/ComCtrls.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Grids.h"
#include "toolkit/StdCtrls.h"

namespace {

enum class TKind {
  ClickCell,
  GridKey,
  TypeText,
  PasteText,
  ChooseFamily,
  TypeSize,
  ToggleStyle,
  ChooseColour,
  CopyChar,
  CopyFont,
  HoverCell,
  OpenAbout
};

struct TAction {
  TKind kind;
  int a = 0;  // what the action picks: a cell, a key, an entry, a button, a colour
  int b = 0;
  QString text;

  QString Describe() const {
    static const char* const names[] = {
        "click cell",   "grid key",      "type",      "paste",     "choose family", "type size",
        "toggle style", "choose colour", "copy char", "copy font", "hover cell",    "open about"};
    return QStringLiteral("%1 %2 %3 \"%4\"")
        .arg(QLatin1String(names[static_cast<int>(kind)]))
        .arg(a)
        .arg(b)
        .arg(text);
  }
};

// For one user action the box's change handler runs at most twice nested, the grid's
// selection handler at most three times.
constexpr int MaxBoxChangeNesting = 2;
constexpr int MaxCellSelectionNesting = 3;

int EnvironmentNumber(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

// Text a user may type or paste: letters of the code page, letters it lacks, controls.
QString RandomText(std::mt19937& random) {
  static const QString pool = QStringLiteral("aZ09 é€ŒÿΩж中\t\u0001\u00A0\u0081😀");
  std::uniform_int_distribution<int> length(0, 3);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(pool.size()) - 1);
  QString text;
  for (int i = length(random); i > 0; --i) {
    const QChar ch = pool.at(pick(random));
    // A surrogate only with its partner.
    if (ch.isHighSurrogate()) {
      text += QStringLiteral("😀");
    } else if (!ch.isLowSurrogate()) {
      text += ch;
    }
  }
  return text;
}

std::vector<TAction> RandomActions(unsigned seed, int count) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> kind(0, static_cast<int>(TKind::OpenAbout));
  std::uniform_int_distribution<int> any(0, 1 << 30);
  static const char* const sizes[] = {"8",      "12",         "72",          "0",   "-5", "1",
                                      "999999", "2147483647", "-2147483648", "abc", "",   "36"};
  std::vector<TAction> actions;
  for (int i = 0; i < count; ++i) {
    TAction action{static_cast<TKind>(kind(random)), any(random), any(random), {}};
    // The about box is modal and slow: rarer than the rest. Colour changes are as common as
    // any, since each colouring of each size makes new pictures of the glyphs.
    if (action.kind == TKind::OpenAbout && action.b % 4 != 0) action.kind = TKind::ClickCell;
    if (action.kind == TKind::TypeText || action.kind == TKind::PasteText) {
      action.text = RandomText(random);
    }
    if (action.kind == TKind::TypeSize) {
      action.text = QString::fromLatin1(sizes[action.a % std::size(sizes)]);
    }
    actions.push_back(action);
  }
  return actions;
}

// The resident memory of this process, in kB, or 0 where /proc does not tell.
long ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return 0;
}

}  // namespace

class TRandomUseTest : public QObject {
  Q_OBJECT

 private:
  TMainWindowFixture FWindow;
  // How many runs of each of the two handlers that call each other are under way, now and
  // at most since the window opened.
  struct TNesting {
    int now = 0;
    int deepest = 0;
  };
  TNesting FBoxChanges;
  TNesting FCellSelections;

  // The handlers that the description binds, each counted on its way in and out.
  void CountHandlerNesting() {
    FBoxChanges = {};
    FCellSelections = {};
    const auto counted = [](TNesting& nesting, auto handler) {
      ++nesting.now;
      nesting.deepest = std::max(nesting.deepest, nesting.now);
      handler();
      --nesting.now;
    };
    Form1->Edit1->SetOnChange([this, counted](TObject* sender) {
      counted(FBoxChanges, [sender] { Form1->Edit1Change(sender); });
    });
    Form1->StringGrid1->SetOnSelectCell(
        [this, counted](TObject* sender, int col, int row, bool& can) {
          counted(FCellSelections, [&] { Form1->StringGrid1SelectCell(sender, col, row, can); });
        });
  }

  QWidget* GridViewport() {
    return WidgetNamed("StringGrid1")->findChild<QWidget*>("qt_scrollarea_viewport");
  }

  void Perform(const TAction& action) {
    TForm1* form = Form1;
    switch (action.kind) {
      case TKind::ClickCell: {
        const TRect r = form->StringGrid1->CellRect(action.a % 16, (action.a / 16) % 16);
        if (r.Width() > 0 && r.Height() > 0) {
          QTest::mouseClick(GridViewport(), Qt::LeftButton, {},
                            QPoint(r.Left + r.Width() / 2, r.Top + r.Height() / 2));
        }
        break;
      }
      case TKind::GridKey: {
        // C among them: with Ctrl it copies the character, with Ctrl+Shift its font.
        static const Qt::Key keys[] = {
            Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down, Qt::Key_Home,
            Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Tab,  Qt::Key_C};
        static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ControlModifier,
                                                          Qt::NoModifier,
                                                          Qt::ControlModifier | Qt::ShiftModifier};
        QTest::keyClick(GridViewport(), keys[action.a % std::size(keys)],
                        modifiers[action.b % std::size(modifiers)]);
        break;
      }
      case TKind::TypeText: {
        QLineEdit* box = WidgetNamed<QLineEdit>("Edit1");
        if (action.a % 2 == 0) box->selectAll();
        if (action.b % 5 == 0) QTest::keyClick(box, Qt::Key_Backspace);
        TMainWindowFixture::Type(box, action.text);
        break;
      }
      case TKind::PasteText: {
        QLineEdit* box = WidgetNamed<QLineEdit>("Edit1");
        QGuiApplication::clipboard()->setText(action.text);
        if (action.a % 2 == 0) box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
      }
      case TKind::ChooseFamily: {
        TComboBox* families = form->ComboBox1;
        if (families->Items()->Count() == 0) break;
        auto* box = WidgetNamed<QComboBox>("ComboBox1");
        box->setCurrentIndex(action.a % families->Items()->Count());
        QTest::keyClick(box, action.b % 2 == 0 ? Qt::Key_Down : Qt::Key_Up);
        break;
      }
      case TKind::TypeSize: {
        auto* box = WidgetNamed<QComboBox>("ComboBox2");
        if (box->lineEdit() == nullptr) break;
        box->lineEdit()->selectAll();
        TMainWindowFixture::Type(box->lineEdit(), action.text);
        if (action.b % 2 == 0) QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        break;
      }
      case TKind::ToggleStyle: {
        static const char* const buttons[] = {"BoldButton", "ItalicButton", "UnderlineButton"};
        QTest::mouseClick(WidgetNamed(buttons[action.a % 3]), Qt::LeftButton);
        break;
      }
      case TKind::ChooseColour: {
        const QColor colour = QColor::fromRgb(static_cast<QRgb>(action.a));
        const bool confirm = action.b % 8 != 0;
        AnswerNextModal([colour, confirm](QWidget* window) {
          auto* dialog = qobject_cast<QColorDialog*>(window);
          if (dialog == nullptr) return;
          dialog->setCurrentColor(colour);
          confirm ? dialog->accept() : dialog->reject();
        });
        QTest::mouseClick(WidgetNamed(action.a % 2 == 0 ? "Panel1" : "Panel2"), Qt::LeftButton);
        break;
      }
      case TKind::CopyChar:
        QTest::mouseClick(WidgetNamed("CopyCharButton"), Qt::LeftButton);
        break;
      case TKind::CopyFont:
        QTest::mouseClick(WidgetNamed("CopyFontButton"), Qt::LeftButton);
        break;
      case TKind::HoverCell: {
        const TRect r = form->StringGrid1->CellRect(action.a % 16, (action.a / 16) % 16);
        const QPoint at(r.Left + r.Width() / 2, r.Top + r.Height() / 2);
        QHelpEvent hover(QEvent::ToolTip, at, GridViewport()->mapToGlobal(at));
        QApplication::sendEvent(GridViewport(), &hover);
        break;
      }
      case TKind::OpenAbout:
        AnswerNextModal([](QWidget* window) { QTest::keyClick(window, Qt::Key_Return); });
        form->ToolButton4Click(nullptr);
        break;
    }
  }

  // What agrees after every action; empty when all of it does.
  static QString BrokenInvariant() {
    const AnsiString text = Form1->Edit1->Text();
    const AnsiString shown = Form1->Panel3->Caption();
    if (text.size() > 1) return QStringLiteral("the box holds %1 characters").arg(text.size());
    // The emptied box leaves the current cell where it was and shows code 0.
    if (text.empty()) {
      return shown == "chr(0)" ? QString()
                               : QStringLiteral("emptied box, code display %1").arg(shown.c_str());
    }
    const int code = static_cast<unsigned char>(text[0]);
    if (Form1->StringGrid1->Col() != code % 16 || Form1->StringGrid1->Row() != code / 16) {
      return QStringLiteral("box code %1, current cell %2,%3")
          .arg(code)
          .arg(Form1->StringGrid1->Col())
          .arg(Form1->StringGrid1->Row());
    }
    const AnsiString expected = "chr(" + std::to_string(code) + ")";
    if (shown != expected) {
      return QStringLiteral("box code %1, code display %2").arg(code).arg(shown.c_str());
    }
    return {};
  }

  // Runs the actions on a fresh window; the index of the first that breaks something, or -1.
  int FirstFailure(const std::vector<TAction>& actions, QString* why, int report = 0) {
    FWindow.Open();
    CountHandlerNesting();
    int failed = -1;
    for (std::size_t i = 0; i < actions.size() && failed < 0; ++i) {
      Perform(actions[i]);
      QString broken = BrokenInvariant();
      // A selected cell sets the box, whose change moves the grid, which selects again; the
      // chain ends where a setting changes nothing.
      if (broken.isEmpty() && (FBoxChanges.deepest > MaxBoxChangeNesting ||
                               FCellSelections.deepest > MaxCellSelectionNesting)) {
        broken = QStringLiteral("Edit1Change nested %1 deep, StringGrid1SelectCell %2 deep")
                     .arg(FBoxChanges.deepest)
                     .arg(FCellSelections.deepest);
      }
      if (broken.isEmpty() && !FWindow.Errors().empty()) {
        broken = QStringLiteral("error: %1").arg(FWindow.Errors().front().c_str());
      }
      if (!broken.isEmpty()) {
        failed = static_cast<int>(i);
        if (why != nullptr) *why = broken;
      }
      if (report > 0 && (i + 1) % static_cast<std::size_t>(report) == 0) {
        std::printf("after %zu actions: %ld kB resident\n", i + 1, ResidentKilobytes());
        std::fflush(stdout);
      }
    }
    FWindow.Discard();
    return failed;
  }

  // A shorter list that still fails: chunks of actions left out wherever the rest still
  // fails, from halves down to single actions, within a bound on the replays.
  std::vector<TAction> Shortest(std::vector<TAction> actions) {
    int replays = 0;
    constexpr int MaxReplays = 300;
    for (std::size_t chunk = actions.size() / 2; chunk >= 1 && replays < MaxReplays; chunk /= 2) {
      for (std::size_t start = 0; start + 1 < actions.size() && replays < MaxReplays;) {
        // The last action is the one that fails: it stays.
        const std::size_t end = std::min(start + chunk, actions.size() - 1);
        std::vector<TAction> without(actions.begin(), actions.begin() + long(start));
        without.insert(without.end(), actions.begin() + long(end), actions.end());
        ++replays;
        const int failed = FirstFailure(without, nullptr);
        if (failed >= 0) {
          without.resize(static_cast<std::size_t>(failed) + 1);
          actions = std::move(without);
        } else {
          start = end;
        }
      }
    }
    return actions;
  }

 private slots:
  void invariantsHoldUnderRandomUse() {
    const auto seed = static_cast<unsigned>(EnvironmentNumber("GLYPHANE_RANDOM_SEED", 20261218));
    const int count = EnvironmentNumber("GLYPHANE_RANDOM_ACTIONS", 2000);
    const int report = EnvironmentNumber("GLYPHANE_RANDOM_REPORT", 0);
    std::vector<TAction> actions = RandomActions(seed, count);
    QString why;
    const int failed = FirstFailure(actions, &why, report);
    if (failed < 0) return;
    actions.resize(static_cast<std::size_t>(failed) + 1);
    QString message = QStringLiteral("seed %1, action %2: %3\nshortest list that fails:")
                          .arg(seed)
                          .arg(failed)
                          .arg(why);
    for (const TAction& action : Shortest(actions)) message += "\n  " + action.Describe();
    QFAIL(qPrintable(message));
  }
};

QTEST_MAIN(TRandomUseTest)
#include "tst_randomuse.moc"
