#pragma once
// The desktop's clipboard.

#include <string>
#include <utility>
#include <vector>

#include "toolkit/System.h"

class TClipboard {
 public:
  // Replaces the clipboard's contents with 8-bit text, offered in the desktop's plain-text
  // formats; the text ends at a character of code 0. A clipboard that cannot be taken is
  // left as it is, silently.
  void SetAsText(const AnsiString& text);
  AnsiString AsText() const;

  // Replaces the clipboard's contents with one content offered under several MIME types,
  // each with its document bytes.
  void SetFormats(const std::vector<std::pair<std::string, std::string>>& documents);
};

TClipboard* Clipboard();
