#pragma once
// The Windows clipboard's own formats, beyond what TClipboard offers every backend.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/win32/WindowsApi.h"

// Adds documents, each under its MIME type (see TClipboard::SetFormats), to what the
// clipboard holds, replacing only the formats they are put in.
void AddToClipboard(const std::vector<std::pair<std::string, std::string>>& documents);

// An HTML document as the "HTML Format" holds it: the header giving the byte offsets of the
// document and of the fragment to paste (what its body holds), then the document with the
// fragment marked.
std::string HtmlClipboardDocument(std::string_view html);
