// The Qt backend of forms and the application: windows, modal loops and Qt's start.

#include "toolkit/Forms.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileNames.h"
#include "platform/Fonts.h"
#include "platform/Process.h"
#include "toolkit/FormKeys.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/SysUtils.h"
#include "toolkit/qt/ControlPrivate.h"
#include "toolkit/qt/QtBridge.h"

namespace {

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Gives the window of a form of a fixed size its size. On Wayland the window is not bound to
// it from above: a compositor that maximises it (the client-side title bar lets the user ask)
// ends a program whose window then keeps its smaller size; the form's window goes back to
// its size instead.
void KeepSize(QWidget* window, int width, int height) {
  const QSize size(std::max(0, width), std::max(0, height));
  if (OnWayland()) {
    window->setMinimumSize(size);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(size);
  } else {
    window->setFixedSize(size);
  }
}

}  // namespace

// The top-level window of a form.
class TFormWindow : public QWidget {
 public:
  explicit TFormWindow(TForm* form) : FForm(form) {}
  TForm* Form() const { return FForm; }
  // A form of a fixed size whose window Wayland may enlarge (see KeepSize).
  bool KeptToItsSize() const {
    return (FForm->BorderStyle() == bsDialog || FForm->BorderStyle() == bsSingle) && OnWayland();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // A form of a fixed size (a dialog, a single border) keeps it. Maximised or full screen
    // (which Wayland's client-side title bars offer whatever the window's hints), it shows
    // the compositor's size once, as the protocol wants, and then comes back.
    if (KeptToItsSize() && size() != QSize(FForm->Width(), FForm->Height())) {
      if (windowState() & Enlarged) {
        QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Enlarged); });
      } else {
        resize(FForm->Width(), FForm->Height());
      }
      return;
    }
    Application->HandleErrors([this] { FForm->WindowResized(width(), height()); });
  }
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    Application->HandleErrors([this] { FForm->WindowClosed(); });
  }
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    Application->HandleErrors([this] { FForm->PlaceOnFirstShow(); });
  }
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    Application->HandleErrors([this] { FForm->WindowMayBeFramed(); });
    // Once the main window has painted, the faces of the other forms' fonts are looked up
    // while the program waits for input: a form opened later (the about box) shows at once,
    // however many fonts are installed.
    if (std::exchange(FFirstPaint, false) && FForm == Application->MainForm())
      QTimer::singleShot(0,
                         [] { Application->HandleErrors([] { FindFacesAhead(*Application); }); });
  }
  // A window manager that frames the window moves it inside its frame.
  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    Application->HandleErrors([this] { FForm->WindowMayBeFramed(); });
  }
  // Keys that no control of the window took: Enter presses the form's default button,
  // Escape its cancel button.
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool escape = event->matches(QKeySequence::Cancel);
    if (enter || escape) {
      TButton* button = ButtonFor(*FForm, enter ? &TButton::Default : &TButton::Cancel);
      if (auto* widget =
              button != nullptr ? qobject_cast<QAbstractButton*>(WidgetOf(button)) : nullptr) {
        widget->click();
        return;
      }
    }
    QWidget::keyPressEvent(event);
  }

 private:
  TForm* FForm;
  bool FFirstPaint = true;
};

namespace {

// A form as assistive technologies see it: a dialog form (a dialog border) is a dialog, modal
// while ShowModal runs it; the others are windows.
class TFormAccessible : public QAccessibleWidget {
 public:
  explicit TFormAccessible(TFormWindow* window)
      : QAccessibleWidget(window, QAccessible::Window), FForm(window->Form()) {}

  QAccessible::Role role() const override {
    return FForm->BorderStyle() == bsDialog ? QAccessible::Dialog : QAccessible::Window;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = FForm->InModalLoop();
    return state;
  }

 private:
  TForm* FForm;
};

QAccessibleInterface* DescribeForm(const QString&, QObject* object) {
  auto* window = dynamic_cast<TFormWindow*>(object);
  return window != nullptr ? new TFormAccessible(window) : nullptr;
}

// Hands each key pressed in a form's window to the form's key preview before the widget that
// has the focus: Qt sends a key to that widget first (to the window when nothing has the
// focus), and then up through its parents, each time through the application's filters.
class TFormKeyPreview : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    if (widget == nullptr || (widget != focus && (focus != nullptr || !widget->isWindow()))) {
      return false;
    }
    auto* window = dynamic_cast<TFormWindow*>(widget->window());
    const auto* key = static_cast<QKeyEvent*>(event);
    const unsigned short code = KeyCodeOf(key->key());
    if (window == nullptr || code == 0) return false;
    bool taken = false;
    Application->HandleErrors(
        [&] { taken = window->Form()->PreviewKey(code, ShiftOf(key->modifiers())); });
    return taken;
  }
};

}  // namespace

// ---- TForm ----

void TForm::MakeWindow() {
  InstallAccessibleFactory(DescribeForm);
  auto* window = new TFormWindow(this);
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  SetWidgetOf(*this, window);
}

void TForm::ShowTabOrder(const std::vector<TWinControl*>& order) {
  for (size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(WidgetOf(order[i - 1]), WidgetOf(order[i]));
  }
}

// Qt's lengths are device-independent pixels, a 96th of an inch, which Qt itself scales by the
// screen's device pixel ratio.
int TForm::WindowPixelsPerInch() const { return DesignPixelsPerInch; }

// The widgets take each value as it is read.
void TForm::ShowLoadedControls() {}

void TForm::ShowCaption() { WidgetOf(this)->setWindowTitle(ToQString(FCaption)); }

void TForm::SetBorderStyle(TFormBorderStyle style) {
  FBorderStyle = style;
  Qt::WindowFlags flags = Qt::Window;
  switch (style) {
    case bsDialog:
      flags =
          Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
      break;
    case bsNone:
      flags = Qt::Window | Qt::FramelessWindowHint;
      break;
    default:
      flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
              Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
      break;
  }
  QWidget* window = WidgetOf(this);
  window->setWindowFlags(flags);
  if (style == bsDialog || style == bsSingle) KeepSize(window, Width(), Height());
}

void TForm::ShowIcon() {
  // The sizes that title bars and task bars draw.
  QIcon icon;
  for (const int size : {16, 32}) icon.addPixmap(ResourcePixmap(FIconResource, size));
  WidgetOf(this)->setWindowIcon(icon);
}

void TForm::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  if (QWidget* window = WidgetOf(this)) {
    if (FBorderStyle == bsDialog || FBorderStyle == bsSingle) {
      KeepSize(window, width, height);
    } else if (window->size() != QSize(width, height)) {
      window->resize(std::max(0, width), std::max(0, height));
    }
  }
}

void TForm::CentreFrame() {
  QWidget* window = WidgetOf(this);
  const QScreen* screen = window->screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QMargins frame =
      window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
  const QSize outer = window->size().grownBy(frame);
  const QPoint outerAt(area.x() + (area.width() - outer.width()) / 2,
                       area.y() + (area.height() - outer.height()) / 2);
  // Placed by its client area: a move by the frame's position goes by the frame Qt last
  // knew, and is dropped when that stale position already matches.
  window->setGeometry(QRect(outerAt + QPoint(frame.left(), frame.top()), window->size()));
}

void TForm::WindowMayBeFramed() {
  if (!FFramePending) return;
  const QWindow* handle = WidgetOf(this)->windowHandle();
  if (handle == nullptr || handle->frameMargins().isNull()) return;
  FFramePending = false;
  CentreFrame();
}

TWinControl* TForm::ActiveControl() const {
  QWidget* focus = WidgetOf(this)->focusWidget();
  if (focus == nullptr) return FActiveControl;
  std::vector<TWinControl*> all;
  const_cast<TForm*>(this)->CollectTabOrder(all);
  for (TWinControl* control : all) {
    if (WidgetOf(control) == focus || WidgetOf(control)->isAncestorOf(focus)) return control;
  }
  return FActiveControl;
}

void TForm::SetVisible(bool visible) {
  TWinControl::SetVisible(visible);
  if (QWidget* window = WidgetOf(this)) window->setVisible(visible);
}

void TForm::Close() {
  if (QWidget* window = WidgetOf(this)) window->close();
}

void TForm::RunModalLoop() {
  QWidget* window = WidgetOf(this);
  window->setWindowModality(Qt::ApplicationModal);
  Show();
  QEventLoop loop;
  while (FModalResult == mrNone && window->isVisible()) {
    loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
  }
}

// ---- TApplication ----

namespace {

char QtProgramName[] = "glyphane";

// Qt keeps references to these for the life of the application object, and takes its own
// options out of them. It is given the program's arguments under the program's usual name,
// whatever file was started, so that the name the desktop knows its windows by stays the
// same.
int QtArgumentCount = 0;
std::vector<std::string> QtArgumentTexts;
std::vector<char*> QtArguments;

void MakeQtArguments() {
  QtArgumentTexts = {QtProgramName};
  for (int i = 1; i <= ParamCount(); ++i) QtArgumentTexts.push_back(ParamStr(i));
  QtArguments.clear();
  for (std::string& text : QtArgumentTexts) QtArguments.push_back(text.data());
  QtArguments.push_back(nullptr);
  QtArgumentCount = static_cast<int>(QtArgumentTexts.size());
}

// Qt's messages while the application object is made are held back: a display that cannot
// be reached would otherwise end in Qt's advice to reinstall and an abort. Once the object
// exists they are written as Qt would have written them.
class TStartupMessages {
 public:
  TStartupMessages() : FPrevious(qInstallMessageHandler(&Hold)) { Current = this; }
  ~TStartupMessages() {
    qInstallMessageHandler(FPrevious);
    Current = nullptr;
    for (const QString& text : FHeld) std::fprintf(stderr, "%s\n", qPrintable(text));
  }
  TStartupMessages(const TStartupMessages&) = delete;
  TStartupMessages& operator=(const TStartupMessages&) = delete;

 private:
  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) CannotStart(text);
    if (Current != nullptr && Current->FHeld.size() < MaxHeld) {
      Current->FHeld.push_back(qFormatLogMessage(type, context, text));
    }
  }

  // What stops Qt from starting here is, but for a broken installation, that there is no
  // graphical session to show windows in: said in one line, naming the variable.
  [[noreturn]] static void CannotStart(const QString& reason) {
    const bool wayland = qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(u"wayland");
    const char* variable = wayland ? "WAYLAND_DISPLAY" : "DISPLAY";
    const QByteArray value = qgetenv(variable);
    const bool unreachable =
        Current != nullptr &&
        std::any_of(Current->FHeld.begin(), Current->FHeld.end(), [](const QString& held) {
          return held.contains(u"could not connect to display");
        });
    if (value.isEmpty()) {
      std::fprintf(stderr, "%s needs a graphical session, and %s is not set.\n", QtProgramName,
                   variable);
    } else if (unreachable || wayland) {
      std::fprintf(stderr,
                   "%s needs a graphical session, and the display %s=%s cannot be reached.\n",
                   QtProgramName, variable, value.constData());
    } else {
      std::fprintf(stderr, "%s cannot start: %s\n", QtProgramName, qPrintable(reason.simplified()));
    }
    std::fflush(stderr);
    std::_Exit(1);
  }

  static constexpr std::size_t MaxHeld = 64;
  static inline TStartupMessages* Current = nullptr;
  QtMessageHandler FPrevious;
  std::vector<QString> FHeld;
};

// The program keeps no settings, yet Qt's colour dialog reads its custom colours from the
// QtProject.conf that every Qt program of the user shares, and writes them back there when a
// dialog closes. Qt's settings are sent to a folder that cannot exist (below a device), so
// that nothing of the user's is read or overwritten; the colour dialog object keeps its own
// custom colours for the session.
void KeepQtOutOfTheUsersSettings() {
  const QString nowhere = QStringLiteral("/dev/null");
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, nowhere);
    QSettings::setPath(format, QSettings::SystemScope, nowhere);
  }
}

}  // namespace

void TApplication::Initialize() {
  KeepQtOutOfTheUsersSettings();
  if (QCoreApplication::instance() == nullptr) {
    // The fonts are read, and the font list made, while Qt connects to the desktop.
    SortFontListAhead();
    MakeQtArguments();
    const TStartupMessages held;
    new QApplication(QtArgumentCount, QtArguments.data());
  }
  QApplication::setQuitOnLastWindowClosed(false);
  static TFormKeyPreview* const keyPreview = [] {
    auto* filter = new TFormKeyPreview(qApp);
    qApp->installEventFilter(filter);
    return filter;
  }();
  (void)keyPreview;
  // The desktop names its general font by a generic family ("Sans Serif") that Qt resolves
  // only after searching all its families and their fallbacks, for every widget's first
  // text; named by the family it stands for, the same font is found at once.
  QFont general = QApplication::font();
  general.setFamily(QString::fromStdString(FontconfigSubstitute(general.family().toStdString())));
  QApplication::setFont(general);
  // The pictures that large glyphs are drawn in, before the canvas keeps a copy, come and go
  // by the thousand: each is a block of its own, given back as soon as it is freed.
  KeepLargeBlocksOutOfTheHeap();
}

void TApplication::SetTitle(const AnsiString& title) {
  FTitle = title;
  // Only the name: a display name would be appended to every window's title, and a window's
  // title is its form's caption.
  QCoreApplication::setApplicationName(ToQString(title));  // as assistive technologies list it
}

// Wayland names a window's program by it, and shells match it to the desktop entry.
AnsiString TApplication::WindowingOptionsHelp() {
  return "Qt's own options, such as -platform or -style, are taken as well.";
}

void TApplication::SetDesktopId(const AnsiString& id) {
  QGuiApplication::setDesktopFileName(ToQString(id));
}

void TApplication::Run() {
  if (FMainForm == nullptr) return;
  FMainForm->Show();
  QApplication::exec();
  // The main window has closed: it and everything it owns go now, while Qt still runs.
  FMainForm = nullptr;
  DestroyComponents();
}

void TApplication::Terminate() { QCoreApplication::quit(); }

void TApplication::ShowException(const Exception& error) {
  QMessageBox box(QMessageBox::Critical, ToQString(FTitle),
                  ToQString(ExceptionText(error.Message())), QMessageBox::Ok);
  box.exec();
}
