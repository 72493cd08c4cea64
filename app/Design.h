#pragma once
// Design files (.vbmdesign) for the main window: its pages' settings are
// gathered into a design value (settings/DesignFile.h) and written; a design
// read is checked whole before anything changes; only then are the pages set,
// through their own settings apply, as a user would set them.

#include "look/Looks.h"
#include "settings/DesignFile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QWidget;

namespace vbm {

class TForm1;
class TWriteGroup;

// A page of the window, for those that fill or show one look's page.
struct TDesignPage {
    // Its look's LookName, also its key in a design file.
    const char* Key;
    // The caption field, which the batch export fills line by line.
    std::function<QLineEdit*(TForm1&)> CaptionEdit;
    // The page itself in the window's page control.
    std::function<QWidget*(TForm1&)> Sheet;
};

// Every page of the window, in page order.
const std::vector<TDesignPage>& DesignPages();

// The look of the page shown (none while no page is current).
std::optional<TLook> ShownLook(TForm1& f);

// The window's settings as they stand, and the save dialog's format when there is one.
TDesignSettings DesignSettings(TForm1& f);

// The design of the window as it stands.
QByteArray DesignToJson(TForm1& f, const QString& designFile);
// Writes it through a temporary file: a failed write leaves an existing file as it was.
// Given a group, the design joins it and is put in place with the group's other files.
void SaveDesign(TForm1& f, const QString& designFile, TWriteGroup* group = nullptr);
// Reads and checks the whole file, then sets the pages and shows the page it
// names. Throws EDesignError, and then nothing on the pages has changed.
void OpenDesign(TForm1& f, const QString& designFile);
// The same for a design already read; designFile names it in messages and
// its folder is where the design's picture names are looked up.
void OpenDesignBytes(TForm1& f, const QByteArray& bytes, const QString& designFile);

}  // namespace vbm
