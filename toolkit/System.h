#pragma once
// The basic types that every unit shares: 8-bit text and the error class that
// TApplication's default handler reports.

#include <exception>
#include <string>

// Text in the system's 8-bit code page; it becomes Unicode only at the toolkit's edge.
using AnsiString = std::string;

class TObject {
 public:
  virtual ~TObject() = default;
};

// The error that handlers raise; its message is what the default handler shows.
class Exception : public std::exception {
 public:
  explicit Exception(AnsiString message) : FMessage(std::move(message)) {}
  const AnsiString& Message() const { return FMessage; }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  AnsiString FMessage;
};

// A text that is no number, a packed date that is no date.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};
