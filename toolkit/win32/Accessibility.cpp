// The names of the controls for assistive technologies, and the text of every answer to them.

#include "toolkit/win32/Accessibility.h"

#include <climits>
#include <string>

#include "platform/CodePage.h"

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

void ClearAccessibleAnnotations(HWND window) {
  IAccPropServices* services = window != nullptr ? Annotations() : nullptr;
  if (services == nullptr) return;
  MSAAPROPID property = PROPID_ACC_NAME;
  services->ClearHwndProps(window, OBJID_CLIENT, CHILDID_SELF, &property, 1);
}

bool AccessibleAnnotationsAvailable() {
  IAccPropServices* services = Annotations();
  if (services == nullptr) return false;
  // The service of a system that only pretends to have one refuses every annotation.
  static const bool works = [services] {
    HWND probe = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    if (probe == nullptr) return false;
    wchar_t text[] = L"probe";
    const bool set = SUCCEEDED(
        services->SetHwndPropStr(probe, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME, text));
    ClearAccessibleAnnotations(probe);
    DestroyWindow(probe);
    return set;
  }();
  return works;
}
