#include "toolkit/FormReader.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "toolkit/Backend.h"
#include "toolkit/Graphics.h"

// ---- values ----

TPropertyValue TPropertyValue::Integer(long long value) {
  TPropertyValue v;
  v.FKind = TKind::Integer;
  v.FInteger = value;
  return v;
}

TPropertyValue TPropertyValue::String(AnsiString text) {
  TPropertyValue v;
  v.FKind = TKind::String;
  v.FText = std::move(text);
  return v;
}

TPropertyValue TPropertyValue::Identifier(AnsiString name) {
  TPropertyValue v;
  v.FKind = TKind::Identifier;
  v.FText = std::move(name);
  return v;
}

TPropertyValue TPropertyValue::Set(std::vector<AnsiString> members) {
  TPropertyValue v;
  v.FKind = TKind::Set;
  v.FSet = std::move(members);
  return v;
}

TPropertyValue TPropertyValue::List(std::vector<TPropertyValue> items) {
  TPropertyValue v;
  v.FKind = TKind::List;
  v.FList = std::move(items);
  return v;
}

int TPropertyValue::AsInteger() const {
  if (FKind != TKind::Integer) throw EReadError("an integer was expected");
  if (FInteger < INT32_MIN || FInteger > INT32_MAX) throw EReadError("integer out of range");
  return static_cast<int>(FInteger);
}

const AnsiString& TPropertyValue::AsString() const {
  if (FKind != TKind::String) throw EReadError("a string was expected");
  return FText;
}

const AnsiString& TPropertyValue::AsIdentifier() const {
  if (FKind != TKind::Identifier) throw EReadError("a name was expected");
  return FText;
}

namespace {
const TEnumName<bool> BooleanNames[] = {{"True", true}, {"False", false}};
}  // namespace

bool TPropertyValue::AsBoolean() const { return AsEnum(BooleanNames); }

const std::vector<AnsiString>& TPropertyValue::AsSet() const {
  if (FKind != TKind::Set) throw EReadError("a set was expected");
  return FSet;
}

const std::vector<TPropertyValue>& TPropertyValue::AsList() const {
  if (FKind != TKind::List) throw EReadError("a list was expected");
  return FList;
}

// ---- parsing ----

namespace {

// How deep lists may nest in a value, and objects in a description: far more than any form
// needs, and few enough that reading them, and the controls' parent chains after, stay well
// within the stack.
constexpr int MaxNesting = 64;

// Counts one level of nesting for as long as it lives.
class TNestingLevel {
 public:
  explicit TNestingLevel(int& depth) : FDepth(++depth) {}
  ~TNestingLevel() { --FDepth; }
  TNestingLevel(const TNestingLevel&) = delete;
  TNestingLevel& operator=(const TNestingLevel&) = delete;
  bool TooDeep() const { return FDepth > MaxNesting; }

 private:
  int& FDepth;
};

std::string TooDeepMessage(const char* what) {
  return what + std::string(" nested deeper than ") + std::to_string(MaxNesting);
}

class TParser {
 public:
  TParser(const AnsiString& name, const std::string& text) : FName(name), FText(text) {}

  [[noreturn]] void Fail(const AnsiString& message, int line = 0) const {
    throw EReadError(FName + "(" + std::to_string(line ? line : FLine) + "): " + message);
  }

  int Line() const { return FLine; }

  void SkipBlanks() {
    while (FPos < FText.size()) {
      const char c = FText[FPos];
      if (c == '\n') {
        ++FLine;
        ++FPos;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++FPos;
      } else {
        break;
      }
    }
  }

  bool AtEnd() {
    SkipBlanks();
    return FPos >= FText.size();
  }

  char Peek() {
    SkipBlanks();
    return FPos < FText.size() ? FText[FPos] : '\0';
  }

  void Expect(char c) {
    if (Peek() != c) Fail(std::string("'") + c + "' expected");
    ++FPos;
  }

  static bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

  // A name, optionally dotted ("Font.Name").
  AnsiString Name() {
    SkipBlanks();
    const size_t start = FPos;
    while (FPos < FText.size() && (IsNameChar(FText[FPos]) || FText[FPos] == '.')) ++FPos;
    if (start == FPos || std::isdigit(static_cast<unsigned char>(FText[start]))) {
      Fail("a name was expected");
    }
    return FText.substr(start, FPos - start);
  }

  TPropertyValue Value() {
    const char c = Peek();
    if (c == '\'' || c == '#') return TPropertyValue::String(String());
    if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) return Integer();
    if (c == '[') return Set();
    if (c == '(') return List();
    return TPropertyValue::Identifier(Name());
  }

 private:
  TPropertyValue Integer() {
    SkipBlanks();
    const size_t start = FPos;
    if (FText[FPos] == '-') ++FPos;
    while (FPos < FText.size() && std::isdigit(static_cast<unsigned char>(FText[FPos]))) ++FPos;
    long long value = 0;
    const auto [end, error] = std::from_chars(FText.data() + start, FText.data() + FPos, value);
    if (error != std::errc() || end != FText.data() + FPos) Fail("bad number");
    return TPropertyValue::Integer(value);
  }

  // Quoted parts and #nnn codes that touch each other form one string; a + joins the next
  // part, also on the next line.
  AnsiString String() {
    AnsiString result;
    Peek();
    for (;;) {
      if (FPos < FText.size() && FText[FPos] == '\'') {
        Quoted(result);
      } else if (FPos < FText.size() && FText[FPos] == '#') {
        CharacterCode(result);
      } else {
        const size_t pos = FPos;
        const int line = FLine;
        if (Peek() == '+') {
          ++FPos;
          const char next = Peek();
          if (next != '\'' && next != '#') Fail("a string was expected after '+'");
          continue;
        }
        FPos = pos;
        FLine = line;
        return result;
      }
    }
  }

  void Quoted(AnsiString& result) {
    ++FPos;
    for (;;) {
      if (FPos >= FText.size() || FText[FPos] == '\n') Fail("unterminated string");
      if (FText[FPos] == '\'') {
        if (FPos + 1 < FText.size() && FText[FPos + 1] == '\'') {
          result += '\'';
          FPos += 2;
          continue;
        }
        ++FPos;
        return;
      }
      result += FText[FPos++];
    }
  }

  void CharacterCode(AnsiString& result) {
    ++FPos;
    const size_t start = FPos;
    while (FPos < FText.size() && std::isdigit(static_cast<unsigned char>(FText[FPos]))) ++FPos;
    int code = -1;
    if (FPos - start <= 3) std::from_chars(FText.data() + start, FText.data() + FPos, code);
    if (FPos == start || code < 0 || code > 255) Fail("bad character code");
    result += static_cast<char>(code);
  }

  TPropertyValue Set() {
    Expect('[');
    std::vector<AnsiString> members;
    if (Peek() != ']') {
      members.push_back(Name());
      while (Peek() == ',') {
        ++FPos;
        members.push_back(Name());
      }
    }
    Expect(']');
    return TPropertyValue::Set(std::move(members));
  }

  TPropertyValue List() {
    const TNestingLevel level(FListDepth);
    if (level.TooDeep()) Fail(TooDeepMessage("lists"));
    Expect('(');
    std::vector<TPropertyValue> items;
    while (Peek() != ')') {
      if (Peek() == '\0') Fail("unterminated list");
      items.push_back(Value());
    }
    Expect(')');
    return TPropertyValue::List(std::move(items));
  }

  const AnsiString& FName;
  const std::string& FText;
  size_t FPos = 0;
  int FLine = 1;
  int FListDepth = 0;
};

// The root's PixelsPerInch, among the values that come before its first inner object; 0 when
// there is none to believe. What the text holds wrong is for the reading proper to report.
int RootPixelsPerInch(const AnsiString& name, const std::string& text) {
  TParser parser(name, text);
  try {
    if (parser.Name() != "object") return 0;
    parser.Name();
    parser.Expect(':');
    parser.Name();
    for (;;) {
      const AnsiString word = parser.Name();
      if (word == "object" || word == "end") return 0;
      parser.Expect('=');
      const TPropertyValue value = parser.Value();
      if (word == "PixelsPerInch") {
        const int ppi = value.AsInteger();
        return ppi >= MinPixelsPerInch && ppi <= MaxPixelsPerInch ? ppi : 0;
      }
    }
  } catch (const EReadError&) {
    return 0;
  }
}

// Sets `path` ("Font.Name") on `target`, descending through object-valued properties.
bool SetPath(TPersistent* target, const AnsiString& path, const TPropertyValue& value,
             TFormReader& reader) {
  const size_t dot = path.find('.');
  if (dot == AnsiString::npos) return target->SetPublished(path, value, reader);
  TPersistent* inner = target->PublishedObject(path.substr(0, dot));
  return inner != nullptr && SetPath(inner, path.substr(dot + 1), value, reader);
}

}  // namespace

// The reader proper: objects and their properties, in the order of the text.
class TFormReaderRun {
 public:
  TFormReaderRun(TParser& parser, TComponent* root, TPublishedNames& names, TFormReader& reader)
      : FParser(parser), FRoot(root), FNames(names), FReader(reader) {}

  void ReadRoot() {
    FRoot->FLoading = true;
    try {
      const auto [name, className] = ObjectHeader();
      (void)className;
      FRoot->SetName(name);
      ReadBody(FRoot);
      if (!FParser.AtEnd()) FParser.Fail("text after the last 'end'");
      for (const auto& fixup : FReader.FFixups) {
        try {
          fixup(FRoot);
        } catch (const EReadError& error) {
          FParser.Fail(error.Message());
        }
      }
    } catch (...) {
      // What was read stays usable as it is.
      for (TComponent* component : FCreated) component->FLoading = false;
      FRoot->FLoading = false;
      throw;
    }
    for (TComponent* component : FCreated) {
      component->FLoading = false;
      component->Loaded();
    }
    FRoot->FLoading = false;
    FRoot->Loaded();
  }

  std::vector<TComponent*> FCreated;

 private:
  std::pair<AnsiString, AnsiString> ObjectHeader() {
    if (FParser.Name() != "object") FParser.Fail("'object' expected");
    AnsiString name = FParser.Name();
    FParser.Expect(':');
    AnsiString className = FParser.Name();
    return {name, className};
  }

  void ReadBody(TComponent* component) {
    for (;;) {
      if (FParser.AtEnd()) FParser.Fail("'end' expected");
      const int line = FParser.Line();
      const AnsiString word = FParser.Name();
      if (word == "end") return;
      if (word == "object") {
        ReadChild(component, line);
        continue;
      }
      FParser.Expect('=');
      const TPropertyValue value = FParser.Value();
      bool known = false;
      try {
        known = SetPath(component, word, value, FReader);
      } catch (const EReadError& error) {
        FParser.Fail(word + ": " + error.Message(), line);
      }
      if (!known) FParser.Fail("unknown property '" + word + "' of " + component->Name(), line);
    }
  }

  void ReadChild(TComponent* parent, int line) {
    const TNestingLevel level(FObjectDepth);
    if (level.TooDeep()) FParser.Fail(TooDeepMessage("objects"), line);
    AnsiString name = FParser.Name();
    FParser.Expect(':');
    const AnsiString className = FParser.Name();
    const auto field = FNames.FFields.find(name);
    if (field == FNames.FFields.end()) FParser.Fail("unknown component '" + name + "'", line);
    if (className != field->second.className) {
      FParser.Fail("unknown class '" + className + "' for " + name, line);
    }
    TComponent* child = field->second.create(FRoot);
    child->SetName(name);
    field->second.assign(child);
    child->FLoading = true;
    FCreated.push_back(child);
    child->SetParentComponent(parent);
    ReadBody(child);
  }

  TParser& FParser;
  TComponent* FRoot;
  TPublishedNames& FNames;
  TFormReader& FReader;
  int FObjectDepth = 0;
};

void TFormReader::Read(const AnsiString& descriptionName, const std::string& text, TComponent* root,
                       TPublishedNames& names) {
  TParser parser(descriptionName, text);
  TFormReader reader(names);
  reader.FDesignPixelsPerInch = RootPixelsPerInch(descriptionName, text);
  TFormReaderRun run(parser, root, names, reader);
  run.ReadRoot();
}

void TFormReader::ReadResource(const AnsiString& resourcePath, TComponent* root,
                               TPublishedNames& names) {
  const std::optional<std::string> text = ProgramResource(resourcePath);
  if (!text) throw EReadError(resourcePath + ": not found");
  Read(resourcePath, *text, root, names);
}
