#pragma once
// Form descriptions: the text that gives a form its components, their values and the
// bindings of their events, read after the form's own constructor has run, so that what a
// description sets overrides what a constructor installed.
//
//   object Form1: TForm1
//     Caption = 'Glyphane'
//     Font.Style = [fsBold]
//     OnCreate = FormCreate
//     object Edit1: TEdit
//       MaxLength = 1
//     end
//   end
//
// Strings are quoted with ' (doubled inside) and may be joined with #nnn character codes
// ('caract'#232'res') and with + across lines; lists are ( ... ), sets [ ... ].

#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "toolkit/Classes.h"

// A description that cannot be read; the message names the description, the line and the
// offending name.
class EReadError : public Exception {
 public:
  using Exception::Exception;
};

class TPropertyValue {
 public:
  enum class TKind { Integer, String, Identifier, Set, List };

  static TPropertyValue Integer(long long value);
  static TPropertyValue String(AnsiString text);
  static TPropertyValue Identifier(AnsiString name);
  static TPropertyValue Set(std::vector<AnsiString> members);
  static TPropertyValue List(std::vector<TPropertyValue> items);

  TKind Kind() const { return FKind; }

  // Each accessor raises EReadError when the value is of another kind.
  int AsInteger() const;
  const AnsiString& AsString() const;
  const AnsiString& AsIdentifier() const;
  bool AsBoolean() const;
  const std::vector<AnsiString>& AsSet() const;
  const std::vector<TPropertyValue>& AsList() const;

  // An identifier that must be one of `names`, given as its value.
  template <class E, std::size_t N>
  E AsEnum(const TEnumName<E> (&names)[N]) const {
    return NamedValue(AsIdentifier(), names);
  }

  template <class E, std::size_t N>
  static E NamedValue(const AnsiString& name, const TEnumName<E> (&names)[N]) {
    for (const auto& [text, value] : names) {
      if (name == text) return value;
    }
    throw EReadError("unknown value '" + name + "'");
  }

  // A set whose members must each be one of `names`, combined with `|` into `Flags`.
  template <class Flags, class E, std::size_t N>
  Flags AsFlags(const TEnumName<E> (&names)[N]) const {
    Flags flags{};
    for (const AnsiString& member : AsSet()) {
      bool known = false;
      for (const auto& [text, value] : names) {
        if (member == text) {
          flags = flags | value;
          known = true;
        }
      }
      if (!known) throw EReadError("unknown set member '" + member + "'");
    }
    return flags;
  }

 private:
  TKind FKind = TKind::Integer;
  long long FInteger = 0;
  AnsiString FText;
  std::vector<AnsiString> FSet;
  std::vector<TPropertyValue> FList;
};

// What a root component (a form) publishes to its description: the fields that receive the
// components it creates, and the methods that its events may name.
class TPublishedNames {
 public:
  using TFactory = std::function<TComponent*(TComponent* owner)>;

  template <class T>
  void Field(const AnsiString& name, T*& field) {
    FFields[name] = {T::StaticClassName(), [](TComponent* owner) { return new T(owner); },
                     [&field](TComponent* c) { field = static_cast<T*>(c); }};
  }

  template <class C, class... Args>
  void Method(const AnsiString& name, C* object, void (C::*method)(Args...)) {
    FMethods[name] = std::function<void(Args...)>(
        [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); });
  }

 private:
  friend class TFormReader;
  friend class TFormReaderRun;
  struct TFieldBinding {
    const char* className;
    TFactory create;
    std::function<void(TComponent*)> assign;
  };
  std::map<AnsiString, TFieldBinding> FFields;
  std::map<AnsiString, std::any> FMethods;
};

class TFormReader {
 public:
  // Reads the description `text`, named `descriptionName` in messages, into `root`: the
  // outer object is the root itself; inner objects are created, owned by the root and
  // parented to the enclosing control.
  static void Read(const AnsiString& descriptionName, const std::string& text, TComponent* root,
                   TPublishedNames& names);

  // Reads a description compiled into the program (":/main/Unit1.dfm" is "main/Unit1.dfm").
  static void ReadResource(const AnsiString& resourcePath, TComponent* root,
                           TPublishedNames& names);

  // A property whose value is another component of the form, named in the description;
  // resolved once the whole description has been read, since it may come later.
  template <class T>
  void Reference(const TPropertyValue& value, std::function<void(T*)> assign) {
    const AnsiString name = value.AsIdentifier();
    FFixups.push_back([this, name, assign](TComponent* root) {
      auto* target = dynamic_cast<T*>(root->FindComponent(name));
      if (target == nullptr) throw EReadError("unknown component '" + name + "'");
      assign(target);
    });
  }

  // The resolution that the description's lengths and font heights are at: the root's own
  // PixelsPerInch, taken before any value is set so that every value, whatever its place,
  // is read at it; 0 when the root states none (or none in MinPixelsPerInch..
  // MaxPixelsPerInch), and the values are then the screen's.
  int DesignPixelsPerInch() const { return FDesignPixelsPerInch; }

  // The event handler that a description names, of the event's type.
  template <class TEvent>
  TEvent Method(const TPropertyValue& value) const {
    const AnsiString& name = value.AsIdentifier();
    const auto found = FNames.FMethods.find(name);
    if (found == FNames.FMethods.end()) throw EReadError("unknown method '" + name + "'");
    if (const auto* handler = std::any_cast<TEvent>(&found->second)) return *handler;
    throw EReadError("method '" + name + "' does not fit the event");
  }

 private:
  friend class TFormReaderRun;
  TFormReader(TPublishedNames& names) : FNames(names) {}
  TPublishedNames& FNames;
  int FDesignPixelsPerInch = 0;
  std::vector<std::function<void(TComponent* root)>> FFixups;
};
