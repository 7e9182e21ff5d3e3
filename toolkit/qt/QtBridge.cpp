// The toolkit's edge with Qt, and the services that the shared units ask of the backend
// (toolkit/Backend.h).

#include "toolkit/qt/QtBridge.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Dib.h"
#include "platform/Fonts.h"
#include "toolkit/Backend.h"
#include "toolkit/Forms.h"

std::optional<std::string> ProgramResource(const AnsiString& resourcePath) {
  QFile file(QString::fromStdString(":/" + resourcePath));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool SameTextIgnoringCase(const AnsiString& left, const AnsiString& right) {
  return ToQString(left).compare(ToQString(right), Qt::CaseInsensitive) == 0;
}

namespace {

std::function<void()>& BeepListener() {
  static std::function<void()> listener;
  return listener;
}

}  // namespace

void Beep() {
  if (BeepListener()) BeepListener()();
  QApplication::beep();
}

void SetBeepListener(std::function<void()> listener) { BeepListener() = std::move(listener); }

namespace {

QPalette::ColorRole RoleOf(TColor color) {
  switch (static_cast<std::uint32_t>(color) & 0xFF) {
    case 5:
      return QPalette::Base;  // window background
    case 8:
      return QPalette::Text;  // window text
    case 13:
      return QPalette::Highlight;  // selection
    case 14:
      return QPalette::HighlightedText;  // selection text
    case 15:
      return QPalette::Button;  // button face
    case 18:
      return QPalette::ButtonText;
    default:
      return QPalette::Window;
  }
}

QImage ToQImage(const DibPicture& picture) {
  if (picture.Empty()) return {};
  QImage image(picture.width, picture.height, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height; ++y) {
    std::copy_n(picture.pixels.data() + static_cast<std::size_t>(y) * picture.width, picture.width,
                reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
  }
  return image;
}

// Qt's own readers, for the pictures the toolkit does not decode itself.
QImage QtReaderImage(std::span<const unsigned char> bytes, const char* format, int size) {
  QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, format);
  QImage best;
  do {
    const QImage image = reader.read();
    if (image.isNull()) break;
    const auto distance = [&](const QImage& i) { return std::abs(i.width() - size); };
    if (best.isNull() || distance(image) < distance(best)) best = image;
  } while (reader.jumpToNextImage());
  return best;
}

}  // namespace

QImage IconFileImage(std::span<const unsigned char> bytes, int size) {
  QImage image = ToQImage(ReadIconFile(bytes, size));
  return image.isNull() ? QtReaderImage(bytes, "ICO", size) : image;
}

QPixmap ResourcePixmap(const std::string& resourcePath, int iconSize) {
  QFile file(QString::fromStdString(":/" + resourcePath));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  const std::span bytes(reinterpret_cast<const unsigned char*>(data.constData()),
                        static_cast<std::size_t>(data.size()));
  if (resourcePath.ends_with(".ico")) return QPixmap::fromImage(IconFileImage(bytes, iconSize));
  QImage image;
  if (resourcePath.ends_with(".bmp")) image = ToQImage(ReadBitmapFile(bytes));
  // Compressed bitmaps and the other formats.
  if (image.isNull()) image = QtReaderImage(bytes, nullptr, iconSize);
  return QPixmap::fromImage(image);
}

QIcon CrispIcon(const QPixmap& picture) {
  QIcon icon(picture);
  for (const int factor : {2, 3, 4}) {
    QPixmap enlarged =
        picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    enlarged.setDevicePixelRatio(factor);
    icon.addPixmap(enlarged);
  }
  return icon;
}

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory) {
  static std::vector<QAccessible::InterfaceFactory> installed;
  if (std::find(installed.begin(), installed.end(), factory) != installed.end()) return;
  installed.push_back(factory);
  QAccessible::installFactory(factory);
}

unsigned short KeyCodeOf(int key) {
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return FunctionKey(key - Qt::Key_F1 + 1);
  // Qt names the other keys it shares with text by their Latin-1 codes ('{' among them).
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    return static_cast<unsigned short>(key);
  }
  return 0;
}

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers) {
  TShiftState shift;
  if (modifiers & Qt::ShiftModifier) shift << ssShift;
  if (modifiers & Qt::AltModifier) shift << ssAlt;
  if (modifiers & Qt::ControlModifier) shift << ssCtrl;
  return shift;
}

QColor ToQColor(TColor color) {
  if (IsSystemColor(color)) return QApplication::palette().color(QPalette::Active, RoleOf(color));
  const auto rgb = static_cast<std::uint32_t>(color);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TColor FromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

namespace {

double RelativeLuminance(const QColor& color) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
         0.0722 * linear(color.blue());
}

QColor Mixed(const QColor& from, const QColor& to, int toShare /* of 255 */) {
  const auto mix = [toShare](int a, int b) { return (a * (255 - toShare) + b * toShare) / 255; };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                mix(from.blue(), to.blue()), from.alpha());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& colour, const QColor& background) {
  if (ContrastRatio(colour, background) >= ReadableContrast) return colour;
  const QColor white(255, 255, 255);
  const QColor black(0, 0, 0);
  const QColor& away =
      ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
  // The contrast grows with the share of `away` in the mix: the least share that reads well.
  int low = 0;
  int high = 255;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (ContrastRatio(Mixed(colour, away, middle), background) >= ReadableContrast) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return Mixed(colour, away, low);
}

namespace {

QFont MakeQFont(const TFont& font) {
  QFont qfont;
  qfont.setFamily(QString::fromStdString(DrawnFace(font.Name())));
  qfont.setBold(font.Style().Contains(fsBold));
  qfont.setItalic(font.Style().Contains(fsItalic));
  qfont.setUnderline(font.Style().Contains(fsUnderline));
  qfont.setStrikeOut(font.Style().Contains(fsStrikeOut));
  if (font.Pitch() == fpFixed) qfont.setFixedPitch(true);

  long long pixels;
  const long long height = DrawnFontHeight(font.Height());
  if (height < 0) {
    pixels = -height;  // character height: Qt's pixel size is the em height
  } else if (height > 0) {
    // A cell height includes the internal leading: scale by the face's em to line ratio.
    QFont probe = qfont;
    probe.setPixelSize(256);
    const qreal line = QFontMetricsF(probe).ascent() + QFontMetricsF(probe).descent();
    pixels = line > 0 ? std::llround(static_cast<long double>(height) * 256 / line) : height;
  } else {
    pixels = QFontInfo(QApplication::font()).pixelSize();
  }
  qfont.setPixelSize(static_cast<int>(std::clamp<long long>(pixels, 1, MaxDrawnPixelSize)));
  return qfont;
}

}  // namespace

TDesktopFont::TDesktopFont(const QFont& widgetFont, const QFont& alone)
    : font(widgetFont), canvasFont(alone), canvasMetrics(alone), canvasKey(alone.key()) {}

int TDesktopFont::Width(const QString& text) const {
  if (text.size() != 1) return canvasMetrics.horizontalAdvance(text);
  const auto found = FWidths.find(text.front().unicode());
  if (found != FWidths.end()) return found->second;
  const int width = canvasMetrics.horizontalAdvance(text);
  if (FWidths.size() < KeptWidths) FWidths.emplace(text.front().unicode(), width);
  return width;
}

int TDesktopFont::Height() const {
  if (FHeight < 0) FHeight = canvasMetrics.height();
  return FHeight;
}

int TDesktopFont::Ascent() const {
  if (FAscent < 0) FAscent = canvasMetrics.ascent();
  return FAscent;
}

namespace {

// What a desktop font is made from.
struct TFace {
  AnsiString name;
  long long height;
  TFontStyles style;
  TFontPitch pitch;
  bool operator==(const TFace&) const = default;
};

// The desktop fonts made last, newest first, so that controls and canvases with the same
// face share one. At most KeptFaces of them, each two Qt fonts, their metrics and a key:
// under 2 KB each. The font engines behind them are Qt's, in Qt's own bounded cache.
class TSharedFaces {
 public:
  std::shared_ptr<const TDesktopFont> Find(const TFace& face) {
    const auto found = std::find_if(FFaces.begin(), FFaces.end(),
                                    [&](const auto& entry) { return entry.first == face; });
    if (found == FFaces.end()) return nullptr;
    std::rotate(FFaces.begin(), found, found + 1);
    return FFaces.front().second;
  }
  void Add(TFace face, std::shared_ptr<const TDesktopFont> font) {
    if (FFaces.size() == KeptFaces) FFaces.pop_back();
    FFaces.emplace(FFaces.begin(), std::move(face), std::move(font));
  }

 private:
  static constexpr std::size_t KeptFaces = 8;
  std::vector<std::pair<TFace, std::shared_ptr<const TDesktopFont>>> FFaces;
};

std::shared_ptr<const TDesktopFont> MakeDesktopFont(const TFont& font) {
  const QFont qfont = MakeQFont(font);
  QFont canvasFont = qfont;
  canvasFont.setStyleStrategy(QFont::NoFontMerging);
  return std::make_shared<const TDesktopFont>(qfont, canvasFont);
}

}  // namespace

const TDesktopFont& DesktopFontOf(const TFont& font) {
  if (font.FDesktopFont) return *font.FDesktopFont;
  // Height 0 stands for the application's font, which may change: made afresh each time.
  if (font.Height() == 0) {
    font.FDesktopFont = MakeDesktopFont(font);
    return *font.FDesktopFont;
  }
  static TSharedFaces shared;
  TFace face{font.Name(), font.Height(), font.Style(), font.Pitch()};
  font.FDesktopFont = shared.Find(face);
  if (!font.FDesktopFont) {
    font.FDesktopFont = MakeDesktopFont(font);
    shared.Add(std::move(face), font.FDesktopFont);
  }
  return *font.FDesktopFont;
}

const QFont& ToQFont(const TFont& font) { return DesktopFontOf(font).font; }

QString ToQString(std::string_view text) {
  return QString::fromStdString(CodePage::System().ToUtf8(text));
}

AnsiString FromQString(const QString& text) {
  return CodePage::System().FromUtf8(text.toStdString());
}

const QFont& CanvasFont(const TFont& font) { return DesktopFontOf(font).canvasFont; }

Qt::Alignment ToQtAlignment(TAlignment alignment) {
  switch (alignment) {
    case taCenter:
      return Qt::AlignHCenter;
    case taRightJustify:
      return Qt::AlignRight;
    case taLeftJustify:
      break;
  }
  return Qt::AlignLeft;
}
