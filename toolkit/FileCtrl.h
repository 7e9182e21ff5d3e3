#pragma once
// Shortening a path to fit a width, by replacing its leading directories with "...".

#include <functional>

#include "toolkit/System.h"

class TCanvas;

// How paths are written: Windows paths use "\" and may begin with a drive such as "C:";
// POSIX paths use "/" and have no drive.
enum class TPathStyle { Windows, Posix };

// The style of the platform the program runs on.
#ifdef _WIN32
inline constexpr TPathStyle NativePathStyle = TPathStyle::Windows;
#else
inline constexpr TPathStyle NativePathStyle = TPathStyle::Posix;
#endif

// The width in pixels of a text, as it will be drawn.
using TTextWidthMeasure = std::function<int(const AnsiString& text)>;

// The first of these candidates whose width is at most maxWidth: the path itself; then,
// one leading directory after another, the path with its leading directories replaced by
// "..." ("C:\...\Tools\Fonts\chart.exe", "C:\...\Fonts\chart.exe", "C:\...\chart.exe");
// then without the drive ("...\chart.exe"); then the bare name ("chart.exe"), which is
// kept even when it does not fit.
AnsiString MinimizeName(const AnsiString& fileName, const TTextWidthMeasure& textWidth,
                        int maxWidth, TPathStyle style);

// The same for a native path, measured in the canvas's font.
AnsiString MinimizeName(const AnsiString& fileName, TCanvas* canvas, int maxWidth);
