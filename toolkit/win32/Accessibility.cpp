// The names of the controls for assistive technologies, and the text of every answer to them.

#include "toolkit/win32/Accessibility.h"

#include <climits>
#include <string>

#include "platform/CodePage.h"
#include "toolkit/ComCtrls.h"

namespace {

// The text in UTF-16; a text too long for the system's conversion is cut at what it takes.
std::wstring WideText(const AnsiString& text) {
  const auto codePage = static_cast<UINT>(CodePage::System().Number());
  const int size = static_cast<int>(std::min<size_t>(text.size(), INT_MAX / 2));
  if (size == 0) return {};
  const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
  return wide;
}

// The system's annotation service, asked for once; null where it has none.
IAccPropServices* Annotations() {
  static IAccPropServices* const services = []() -> IAccPropServices* {
    if (!EnsureComApartment()) return nullptr;
    IAccPropServices* made = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&made)))) {
      return nullptr;
    }
    return made;
  }();
  return services;
}

// The places of a tool bar's entries that may hold a button: the bar gives each of its
// items an entry and at most one gap before it.
LONG ToolBarPlaces(HWND bar) {
  auto* control = dynamic_cast<TToolBar*>(TControlPrivate::ControlOf(bar));
  return control != nullptr ? 2 * static_cast<LONG>(control->ControlCount()) : 0;
}

// Tells the annotation service the names of tool bars' buttons when it asks: one object for
// every bar, since the service names the bar and the button in each question. It lives for
// the program's life.
class TToolBarNames final : public IAccPropServer {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (id == __uuidof(IUnknown) || id == IID_IAccPropServer) {
      *object = static_cast<IAccPropServer*>(this);
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE GetPropValue(const BYTE* identity, DWORD identityLength,
                                         MSAAPROPID property, VARIANT* value,
                                         BOOL* hasProperty) override {
    if (value == nullptr || hasProperty == nullptr) return E_POINTER;
    VariantInit(value);
    *hasProperty = FALSE;
    IAccPropServices* services = Annotations();
    HWND bar = nullptr;
    DWORD object = 0;
    DWORD child = 0;
    if (property != PROPID_ACC_NAME || services == nullptr ||
        FAILED(services->DecomposeHwndIdentityString(identity, identityLength, &bar, &object,
                                                     &child)) ||
        static_cast<LONG>(object) != OBJID_CLIENT) {
      return S_OK;
    }
    const AnsiString name = ToolBarButtonName(bar, static_cast<LONG>(child));
    // A place without a button of a name keeps the system's naming.
    if (name.empty()) return S_OK;
    value->bstrVal = NewAccessibleText(name);
    if (value->bstrVal == nullptr) return E_OUTOFMEMORY;
    value->vt = VT_BSTR;
    *hasProperty = TRUE;
    return S_OK;
  }
};

}  // namespace

BSTR NewAccessibleText(const AnsiString& text) {
  const std::wstring wide = WideText(text);
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

bool EnsureComApartment() {
  // Entered once and never left: the objects handed out live as long as the windows, and the
  // thread that shows them runs to the program's end.
  thread_local const bool entered = [] {
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // An apartment of another kind, entered by someone else, serves as well.
    return SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
  }();
  return entered;
}

void AnnotateAccessibleName(HWND window, const AnsiString& name) {
  IAccPropServices* services = window != nullptr ? Annotations() : nullptr;
  if (services == nullptr) return;
  if (name.empty()) {
    MSAAPROPID property = PROPID_ACC_NAME;
    services->ClearHwndProps(window, OBJID_CLIENT, CHILDID_SELF, &property, 1);
    return;
  }
  std::wstring wide = WideText(name);
  services->SetHwndPropStr(window, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME, wide.data());
}

LONG AnnotateToolBarButtons(HWND bar) {
  IAccPropServices* services = bar != nullptr ? Annotations() : nullptr;
  if (services == nullptr) return 0;
  static TToolBarNames names;
  const MSAAPROPID property = PROPID_ACC_NAME;
  const LONG places = ToolBarPlaces(bar);
  for (LONG place = 1; place <= places; ++place) {
    services->SetHwndPropServer(bar, OBJID_CLIENT, static_cast<DWORD>(place), &property, 1, &names,
                                ANNO_THIS);
  }
  return places;
}

AnsiString ToolBarButtonName(HWND bar, LONG childId) {
  auto* control = dynamic_cast<TToolBar*>(TControlPrivate::ControlOf(bar));
  TBBUTTON entry{};
  if (control == nullptr || childId < 1 || childId > SendMessageA(bar, TB_BUTTONCOUNT, 0, 0) ||
      !SendMessageA(bar, TB_GETBUTTON, static_cast<WPARAM>(childId - 1),
                    reinterpret_cast<LPARAM>(&entry)) ||
      (entry.fsStyle & BTNS_SEP) != 0) {
    return {};
  }
  const TToolButton* button = ButtonOfCommand(*control, entry.idCommand);
  return button != nullptr ? TControlPrivate::Of(*button).FAccessibleName : AnsiString();
}

void ClearAccessibleAnnotations(HWND window, LONG children) {
  IAccPropServices* services = window != nullptr ? Annotations() : nullptr;
  if (services == nullptr) return;
  MSAAPROPID property = PROPID_ACC_NAME;
  for (LONG child = CHILDID_SELF; child <= children; ++child)
    services->ClearHwndProps(window, OBJID_CLIENT, static_cast<DWORD>(child), &property, 1);
}
