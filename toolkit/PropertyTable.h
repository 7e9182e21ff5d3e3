#pragma once
// Published properties as data: each class keeps one table from a property's name to the
// setter that gives it a description's value, and its SetPublished asks that table before
// passing the name on to its base class. The properties that descriptions carry and the class
// deliberately leaves alone are the table's second list, each with the reason beside it.
//
//   const TPropertyTable<TComboBox>& TComboBox::PublishedProperties() {
//     static const TPropertyTable<TComboBox> table{
//         {{"Style", Setter(&TComboBox::SetStyle, ComboBoxStyleNames)},
//          {"Text", Setter(&TComboBox::SetText)},
//          {"OnChange", Event(&TComboBox::SetOnChange)}},
//         {// The desktop's item height serves.
//          {"ItemHeight", TIgnoredKind::Integer}}};
//     return table;
//   }
//
//   bool TComboBox::SetPublished(const AnsiString& name, const TPropertyValue& value,
//                                TFormReader& reader) {
//     return PublishedProperties().Set(*this, name, value, reader) ||
//            TWinControl::SetPublished(name, value, reader);
//   }
//
// The table is built inside a static member of its class, so that a setter written in place
// reaches the class's private members.

#include <functional>
#include <initializer_list>
#include <map>
#include <type_traits>
#include <utility>

#include "toolkit/FormReader.h"

// What the value of a property that a class deliberately ignores must still be: it is read
// as that kind, so that a malformed value is the same error as for a property that is set.
enum class TIgnoredKind { Integer, Boolean, Set };

template <class C>
class TPropertyTable {
 public:
  using TSetter = std::function<void(C& object, const TPropertyValue& value, TFormReader& reader)>;

  // A property that descriptions carry but that has no effect here.
  struct TIgnored {
    const char* name;
    TIgnoredKind kind;
  };

  TPropertyTable(std::initializer_list<std::pair<const char*, TSetter>> setters,
                 std::initializer_list<TIgnored> ignored = {}) {
    for (const auto& [name, setter] : setters) FSetters.emplace(name, setter);
    for (const TIgnored& entry : ignored) FIgnored.emplace(entry.name, entry.kind);
  }

  // Sets the property `name` of `object`; false when this table does not know it.
  bool Set(C& object, const AnsiString& name, const TPropertyValue& value,
           TFormReader& reader) const {
    if (const auto found = FSetters.find(name); found != FSetters.end()) {
      found->second(object, value, reader);
      return true;
    }
    if (const auto found = FIgnored.find(name); found != FIgnored.end()) {
      ReadIgnored(value, found->second);
      return true;
    }
    return false;
  }

 private:
  static void ReadIgnored(const TPropertyValue& value, TIgnoredKind kind) {
    switch (kind) {
      case TIgnoredKind::Integer:
        value.AsInteger();
        break;
      case TIgnoredKind::Boolean:
        value.AsBoolean();
        break;
      case TIgnoredKind::Set:
        value.AsSet();
        break;
    }
  }

  std::map<AnsiString, TSetter, std::less<>> FSetters;
  std::map<AnsiString, TIgnoredKind, std::less<>> FIgnored;
};

// The setter of a member that takes an integer, a boolean or a string, read as that kind.
// A colour is an integer type too: its setter is Setter(&X::SetColor, ColorFromName).
template <class Owner, class Arg>
auto Setter(void (Owner::*set)(Arg)) {
  using T = std::remove_cvref_t<Arg>;
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, AnsiString>,
                "an enumeration takes its names, an event Event()");
  return [set](Owner& object, const TPropertyValue& value, TFormReader&) {
    if constexpr (std::is_same_v<T, bool>) {
      (object.*set)(value.AsBoolean());
    } else if constexpr (std::is_same_v<T, int>) {
      (object.*set)(value.AsInteger());
    } else {
      (object.*set)(value.AsString());
    }
  };
}

// The setter of an enumeration, read by its names.
template <class Owner, class E, std::size_t N>
auto Setter(void (Owner::*set)(E), const TEnumName<E> (&names)[N]) {
  return [set, &names](Owner& object, const TPropertyValue& value, TFormReader&) {
    (object.*set)(value.AsEnum(names));
  };
}

// The setter of a member whose value a conversion of the whole value gives.
template <class Owner, class Arg, class T>
auto Setter(void (Owner::*set)(Arg), T (*convert)(const TPropertyValue&)) {
  return [set, convert](Owner& object, const TPropertyValue& value, TFormReader&) {
    (object.*set)(convert(value));
  };
}

// The setter of an event: the form's method that the description names.
template <class Owner, class TEvent>
auto Event(void (Owner::*set)(TEvent)) {
  return [set](Owner& object, const TPropertyValue& value, TFormReader& reader) {
    (object.*set)(reader.Method<std::remove_cvref_t<TEvent>>(value));
  };
}
