#pragma once
// The tool buttons that a form description writes, read from its text, so that a test that
// goes over the bar's buttons covers the ones the description has, no more and no fewer.
// Plain C++, for the Qt and the Win32 tests alike.

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

struct TDescribedToolButton {
  std::string name;
  int left = 0;         // its design position, which is its place in the one-row bar
  int imageIndex = -1;  // none
  bool check = false;   // a button that stays down (tbsCheck)
  bool separator = false;
};

// The tool buttons of `description`, in the order it writes them.
inline std::vector<TDescribedToolButton> DescribedToolButtons(std::string_view description) {
  std::vector<TDescribedToolButton> buttons;
  bool inButton = false;
  while (!description.empty()) {
    const size_t end = description.find('\n');
    std::string_view line = description.substr(0, end);
    description.remove_prefix(end == std::string_view::npos ? description.size() : end + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.starts_with("object ") && line.ends_with(": TToolButton")) {
      const std::string_view name = line.substr(7, line.size() - 7 - 13);
      buttons.push_back({std::string(name)});
      inButton = true;
    } else if (line.starts_with("object ") || line == "end") {
      inButton = false;
    } else if (inButton) {
      const size_t equals = line.find(" = ");
      if (equals == std::string_view::npos) continue;
      const std::string_view key = line.substr(0, equals);
      const std::string value(line.substr(equals + 3));
      TDescribedToolButton& button = buttons.back();
      if (key == "Left") button.left = std::atoi(value.c_str());
      if (key == "ImageIndex") button.imageIndex = std::atoi(value.c_str());
      if (key == "Style") {
        button.check = value == "tbsCheck";
        button.separator = value == "tbsSeparator" || value == "tbsDivider";
      }
    }
  }
  return buttons;
}
