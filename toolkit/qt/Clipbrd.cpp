// The Qt backend of the clipboard: the desktop's clipboard through Qt.

#include "toolkit/Clipbrd.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/Text.h"
#include "toolkit/qt/QtBridge.h"

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}

void TClipboard::SetAsText(const AnsiString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return;
  clipboard->setText(ToQString(UpToFirstNul(text)));
}

AnsiString TClipboard::AsText() const {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard != nullptr ? FromQString(clipboard->text()) : AnsiString();
}

void TClipboard::SetFormats(const std::vector<std::pair<std::string, std::string>>& documents) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return;
  auto* content = new QMimeData;
  for (const auto& [mimeType, bytes] : documents) {
    content->setData(QString::fromStdString(mimeType),
                     QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  }
  clipboard->setMimeData(content);  // the clipboard takes the content over
}
