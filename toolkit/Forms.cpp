#include "toolkit/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmapCache>
#include <QScreen>
#include <QWidget>

#include <memory>

#include "platform/Process.h"
#include "toolkit/private/QtBridge.h"

namespace {

TApplication TheApplication;

}  // namespace

TApplication* Application = &TheApplication;

void Guarded(const std::function<void()>& action) { Application->HandleErrors(action); }

// The top-level window of a form.
class TFormWindow : public QWidget {
 public:
  explicit TFormWindow(TForm* form) : FForm(form) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    Guarded([this] { FForm->WindowResized(width(), height()); });
  }
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    Guarded([this] { FForm->WindowClosed(); });
  }
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    Guarded([this] { FForm->PlaceOnFirstShow(); });
  }

 private:
  TForm* FForm;
};

// ---- TForm ----

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  auto* window = new TFormWindow(this);
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  SetWidget(window);
  SetVisible(false);
  SetColor(clBtnFace);
}

TForm::~TForm() {
  // The components go while the window that shows them still exists.
  DestroyComponents();
}

void TForm::ReadDescription(const AnsiString& resourcePath) {
  TFormReader::ReadResource(resourcePath, this, FPublished);
}

void TForm::AfterConstruction() {
  std::vector<TWinControl*> order;
  CollectTabOrder(order);
  for (size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
  }
  if (FActiveControl == nullptr && !order.empty()) FActiveControl = order.front();
  if (FOnCreate) FOnCreate(this);
}

void TForm::SetCaption(const AnsiString& caption) {
  FCaption = caption;
  Widget()->setWindowTitle(ToQString(caption));
}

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
  Widget()->setWindowFlags(flags);
  if (style == bsDialog || style == bsSingle) Widget()->setFixedSize(Width(), Height());
}

void TForm::SetIconResource(const AnsiString& resourcePath) {
  Widget()->setWindowIcon(QIcon(QString::fromStdString(":/" + resourcePath)));
}

void TForm::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  if (QWidget* window = Widget()) {
    if (FBorderStyle == bsDialog || FBorderStyle == bsSingle) {
      window->setFixedSize(std::max(0, width), std::max(0, height));
    } else if (window->size() != QSize(width, height)) {
      window->resize(std::max(0, width), std::max(0, height));
    }
  }
}

void TForm::WindowResized(int width, int height) {
  // The children are laid out again before OnResize, so a handler reads their new sizes.
  if (width != Width() || height != Height()) TWinControl::SetBounds(Left(), Top(), width, height);
  AlignControls();
  Resize();
}

void TForm::Resize() {
  if (FOnResize) FOnResize(this);
}

void TForm::PlaceOnFirstShow() {
  if (FPlaced) return;
  FPlaced = true;
  if (FPosition == poScreenCenter) {
    if (const QScreen* screen = Widget()->screen()) {
      const QRect area = screen->availableGeometry();
      const QRect frame = Widget()->frameGeometry();
      const QSize outer = frame.size().expandedTo(Widget()->size());
      Widget()->move(area.x() + (area.width() - outer.width()) / 2,
                     area.y() + (area.height() - outer.height()) / 2);
    }
  }
  if (FActiveControl != nullptr) FActiveControl->SetFocus();
}

TWinControl* TForm::ActiveControl() const {
  QWidget* focus = Widget()->focusWidget();
  if (focus == nullptr) return FActiveControl;
  std::vector<TWinControl*> all;
  const_cast<TForm*>(this)->CollectTabOrder(all);
  for (TWinControl* control : all) {
    if (control->Widget() == focus || control->Widget()->isAncestorOf(focus)) return control;
  }
  return FActiveControl;
}

void TForm::SetVisible(bool visible) {
  TWinControl::SetVisible(visible);
  if (Widget() != nullptr) Widget()->setVisible(visible);
}

void TForm::Show() { SetVisible(true); }
void TForm::Hide() { SetVisible(false); }

void TForm::Close() {
  if (Widget() != nullptr) Widget()->close();
}

void TForm::WindowClosed() {
  TWinControl::SetVisible(false);
  if (FInModalLoop && FModalResult == mrNone) FModalResult = mrCancel;
  if (Application->MainForm() == this) Application->Terminate();
}

void TForm::SetModalResult(int result) {
  FModalResult = result;
  if (FInModalLoop && result != mrNone) Close();
}

int TForm::ShowModal() {
  FModalResult = mrNone;
  FInModalLoop = true;
  Widget()->setWindowModality(Qt::ApplicationModal);
  Show();
  QEventLoop loop;
  while (FModalResult == mrNone && Widget()->isVisible()) {
    loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
  }
  FInModalLoop = false;
  Hide();
  return FModalResult;
}

bool TForm::SetPublished(const AnsiString& name, const TPropertyValue& value, TFormReader& reader) {
  if (name == "Caption") {
    SetCaption(value.AsString());
  } else if (name == "ClientWidth") {
    SetClientWidth(value.AsInteger());
  } else if (name == "ClientHeight") {
    SetClientHeight(value.AsInteger());
  } else if (name == "Position") {
    SetPosition(value.AsEnum<TPosition>({{"poDesigned", poDesigned},
                                         {"poDefault", poDefault},
                                         {"poScreenCenter", poScreenCenter}}));
  } else if (name == "BorderStyle") {
    SetBorderStyle(value.AsEnum<TFormBorderStyle>({{"bsNone", bsNone},
                                                   {"bsSingle", bsSingle},
                                                   {"bsSizeable", bsSizeable},
                                                   {"bsDialog", bsDialog}}));
  } else if (name == "Icon") {
    SetIconResource(value.AsString());
  } else if (name == "OnCreate") {
    SetOnCreate(reader.Method<TNotifyEvent>(value));
  } else if (name == "OnResize") {
    SetOnResize(reader.Method<TNotifyEvent>(value));
  } else if (name == "PixelsPerInch" || name == "TextHeight") {
    value.AsInteger();  // the design resolution
  } else {
    return TWinControl::SetPublished(name, value, reader);
  }
  return true;
}

// ---- TApplication ----

namespace {

// Qt keeps references to these for the life of the application object.
int QtArgumentCount = 1;
char QtProgramName[] = "glyphane";
char* QtArguments[] = {QtProgramName, nullptr};

}  // namespace

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
  // Run frees the forms while Qt still runs; a form still here now is met at the process's
  // end, after Qt's own statics may have gone, where freeing widgets is unsafe. The system
  // takes the memory back.
  AbandonComponents();
}

void TApplication::Initialize() {
  if (QCoreApplication::instance() == nullptr) new QApplication(QtArgumentCount, QtArguments);
  QApplication::setQuitOnLastWindowClosed(false);
  // Room for the kept pictures of a whole chart of large glyphs, in two colourings.
  QPixmapCache::setCacheLimit(64 * 1024);
}

void TApplication::SetTitle(const AnsiString& title) {
  FTitle = title;
  QGuiApplication::setApplicationDisplayName(ToQString(title));
  QCoreApplication::setApplicationName(ToQString(title));  // as assistive technologies list it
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

AnsiString TApplication::ExeName() const { return ExecutablePath(); }

AnsiString TApplication::ExceptionText(const AnsiString& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void TApplication::ShowException(const Exception& error) {
  QMessageBox box(QMessageBox::Critical, ToQString(FTitle),
                  ToQString(ExceptionText(error.Message())), QMessageBox::Ok);
  box.exec();
}

void TApplication::HandleException(const Exception& error) {
  if (FOnException) {
    FOnException(error);
  } else {
    ShowException(error);
  }
}

void TApplication::HandleErrors(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& error) {
    HandleException(error);
  } catch (const std::exception& error) {
    HandleException(Exception(error.what()));
  } catch (...) {
    HandleException(Exception("Unknown error"));
  }
}
