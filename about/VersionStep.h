#pragma once
// The two steps that fill the about form from a file: the strings of its version resource
// into the version labels, then its shortened path and its date, time and size into the
// file line.

#include "controls/URLLink.h"
#include "toolkit/Labels.h"

// The labels of the about form that the two steps write.
struct TAboutLabels {
  TLabel* Label1;      // company name
  TLabel* Label2;      // product name
  TLabel* Label3;      // file description
  TLabel* Label4;      // "Version " + product version, then " (Build " + file version + ")"
  TLabel* Label5;      // copyright
  TLabel* Label6;      // comments
  TURLLink* URLLink1;  // internal name, from which the web address is made
  TLabel* Label8;      // original file name
  TLabel* Label9;      // trademarks
  TLabel* Label7;      // the file's path, shortened to fit
  TLabel* Label10;     // the file's date, time and size
};

// How the version step ended.
enum class TVersionStepResult {
  NoResource,   // the file has no version resource: nothing was read
  StringsRead,  // the strings of the first translation were read
  // The file has a version resource that cannot be used: it cannot be read, or its root
  // block or its translation table cannot be queried, or the table holds no whole pair.
  // Nothing was written. The about form goes on as for NoResource, with the file line and
  // the showing, since a click that shows nothing would look broken.
  Unusable,
};

// Reads the version strings of the file (its path as given) in the language and code page
// of the first pair of its translation table, and sets the caption of each key's label
// (VersionKeys in FileFacts.h): the value itself, except that Label4 gets "Version " + the
// product version and then has " (Build " + the file version + ")" appended. A key is found
// when its query reports a length above 0, even for an empty value; a key not found leaves
// its label as it is. A value is read up to its first zero character, within its reported
// length, and at most MaxVersionValueLength characters (VersionQuery.h).
TVersionStepResult ReadVersionStrings(const AnsiString& fileName, const TAboutLabels& labels);

// Sets Label7 to the path shortened to the width of Label7 less 10 pixels, in its font, and
// Label10 to the file's date and time, then its size in parentheses ("14/07/2005 09:05:06
// (461,5 Ko)" with French settings). A file that cannot be found has size -1 and date 0.
void WriteFileLine(const AnsiString& aboutFileName, const TAboutLabels& labels);
