#pragma once
// The few services that the toolkit's backend-neutral units (toolkit/*.cpp) ask of the
// backend they are built with; each backend defines them in its folder (toolkit/qt/,
// toolkit/win32/).

#include <optional>
#include <string>

#include "toolkit/System.h"

class TControl;
class TControlPrivate;
class TRichEdit;
class TStringGrid;
class TToolBar;
struct TRichCharFormat;

// A control's backend part, before its constructor gives it a window (TControl::d).
TControlPrivate* NewControlPrivate(TControl& control);

// The bytes of a file compiled into the program, named by its path in the source tree
// ("main/Unit1.dfm"); nothing when the program has none of that name.
std::optional<std::string> ProgramResource(const AnsiString& resourcePath);

// Whether two code-page texts are equal without regard to case, as the desktop compares
// them (beyond ASCII too: "É" equals "é").
bool SameTextIgnoringCase(const AnsiString& left, const AnsiString& right);

// Gives a rich edit the window that holds its text among its parent's children.
void GiveRichEditWindow(TRichEdit& edit);

// Puts `text`, every character in `format`, on the clipboard as formatted and as plain text,
// in one content.
void CopyFormattedText(TRichEdit& edit, const AnsiString& text, const TRichCharFormat& format);

// Tells assistive technologies that the grid's current cell moved: the old cell is no longer
// selected, the new one is, and it has the focus if the grid has.
void NotifyGridCurrentCellChanged(TStringGrid* grid);

// Tells the backend that the bar's items have their places (TToolBar::AlignControls), so
// that a bar that lays its buttons out itself can follow.
void ToolBarArranged(TToolBar& bar);
