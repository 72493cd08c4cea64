#pragma once
// A user's value as a message quotes it: a value of any length (a 100,000
// character option, a design field, a line of a list) must not turn one
// message into pages of standard error or a box no screen can hold.

#include <QString>

namespace vbm {

// The longest value a message shows whole, in characters.
inline constexpr int kShownValueLength = 60;
// The longest file name a message shows whole: a user's folders are often
// longer than a value, and a message that cut them would not say which file;
// no file name a system takes (PATH_MAX) is this long in characters and more
// than a screen's width of text.
inline constexpr int kShownPathLength = 1024;

// The value itself when it is at most kShownValueLength characters long;
// else its beginning and its end with "…" between them, kShownValueLength in
// all. The end is kept as well as the beginning: a long path still shows the
// file's own name.
QString ShownValue(const QString& value, int longest = kShownValueLength);
// A file name as a message quotes it.
inline QString ShownPath(const QString& path) { return ShownValue(path, kShownPathLength); }

// A message from below (a file's or a number's error) that quotes value
// whole, with value shown as ShownValue shows it.
QString WithValueShown(const QString& message, const QString& value, int longest = kShownValueLength);
// The same for a file name the message quotes.
inline QString WithPathShown(const QString& message, const QString& path)
{
    return WithValueShown(message, path, kShownPathLength);
}

}  // namespace vbm
