// What the form toolkit promises the units built on it: form descriptions override
// constructors and name what they cannot read; errors reach the default handler with the
// full-stop rule; the code page.

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "platform/CodePage.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/private/QtBridge.h"

namespace {

// A component whose constructor installs values that a description may override.
class TSample : public TComponent {
 public:
  static const char* StaticClassName() { return "TSample"; }
  explicit TSample(TComponent* owner) : TComponent(owner) {}
  // The three members cover the kinds of value the tests feed in: a string, an integer and the
  // name of a method. Each starts with a value, so a test can tell a property the description set
  // from one it left out.
  AnsiString Caption = "from the constructor";
  int Number = 7;
  // Starts as a handler that does nothing, so calling OnPing is harmless even when no description
  // has bound it.
  TNotifyEvent OnPing = [](TObject*) {};
  // Takes one property from the description. True means the name was known and its value stored;
  // any other name goes to the base class, whose answer is passed on. A value of the wrong kind is
  // not converted: 'seven' for Number has to end in a read error that names the property.
  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override {
    if (name == "Caption") {
      Caption = value.AsString();
    } else if (name == "Number") {
      Number = value.AsInteger();
    } else if (name == "OnPing") {
      // The description holds just a method's name. The reader turns it into a callable through
      // the table the form published, so a name missing from that table is an error too.
      OnPing = reader.Method<TNotifyEvent>(value);
    } else {
      return TComponent::SetPublished(name, value, reader);
    }
    return true;
  }
};

// Publishes the names a description may refer to. The constructor fills the table before Read
// hands it to the reader: a component name or method name that is not registered there cannot be
// resolved.
class TSampleForm : public TForm {
 public:
  explicit TSampleForm(TComponent* owner) : TForm(owner) {
    Published().Field("Sample1", Sample1);
    Published().Method("Pinged", this, &TSampleForm::Pinged);
  }
  // The text is passed in directly and no file is opened; "Sample.dfm" is the label that error
  // messages start with.
  void Read(const std::string& text) { TFormReader::Read("Sample.dfm", text, this, Published()); }
  void Pinged(TObject*) { ++Pings; }
  // Null until Read has created the component and stored it here through the published field. The
  // form is its owner.
  TSample* Sample1 = nullptr;
  int Pings = 0;
};

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table, and the slot of
// the same name without the suffix then runs once per row. initTestCase runs once, ahead of them
// all.
class TToolkitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { Application->Initialize(); }

  void aDescriptionOverridesTheConstructor() {
    TSampleForm form(nullptr);
    // The caption exercises the string syntax: #232 is the byte 0xE8, the plus sign joins the
    // piece on the next line, and a doubled quote inside a string stands for one quote.
    form.Read(
        "object Form: TSampleForm\n"
        "  Caption = 'Sample'\n"
        "  object Sample1: TSample\n"
        "    Caption = 'caract'#232'res' +\n"
        "      ' en ''fonte'''\n"
        "    OnPing = Pinged\n"
        "  end\n"
        "end\n");
    QVERIFY(form.Sample1 != nullptr);
    QCOMPARE(form.Sample1->Caption, AnsiString("caract\xE8res en 'fonte'"));
    QCOMPARE(form.Sample1->Number, 7);  // what the description leaves stays
    QCOMPARE(form.Caption(), AnsiString("Sample"));
    // Calls through the bound event, not the method itself, so the count going from 0 to 1 proves
    // that the name Pinged was tied to this form.
    form.Sample1->OnPing(form.Sample1);
    QCOMPARE(form.Pings, 1);
    QCOMPARE(form.Sample1->Owner(), &form);
  }

  void loadErrorsNameDescriptionLineAndName_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown class") << "  object Sample1: TNoSuchClass\n  end\n"
                                   << "Sample.dfm(2): unknown class 'TNoSuchClass' for Sample1";
    QTest::newRow("unknown component") << "  object Other: TSample\n  end\n"
                                       << "Sample.dfm(2): unknown component 'Other'";
    QTest::newRow("unknown property") << "  object Sample1: TSample\n    Colour = 3\n  end\n"
                                      << "Sample.dfm(3): unknown property 'Colour' of Sample1";
    QTest::newRow("unknown method") << "  object Sample1: TSample\n    OnPing = Nowhere\n  end\n"
                                    << "Sample.dfm(3): OnPing: unknown method 'Nowhere'";
    QTest::newRow("wrong kind of value")
        << "  object Sample1: TSample\n    Number = 'seven'\n  end\n"
        << "Sample.dfm(3): Number: an integer was expected";
    QTest::newRow("missing end") << "  object Sample1: TSample\n"
                                 << "Sample.dfm(4): 'end' expected";
  }
  void loadErrorsNameDescriptionLineAndName() {
    QFETCH(QString, body);
    QFETCH(QString, message);
    TSampleForm form(nullptr);
    try {
      form.Read("object Form: TSampleForm\n" + body.toStdString() + "end\n");
      // Reached when Read returns without an error; it records the failure and leaves the test.
      QFAIL("the description was read");
    } catch (const EReadError& error) {
      QCOMPARE(QString::fromStdString(error.Message()), message);
    }
  }

  // The last character decides: a stop is added when its code is greater than that of the full
  // stop, 0x2E. So '/' (0x2F) and '5' (0x35) get one, while '-' (0x2D), ')' (0x29) and '!' (0x21)
  // do not.
  void theDefaultHandlerAddsAFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Disk full"
                            << "Disk full.";
    QTest::newRow("digit") << "Error 5"
                           << "Error 5.";
    QTest::newRow("slash sorts after the stop") << "a/"
                                                << "a/.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("hyphen sorts before") << "a-"
                                         << "a-";
    QTest::newRow("closing parenthesis") << "(x)"
                                         << "(x)";
    QTest::newRow("exclamation") << "Stop!"
                                 << "Stop!";
    QTest::newRow("empty") << ""
                           << "";
    // 0xE8 is 232 as an unsigned byte but -24 as a signed char, so this row fails if the
    // comparison is made on signed characters.
    QTest::newRow("8-bit letter sorts after")
        << QString::fromLatin1("caract\xE8") << QString::fromLatin1("caract\xE8.");
  }
  void theDefaultHandlerAddsAFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // Latin-1 in both directions keeps 0xE8 a single byte; UTF-8 would turn it into two and change
    // which byte comes last.
    QCOMPARE(QString::fromLatin1(TApplication::ExceptionText(message.toLatin1().toStdString())),
             shown);
  }

  void errorsInHandlersReachTheApplicationAndStopThere() {
    std::vector<AnsiString> reported;
    Application->SetOnException([&](const Exception& e) { reported.push_back(e.Message()); });
    TEdit edit(nullptr);
    edit.SetOnChange([](TObject*) { throw Exception("bad change"); });
    edit.SetText("x");  // the setter returns normally: the error went to the handler
    // The text was stored before the handler threw, and the error does not roll it back.
    QCOMPARE(edit.Text(), AnsiString("x"));
    QCOMPARE(reported, std::vector<AnsiString>{"bad change"});
    Application->SetOnException(nullptr);
  }

  void anEditBoxRaisesOnChangeOnlyForANewText() {
    TEdit edit(nullptr);
    int changes = 0;
    AnsiString seen;
    edit.SetOnChange([&](TObject*) {
      ++changes;
      seen = edit.Text();
    });
    edit.SetText("a");
    QCOMPARE(changes, 1);
    QCOMPARE(seen, AnsiString("a"));  // raised before the setter returned, with the new text
    edit.SetText("a");
    QCOMPARE(changes, 1);
    // Built by count because a plain "\0" literal would already be an empty string. Going from "a"
    // to empty is a real change, hence the second event.
    edit.SetText(AnsiString(1, '\0'));  // the box cannot hold code 0: it empties
    QCOMPARE(edit.Text(), AnsiString());
    QCOMPARE(changes, 2);
  }

  void comboBoxesRaiseOnChangeOnlyForTheUser() {
    TComboBox box(nullptr);
    int changes = 0;
    AnsiString seen;
    box.SetOnChange([&](TObject*) {
      ++changes;
      seen = box.Text();
    });
    box.Items()->Add("10");
    box.Items()->Add("12");
    box.Items()->Insert(2, "14");  // at the count: appended
    box.Items()->Insert(0, "8");
    QCOMPARE(box.Items()->Count(), 4);
    QCOMPARE((*box.Items())[0], AnsiString("8"));
    QCOMPARE((*box.Items())[3], AnsiString("14"));
    QCOMPARE(box.ItemIndex(), -1);  // adding selects nothing
    // From here to the count of 0, text, index and list are all changed from code, and none of it
    // may raise the event.
    box.SetText("typed");
    box.SetItemIndex(1);
    QCOMPARE(box.Text(), AnsiString("10"));
    box.SetText("typed");
    box.Items()->Clear();  // the edit text survives
    QCOMPARE(box.Text(), AnsiString("typed"));
    QCOMPARE(changes, 0);

    box.Items()->Add("Arial");
    auto* widget = static_cast<QComboBox*>(box.Widget());
    widget->setCurrentIndex(0);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the test emits it by
    // hand to imitate one.
    emit widget->activated(0);
    QCOMPARE(changes, 1);
    QCOMPARE(seen, AnsiString("Arial"));  // the text had already changed
    QTest::keyClicks(widget->lineEdit(), "x");
    QCOMPARE(changes, 2);
    QCOMPARE(seen, AnsiString("Arialx"));
    // The search ignores case but not a trailing space, and gives -1 when nothing matches.
    QCOMPARE(box.Items()->IndexOf("ARIAL"), 0);
    QCOMPARE(box.Items()->IndexOf("Arial "), -1);
  }

  void aListBoxShowsOnlyItsEntries() {
    TComboBox box(nullptr);
    box.SetStyle(csDropDownList);
    box.Items()->Add("Default");
    box.Items()->Add("DejaVu Sans");
    // A plain QComboBox selects the first entry added to an empty list; here the text has to stay
    // empty until an index is set.
    QCOMPARE(box.Text(), AnsiString());
    box.SetItemIndex(1);
    QCOMPARE(box.Text(), AnsiString("DejaVu Sans"));
    box.SetItemIndex(-1);
    QCOMPARE(box.Text(), AnsiString());
  }

  void fontsHoldNameSizeAndHeight() {
    TFont font;
    QCOMPARE(font.Name(), AnsiString("MS Sans Serif"));
    QCOMPARE(font.Size(), 8);
    // Height is size times 4/3, rounded, with the sign turned: 8 gives 10.67, so -11, and 36 gives
    // -48. A positive height comes back as a negative size: 13 times 3/4 is 9.75, so -10.
    QCOMPARE(font.Height(), -11);
    int changes = 0;
    font.SetOnChange([&] { ++changes; });
    font.SetName(AnsiString(40, 'x'));
    QCOMPARE(font.Name(), AnsiString(31, 'x'));
    // Names are cut to 31 characters, and an empty name is ignored without raising a change, which
    // is why the count below is still 1.
    font.SetName("");
    QCOMPARE(font.Name(), AnsiString(31, 'x'));
    font.SetSize(8);
    QCOMPARE(changes, 1);  // the same size changes nothing
    font.SetSize(36);
    QCOMPARE(font.Height(), -48);
    font.SetHeight(-11);
    QCOMPARE(font.Size(), 8);
    font.SetHeight(13);  // a cell height
    QCOMPARE(font.Size(), -10);
    // Sizes beyond what a height can hold stay as set; drawing bounds them.
    for (const int size : {2147483647, int(-2147483647 - 1), 0}) {
      // The size must read back exactly, although 4/3 of the largest int no longer fits an int.
      font.SetSize(size);
      QCOMPARE(font.Size(), size);
      const QFont drawn = ToQFont(font);
      // Even size 0 must give at least one pixel. QFont reports -1 for a font sized in points, so
      // this also checks that the size was set in pixels.
      QVERIFY(drawn.pixelSize() >= 1 && drawn.pixelSize() <= MaxDrawnPixelSize);
    }
  }

  void theColourDialogKeepsCustomColoursOnlyWhenConfirmed() {
    TColorDialog dialog(nullptr);
    dialog.SetColor(clWindow);
    // Execute blocks in the dialog's own event loop, so the answer is queued before the call and
    // runs once the dialog is up.
    QTimer::singleShot(0, [] {
      auto* qt = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      QVERIFY(qt != nullptr);
      QCOMPARE(qt->currentColor(), ToQColor(clWindow));  // a system colour at its value
      // Qt keeps custom colours in one table for the whole process, not per dialog. That is why
      // the later runs can look for this entry, and why a cancelled run has to put it back.
      QColorDialog::setCustomColor(0, QColor(1, 2, 3));
      qt->setCurrentColor(QColor(10, 20, 30));
      qt->accept();
    });
    QVERIFY(dialog.Execute());
    QCOMPARE(dialog.Color(), RGB(10, 20, 30));

    QTimer::singleShot(0, [] {
      auto* qt = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      QVERIFY(qt != nullptr);
      QCOMPARE(QColorDialog::customColor(0), QColor(1, 2, 3));
      QColorDialog::setCustomColor(0, QColor(7, 7, 7));
      qt->setCurrentColor(QColor(90, 90, 90));
      qt->reject();
    });
    QVERIFY(!dialog.Execute());
    QCOMPARE(dialog.Color(), RGB(10, 20, 30));

    // The third run exists to look at the table after the cancelled one: slot 0 must hold 1, 2, 3
    // again, not 7, 7, 7.
    QTimer::singleShot(0, [] {
      auto* qt = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      QVERIFY(qt != nullptr);
      QCOMPARE(QColorDialog::customColor(0), QColor(1, 2, 3));
      qt->reject();
    });
    QVERIFY(!dialog.Execute());
  }

  // The language picks the code page, with or without an encoding suffix. The country matters for
  // Chinese (936 or 950) and the modifier for Serbian (1250 or 1251). The C locale falls back to
  // 1252.
  void theCodePageFollowsTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("codePage");
    QTest::newRow("French") << "fr_FR.UTF-8" << 1252;
    QTest::newRow("C") << "C.UTF-8" << 1252;
    QTest::newRow("none") << "" << 1252;
    QTest::newRow("Polish") << "pl_PL.UTF-8" << 1250;
    QTest::newRow("Russian") << "ru_RU" << 1251;
    QTest::newRow("Serbian Latin") << "sr_RS@latin" << 1250;
    QTest::newRow("Serbian") << "sr_RS@cyrillic" << 1251;
    QTest::newRow("Greek") << "el_GR.UTF-8" << 1253;
    QTest::newRow("Turkish") << "tr_TR.UTF-8" << 1254;
    QTest::newRow("Hebrew") << "he_IL.UTF-8" << 1255;
    QTest::newRow("Arabic") << "ar_EG.UTF-8" << 1256;
    QTest::newRow("Lithuanian") << "lt_LT.UTF-8" << 1257;
    QTest::newRow("Vietnamese") << "vi_VN" << 1258;
    QTest::newRow("Thai") << "th_TH.UTF-8" << 874;
    QTest::newRow("Japanese") << "ja_JP.UTF-8" << 932;
    QTest::newRow("Chinese") << "zh_CN.UTF-8" << 936;
    QTest::newRow("Chinese, Taiwan") << "zh_TW.UTF-8" << 950;
    QTest::newRow("Korean") << "ko_KR.UTF-8" << 949;
  }
  void theCodePageFollowsTheLocale() {
    QFETCH(QString, locale);
    QFETCH(int, codePage);
    QCOMPARE(CodePage::NumberForLocale(locale.toStdString()), codePage);
  }

  void theCodePageTablesGoBothWays() {
    const CodePage western = CodePage::ForNumber(1252);
    QCOMPARE(western.ToUnicode(0x80), U'€');
    QCOMPARE(western.ToUnicode(233), U'é');
    QCOMPARE(western.ToUnicode(0x81), char32_t(0x81));  // no character: the code itself
    QCOMPARE(western.FromUnicode(U'€'), std::optional<unsigned char>(0x80));
    // A character the page lacks gives no value here, whereas FromUtf8 below puts a question mark
    // in its place.
    QCOMPARE(western.FromUnicode(U'Ж'), std::optional<unsigned char>());
    const CodePage cyrillic = CodePage::ForNumber(1251);
    QCOMPARE(cyrillic.FromUnicode(U'Ж'), std::optional<unsigned char>(0xC6));
    QCOMPARE(cyrillic.ToUtf8("\xC6"), std::string("Ж"));
    QCOMPARE(western.FromUtf8("caractères Ж"), std::string("caract\xE8res ?"));
    // Every byte must survive the round trip, which works for gaps such as 0x81 because they map
    // to their own code. The counter is an int since an unsigned char would wrap from 255 to 0 and
    // the loop would not end.
    for (int byte = 0; byte < 256; ++byte) {
      const auto back = western.FromUnicode(western.ToUnicode(static_cast<unsigned char>(byte)));
      QCOMPARE(back, std::optional<unsigned char>(static_cast<unsigned char>(byte)));
    }
  }
};

QTEST_MAIN(TToolkitTest)
#include "tst_toolkit.moc"
