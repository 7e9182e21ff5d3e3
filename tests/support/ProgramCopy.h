#pragma once
// A copy of the built program in a folder of the test's choosing, grown to a round size and
// dated, so that the file line of its about box is known in advance.

#include <QFile>
#include <QString>

#include <sys/time.h>

#include "tests/support/FileFixture.h"

struct TProgramCopy {
  QString path;      // empty when the copy could not be made
  QString fileLine;  // its date, time and size as the about box shows them with French settings
};

inline TProgramCopy CopyOfTheProgram(const QString& program, const QString& folder) {
  const QString path = folder + "/glyphane";
  if (!QFile::copy(program, path)) return {};
  const struct {
    qint64 bytes;
    const char* text;
  } sizes[] = {{4 << 20, "4,00 Mo"},   {8 << 20, "8,00 Mo"},   {16 << 20, "16,00 Mo"},
               {32 << 20, "32,00 Mo"}, {64 << 20, "64,00 Mo"}, {128 << 20, "128,0 Mo"}};
  QFile file(path);
  for (const auto& size : sizes) {
    if (file.size() > size.bytes) continue;
    // Growing adds zeros after the program's last section, where nothing reads.
    if (!file.resize(size.bytes)) return {};
    const time_t written = LocalTime(2005, 7, 14, 9, 5, 7);  // odd seconds: shown at 06
    const timeval times[2] = {{written, 0}, {written, 0}};
    if (utimes(QFile::encodeName(path).constData(), times) != 0) return {};
    return {path, QStringLiteral("14/07/2005 09:05:06 (%1)").arg(size.text)};
  }
  return {};
}
