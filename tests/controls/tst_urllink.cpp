// The link label: its two fonts across entries and leaves, the focus font copied and not
// referenced, the link handed to the opener (cut to 255 characters, none for an empty link),
// and a click handler assigned later, by code or by a form description, replacing the
// label's own.

#include <QTest>

#include <string>
#include <vector>

#include "controls/URLLink.h"
#include "platform/ShellExecute.h"
#include "tests/support/WidgetNamed.h"
#include "toolkit/Forms.h"

namespace {

// The attributes a test tells fonts apart by.
struct TFontLook {
  const char* Name;
  TColor Color;
  bool Underlined;
};

// Sets the three attributes and leaves the others, such as the size, as they were. The style is
// built from an empty set, so bold or italic does not survive.
void Dress(TFont& font, const TFontLook& look) {
  font.SetName(look.Name);
  font.SetColor(look.Color);
  TFontStyles style;
  if (look.Underlined) style << fsUnderline;
  font.SetStyle(style);
}

// Dresses a copy of the font in the look and compares it with the original. If name, colour and
// style already match, dressing changes nothing and the two are the same; attributes outside the
// look cannot differ, since they were copied.
bool Looks(const TFont& font, const TFontLook& look) {
  TFont expected;
  expected.Assign(font);
  Dress(expected, look);
  return font.SameAs(expected);
}

const TFontLook Focus{"Arial", clBlue, true};
// Differs from Focus by the underline alone, so telling the two apart rests on the style. Other
// differs in name and colour, so it cannot pass for either.
const TFontLook Normal{"Arial", clBlue, false};
const TFontLook Other{"Trebuchet MS", clRed, false};

// A form with one link label read from a description, and the handlers it may name.
class TLinkForm : public TForm {
 public:
  explicit TLinkForm(TComponent* owner) : TForm(owner) {
    // The field and the handlers have to be registered before Read(), which passes Published() to
    // the reader to resolve the names in the description.
    Published().Field("URLLink1", URLLink1);
    Published().Method("URLLink1Click", this, &TLinkForm::URLLink1Click);
    Published().Method("URLLink1MouseEnter", this, &TLinkForm::URLLink1MouseEnter);
  }
  void Read(const std::string& text) { TFormReader::Read("Link.dfm", text, this, Published()); }
  void URLLink1Click(TObject* sender) { Clicks.push_back(sender); }
  void URLLink1MouseEnter(TObject*) { ++Entries; }

  // Null until Read() has met an object of this name.
  TURLLink* URLLink1 = nullptr;
  std::vector<TObject*> Clicks;
  int Entries = 0;
};

}  // namespace

// Most tests call the label's methods directly on a label without a form. The last two read a form
// from a description and click the real widget, to cover how the click handler gets attached.
class TURLLinkTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { Application->Initialize(); }
  void init() {
    FOpened.clear();
    // Takes the place of the real opener, so no browser starts and a test can compare exactly what
    // was handed over. The list is emptied first, so a data row does not see the calls of the one
    // before.
    SetShellOpener([this](const std::string& target) {
      FOpened.push_back(target);
      return true;
    });
  }
  // The opener holds a pointer to this test object, so it is removed after each test.
  void cleanup() { SetShellOpener({}); }

  void theFontComesBackOnLeave_data() {
    QTest::addColumn<bool>("entered");
    QTest::addColumn<bool>("changedInside");
    // The label's font is set after construction, as a form description does.
    QTest::newRow("entered and left: the font of the entry") << true << false;
    QTest::newRow("a change made inside is lost") << true << true;
    QTest::newRow("a leave with no entry: the font of construction") << false << false;
  }
  // Traced for the second row: the label is Normal at the entry, Focus once inside, then Other by
  // hand, and Normal again after the leave. In the third row nothing has been saved by an entry,
  // so the leave brings back the font of construction and Normal is lost.
  void theFontComesBackOnLeave() {
    QFETCH(bool, entered);
    QFETCH(bool, changedInside);
    TURLLink link(nullptr);
    TFont atConstruction;
    // Has to be copied before Dress() changes the label's font, since Font() gives access to the
    // label's own object.
    atConstruction.Assign(*link.Font());
    Dress(*link.FocusFont(), Focus);
    Dress(*link.Font(), Normal);
    if (entered) {
      link.CMMouseEnter();
      QVERIFY(Looks(*link.Font(), Focus));
      if (changedInside) Dress(*link.Font(), Other);
    }
    link.CMMouseLeave();
    if (entered) {
      QVERIFY(Looks(*link.Font(), Normal));
    } else {
      QVERIFY(link.Font()->SameAs(atConstruction));
    }
  }

  void theEventsFollowTheFontChange() {
    TURLLink link(nullptr);
    Dress(*link.FocusFont(), Focus);
    Dress(*link.Font(), Normal);
    std::vector<std::string> seen;
    link.SetOnMouseEnter([&](TObject* sender) {
      QCOMPARE(sender, &link);
      // Reads the font at the moment of the event: the shorter text would show that the handler
      // ran before the font changed.
      seen.push_back(Looks(*link.Font(), Focus) ? "entered in the focus font" : "entered");
    });
    link.SetOnMouseLeave([&](TObject* sender) {
      QCOMPARE(sender, &link);
      seen.push_back(Looks(*link.Font(), Normal) ? "left in the normal font" : "left");
    });
    link.CMMouseEnter();
    link.CMMouseLeave();
    QCOMPARE(seen,
             (std::vector<std::string>{"entered in the focus font", "left in the normal font"}));
  }

  void theFocusFontIsCopied() {
    TURLLink link(nullptr);
    TFont source;
    Dress(source, Focus);
    link.SetFocusFont(source);
    // Changing the source after the assignment would show through if the label had kept a
    // reference to it.
    Dress(source, Other);
    QVERIFY(Looks(*link.FocusFont(), Focus));
    link.CMMouseEnter();
    QVERIFY(Looks(*link.Font(), Focus));
  }

  void aClickOpensTheLink_data() {
    QTest::addColumn<QByteArray>("link");
    QTest::addColumn<QByteArrayList>("opened");
    // The address has 20 characters and is padded with 280 x's to make 300. Its first 255 are
    // therefore the address and 235 x's.
    const QByteArray letters = QByteArray("http://host.example/").leftJustified(300, 'x');
    QTest::newRow("300 characters: the first 255") << letters << QByteArrayList{letters.left(255)};
    QTest::newRow("255 characters: all") << letters.left(255) << QByteArrayList{letters.left(255)};
    // The length is given because a plain literal would stop at the zero: 17 characters of
    // address, the zero and 4 of "tail" make 22. What is handed over ends before the zero.
    QTest::newRow("a zero character ends it")
        << QByteArray("http://a.example/\0tail", 22) << QByteArrayList{"http://a.example/"};
    QTest::newRow("empty: no call") << QByteArray() << QByteArrayList{};
  }
  void aClickOpensTheLink() {
    QFETCH(QByteArray, link);
    QFETCH(QByteArrayList, opened);
    TURLLink label(nullptr);
    // The conversion keeps the embedded zero, so any cut is made by the label and not by the test.
    label.SetLink(link.toStdString());
    label.LinkClick(&label);
    QByteArrayList seen;
    for (const std::string& target : FOpened) seen << QByteArray::fromStdString(target);
    QCOMPARE(seen, opened);
  }

  void aHandlerAssignedLaterReplacesTheLinkClick_data() {
    QTest::addColumn<bool>("byDescription");
    QTest::newRow("by code") << false;
    QTest::newRow("by the form description") << true;
  }
  void aHandlerAssignedLaterReplacesTheLinkClick() {
    QFETCH(bool, byDescription);
    TLinkForm form(nullptr);
    // The link is filled in for both rows, so the label has something to open if its own click
    // handler were still attached. The OnClick line is present only in the row that assigns by
    // description.
    form.Read(
        "object Form: TLinkForm\n"
        "  object URLLink1: TURLLink\n"
        "    Left = 100\n"
        "    Top = 30\n"
        "    Caption = 'Nom interne'\n"
        "    Link = 'http://link.example/'\n"
        "    FocusFont.Name = 'Arial'\n"
        "    FocusFont.Color = clBlue\n"
        "    FocusFont.Style = [fsUnderline]\n"
        "    OnMouseEnter = URLLink1MouseEnter\n" +
        std::string(byDescription ? "    OnClick = URLLink1Click\n" : "") +
        "  end\n"
        "end\n");
    TURLLink* link = form.URLLink1;
    QVERIFY(link != nullptr);
    QCOMPARE(link->Link(), AnsiString("http://link.example/"));
    QVERIFY(Looks(*link->FocusFont(), Focus));
    // Assigned after reading, when the label already exists with its own handler; in the other row
    // the reader has done the assigning.
    if (!byDescription) {
      link->SetOnClick([&form](TObject* sender) { form.URLLink1Click(sender); });
    }
    form.Show();
    // Two pixels in from the corner lies inside the label, however small its text makes it.
    QTest::mouseClick(WidgetNamed("URLLink1"), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(form.Clicks, std::vector<TObject*>{link});
    // The handler replaces the label's own instead of being added to it: the click was counted
    // once above and nothing was opened.
    QVERIFY(FOpened.empty());
    link->CMMouseEnter();
    QCOMPARE(form.Entries, 1);
  }

  // The counterpart of the test above: with no OnClick in the description, the label's own handler
  // stays and opens the link.
  void withoutAHandlerAClickOpensTheLink() {
    TLinkForm form(nullptr);
    form.Read(
        "object Form: TLinkForm\n"
        "  object URLLink1: TURLLink\n"
        "    Link = 'http://link.example/'\n"
        "  end\n"
        "end\n");
    form.Show();
    QTest::mouseClick(WidgetNamed("URLLink1"), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(FOpened, std::vector<std::string>{"http://link.example/"});
    QVERIFY(form.Clicks.empty());
  }

 private:
  // Filled by the opener that init() installs, in the order of the calls.
  std::vector<std::string> FOpened;
};

QTEST_MAIN(TURLLinkTest)
#include "tst_urllink.moc"
