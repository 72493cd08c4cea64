#pragma once
// Where the program keeps its files. Beside the program when that folder can
// be written, so a copy unpacked anywhere works as it always has; for an
// installed copy, whose folder belongs to the system, in the user's folders.

#include <QString>

namespace vbm {

// The running program's folder, ending in a separator.
QString ProgramFolder();

// True when a file can really be created in the folder (a read-only mount or
// another owner's folder says no, whatever its permission bits say).
bool CanWriteIn(const QString& folder);

// The folder of the music file: the program's folder, else
// $XDG_RUNTIME_DIR/vantro-button-maker/, else the user's cache folder.
// Created when missing; ends in a separator.
QString MusicFolder(const QString& programFolder);

// The user's settings folder of this program, $XDG_CONFIG_HOME/vantro-button-maker/
// (~/.config/... by default): the recent designs, and Database.ini of an
// installed copy. Created when missing; ends in a separator.
QString ConfigFolder();

// The folder of Database.ini: the program's folder, else ConfigFolder().
QString DatabaseFolder(const QString& programFolder);

}  // namespace vbm
