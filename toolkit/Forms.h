#pragma once
// Forms and the application object: windows built from their form descriptions, the
// message loop, and the default handler for errors that escape event handlers.

#include <functional>

#include "toolkit/Controls.h"
#include "toolkit/FormReader.h"

enum TPosition { poDesigned, poDefault, poScreenCenter };
inline constexpr TEnumName<TPosition> PositionNames[] = {
    {"poDesigned", poDesigned}, {"poDefault", poDefault}, {"poScreenCenter", poScreenCenter}};

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
inline constexpr TEnumName<TFormBorderStyle> FormBorderStyleNames[] = {
    {"bsNone", bsNone}, {"bsSingle", bsSingle}, {"bsSizeable", bsSizeable}, {"bsDialog", bsDialog}};
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

class TForm : public TWinControl {
 public:
  static const char* StaticClassName() { return "TForm"; }
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  const AnsiString& Caption() const { return FCaption; }
  void SetCaption(const AnsiString& caption);

  // The inner area of the window; on Linux the window manager draws the frame outside it.
  int ClientWidth() const override { return Width(); }
  int ClientHeight() const override { return Height(); }
  void SetClientWidth(int width) { SetWidth(width); }
  void SetClientHeight(int height) { SetHeight(height); }

  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition position) { FPosition = position; }
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle style);

  // The resolution that the form's lengths and fonts are at: once its description has been
  // read, that of the screen its window is on (Windows gives each monitor its own; Qt lays
  // forms out in its device-independent pixels, and scales them itself by the device pixel
  // ratio). Before, the description's PixelsPerInch: the form is laid out for the window's
  // when the description has been read, as a scaled form is.
  int PixelsPerInch() const { return FPixelsPerInch; }

  // The icon shown by the window manager, a picture compiled into the program, made at the
  // sizes that the form's resolution asks for.
  void SetIconResource(const AnsiString& resourcePath);

  // The control that has, or last had, the keyboard focus in this window.
  TWinControl* ActiveControl() const;

  void Show();
  void Hide();
  void Close();
  // Shows the form with the other windows disabled until it closes.
  int ShowModal();
  int ModalResult() const { return FModalResult; }
  void SetModalResult(int result);

  // Raises OnResize, as a change of the window's size does.
  void Resize();

  void SetOnCreate(TNotifyEvent handler) { FOnCreate = std::move(handler); }
  void SetOnResize(TNotifyEvent handler) { FOnResize = std::move(handler); }

  // With KeyPreview, a key pressed anywhere in the form (see TKeyEvent) reaches OnKeyDown
  // before the control that has the focus, unless that control uses the key itself (see
  // TWinControl::UsesKeyItself); a key the handler takes goes no further.
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool keyPreview) { FKeyPreview = keyPreview; }
  void SetOnKeyDown(TKeyEvent handler) { FOnKeyDown = std::move(handler); }

  // Raises OnCreate once the form and its description are complete.
  virtual void AfterConstruction();

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

  void SetVisible(bool visible) override;
  void SetBounds(int left, int top, int width, int height) override;
  // The description has been read: the form is laid out for its window's resolution.
  void Loaded() override;

  // What the form's window reports (called by the backend): its first showing, a chance to
  // centre it again once the window manager has framed it, a new client size, a request to
  // close it, and the window's deactivation, which keeps the focused control for its return.
  void PlaceOnFirstShow();
  void WindowMayBeFramed();
  void WindowResized(int width, int height);
  void WindowClosed();
  void WindowDeactivated() { FActiveControl = ActiveControl(); }
  // The window moved to a screen of another resolution: the form is laid out for it, its
  // fonts keeping their sizes in points (the window's new bounds are the backend's).
  void WindowPixelsPerInchChanged(int pixelsPerInch);
  // A key pressed in the form, before the focused control has it: true when the form's key
  // preview took it.
  bool PreviewKey(unsigned short key, TShiftState shift);
  // Whether ShowModal is running the form's loop.
  bool InModalLoop() const { return FInModalLoop; }

 protected:
  // Reads the form's description after the form's fields and methods have been published,
  // then lays it out for the window's resolution (Loaded).
  void ReadDescription(const AnsiString& resourcePath);
  TPublishedNames& Published() { return FPublished; }
  // The controls at `to` pixels per inch, and the form's image lists with them.
  void ChangeScale(int to, int from) override;

 private:
  // The backend's window that shows the control, made by the constructor.
  void MakeWindow();
  // The resolution of the screen that the window is on (the backend's).
  int WindowPixelsPerInch() const;
  // The description has been read and laid out: the backend makes the windows of the
  // controls that waited for it, each at once with its final bounds, style and font.
  void ShowLoadedControls();
  // Takes the description's PixelsPerInch.
  void SetDesignPixelsPerInch(int pixelsPerInch);
  // The backend's side of SetCaption, and of SetIconResource.
  void ShowCaption();
  void ShowIcon();
  // Shows the form as the one window the user can reach, and dispatches events until the
  // modal result is set or the form hides.
  void RunModalLoop();
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TForm>& PublishedProperties();

  void CentreFrame();
  // Gives the windows of the controls that take the focus the form's tab order.
  void ShowTabOrder(const std::vector<TWinControl*>& order);

  AnsiString FCaption;
  AnsiString FIconResource;
  TPosition FPosition = poDefault;
  TFormBorderStyle FBorderStyle = bsSizeable;
  TNotifyEvent FOnCreate;
  TNotifyEvent FOnResize;
  bool FKeyPreview = false;
  TKeyEvent FOnKeyDown;
  TPublishedNames FPublished;
  TWinControl* FActiveControl = nullptr;
  int FModalResult = mrNone;
  int FPixelsPerInch = DesignPixelsPerInch;
  bool FPlaced = false;
  bool FFramePending = false;  // centred before the window manager framed the window
  bool FInModalLoop = false;
};

class TApplication : public TComponent {
 public:
  static const char* StaticClassName() { return "TApplication"; }
  TApplication();
  ~TApplication() override;

  // Starts the windowing system, which takes its own options (-platform, -style...) from
  // the command line that SetCommandLine kept (SysUtils.h); other arguments are ignored.
  void Initialize();
  const AnsiString& Title() const { return FTitle; }
  void SetTitle(const AnsiString& title);
  // The id by which the desktop knows the program (its menu entry's, "org.example.App"),
  // given to the windows made from then on.
  void SetDesktopId(const AnsiString& id);

  // Creates a form owned by the application; the first becomes the main form. An error
  // while creating it is reported by the default handler.
  template <class T>
  void CreateForm(T*& form) {
    TForm* created = nullptr;
    HandleErrors([&] {
      form = new T(this);
      created = form;
      if (FMainForm == nullptr) FMainForm = form;
    });
    if (created != nullptr) HandleErrors([&] { created->AfterConstruction(); });
  }

  // Shows the main form and dispatches events until it closes.
  void Run();
  void Terminate();
  TForm* MainForm() const { return FMainForm; }

  // The full path of the running program's executable file, in code-page text.
  AnsiString ExeName() const;
  // What the windowing system takes from the command line, as a sentence for the program's
  // --help; empty when it takes nothing.
  static AnsiString WindowingOptionsHelp();

  // The default handler: a message box captioned with the title, holding the message with
  // a full stop added when it ends in a character that sorts after ".".
  void ShowException(const Exception& error);
  static AnsiString ExceptionText(const AnsiString& message);
  // Replaces the default handler (tests record errors instead of showing a box).
  void SetOnException(std::function<void(const Exception&)> handler) {
    FOnException = std::move(handler);
  }
  void HandleException(const Exception& error);

  // Runs `action`, sending any error it raises to HandleException.
  void HandleErrors(const std::function<void()>& action);

 private:
  AnsiString FTitle;
  TForm* FMainForm = nullptr;
  std::function<void(const Exception&)> FOnException;
};

extern TApplication* Application;
