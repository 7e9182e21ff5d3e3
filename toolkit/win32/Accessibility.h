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

// Names the buttons of a tool bar by their accessible names (their commands' bare names,
// where the system would read their hints), asked of the bar at each reading, so that the
// names follow the bar as it lays its buttons out anew. Quietly nothing where the system
// offers no Dynamic Annotation. The number of child ids annotated, for ClearAccessibleAnnotations.
LONG AnnotateToolBarButtons(HWND bar);

// The accessible name of the tool bar's button at a child id (1 for the bar's first entry);
// empty for a separator, a place of another control, or an id that names no entry.
AnsiString ToolBarButtonName(HWND bar, LONG childId);

// Takes off every annotation that the window's element and its first `children` child ids
// have; for a window about to go.
void ClearAccessibleAnnotations(HWND window, LONG children = 0);
