#include "toolkit/FileCtrl.h"

#include "toolkit/Graphics.h"

namespace {

// A path taken apart as the shortening needs it: drive + directory part + name.
class ShortenedPath {
 public:
  ShortenedPath(const AnsiString& fileName, TPathStyle style)
      : FSeparator(style == TPathStyle::Windows ? '\\' : '/'),
        FEllipsis(AnsiString("...") + FSeparator) {
    const char* const ends = style == TPathStyle::Windows ? "\\:" : "/";
    const size_t split = fileName.find_last_of(ends);
    FDirectory = split == AnsiString::npos ? AnsiString() : fileName.substr(0, split + 1);
    FName = fileName.substr(FDirectory.size());
    if (style == TPathStyle::Windows && FDirectory.size() >= 2 && FDirectory[1] == ':') {
      FDrive = FDirectory.substr(0, 2);
      FDirectory.erase(0, 2);
    }
  }

  bool CanShorten() const { return !FDirectory.empty() || !FDrive.empty(); }

  AnsiString Text() const { return FDrive + FDirectory + FName; }

  // One step shorter: each step drops the drive, the root before a lone "...", or at
  // least one real directory with its separator, so every path comes down to its name.
  void Shorten() {
    if (FDirectory == FSeparator + FEllipsis) {
      FDrive.clear();
      FDirectory = FEllipsis;
    } else if (FDirectory.empty()) {
      FDrive.clear();
    } else {
      CutFirstDirectory();
    }
  }

 private:
  void CutFirstDirectory() {
    if (FDirectory == AnsiString(1, FSeparator)) {
      FDirectory.clear();
      return;
    }
    const bool rooted = FDirectory[0] == FSeparator;
    if (rooted) FDirectory.erase(0, 1);
    // Drops the "..." that an earlier step put there. It also takes four characters from a
    // first directory whose own name begins with "."; at worst a short one such as "./" is
    // cut together with the directory after it.
    if (FDirectory[0] == '.') FDirectory.erase(0, FEllipsis.size());
    const size_t separator = FDirectory.find(FSeparator);
    FDirectory =
        separator == AnsiString::npos ? AnsiString() : FEllipsis + FDirectory.substr(separator + 1);
    if (rooted) FDirectory.insert(FDirectory.begin(), FSeparator);
  }

  const char FSeparator;
  const AnsiString FEllipsis;  // "...\" or ".../"
  AnsiString FDrive;
  AnsiString FDirectory;
  AnsiString FName;
};

}  // namespace

AnsiString MinimizeName(const AnsiString& fileName, const TTextWidthMeasure& textWidth,
                        int maxWidth, TPathStyle style) {
  ShortenedPath path(fileName, style);
  AnsiString result = fileName;
  while (path.CanShorten() && textWidth(result) > maxWidth) {
    path.Shorten();
    result = path.Text();
  }
  return result;
}

AnsiString MinimizeName(const AnsiString& fileName, TCanvas* canvas, int maxWidth) {
  if (canvas == nullptr) return fileName;
  return MinimizeName(
      fileName, [canvas](const AnsiString& text) { return canvas->TextWidth(text); }, maxWidth,
      NativePathStyle);
}
