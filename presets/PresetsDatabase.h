#pragma once
// The presets database: named glass colour sets in the "1Presets" section of
// an INI file, one "name=PresetLine" entry per preset, and the operations of
// the glass page and the presets manager on it.

#include "platform/Color.h"
#include "presets/GlassColorTarget.h"

#include <QString>
#include <QStringList>

namespace vbm {

QString PresetsSection();

// The database of a program whose executable lives in executableFolder. Every
// user of the database builds its path here, so its location is decided in this one place.
QString DatabasePath(const QString& executableFolder);

// The preview's colour slot of preset field i (0..15, TGlassColorTarget's order).
int GlassPresetSlot(int i);

// "clWhite" for a named value, otherwise "$" and eight upper-case hex digits.
QString ColorToText(TColor color);
// A colour name (any case) or a signed 32-bit integer, decimal or "$"-hex;
// anything else raises EConvertError "'%s' is not a valid integer value".
TColor TextToColor(const QString& text);

// Cuts Text at every Separator: one element per piece, each element one blank
// followed by the piece (an empty last piece when Text ends with Separator).
QStringList SplitToList(const QString& Text, const QString& Separator);
// The value of an element of such a list: the text after its first "=", or
// the element without its first character when it has none.
QString ListValue(const QString& element);

// The 16 label colours as colour texts, then "-1" (gradient checked) or "0", joined by "|".
QString PresetLine(const TGlassColorTarget& page);

// Applies a PresetLine field by field: each label (and slot) in order, then the
// gradient box ("-1" checks it, anything else clears it). A field that is not
// colour text raises EConvertError, a missing field EListError
// "List index out of bounds (%d)"; the fields before it stay applied.
void ApplyPresetValue(TGlassColorTarget& page, const QString& value);
// Applies the preset stored under name; a name the database does not hold
// raises EPlatformError with MissingPresetMessage, changing nothing.
void ApplyPreset(TGlassColorTarget& page, const QString& database, const QString& name);
QString MissingPresetMessage(const QString& name);
// The database's preset names in file order (none when there is no database).
// A database that is not a regular file or is over 16 MiB raises EFOpenError.
QStringList PresetNames(const QString& database);
// The presets list's change of selection: applies the preset of the selected item.
void ApplySelectedPreset(TGlassColorTarget& page, const TPresetList& list, const QString& database);

// The list's items become the database's preset names in file order, item 0
// selected but not applied; with no database the list is empty.
void LoadPresetNames(TPresetList& list, const QString& database);

// Why a name cannot be used for a preset (empty when it can): the names that
// an INI key cannot hold so that the file reads back the same, and those other
// INI readers read otherwise (a first "#" or ";", a ":").
QString PresetNameProblem(const QString& name);
// Stores the page's PresetLine under name, replacing a preset of that name in
// any letter case, creating the file and the section when missing. A name with
// a problem raises EPlatformError with its message and writes nothing.
void WritePreset(const TGlassColorTarget& page, const QString& database, const QString& name);
// Removes the preset; false (nothing written) when the database does not hold
// it or holds exactly "Error" for it.
bool DeletePreset(const QString& database, const QString& name);

enum class TMergeResult { Merged, IncorrectFile };
// Adds every preset of another presets file whose name the database does not
// hold yet, in one change of the database made under its lock; stored presets
// keep their values. Both files must be readable
// (EFOpenError "Cannot open file "%s". %s" otherwise, nothing written); a file
// without the line "[1Presets]" (any case, no blanks around it) is refused.
TMergeResult MergePresets(const QString& database, const QString& otherFile);

}  // namespace vbm
