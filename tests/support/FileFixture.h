#pragma once
// Files with chosen sizes and last-write times, made in a temporary folder.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/time.h>

#include <ctime>

// The time_t of a local date and time, as the system's clock rules have it.
inline time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

// The MS-DOS packed form of a date and time, seconds to the even second below; fields out
// of range are packed as they are, to build invalid dates.
inline int PackedFileDate(int year, int month, int day, int hour, int minute, int second) {
  return static_cast<int>(static_cast<unsigned>(year - 1980) << 25 | unsigned(month) << 21 |
                          unsigned(day) << 16 | unsigned(hour) << 11 | unsigned(minute) << 5 |
                          unsigned(second / 2));
}

// Makes the file at path with that many bytes (sparse) and that last-write time.
inline bool MakeFile(const QString& path, qint64 size, time_t lastWrite) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !file.resize(size)) return false;
  file.close();
  const timeval times[2] = {{lastWrite, 0}, {lastWrite, 0}};
  return utimes(QFile::encodeName(path).constData(), times) == 0;
}
