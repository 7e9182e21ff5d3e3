#pragma once
// What the Win32 backend's controls tell assistive technologies through Active Accessibility:
// the controls' names, given to the system's own descriptions of their windows by Dynamic
// Annotation, and the text conversions that every answer needs.

#include "toolkit/win32/ControlPrivate.h"
// After windows.h: Active Accessibility.
#include <oleacc.h>

// A code-page text as a string of the system's, allocated for the caller, who frees it; null
// when there is no memory for it.
BSTR NewAccessibleText(const AnsiString& text);

// Makes sure that the calling thread may hand out COM objects: an apartment of its own, entered
// once and kept for the thread's life. False when the thread can have none.
bool EnsureComApartment();

// Names the window's own element (OBJID_CLIENT) for assistive technologies; an empty name
// takes the annotation off, so that the system's own naming applies again. Quietly nothing
// where the system offers no Dynamic Annotation.
void AnnotateAccessibleName(HWND window, const AnsiString& name);

// Takes off every annotation that the window's element and its children have; for a window
// about to go.
void ClearAccessibleAnnotations(HWND window);

// Whether the system offers Dynamic Annotation (Wine offers none), so that a caller knows
// whether the names above reach assistive technologies.
bool AccessibleAnnotationsAvailable();
