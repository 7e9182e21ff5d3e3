#pragma once
// The two arguments the program answers itself, before any windowing system starts, so
// that they work without a display: --help and --version. Every other argument goes to the
// toolkit, which hands the windowing system its own options and ignores the rest.

#include <optional>

#include "toolkit/SysUtils.h"

// The version line: the product name, " ", the product version and " (Build " + the file
// version + ")", read from the first translation of the file's version resource as the about
// box reads them ("Glyphane 1.0 (Build 1.0.0.0)"); a key that is not there reads as empty.
// Nothing when the file has no usable version resource.
std::optional<AnsiString> VersionLine(const AnsiString& fileName);

// Answers the first --help or --version of the command line (ParamStr) on the standard
// output and gives the exit status: 0, or 1 when the program's own version resource
// cannot be read or the answer cannot be written. Nothing when neither is there and the program is
// to start.
std::optional<int> AnswerCommandLine();
