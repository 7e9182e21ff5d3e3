#pragma once
// The system's 8-bit ("ANSI") code page: the table from byte to character that drawing
// uses and the table from character to byte that text entry uses.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

class CodePage {
 public:
  // The code page chosen once from the user's locale, the way Windows chooses its ANSI
  // code page from the system locale; 1252 where nothing else applies. It keeps that choice
  // for the life of the process, since every text already converted depends on it.
  static const CodePage& System();

  // The number for the user's locale as the system names it at this moment.
  static int NumberForEnvironment();

  // The code page of that Windows number (1250 to 1258, 874, 932, 936, 949, 950); an
  // unknown number gives 1252.
  static CodePage ForNumber(int number);

  // The Windows code page number for a POSIX locale name such as "fr_FR.UTF-8".
  static int NumberForLocale(std::string_view localeName);

  int Number() const { return FNumber; }

  // The character that a byte stands for. A byte with no character of its own (a lead byte
  // of a double-byte code page, an unassigned slot) gives the code point of the same value,
  // so that it draws as whatever the font shows there.
  char32_t ToUnicode(unsigned char byte) const { return FToUnicode[byte]; }
  // Whether the byte stands for a character of its own.
  bool Assigned(unsigned char byte) const { return FAssigned[byte]; }

  // The byte of a character, or nothing when the code page cannot represent it.
  std::optional<unsigned char> FromUnicode(char32_t ch) const;

  // Whole texts: bytes to UTF-8, and UTF-8 to bytes with '?' for what the code page lacks.
  std::string ToUtf8(std::string_view bytes) const;
  std::string FromUtf8(std::string_view utf8) const;
  // The same, but a character the code page lacks becomes its letter without its accents
  // where the code page has that letter ("è" is "e" in a Cyrillic code page), as the
  // system's best-fit conversion does for a program's resources; '?' otherwise. One byte
  // for each character.
  std::string FromUtf8NearestLetters(std::string_view utf8) const;

 private:
  explicit CodePage(int number);

  int FNumber;
  char32_t FToUnicode[256];
  bool FAssigned[256];  // the byte decodes to a character of its own
  std::pair<char32_t, unsigned char> FByCharacter[256];  // each byte's character, sorted
};
